#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace triada {

// dynamic_cast answered once per concrete type: whether it is a T, and the pointer adjustment
// (fixed for a given most-derived type), are remembered per target type, so lookups that run
// every frame hash a type_info pointer instead of walking the class hierarchy.
template <class T, class Base> T* typeCast(Base* p) {
    if (!p) return nullptr;
    struct Answer {
        bool isT;
        std::ptrdiff_t offset;
    };
    thread_local std::unordered_map<const std::type_info*, Answer> answers;
    const std::type_info* dyn = &typeid(*p);
    auto it = answers.find(dyn);
    if (it == answers.end()) {
        T* t = dynamic_cast<T*>(p);
        Answer a{t != nullptr, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(p) : 0};
        it = answers.emplace(dyn, a).first;
    }
    if (!it->second.isT) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(p)) + it->second.offset);
}

} // namespace triada
