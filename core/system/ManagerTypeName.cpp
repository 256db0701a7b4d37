#include "core/system/ManagerTypeName.h"

#include "engine/TypeName.h"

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
    return StripNamespaces(Engine::TypeName(type));
}

}  // namespace Quillmoor::System
