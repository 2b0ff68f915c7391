#pragma once
#include <memory>

#include "platform/reflect/Record.hpp"

namespace utilities::pObjectLibrary {

// The first record of a list, in list order, whose class is the type,
// derives from it or implements it; null when none is.
template <class T>
std::shared_ptr<T> firstOfType(const ::platform::reflect::List& list, const ::platform::reflect::TypeName& type) {
    if (!list) return nullptr;
    for (const auto& v : *list) {
        if (!v.isRef()) continue;
        const auto* rec = ::platform::base::objectCast<::platform::reflect::Record>(v.asRef().get());
        if (!rec || !rec->isOfType(type)) continue;
        if (auto t = ::platform::base::objectPointerCast<T>(v.asRef())) return t;
    }
    return nullptr;
}

}  // namespace utilities::pObjectLibrary
