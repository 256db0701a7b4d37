#include "core/system/ManagerTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillmoor::System {

std::string StripNamespaces(std::string_view demangled) {
    // Only the qualifiers before the template argument list belong to the class itself.
    std::size_t end = demangled.find('<');
    std::string_view head = demangled.substr(0, end);
    std::size_t last = head.rfind("::");
    if (last == std::string_view::npos)
        return std::string(demangled);
    return std::string(demangled.substr(last + 2));
}

std::string SimpleTypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return StripNamespaces(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace Quillmoor::System
