// The simple name of a class, without its namespaces: what the hub registers managers under
// ("DataManager" for Quillmoor::System::DataManager) and what the start-up log lines show.
#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quillmoor::System {

/// The demangled name with the leading namespaces removed; template arguments are kept as
/// written ("Pool<int>").
std::string SimpleTypeNameOf(const std::type_info& type);

template <typename T>
std::string SimpleTypeName() {
    return SimpleTypeNameOf(typeid(T));
}

/// Strips the namespaces of a demangled name ("a::b::C<d::E>" gives "C<d::E>").
std::string StripNamespaces(std::string_view demangled);

}  // namespace Quillmoor::System
