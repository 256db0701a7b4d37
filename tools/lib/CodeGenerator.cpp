/*
 * Turns a sheet, given as rows of text cells, into a C++ header: either a row class with its
 * RowTraits or a list of enumerations. For a class, the first row holds column names and the
 * second their types; these are first checked and reduced to a description, and the text is then
 * printed from that description alone. Neighbouring numbered columns such as Item1 and Item2 are
 * folded into one vector field named after their common prefix. Errors travel back as results, and
 * a file is written only once its complete text exists, so a rejected sheet does not touch earlier
 * output.
 */
#include "tools/lib/CodeGenerator.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "tools/lib/CppIdentifier.h"

namespace Tamsel::Zqv {
namespace {

using Quillmoor::Tools::CppNamespace;
using Quillmoor::Tools::IsCppIdentifier;

constexpr std::string_view INVALID_SHEET_DATA = "Invalid sheet data.";
constexpr std::string_view INVALID_DATA = "Invalid data.";
constexpr std::string_view NO_FIELD_TYPE = "No field type found.";

// Names a row class already uses for itself.
const std::set<std::string, std::less<>> RESERVED_FIELDS = {"ID", "ModifyJson", "JsonModify",
                                                            "FoldNumberedColumns"};

// Changes ASCII letters only and ignores the locale, so the bytes of UTF-8 text pass through
// unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// Returns the text that follows the field name, with its leading blank. Strings start out empty by
// themselves; the number types and bool would otherwise be left uninitialised in a new row.
std::string DefaultInitialiser(std::string_view cppType) {
    if (cppType == "std::string")
        return "";
    if (cppType == "bool")
        return " = false";
    return " = 0";
}

// Expects lower-case text. The word "array" is cut out wherever it stands, then separators are
// trimmed from both ends: "array<int>" becomes "<int>" and then "int", and "float_array" becomes
// "float_" and then "float". Separators in the middle stay, so such a type is later refused as
// unsupported.
std::string ArrayElementType(std::string type) {
    for (std::size_t at = type.find("array"); at != std::string::npos; at = type.find("array")) {
        type.erase(at, 5);
    }
    const auto strip = [](char c) {
        return c == ' ' || c == '_' || c == '[' || c == ']' || c == '<' || c == '>';
    };
    while (!type.empty() && strip(type.front()))
        type.erase(type.begin());
    while (!type.empty() && strip(type.back()))
        type.pop_back();
    return type;
}

std::string Capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// Logs the message and returns it as an error. It is meant for the place where a problem is found;
// callers that merely pass an error on build an Engine::Error directly, so the same message is not
// logged twice.
Engine::Error Fail(std::string message) {
    Engine::Log::Error(message);
    return Engine::Error{std::move(message)};
}

Engine::Error NotAnIdentifier(std::string_view what, std::string_view name) {
    return Fail(std::string(what) + std::string(" '") + std::string(name) +
                "' is not a valid C++ identifier.");
}

using DataControl::CellElement;
using DataControl::CellShape;

// Matches the whole lower-case name. An empty result leaves the wording of the error to the
// caller, which knows whether it was handling a column, an array element or a group.
std::optional<CellElement> ScalarElement(std::string_view type) {
    if (type == "int")
        return CellElement::Int;
    if (type == "float")
        return CellElement::Float;
    if (type == "double")
        return CellElement::Double;
    if (type == "bool")
        return CellElement::Bool;
    if (type == "string")
        return CellElement::String;
    return std::nullopt;
}

std::string CppElementType(const GeneratedField& f, const std::string& ns) {
    switch (f.Element) {
        case CellElement::Int:
            return "std::int32_t";
        case CellElement::Float:
            return "float";
        case CellElement::Double:
            return "double";
        case CellElement::Bool:
            return "bool";
        case CellElement::String:
            return "std::string";
        case CellElement::Enum:
            // The name is fully qualified because the field usually shares it: inside the class, a
            // member WaveType declared with the bare type WaveType would clash with its own type.
            return "::" + ns + "::" + f.EnumName;
    }
    return "";
}

// One column's field (step 3 of the row-class algorithm).
Engine::Result<GeneratedField> ColumnField(const std::string& name, const std::string& type) {
    GeneratedField field;
    field.Name = name;
    // Arrays are tested before enumerations, since a type such as "array<enum>" contains both
    // words and would otherwise end up as a single value.
    if (Contains(type, "array")) {
        field.Shape = CellShape::BraceArray;
        const std::string element = ArrayElementType(type);
        if (Contains(element, "enum")) {
            field.Element = CellElement::Enum;
            // The type cell only says that this is an enumeration; which one comes from the column
            // name, so a column WaveType refers to the enumeration WaveType.
            field.EnumName = name;
            return field;
        }
        auto scalar = ScalarElement(element);
        if (!scalar)
            return Fail("Column '" + name + "': unsupported array element type '" + element + "'.");
        field.Element = *scalar;
        return field;
    }
    if (Contains(type, "enum")) {
        field.Element = CellElement::Enum;
        field.EnumName = name;
        return field;
    }
    auto scalar = ScalarElement(type);
    if (!scalar)
        return Fail("Column '" + name + "': unsupported type '" + type + "'.");
    field.Element = *scalar;
    return field;
}

std::string Declaration(const GeneratedField& f, const std::string& ns) {
    const std::string element = CppElementType(f, ns);
    switch (f.Shape) {
        case CellShape::Scalar:
            // Empty braces give the enumeration its zero value. The " = 0" used for numbers would
            // not compile here, because an integer does not convert to an enumeration implicitly.
            if (f.Element == CellElement::Enum)
                return element + " " + f.Name + "{};";
            return element + " " + f.Name + DefaultInitialiser(element) + ";";
        case CellShape::BraceArray:
            return "std::vector<" + element + "> " + f.Name + ";";
        // The vector starts with one element per folded column. Three int columns Item1 to Item3
        // give std::vector<std::int32_t>(3); the round brackets matter, as {3} would make one
        // element with the value 3.
        case CellShape::JsonArray:
            return "std::vector<" + element + "> " + f.Name + " = std::vector<" + element +
                   std::string(">(") + std::to_string(f.Count) + ");";
    }
    return "";
}

// Produces one entry of the Fields table in RowTraits, for example Field<&Row::Speed>("Speed").
// Row is the alias that the same RowTraits text declares, so the entry is valid only inside that
// block. The quoted name is the column to look up in the JSON.
std::string Descriptor(const GeneratedField& f, const std::string& ns) {
    const std::string quoted = "(\"" + f.Name + "\")";
    switch (f.Shape) {
        case CellShape::Scalar:
            return "Field<&Row::" + f.Name + ">" + quoted;
        case CellShape::BraceArray: {
            // The converter of the element type: "StringTo" + the type + "ArrayConverter".
            const std::string converter =
                f.Element == CellElement::Enum
                    ? "StringToEnumArrayConverter<" + CppElementType(f, ns) + ">"
                    : "StringTo" + Capitalised(DataControl::CellElementName(f.Element)) +
                          "ArrayConverter";
            return "Field<&Row::" + f.Name + ", ::Tamsel::Zqv::" + converter + ">" + quoted;
        }
        case CellShape::JsonArray:
            return "JsonArrayField<&Row::" + f.Name + ">" + quoted;
    }
    return "";
}

// The list is fixed and serves both parts of the output: std::array and std::string_view are
// needed by the RowTraits block, and the JSON library by ModifyJson.
void WriteIncludes(std::ostringstream& out) {
    out << "#pragma once\n"
        << "#include <array>\n"
        << "#include <cstdint>\n"
        << "#include <string>\n"
        << "#include <string_view>\n"
        << "#include <vector>\n\n"
        << "#include <nlohmann/json.hpp>\n\n"
        << "#include \"core/data/ArrayConverters.h\"\n"
        << "#include \"core/data/Datatable.h\"\n"
        << "#include \"core/data/FieldDescriptor.h\"\n";
}

Engine::Result<void> WriteScript(const std::filesystem::path& folder, const std::string& fileName,
                                 const std::string& text) {
    std::error_code error;
    const auto output = folder / CodeGenerator::OUTPUT_FOLDER;
    // With an error_code the call reports failure without throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(output, error);
    if (error)
        return Fail(std::string("Cannot create ") + output.string() + ": " + error.message());
    return Engine::AtomicFile::Write(
        output / (fileName + std::string(CodeGenerator::SOURCE_EXTENSION)), text);
}

}  // namespace

// A name that is empty or contains '-' or '#' marks a column or list to leave out. Callers skip it
// silently instead of reporting an error, so "#note" can hold remarks.
bool CodeGenerator::IsValid(std::string_view name) {
    return !name.empty() && !Contains(name, "-") && !Contains(name, "#");
}

// Cuts at the first digit, not at a trailing number: "Reward1" gives "Reward", "Skill2Cost" gives
// "Skill", a name without digits is returned whole, and one that starts with a digit gives an
// empty prefix.
std::string CodeGenerator::NamePrefix(std::string_view name) {
    std::size_t end = 0;
    while (end < name.size() && !(name[end] >= '0' && name[end] <= '9'))
        ++end;
    return std::string(name.substr(0, end));
}

Engine::Result<void> CodeGenerator::ValidateSheetData(const SheetData& value) {
    // A class needs its name row and its type row. The same minimum applies to enumeration sheets,
    // where each row is a list. Nothing is logged here.
    if (value.size() < 2)
        return Engine::Error{std::string(INVALID_SHEET_DATA)};
    return Engine::Ok();
}

// Finds runs of two or more neighbouring columns with the same prefix. For ID, Item1, Item2,
// Item3, Name the prefixes ID and Name have runs of 1 and are dropped, while Item is recorded with
// a count of 3. Columns with a skipped prefix do not end a run, but another valid prefix does:
// Item1, Name, Item2 gives no group.
std::optional<std::vector<ColumnGroup>> CodeGenerator::FindColCount(
    const std::vector<std::string>& nameValue, const std::vector<std::string>& typeValue) {
    if (nameValue.size() != typeValue.size()) {
        Engine::Log::Error(std::string(INVALID_DATA));
        return std::nullopt;
    }
    std::vector<ColumnGroup> groups;
    std::optional<std::string> current;
    int run = 1;
    std::size_t lastColumn = 0;
    const auto record = [&] {
        if (current && run >= 2) {
            // A group's element type is its own last column's; "enum" names the enumeration
            // after the prefix.
            std::string type = Lower(typeValue[lastColumn]);
            const bool enumeration = Contains(type, "enum");
            groups.push_back({*current, enumeration ? *current : type, run, enumeration});
        }
    };
    for (std::size_t i = 0; i < nameValue.size(); ++i) {
        const std::string prefix = NamePrefix(nameValue[i]);
        if (!IsValid(prefix))
            continue;
        if (!current) {
            current = prefix;
            run = 1;
        } else if (*current == prefix) {
            ++run;
        } else {
            record();
            current = prefix;
            run = 1;
        }
        // Must follow the call to record above, which still needs the last column of the run that
        // has just ended.
        lastColumn = i;
    }
    // Closes the run that reaches the final column, which no later prefix would end. With no
    // usable column there is no current prefix and nothing is recorded.
    record();
    return groups;
}

Engine::Result<GeneratedRowClass> CodeGenerator::DescribeClass(const SheetData& value,
                                                               std::string_view sheetName,
                                                               std::string_view namespaceStr) {
    if (auto valid = ValidateSheetData(value); !valid)
        return Engine::Error{valid.Error()};
    const std::vector<std::string>& names = value[0];
    const std::vector<std::string>& types = value[1];
    const auto groups = FindColCount(names, types);
    // Tested before the groups so that an empty type row gets its own message, even though the
    // differing lengths have also made the grouping fail. It also makes types[0] below valid.
    if (types.empty())
        return Fail(std::string(NO_FIELD_TYPE));
    // FindColCount has already logged this failure. Past this point both rows have equal length,
    // so an index into the names is valid for the types too.
    if (!groups)
        return Engine::Error{std::string(INVALID_DATA)};

    GeneratedRowClass rowClass;
    rowClass.ClassName = std::string(sheetName) + "Data";
    // The suffix is included in the check, but the message names the sheet, which is what the user
    // can change.
    if (!IsCppIdentifier(rowClass.ClassName))
        return NotAnIdentifier("Sheet name", sheetName);
    rowClass.Namespace = CppNamespace(namespaceStr);
    if (rowClass.Namespace.empty())
        return NotAnIdentifier("Namespace", namespaceStr);
    // Only a first column typed "int", in any letter case, selects the integer ID base class; any
    // other type selects the one with text IDs.
    rowClass.IntId = Lower(types[0]) == "int";
    rowClass.Groups = *groups;

    // Lets the column loop recognise members of a group, which must not become single fields as
    // well.
    std::set<std::string, std::less<>> groupPrefixes;
    for (const auto& g : *groups)
        groupPrefixes.insert(g.Prefix);
    std::set<std::string, std::less<>> used;
    // Checks a field name and reserves it in one step. Fields and groups share the set, so a group
    // cannot take the name of an ordinary column, or the reverse.
    const auto claim = [&](const std::string& name, std::string_view what) -> Engine::Result<void> {
        if (!IsCppIdentifier(name))
            return NotAnIdentifier(what, name);
        if (RESERVED_FIELDS.count(name) != 0 || !used.insert(name).second) {
            return Fail(std::string(what) + " '" + name + "' is used twice or is reserved.");
        }
        return Engine::Ok();
    };

    // Starts at 1 because the first column is the ID, which the base class supplies.
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (!IsValid(name) || groupPrefixes.count(NamePrefix(name)) != 0)
            continue;
        if (auto ok = claim(name, "Column"); !ok)
            return Engine::Error{ok.Error()};
        auto field = ColumnField(name, Lower(types[i]));
        if (!field)
            return Engine::Error{field.Error()};
        rowClass.Fields.push_back(std::move(field).Value());
    }
    // Groups are added after the ordinary fields, and the printing code relies on that order for
    // its blank line. Two separate runs with one prefix, as in Item1, Item2, Name, Item3, Item4,
    // give two groups, and claim refuses the second.
    for (const ColumnGroup& g : *groups) {
        if (auto ok = claim(g.Prefix, "Column group"); !ok)
            return Engine::Error{ok.Error()};
        GeneratedField field;
        field.Name = g.Prefix;
        field.Shape = CellShape::JsonArray;
        field.Count = g.Count;
        if (g.Enumeration) {
            field.Element = CellElement::Enum;
            field.EnumName = g.Prefix;
        } else if (auto scalar = ScalarElement(g.ElementType)) {
            field.Element = *scalar;
        } else {
            // The group's type has to be a plain scalar name; an array type on numbered columns
            // ends here.
            return Fail("Column group '" + g.Prefix + "': unsupported type '" + g.ElementType +
                        "'.");
        }
        rowClass.Fields.push_back(std::move(field));
    }
    return rowClass;
}

Engine::Result<std::string> CodeGenerator::ClassScriptText(const SheetData& value,
                                                           std::string_view sheetName,
                                                           std::string_view namespaceStr) {
    auto described = DescribeClass(value, sheetName, namespaceStr);
    if (!described)
        return Engine::Error{described.Error()};
    // Refers into the result above, so that result has to stay in scope until the text is
    // finished.
    const GeneratedRowClass& rc = *described;
    const std::string& ns = rc.Namespace;
    const bool usesEnums =
        std::any_of(rc.Fields.begin(), rc.Fields.end(),
                    [](const GeneratedField& f) { return f.Element == CellElement::Enum; });

    std::ostringstream out;
    out << AUTO_GENERATED_MESSAGE << "\n\n";
    WriteIncludes(out);
    if (usesEnums)
        out << "\n#include \"" << ENUM_FILE << SOURCE_EXTENSION << "\"\n";
    out << "\nnamespace " << ns << " {\n\n";
    out << "class " << rc.ClassName << " : public ::Tamsel::DataControl::"
        << (rc.IntId ? "BaseDatatable" : "BaseDatatableStringID") << " {\npublic:\n";
    // Set at the first folded field, so that a single blank line separates the ordinary fields
    // from the groups.
    bool groupBlock = false;
    for (const GeneratedField& f : rc.Fields) {
        if (f.Shape == CellShape::JsonArray && !groupBlock) {
            out << "\n";
            groupBlock = true;
        }
        out << "    " << Declaration(f, ns) << "\n";
    }
    // A class without groups gets no override. With groups, the printed method parses the JSON
    // once, lets JsonModify work on that one document for each group in turn, and returns the
    // final dump.
    if (!rc.Groups.empty()) {
        out << "\n    std::string ModifyJson(std::string json) const override {\n"
            << "        nlohmann::json jArray = nlohmann::json::parse(json);\n";
        for (const GeneratedField& f : rc.Fields) {
            if (f.Shape != CellShape::JsonArray)
                continue;
            out << "        JsonModify<" << CppElementType(f, ns) << ">(json, \"" << f.Name
                << "\", jArray.size(), jArray);\n";
        }
        out << "        return jArray.dump();\n    }\n";
    }
    // The namespace is closed first, because a specialisation of RowTraits cannot be declared
    // inside the unrelated namespace of the row class.
    out << "};\n\n}  // namespace " << ns << "\n\n";
    out << "template <>\nstruct Tamsel::DataControl::RowTraits<" << ns << "::" << rc.ClassName
        << "> {\n"
        << "    using Row = " << ns << "::" << rc.ClassName << ";\n"
        << "    static constexpr std::string_view Name = \"" << rc.ClassName << "\";\n"
        << "    static constexpr std::array<FieldDescriptor<Row>, " << rc.Fields.size()
        << "> Fields{";
    // The outer braces open the std::array and the inner ones its storage. An array of size 0 has
    // no elements to initialise, so it gets plain empty braces. The printed size and the entries
    // both come from rc.Fields and therefore agree; the ID is not among them.
    if (rc.Fields.empty()) {
        out << "};\n";
    } else {
        out << "{\n";
        for (const GeneratedField& f : rc.Fields)
            out << "        " << Descriptor(f, ns) << ",\n";
        out << "    }};\n";
    }
    out << "};\n";
    return out.str();
}

Engine::Result<std::string> CodeGenerator::EnumScriptText(const SheetData& value,
                                                          std::string_view namespaceStr) {
    if (auto valid = ValidateSheetData(value); !valid)
        return Engine::Error{valid.Error()};
    const std::string ns = CppNamespace(namespaceStr);
    if (ns.empty())
        return NotAnIdentifier("Namespace", namespaceStr);
    std::ostringstream out;
    out << AUTO_GENERATED_MESSAGE << "\n\n#pragma once\n#include \"core/data/EnumInfo.h\"\n\n";
    out << "namespace " << ns << " {\n\n";
    std::set<std::string, std::less<>> enums;
    // Each row is one enumeration: its name first, then its members in order.
    for (const auto& list : value) {
        if (list.empty() || !IsValid(list[0]))
            continue;
        const std::string& name = list[0];
        if (!IsCppIdentifier(name))
            return NotAnIdentifier("Enumeration", name);
        if (!enums.insert(name).second)
            return Fail("Enumeration '" + name + "' is listed twice.");
        // Exports pad rows with empty cells; only trailing ones are padding.
        std::size_t last = list.size();
        // For WaveType, None, Elite and two empty cells, last drops from 5 to 3. The name in cell
        // 0 is never removed, and an empty cell between two members stays and has to face the
        // identifier check.
        while (last > 1 && list[last - 1].empty())
            --last;
        // Starts afresh for each enumeration, so two of them may share a member name such as None.
        std::set<std::string, std::less<>> members;
        out << "QUILLMOOR_ENUM(" << name;
        for (std::size_t i = 1; i < last; ++i) {
            if (!IsCppIdentifier(list[i]))
                return NotAnIdentifier("Member of " + name, list[i]);
            if (!members.insert(list[i]).second) {
                return Fail("Member '" + list[i] + "' of " + name + " is listed twice.");
            }
            out << ", " << list[i];
        }
        out << ")\n\n";
    }
    out << "}  // namespace " << ns << "\n";
    // The example row prints as QUILLMOOR_ENUM(WaveType, None, Elite). An error in a later row
    // discards the lists printed so far, because the text is returned only as a whole.
    return out.str();
}

Engine::Result<void> CodeGenerator::GenerateClassScript(
    const SheetData& value, std::string_view sheetName,
    const std::filesystem::path& dataTableFolderPath, std::string_view namespaceStr) {
    auto text = ClassScriptText(value, sheetName, namespaceStr);
    if (!text)
        return Engine::Error{text.Error()};
    // The file takes the same name as the class inside it, the sheet name plus "Data".
    return WriteScript(dataTableFolderPath, std::string(sheetName) + "Data", *text);
}

Engine::Result<void> CodeGenerator::GenerateEnumScript(
    const SheetData& value, const std::filesystem::path& dataTableFolderPath,
    std::string_view namespaceStr) {
    auto text = EnumScriptText(value, namespaceStr);
    if (!text)
        return Engine::Error{text.Error()};
    // Class headers include this file by its bare name, which works because both kinds are written
    // to the same output folder when given the same data table folder.
    return WriteScript(dataTableFolderPath, std::string(ENUM_FILE), *text);
}

}  // namespace Tamsel::Zqv
