/*
 * Demangles a type's name, copies it out of the malloc'd buffer, and falls back to the raw name if
 * demangling fails.
 */
#include "framework/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace YarroSDK {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace YarroSDK
