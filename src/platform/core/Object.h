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
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (life_) life_->alive = false;
    }

    // Made when something first holds on to the object: most objects are never referenced,
    // and a large map makes a million of them.
    const std::shared_ptr<Liveness>& liveness() const {
        if (!life_) {
            life_ = std::make_shared<Liveness>();
            life_->alive = !dead_;
        }
        return life_;
    }
    bool alive() const { return life_ ? life_->alive : !dead_; }

protected:
    void markDead() {
        dead_ = true;
        if (life_) life_->alive = false;
    }

private:
    mutable std::shared_ptr<Liveness> life_;
    bool dead_ = false;
};

} // namespace triada
