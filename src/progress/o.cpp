/*
 * Re-arms Men for 1.7 seconds later on every update; Men loads the scene "(1)".
 */
#include "progress/o.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void o::update() { invoke(&o::Men, 1.7f); }

void o::Men() { scenes().loadScene("(1)"); }

void o::describe(TypeRegistry& r) { r.add<o>("o", [](TypeRegistry::Builder<o>& b) { b.method("Men", &o::Men); }); }

} // namespace triada
