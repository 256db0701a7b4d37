/*
 * Gives each column element type a fixed lowercase name as a static string.
 */
#include "core/data/FieldDescriptor.h"

namespace Tamsel::DataControl {

const char* CellElementName(CellElement element) {
    switch (element) {
        case CellElement::Int:
            return "int";
        case CellElement::Float:
            return "float";
        case CellElement::Double:
            return "double";
        case CellElement::Bool:
            return "bool";
        case CellElement::String:
            return "string";
        case CellElement::Enum:
            return "enum";
    }
    // Reached only by a number outside the enumeration; without a default label, compilers can
    // warn about an unhandled element.
    return "?";
}

}  // namespace Tamsel::DataControl
