/*
 * Gives each supported field type a name for its kind, a load from JSON and a dump back to it.
 * Plain values and templates are stored during load; references and bindings have their shape
 * checked then, but are looked up by name in a step handed to LoadScope::defer. Those steps write
 * into the field itself, so the field must stay at its address until they have run. Wrong data
 * goes to LoadScope::fail, and the code after it relies on not being reached.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/MethodBinding.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeInfo.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace triada {

// How one C++ field type is read from and written to scene data. One specialisation per kind.
template <class F, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<int> {
    static std::string kind() { return "int"; }
    static void load(const Json& j, int& v, LoadScope& s, const char*) {
        // JSON 2.0 is a floating-point number, so it is refused here although its value is whole.
        if (!j.is_number_integer()) s.fail("expected a whole number, got " + j.dump());
        v = j.get<int>();
    }
    static Json dump(int v) { return v; }
};

template <> struct FieldCodec<float> {
    static std::string kind() { return "float"; }
    static void load(const Json& j, float& v, LoadScope& s, const char*) {
        // Whole numbers pass too: 3 loads as 3.0f.
        if (!j.is_number()) s.fail("expected a number, got " + j.dump());
        v = j.get<float>();
    }
    static Json dump(float v) { return v; }
};

template <> struct FieldCodec<bool> {
    static std::string kind() { return "bool"; }
    static void load(const Json& j, bool& v, LoadScope& s, const char*) {
        // There is no conversion from numbers, so 0 and 1 are refused.
        if (!j.is_boolean()) s.fail("expected true or false, got " + j.dump());
        v = j.get<bool>();
    }
    static Json dump(bool v) { return v; }
};

template <> struct FieldCodec<std::string> {
    static std::string kind() { return "string"; }
    static void load(const Json& j, std::string& v, LoadScope& s, const char*) {
        // Null is refused as well; an empty text has to be written as "".
        if (!j.is_string()) s.fail("expected a string, got " + j.dump());
        v = j.get<std::string>();
    }
    static Json dump(const std::string& v) { return v; }
};

// Vectors are [x, y] or [x, y, z].
template <> struct FieldCodec<Vec3> {
    static std::string kind() { return "vector3"; }
    static void load(const Json& j, Vec3& v, LoadScope& s, const char*) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) s.fail("expected [x, y] or [x, y, z], got " + j.dump());
        for (auto& e : j)
            if (!e.is_number()) s.fail("expected numbers in a vector, got " + j.dump());
        // A missing z becomes 0, so [3, 4] loads as (3, 4, 0) and is dumped with three numbers.
        v = Vec3(j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f);
    }
    static Json dump(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <> struct FieldCodec<Vec2> {
    static std::string kind() { return "vector2"; }
    static void load(const Json& j, Vec2& v, LoadScope& s, const char*) {
        // The size is tested first, so j[0] and j[1] are read only when they exist.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            s.fail("expected [x, y], got " + j.dump());
        v = Vec2(j[0].get<float>(), j[1].get<float>());
    }
    static Json dump(const Vec2& v) { return Json::array({v.x, v.y}); }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <> struct FieldCodec<Color> {
    static std::string kind() { return "color"; }
    static void load(const Json& j, Color& v, LoadScope& s, const char*);
    static Json dump(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// Handles arrays of any type that has a codec, and nests: the kind of a vector of int vectors is
// "array of array of int".
template <class X> struct FieldCodec<std::vector<X>> {
    static std::string kind() { return "array of " + FieldCodec<X>::kind(); }
    static void load(const Json& j, std::vector<X>& v, LoadScope& s, const char* name) {
        if (!j.is_array()) s.fail("expected an array, got " + j.dump());
        v.clear();
        // The vector gets its final size before any element loads, since deferred steps write to
        // vec[i] later and need that index to exist. Clearing first means a null reference element
        // ends up default-made, not holding an old value.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // References resolve later into their slot; plain values load at once.
            if constexpr (requires { FieldCodec<X>::loadElement(j[i], v, i, s, name); })
                FieldCodec<X>::loadElement(j[i], v, i, s, name);
            else
                FieldCodec<X>::load(j[i], v[i], s, name);
        }
    }
    static Json dump(const std::vector<X>& v) {
        Json out = Json::array();
        for (auto& e : v) out.push_back(FieldCodec<X>::dump(e));
        return out;
    }
};

// Returns the path of a {"ref": ...} object and fails for any other shape. Callers handle null
// before calling it.
std::string refPath(const Json& j, LoadScope& s);

// A reference to a scene object: {"ref": "Name"} or {"ref": "Parent/Child"}; null for none.
template <> struct FieldCodec<Ref<GameObject>> {
    static std::string kind() { return "object"; }
    static void load(const Json& j, Ref<GameObject>& v, LoadScope& s, const char* name) {
        // Null queues no step, so a single field keeps the value it had.
        if (j.is_null()) return;
        std::string path = refPath(j, s);
        // The lookup waits because the named object may not be built yet. The path is copied into
        // the step, while v is held by reference and name as a bare pointer, so both must still be
        // valid when it runs.
        s.defer([&v, path, name](LoadScope& sc) {
            GameObject* o = sc.findObject(path);
            if (!o) sc.fail("no object '" + path + "' in this file");
            v = o;
            v.setLabel(name);
        });
    }
    // Chosen by the vector codec over load. It keeps the vector and the index, not the address of
    // the element, so the step finds the element wherever the vector's storage is by then.
    template <class V> static void loadElement(const Json& j, V& vec, size_t i, LoadScope& s, const char* n) {
        if (j.is_null()) return;
        std::string path = refPath(j, s);
        s.defer([&vec, i, path, n](LoadScope& sc) {
            GameObject* o = sc.findObject(path);
            if (!o) sc.fail("no object '" + path + "' in this file");
            vec[i] = o;
            vec[i].setLabel(n);
        });
    }
    // Writes the object's bare name, without its parent path or the {"ref": ...} wrapper, and null
    // for an empty reference.
    static Json dump(const Ref<GameObject>& v) { return v ? Json(v->name()) : Json(); }
};

// A reference to a component: the named object must carry one of the field's type (made under
// the data name `typeName`, when the field gives one).
template <class T> struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string kind() { return std::string("component"); }
    // Shared by load and loadElement. It fails with one message for a missing object and another
    // for a missing component, so a caller that gets a result can store it without testing for
    // null.
    static T* resolve(const std::string& path, LoadScope& sc, const char* typeName = nullptr) {
        GameObject* o = sc.findObject(path);
        if (!o) sc.fail("no object '" + path + "' in this file");
        // With a data name the lookup asks for the component by that name as well as by T; without
        // one, T alone decides.
        T* c = typeName ? o->getComponent<T>(typeName) : o->getComponent<T>();
        if (!c) sc.fail("object '" + path + "' has no component of the field's type");
        return c;
    }
    // typeName has a default so that callers knowing only the four usual arguments, such as the
    // vector codec, can use the same form.
    static void load(const Json& j, Ref<T>& v, LoadScope& s, const char* name,
                     const char* typeName = nullptr) {
        if (j.is_null()) return;
        std::string path = refPath(j, s);
        s.defer([&v, path, name, typeName](LoadScope& sc) {
            v = resolve(path, sc, typeName);
            v.setLabel(name);
        });
    }
    template <class V> static void loadElement(const Json& j, V& vec, size_t i, LoadScope& s, const char* n) {
        if (j.is_null()) return;
        std::string path = refPath(j, s);
        s.defer([&vec, i, path, n](LoadScope& sc) {
            // No data name reaches this point, so array elements are looked up by T alone.
            vec[i] = resolve(path, sc);
            vec[i].setLabel(n);
        });
    }
    // The name is that of the owning object; which of its components was meant is not written.
    static Json dump(const Ref<T>& v) { return v ? Json(v->gameObject().name()) : Json(); }
};

// A template: {"template": "Bullet"} names assets/templates/Bullet.json; null for none.
template <> struct FieldCodec<Template> {
    static std::string kind() { return "template"; }
    // Unlike a reference, a template is found during load, with no deferred step.
    static void load(const Json& j, Template& v, LoadScope& s, const char*);
    static Json dump(const Template& v) { return v ? Json(v.name()) : Json(); }
};

// {"target": "ObjectName", "method": "LoadTo", "arg": 7}; the operation must be registered
// on a behaviour of the target object, taking an int exactly when "arg" is given.
template <> struct FieldCodec<MethodBinding> {
    static std::string kind() { return "binding"; }
    static void load(const Json& j, MethodBinding& v, LoadScope& s, const char* name);
    // Wraps the element in a callable that indexes the vector only when the binding is resolved,
    // so single fields and array elements share loadInto.
    template <class V> static void loadElement(const Json& j, V& vec, size_t i, LoadScope& s, const char* n) {
        loadInto(j, [&vec, i]() -> MethodBinding& { return vec[i]; }, s, n);
    }
    // Checks the JSON now and queues the search for the target. The slot is called in that later
    // step, so whatever it refers to must live until then.
    static void loadInto(const Json& j, std::function<MethodBinding&()> slot, LoadScope& s, const char* name);
    static Json dump(const MethodBinding& v) { return v.describe(); }
};

} // namespace triada
