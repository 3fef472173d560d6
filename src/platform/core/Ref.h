#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace triada {

// A reference that never dangles: once its target is removed it reads as missing, and
// touching it raises MissingReferenceError naming the field it was set through.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }

    void reset(T* p) {
        ptr_ = p;
        life_ = p ? static_cast<const Object*>(p)->liveness() : nullptr;
    }
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }

    // The field name used in error messages; set by the scene loader.
    void setLabel(std::string_view label) { label_ = label; }
    std::string_view label() const { return label_; }

    bool valid() const { return ptr_ && life_ && life_->alive; }
    explicit operator bool() const { return valid(); }
    T* tryGet() const { return valid() ? ptr_ : nullptr; }
    T& get() const {
        if (!valid()) {
            throw MissingReferenceError(std::string("reference '") +
                                        (label_.empty() ? std::string("?") : std::string(label_)) +
                                        (ptr_ ? "' points at a removed object" : "' is not set"));
        }
        return *ptr_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    bool operator==(const Ref& o) const { return tryGet() == o.tryGet(); }
    bool operator==(const T* p) const { return tryGet() == p; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
    std::string_view label_;
};

} // namespace triada
