/*
 * Creates game objects from scene JSON, either as whole trees through build or as single-component
 * roots through buildFlat. Both end in buildComponent, which finds the type in the registry and
 * lets each field's codec read its value. A codec that needs another object defers that work into
 * pending_, so the caller must call resolve after the last object is built. Created objects are
 * listed in built_, which serves name lookups. Errors throw SceneDataError with the file and the
 * place in it.
 */
#include "platform/scene_io/ObjectFileLoader.h"

#include "platform/core/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/TemplateLibrary.h"

#include <set>

namespace triada {

// Where a component is read: spelled out only when it fails or defers, since most components
// do neither and a large map loads a million of them.
struct ObjectFileLoader::ComponentPlace {
    // These are borrowed, so a place must not outlive the buildComponent call that makes it.
    const std::string& parentPath;
    const GameObject& object;
    const std::string& type;
    std::string str() const { return "object '" + parentPath + object.name() + "', component " + type; }
};

// Passed to field codecs in two forms: during loading it points at a component and key and builds
// its text on demand, while for deferred work it owns text already written out.
class ObjectFileLoader::Scope : public LoadScope {
public:
    Scope(ObjectFileLoader& loader, std::string where) : loader_(loader), owned_(std::move(where)) {}
    Scope(ObjectFileLoader& loader, const ComponentPlace& component, const std::string& field)
        : loader_(loader), component_(&component), field_(&field) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    [[noreturn]] void fail(const std::string& message) const override { loader_.fail(where(), message); }
    void defer(std::function<void(LoadScope&)> resolve) override {
        // The place is spelled out now, since the component place and key it borrows are gone by
        // the time resolve runs.
        loader_.pending_.push_back({where(), std::move(resolve)});
    }
    GameObject* findObject(const std::string& path) const override { return loader_.findObject(path); }
    Template findTemplate(const std::string& name) const override {
        std::string error;
        try {
            return loader_.templates_.get(name);
        } catch (const SceneDataError& e) {
            error = e.what();
        }
        loader_.fail(where(), "template '" + name + "': " + error);
    }

private:
    std::string where() const {
        if (!component_) return owned_;
        return component_->str() + ", field '" + *field_ + "'";
    }

    ObjectFileLoader& loader_;
    std::string owned_;
    const ComponentPlace* component_ = nullptr;
    const std::string* field_ = nullptr;
};

ObjectFileLoader::ObjectFileLoader(Engine& engine, TemplateLibrary& templates, std::string file)
    : engine_(engine), templates_(templates), file_(std::move(file)) {}

void ObjectFileLoader::fail(const std::string& where, const std::string& message) const {
    throw SceneDataError(file_ + ": " + where + ": " + message);
}

namespace {
const std::set<std::string> kObjectKeys = {"name",  "tag",  "layer",      "active",  "position",
                                           "rotation", "scale", "components", "children", "keep"};

// z fills in for a missing third number: 0 for positions and rotations, 1 for scales, so a scale
// of [2, 3] becomes (2, 3, 1). The fail callback must throw, because the code after it indexes the
// array.
template <typename Fail> Vec3 readVec3(const Json& j, const Fail& fail, float z) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) fail("expected [x, y] or [x, y, z], got " + JsonText::summary(j));
    for (auto& e : j)
        if (!e.is_number()) fail("expected numbers, got " + JsonText::summary(j));
    return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : z};
}
} // namespace

GameObject& ObjectFileLoader::build(const Json& def, Transform* parent) {
    std::string parentPath;
    // Walks from the parent up to the root, putting each name in front: for "Panel" inside
    // "Canvas" it gives "Panel/", then "Canvas/Panel/".
    for (Transform* t = parent; t; t = t->parent()) parentPath = t->gameObject().name() + "/" + parentPath;
    if (!def.is_object()) fail(parentPath.empty() ? "objects" : parentPath, "an object must be a JSON object");
    if (!def.contains("name") || !def["name"].is_string())
        fail(parentPath.empty() ? "objects" : parentPath, "an object needs a \"name\" string");
    std::string name = def["name"].get<std::string>();
    std::string where = "object '" + parentPath + name + "'";
    // Only called while this object is built: it borrows where and the key.
    auto bad = [&](const char* key) {
        return [this, &where, key](const std::string& m) { fail(where, "\"" + std::string(key) + "\": " + m); };
    };
    // Keys are checked before the object is created, so a misspelt one is an error and not a
    // setting silently ignored.
    for (auto& [k, _] : def.items())
        if (!kObjectKeys.count(k)) fail(where, "unknown key '" + k + "'");

    GameObject& obj = engine_.world().create(name, parent);
    // Recorded before its children are built, so parents precede their descendants in built_.
    built_.push_back(&obj);
    if (def.contains("tag")) {
        if (!def["tag"].is_string()) fail(where, "\"tag\" must be a string");
        obj.setTag(def["tag"].get<std::string>());
    }
    if (def.contains("layer")) setLayer(obj, def["layer"], where);
    if (def.contains("position")) obj.transform().setLocalPosition(readVec3(def["position"], bad("position"), 0));
    if (def.contains("rotation")) {
        const Json& r = def["rotation"];
        // A bare number is a turn about z: 90 means (0, 0, 90).
        obj.transform().setLocalEulerAngles(r.is_number() ? Vec3(0, 0, r.get<float>())
                                                          : readVec3(r, bad("rotation"), 0));
    }
    if (def.contains("scale")) obj.transform().setLocalScale(readVec3(def["scale"], bad("scale"), 1));
    if (def.contains("active")) {
        if (!def["active"].is_boolean()) fail(where, "\"active\" must be true or false");
        obj.setActive(def["active"].get<bool>());
    }
    if (def.contains("components")) {
        if (!def["components"].is_array()) fail(where, "\"components\" must be an array");
        for (auto& c : def["components"]) buildComponent(obj, c, parentPath);
    }
    if (def.contains("children")) {
        if (!def["children"].is_array()) fail(where, "\"children\" must be an array");
        // Children go through the same path, so they are recorded in built_ too and may nest
        // further.
        for (auto& c : def["children"]) build(c, &obj.transform());
    }
    if (def.value("keep", false)) engine_.keepAcrossLoads(obj);
    return obj;
}

// The short route for generated objects: a root with one component and no object JSON to check. A
// null tag or layer leaves the new object's default.
GameObject& ObjectFileLoader::buildFlat(std::string name, const std::string* tag, const std::string* layer,
                                        Vec3 position, const Json& component) {
    GameObject& obj = engine_.world().create(std::move(name));
    built_.push_back(&obj);
    if (tag) obj.setTag(*tag);
    if (layer) {
        // The name is looked up directly, and a Json value is made just for the failing case,
        // where setLayer repeats the lookup and throws its usual message.
        if (std::optional<int> idx = engine_.layers().index(*layer)) obj.setLayer(*idx);
        else setLayer(obj, Json(*layer), "object '" + obj.name() + "'"); // fails as build would
    }
    obj.transform().setLocalPosition(position);
    // The empty parent path fits because the object is created without a parent.
    buildComponent(obj, component, {});
    return obj;
}

void ObjectFileLoader::setLayer(GameObject& obj, const Json& l, const std::string& where) {
    std::optional<int> idx;
    if (l.is_string()) idx = engine_.layers().index(l.get<std::string>());
    // A layer may also be given by index, from 0 up to but not including LayerTable::kCount. A
    // fractional number type such as 3.0 is not an integer to the JSON library and is refused.
    if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < LayerTable::kCount) idx = l.get<int>();
    if (!idx) fail(where, "unknown layer " + JsonText::summary(l));
    obj.setLayer(*idx);
}

void ObjectFileLoader::buildComponent(GameObject& obj, const Json& def, const std::string& parentPath) {
    if (!def.is_object() || !def.contains("type") || !def["type"].is_string())
        fail("object '" + parentPath + obj.name() + "'", "a component needs a \"type\" string");
    // Taken by reference to avoid copying the string for each component; place below refers to it
    // as well.
    const std::string& typeName = def["type"].get_ref<const std::string&>();
    // A file's components mostly repeat the type before them (a map's tiles all do).
    if (typeName != lastTypeName_) {
        // An unknown name is remembered as a null type, so a repeat of it still fails at the check
        // below.
        lastType_ = engine_.types().find(typeName);
        lastTypeName_ = typeName;
    }
    const TypeInfo* type = lastType_;
    const ComponentPlace place{parentPath, obj, typeName};
    if (!type) fail(place.str(), "unknown type '" + typeName + "'");
    Component* c = nullptr;
    // An object already has its Transform, so a Transform entry sets fields on that one instead of
    // attaching a second.
    if (type->cppType == std::type_index(typeid(Transform))) {
        c = &obj.transform();
    } else {
        if (!type->create) fail(place.str(), "type cannot be created from data");
        auto made = type->create();
        // The raw pointer is taken before the move, which leaves made empty.
        c = made.get();
        obj.attach(std::move(made));
    }
    for (auto& [key, value] : def.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            if (!value.is_boolean()) fail(place.str(), "\"enabled\" must be true or false");
            c->setEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* f = type->field(key);
        if (!f) fail(place.str(), "unknown field '" + key + "'");
        // Lives for this one load call; work that the codec defers gets a Scope of its own in
        // resolve.
        Scope scope(*this, place, key);
        f->load(*c, value, scope);
    }
}

// A plain name matches objects at any depth, while a path such as "HUD/Panel/Label" must start at
// a root called "HUD" and then goes down one step at a time through "Panel" to "Label". The result
// is null if a step is missing or the first name matches twice.
GameObject* ObjectFileLoader::findObject(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    GameObject* found = nullptr;
    for (GameObject* o : built_) {
        if (o->name() != head) continue;
        if (slash != std::string::npos && o->transform().parent()) continue; // paths start at a root
        if (found) return nullptr;                                            // ambiguous
        found = o;
    }
    if (!found || slash == std::string::npos) return found;
    Transform* t = &found->transform();
    size_t at = slash + 1;
    while (t && at <= path.size()) {
        size_t next = path.find('/', at);
        t = t->find(path.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return t ? &t->gameObject() : nullptr;
}

void ObjectFileLoader::resolve() {
    // Resolving may not add more work, but be safe with an index loop.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Scope scope(*this, pending_[i].where);
        // A copy, because work deferred from inside the call would grow pending_ and could move
        // the function while it runs.
        auto fn = pending_[i].resolve;
        fn(scope);
    }
    // Emptied so that a later resolve doesn't run the same work again.
    pending_.clear();
}

} // namespace triada
