#pragma once

#include <memory>
#include <string>

namespace triada {

// Shared liveness flag: references keep it, the object clears it when removed.
struct Liveness {
    bool alive = true;
};

// Base of everything a reference can point at (game objects and components).
class Object {
public:
    Object() : life_(std::make_shared<Liveness>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<Liveness>& liveness() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

} // namespace triada
