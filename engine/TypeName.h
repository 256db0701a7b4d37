// Readable C++ type names for log lines and registries ("Quillmoor::System::DataManager").
#pragma once
#include <string>
#include <typeinfo>

namespace Engine {

/// The demangled form of a compiler type name; the input itself when it cannot be demangled.
std::string Demangle(const char* mangled);

/// The type's full name with its namespaces ("a::b::C<d::E>").
inline std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// The full name with "::" written as "." ("a.b.C"), the form the registries key types by.
std::string DottedTypeName(const std::type_info& type);

}  // namespace Engine
