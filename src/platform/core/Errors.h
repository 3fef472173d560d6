#pragma once

#include <stdexcept>
#include <string>

namespace triada {

// A reference on a behaviour that points at nothing or at a removed object.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Scene data that cannot be loaded; the message names file, object, component and field.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loading a scene that is not in the build order.
class UnknownSceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace triada
