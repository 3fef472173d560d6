#pragma once

#include "platform/core/TypeInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace triada {

// Every type that scene data can name: engine components and game behaviours alike.
class TypeRegistry {
public:
    // Declared in TypeBuilder.h, which the files that register types include.
    template <class T> class Builder;

    // Registers T under `name`; `describe` declares its fields and operations.
    template <class T> TypeInfo& add(std::string name, const std::function<void(Builder<T>&)>& describe = {});
    // Registers T under one more data name, each name with its own row of settings: objects
    // made from data under `name` are built as T(row) and keep `name` as their type. A class
    // found by its C++ type (code that adds it itself) answers to the first name it was given.
    template <class T, class Row>
    TypeInfo& addRow(std::string name, Row row, const std::function<void(Builder<T>&)>& describe = {});

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index t) const;
    std::vector<const TypeInfo*> all() const;

private:
    template <class T>
    TypeInfo& insert(std::string name, std::function<std::unique_ptr<T>()> make,
                     const std::function<void(Builder<T>&)>& describe);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_; // asked for every component made
};

} // namespace triada
