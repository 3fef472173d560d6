#pragma once

// What registering a type needs: the field codecs (and so the whole JSON library) are included
// here, not in TypeRegistry.h, so headers that only name the registry stay light.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

#include <type_traits>

namespace triada {

template <class T> class TypeRegistry::Builder {
public:
    explicit Builder(TypeInfo& info) : info_(info) {}

    // A scene-settable field. Members of a base class are accepted, so a family declares
    // its shared fields once.
    template <class F, class C> Builder& field(const char* name, F C::*member) {
        return declare(name, member,
                       [name](const Json& j, F& v, LoadScope& s) { FieldCodec<F>::load(j, v, s, name); });
    }
    // A reference to the component of class R that the named object carries under the data
    // name `typeName`, for a class that stands under several: an object may carry two of them.
    template <class R, class C> Builder& field(const char* name, Ref<R> C::*member, const char* typeName) {
        return declare(name, member, [name, typeName](const Json& j, Ref<R>& v, LoadScope& s) {
            FieldCodec<Ref<R>>::load(j, v, s, name, typeName);
        });
    }
    template <class C> Builder& method(const char* name, void (C::*m)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({name, false, [m](Component& c, int) { (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    template <class C> Builder& method(const char* name, void (C::*m)(int)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({name, true, [m](Component& c, int a) { (static_cast<T&>(c).*m)(a); }});
        return *this;
    }
    // An operation written as a function of the behaviour, for families of operations that
    // differ only in data (a table of buttons, say).
    Builder& action(const char* name, std::function<void(T&)> fn) {
        info_.methods.push_back({name, false, [fn = std::move(fn)](Component& c, int) { fn(static_cast<T&>(c)); }});
        return *this;
    }
    TypeInfo& info() { return info_; }

private:
    template <class F, class C, class Load> Builder& declare(const char* name, F C::*member, Load load) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.kind = FieldCodec<F>::kind();
        f.load = [member, load](Component& c, const Json& j, LoadScope& s) {
            load(j, static_cast<T&>(c).*member, s);
        };
        f.dump = [member](const Component& c) {
            return FieldCodec<F>::dump(static_cast<const T&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    TypeInfo& info_;
};

template <class T>
TypeInfo& TypeRegistry::add(std::string name, const std::function<void(Builder<T>&)>& describe) {
    std::function<std::unique_ptr<T>()> make;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        make = [] { return std::make_unique<T>(); };
    return insert<T>(std::move(name), std::move(make), describe);
}

template <class T, class Row>
TypeInfo& TypeRegistry::addRow(std::string name, Row row, const std::function<void(Builder<T>&)>& describe) {
    return insert<T>(std::move(name), [row = std::move(row)] { return std::make_unique<T>(row); }, describe);
}

template <class T>
TypeInfo& TypeRegistry::insert(std::string name, std::function<std::unique_ptr<T>()> make,
                               const std::function<void(Builder<T>&)>& describe) {
    auto info = std::make_unique<TypeInfo>();
    TypeInfo& ref = *info;
    info->name = name;
    info->cppType = typeid(T);
    if (make)
        info->create = [make = std::move(make), &ref]() -> std::unique_ptr<Component> {
            std::unique_ptr<Component> c = make();
            c->type_ = &ref;
            return c;
        };
    // `&T::update` names Behaviour's own member unless T or a base between declares one; a
    // private or overloaded override fails the requires and counts as declared.
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (requires { &T::update; })
            info->inheritsEmptyUpdate = std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
        if constexpr (requires { &T::lateUpdate; })
            info->inheritsEmptyLateUpdate = std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
        if constexpr (requires { &T::fixedUpdate; })
            info->inheritsEmptyFixedUpdate = std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
    }
    Builder<T> b(*info);
    if (describe) describe(b);
    byType_.emplace(typeid(T), &ref);
    byName_[name] = std::move(info);
    return ref;
}

} // namespace triada
