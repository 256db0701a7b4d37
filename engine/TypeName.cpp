/*
 * Turns compiler type names into readable ones through the C++ ABI demangler, and writes
 * namespaces with dots for use as keys.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string DottedTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
        ++at;
    }
    return name;
}

}  // namespace Engine
