/*
 * Turns a running engine into one JSON value and checks the filters that narrow it. dumpState
 * gathers scene, time, objects and prefs, and asks wanted about each registered field.
 * unknownDumpFields reads the same "Type" or "Type.field" spelling against the registry alone, so
 * it needs no engine and can run before a dump.
 */
#include "platform/app/StateDump.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PreferencesStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace triada {

namespace {
// Names must match whole, case included: "Camera" takes each of its fields, "Camera.fov" just that
// one. dumpState passes an empty field to ask about the type itself, which "Camera.fov" does not
// match.
bool wanted(const std::vector<std::string>& filter, const std::string& type, const std::string& field) {
    if (filter.empty()) return true;
    return std::any_of(filter.begin(), filter.end(),
                       [&](const std::string& f) { return f == type || f == type + "." + field; });
}

Json prefValue(const PrefValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}
} // namespace

std::vector<std::string> unknownDumpFields(const TypeRegistry& types, const std::vector<std::string>& fields) {
    std::vector<std::string> out;
    for (const std::string& f : fields) {
        const auto dot = f.find('.');
        // Without a dot, find gives npos and substr(0, npos) is the whole filter. Only the first
        // dot splits, so "A.b.c" asks type A for a field "b.c".
        const std::string type = f.substr(0, dot);
        const TypeInfo* t = types.find(type);
        if (!t)
            out.push_back("'" + f + "': no type " + type);
        else if (dot != std::string::npos && !t->field(f.substr(dot + 1)))
            out.push_back("'" + f + "': " + type + " has no field " + f.substr(dot + 1));
    }
    return out;
}

Json dumpState(Engine& engine, const std::vector<std::string>& fields) {
    Json out;
    out["scene"] = engine.scenes().activeSceneName();
    out["buildIndex"] = engine.scenes().activeBuildIndex();
    out["frames"] = engine.time().frameCount();
    out["time"] = engine.time().time();
    out["timeScale"] = engine.time().timeScale();
    Json objects = Json::array();
    for (auto& o : engine.world().objects()) {
        if (o->pendingRemoval()) continue;
        Json j;
        j["name"] = o->name();
        j["tag"] = o->tag();
        j["active"] = o->activeInHierarchy();
        Vec3 p = o->transform().position();
        j["position"] = Json::array({p.x, p.y, p.z});
        Json comps = Json::object();
        for (auto& c : o->components()) {
            const TypeInfo* t = c->type();
            if (!t) continue;
            Json cj = Json::object();
            for (auto& f : t->fields)
                if (wanted(fields, t->name, f.name)) cj[f.name] = f.dump(*c);
            // A component with no fields still shows when it is wanted, so a dump tells what an
            // object carries.
            if (!cj.empty() || (t->name != "Transform" && wanted(fields, t->name, ""))) comps[t->name] = cj;
        }
        // An object whose components were all filtered out is still listed with its name, tag,
        // active flag and position, just without this key.
        if (!comps.empty()) j["components"] = comps;
        objects.push_back(j);
    }
    out["objects"] = objects;
    Json prefs = Json::object();
    for (auto& k : engine.prefs().keys())
        if (auto v = engine.prefs().lookup(k)) prefs[k] = prefValue(*v);
    out["prefs"] = prefs;
    return out;
}

} // namespace triada
