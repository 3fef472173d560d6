#pragma once

#include "EconomyFixture.h"

#include "platform/core/TypeInfo.h"

#include <stdexcept>
#include <string>

namespace triada::testing {

// Calls a bound operation by its registered name, as a button would.
inline void press(Component& c, const std::string& op) {
    const MethodInfo* m = c.type() ? c.type()->method(op) : nullptr;
    ASSERT_NE(m, nullptr) << c.typeName() << " has no operation " << op;
    m->call(c, 0);
}

// The component registered as `type` on `o`.
inline Component& componentOf(GameObject& o, const std::string& type) {
    for (Component* c : o.getComponents<Component>())
        if (c->typeName() == type) return *c;
    throw std::runtime_error(o.name() + " has no " + type);
}

// A field's value as the state dump shows it.
inline Json fieldOf(const Component& c, const std::string& name) {
    const FieldInfo* f = c.type() ? c.type()->field(name) : nullptr;
    EXPECT_NE(f, nullptr) << c.typeName() << " has no field " << name;
    return f ? f->dump(c) : Json();
}

// The hero's wallets ("Hero", tagged "Player") and a "Shops" object with the given components
// (JSON, without the surrounding brackets), plus any other objects.
inline std::string shopScene(int coins, int diamonds, const std::string& shops, const std::string& extra = "") {
    return R"({"objects": [
        {"name": "Hero", "tag": "Player", "components": [
            {"type": "Money", "money": )" + std::to_string(coins) + R"(}, {"type": "Diam", "diam": )" +
           std::to_string(diamonds) + R"(}]},
        {"name": "Shops", "components": [)" + shops + "]}" + extra + "]}";
}

} // namespace triada::testing
