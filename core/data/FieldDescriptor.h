// The field-descriptor table of a row class: one entry per field, in table column order, naming
// the JSON member, its cell type and how to read and write it. Every row class has exactly one
// such table (a RowTraits specialisation beside the class), and the reader, the writer, the
// packer's checks, the generator and the tests all work from it.
//
//   template <> struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::ItemData> {
//       using Row = Tamsel::Zqv::ItemData;
//       static constexpr std::string_view Name = "ItemData";
//       static constexpr std::array Fields{Field<&Row::ItemType>("ItemType"), ...};
//   };
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ArrayConverters.h"
#include "core/data/Datatable.h"
#include "core/data/EnumInfo.h"
#include "core/data/JsonCell.h"

namespace Tamsel::DataControl {

/// The element type of a column.
enum class CellElement : std::uint8_t { Int, Float, Double, Bool, String, Enum };
/// How a column stores its value: one scalar, a brace-form text ("{1, 2}"), or a JSON array
/// (numbered columns folded by a row's ModifyJson).
enum class CellShape : std::uint8_t { Scalar, BraceArray, JsonArray };

struct ColumnInfo {
    std::string_view Name;
    CellElement Element;
    CellShape Shape;
    const EnumInfo* Enum = nullptr;  // for Enum elements
};

const char* CellElementName(CellElement element);

template <class Row>
struct FieldDescriptor {
    ColumnInfo Column;
    /// Scalar and brace fields get one cell; JSON-array fields get the elements (none for null).
    bool (*Bind)(Row& row, std::span<const JsonCell> cells, std::string& error);
    nlohmann::ordered_json (*Write)(const Row& row);
};

/// Specialised beside each row class with `Name` (the asset name) and `Fields`.
template <class Row>
struct RowTraits;

template <class Row>
concept DescribedRow = RowClass<Row> && requires {
    { RowTraits<Row>::Name } -> std::convertible_to<std::string_view>;
    RowTraits<Row>::Fields;
};

namespace Detail {

template <class T>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct ScalarCodec;

template <>
struct ScalarCodec<std::int32_t> {
    static constexpr CellElement Element = CellElement::Int;
    static bool Read(const JsonCell& c, std::int32_t& out, std::string& e) {
        return ReadCell(c, out, e);
    }
    static nlohmann::ordered_json Write(std::int32_t v) { return v; }
};
template <>
struct ScalarCodec<float> {
    static constexpr CellElement Element = CellElement::Float;
    static bool Read(const JsonCell& c, float& out, std::string& e) { return ReadCell(c, out, e); }
    static nlohmann::ordered_json Write(float v) { return FloatToJsonNumber(v); }
};
template <>
struct ScalarCodec<double> {
    static constexpr CellElement Element = CellElement::Double;
    static bool Read(const JsonCell& c, double& out, std::string& e) { return ReadCell(c, out, e); }
    static nlohmann::ordered_json Write(double v) { return v; }
};
template <>
struct ScalarCodec<bool> {
    static constexpr CellElement Element = CellElement::Bool;
    static bool Read(const JsonCell& c, bool& out, std::string& e) { return ReadCell(c, out, e); }
    static nlohmann::ordered_json Write(bool v) { return v; }
};
template <>
struct ScalarCodec<std::string> {
    static constexpr CellElement Element = CellElement::String;
    static bool Read(const JsonCell& c, std::string& out, std::string& e) {
        return ReadCell(c, out, e);
    }
    static nlohmann::ordered_json Write(const std::string& v) { return v; }
};
template <DataEnum E>
struct ScalarCodec<E> {
    static constexpr CellElement Element = CellElement::Enum;
    static bool Read(const JsonCell& c, E& out, std::string& e) {
        std::int32_t n = 0;
        if (!ReadEnumCell(c, DescribeEnum(E{}), n, e))
            return false;
        out = static_cast<E>(n);
        return true;
    }
    static nlohmann::ordered_json Write(E v) { return static_cast<std::int32_t>(v); }
};

template <class T>
struct DefaultConverter;
template <>
struct DefaultConverter<std::int32_t> {
    using Type = Zqv::StringToIntArrayConverter;
};
template <>
struct DefaultConverter<float> {
    using Type = Zqv::StringToFloatArrayConverter;
};
template <>
struct DefaultConverter<double> {
    using Type = Zqv::StringToDoubleArrayConverter;
};
template <>
struct DefaultConverter<bool> {
    using Type = Zqv::StringToBoolArrayConverter;
};
template <>
struct DefaultConverter<std::string> {
    using Type = Zqv::StringToStringArrayConverter;
};
template <DataEnum E>
struct DefaultConverter<E> {
    using Type = Zqv::StringToEnumArrayConverter<E>;
};

template <class T>
constexpr const EnumInfo* EnumOf() {
    if constexpr (DataEnum<T>)
        return &DescribeEnum(T{});
    else
        return nullptr;
}

template <auto Member>
bool BindScalar(typename MemberPointer<decltype(Member)>::Class& row,
                std::span<const JsonCell> cells, std::string& error) {
    using M = typename MemberPointer<decltype(Member)>::Type;
    return ScalarCodec<M>::Read(cells.front(), row.*Member, error);
}

template <auto Member, class Converter>
bool BindBrace(typename MemberPointer<decltype(Member)>::Class& row,
               std::span<const JsonCell> cells, std::string& error) {
    const JsonCell& cell = cells.front();
    if (cell.kind != JsonCell::Kind::String) {
        // A cell that is not a brace text holds no values.
        (row.*Member).clear();
        return true;
    }
    auto parsed = Converter::Parse(cell.text);
    if (!parsed) {
        error = parsed.Error();
        return false;
    }
    row.*Member = std::move(parsed).Value();
    return true;
}

template <auto Member>
bool BindJsonArray(typename MemberPointer<decltype(Member)>::Class& row,
                   std::span<const JsonCell> cells, std::string& error) {
    using M = typename MemberPointer<decltype(Member)>::Type;
    using E = typename M::value_type;
    M values;
    values.reserve(cells.size());
    for (const JsonCell& cell : cells) {
        E v{};
        // An empty numbered cell keeps the element's default.
        if (cell.kind != JsonCell::Kind::Null && !ScalarCodec<E>::Read(cell, v, error))
            return false;
        values.push_back(std::move(v));
    }
    row.*Member = std::move(values);
    return true;
}

template <auto Member>
nlohmann::ordered_json WriteScalar(const typename MemberPointer<decltype(Member)>::Class& row) {
    using M = typename MemberPointer<decltype(Member)>::Type;
    return ScalarCodec<M>::Write(row.*Member);
}

template <auto Member, class Converter>
nlohmann::ordered_json WriteBrace(const typename MemberPointer<decltype(Member)>::Class& row) {
    return Converter::Write(row.*Member);
}

template <auto Member>
nlohmann::ordered_json WriteJsonArray(const typename MemberPointer<decltype(Member)>::Class& row) {
    using M = typename MemberPointer<decltype(Member)>::Type;
    using E = typename M::value_type;
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& v : row.*Member)
        out.push_back(ScalarCodec<E>::Write(v));
    return out;
}

}  // namespace Detail

/// A scalar field, or an array field read from a brace-form cell through `Converter` (by default
/// the converter of its element type).
template <auto Member, class Converter = void>
constexpr auto Field(std::string_view name) {
    using Row = typename Detail::MemberPointer<decltype(Member)>::Class;
    using M = typename Detail::MemberPointer<decltype(Member)>::Type;
    if constexpr (Detail::IsVector<M>::value) {
        using E = typename M::value_type;
        using C = std::conditional_t<std::is_void_v<Converter>,
                                     typename Detail::DefaultConverter<E>::Type, Converter>;
        static_assert(std::is_same_v<typename C::Value, M>,
                      "the converter must read this field's type");
        return FieldDescriptor<Row>{ColumnInfo{name, Detail::ScalarCodec<E>::Element,
                                               CellShape::BraceArray, Detail::EnumOf<E>()},
                                    &Detail::BindBrace<Member, C>, &Detail::WriteBrace<Member, C>};
    } else {
        static_assert(std::is_void_v<Converter>, "only array fields take a converter");
        return FieldDescriptor<Row>{ColumnInfo{name, Detail::ScalarCodec<M>::Element,
                                               CellShape::Scalar, Detail::EnumOf<M>()},
                                    &Detail::BindScalar<Member>, &Detail::WriteScalar<Member>};
    }
}

/// An array field read from a JSON array, as numbered columns are after a row's ModifyJson.
template <auto Member>
constexpr auto JsonArrayField(std::string_view name) {
    using Row = typename Detail::MemberPointer<decltype(Member)>::Class;
    using M = typename Detail::MemberPointer<decltype(Member)>::Type;
    static_assert(Detail::IsVector<M>::value, "a JSON-array field is a vector");
    using E = typename M::value_type;
    return FieldDescriptor<Row>{ColumnInfo{name, Detail::ScalarCodec<E>::Element,
                                           CellShape::JsonArray, Detail::EnumOf<E>()},
                                &Detail::BindJsonArray<Member>, &Detail::WriteJsonArray<Member>};
}

/// The columns of a row class: `ID` first, then its fields in order.
template <DescribedRow Row>
std::vector<ColumnInfo> ColumnsOf() {
    std::vector<ColumnInfo> columns;
    columns.push_back(ColumnInfo{"ID", IntKeyedRow<Row> ? CellElement::Int : CellElement::String,
                                 CellShape::Scalar, nullptr});
    for (const auto& f : RowTraits<Row>::Fields)
        columns.push_back(f.Column);
    return columns;
}

/// The row as a JSON object with `ID` first and every field, as a table stores it.
template <DescribedRow Row>
nlohmann::ordered_json WriteRow(const Row& row) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["ID"] = row.ID;
    for (const auto& f : RowTraits<Row>::Fields)
        out[std::string(f.Column.Name)] = f.Write(row);
    return out;
}

/// A table's JSON text for these rows (compact UTF-8).
template <DescribedRow Row>
std::string WriteTable(std::span<const Row> rows) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const Row& row : rows)
        table.push_back(WriteRow(row));
    return table.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Tamsel::DataControl

/// `Field<&Row::member>("member")`, inside a RowTraits specialisation that names `Row`.
#define QUILLMOOR_FIELD(member) Field<&Row::member>(#member)
