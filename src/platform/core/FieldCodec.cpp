/*
 * Reads the scene values that need more than a type check: reference paths, colours, templates and
 * method bindings. Colours and templates are stored at once, while a binding is checked for shape
 * first and looked up in a deferred step. The code after a fail call relies on that call not
 * returning.
 */
#include "platform/core/FieldCodec.h"

#include "platform/core/JsonText.h"

#include <cstdlib>

namespace triada {

std::string refPath(const Json& j, LoadScope& s) {
    // The size test rejects extra keys, so {"ref": "A", "x": 1} fails instead of being half read.
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string() || j.size() != 1)
        s.fail("expected {\"ref\": \"ObjectName\"} or null, got " + JsonText::summary(j));
    return j["ref"].get<std::string>();
}

void FieldCodec<Color>::load(const Json& j, Color& v, LoadScope& s, const char*) {
    if (j.is_string()) {
        std::string hex = j.get<std::string>();
        if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' ||
            hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            s.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + JsonText::summary(j));
        // Two hex digits become 0..1: "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1
        // because the text has only 7 characters.
        auto byte = [&](size_t at) { return std::strtol(hex.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
        v = Color{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) s.fail("expected a colour [r, g, b, a], got " + JsonText::summary(j));
    for (auto& e : j)
        if (!e.is_number()) s.fail("expected numbers in a colour, got " + JsonText::summary(j));
    v = Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

void FieldCodec<Template>::load(const Json& j, Template& v, LoadScope& s, const char*) {
    // Null leaves v as it was.
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("template") || !j["template"].is_string() || j.size() != 1)
        s.fail("expected {\"template\": \"Name\"} or null, got " + JsonText::summary(j));
    v = s.findTemplate(j["template"].get<std::string>());
}

void FieldCodec<MethodBinding>::load(const Json& j, MethodBinding& v, LoadScope& s, const char* name) {
    // The slot refers to v itself, so v must stay at its address until the deferred step has run.
    loadInto(j, [&v]() -> MethodBinding& { return v; }, s, name);
}

void FieldCodec<MethodBinding>::loadInto(const Json& j, std::function<MethodBinding&()> slot, LoadScope& s,
                                         const char* name) {
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string() || !j.contains("method") ||
        !j["method"].is_string())
        s.fail("expected {\"target\": \"Object\", \"method\": \"Name\", \"arg\": 0}, got " + JsonText::summary(j));
    for (auto& [k, _] : j.items())
        if (k != "target" && k != "method" && k != "arg") s.fail("unknown key '" + k + "' in a binding");
    // Kept optional so that a missing arg differs from an arg of 0.
    std::optional<int> arg;
    if (j.contains("arg")) {
        if (!j["arg"].is_number_integer()) s.fail("a binding's arg must be a whole number");
        arg = j["arg"].get<int>();
    }
    std::string target = j["target"].get<std::string>();
    std::string method = j["method"].get<std::string>();
    // The strings are captured by copy because this call's locals are gone by then; name is only a
    // pointer and must outlive the step.
    s.defer([slot, target, method, arg, name](LoadScope& sc) {
        GameObject* o = sc.findObject(target);
        if (!o) sc.fail("no object '" + target + "' in this file");
        // The first component with an operation of this name decides. If its arg does not fit,
        // loading fails without trying later components.
        for (auto& c : o->components()) {
            if (!c->type()) continue;
            const MethodInfo* m = c->type()->method(method);
            if (!m) continue;
            if (m->takesInt != arg.has_value())
                sc.fail("operation " + c->type()->name + "." + method +
                        (m->takesInt ? " needs an int \"arg\"" : " takes no \"arg\""));
            // The slot is asked for only now, after the checks, so a failed lookup leaves the
            // binding untouched.
            MethodBinding& b = slot();
            b.target = c.get();
            b.target.setLabel(name);
            b.method = m;
            b.arg = arg;
            return;
        }
        sc.fail("object '" + target + "' has no behaviour with an operation '" + method + "'");
    });
}

} // namespace triada
