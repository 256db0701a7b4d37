// Checks on names before they are written into generated source.
#pragma once
#include <string>
#include <string_view>

namespace Quillmoor::Tools {

/// An ASCII C++ identifier that is not a keyword and not reserved to the implementation.
bool IsCppIdentifier(std::string_view name);

/// "A.B" or "A::B" as "A::B" when every part is an identifier; empty otherwise.
std::string CppNamespace(std::string_view name);

}  // namespace Quillmoor::Tools
