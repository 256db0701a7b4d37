/*
 * Checks the converters between a table cell such as "{1, 2, 3}" and a typed array, in both
 * directions. Most cells go through ReadThenWrite, which turns the parsed values or the error into
 * one string, so a single table serves all element types. The remaining tests cover JSON tokens,
 * where a successful read may still hold no array, and floats, whose written form has to survive
 * another read.
 */
#include "core/data/ArrayConverters.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/SheetEnums.h"

namespace {

using namespace Tamsel::Zqv;

enum class Kind { Int, Float, Double, Bool, String, Enum };

// Reads a cell with the converter of `kind` and writes the values back, so one table covers
// every element type; the error text when reading fails.
std::string ReadThenWrite(Kind kind, const std::string& cell) {
    // The converter argument only carries its type; Parse and Write are called on the class. The
    // result must be tested before it is dereferenced, as it holds either the values or the error.
    auto round = [&](auto converter) -> std::string {
        using C = decltype(converter);
        auto values = C::Parse(cell);
        if (!values)
            return "error: " + values.Error();
        return C::Write(*values);
    };
    switch (kind) {
        case Kind::Int:
            return round(StringToIntArrayConverter{});
        case Kind::Float:
            return round(StringToFloatArrayConverter{});
        case Kind::Double:
            return round(StringToDoubleArrayConverter{});
        case Kind::Bool:
            return round(StringToBoolArrayConverter{});
        case Kind::String:
            return round(StringToStringArrayConverter{});
        case Kind::Enum:
            return round(StringToEnumArrayConverter<WaveType>{});
    }
    // Reached only by a value that is none of the enumerators; the function still has to return
    // something there.
    return "";
}

TEST(ArrayConverters, ReadCellsAsTheTablesWereRead) {
    struct Case {
        Kind kind;
        std::string cell;
        std::string written;
    };
    // Readers pick out what matches and skip the rest, so "{12ab7;8}" gives 12, 7, 8 with no comma
    // at all. "{1.5.3}" is read as 1.5 and then 3, not 0.3. Bools must be whole words: true1 and
    // 10 are dropped, while 1 and 0 count. Enum names ignore case, and a number without a name,
    // such as 7, is kept as a number. One match that cannot be converted fails the whole cell.
    const std::vector<Case> cases = {
        {Kind::Int, "{1, 2, 3}", "{1, 2, 3}"},
        {Kind::Int, "{-3, 4}", "{3, 4}"},  // no sign in an integer match
        {Kind::Int, "{}", "{}"},
        {Kind::Int, "nothing here", "{}"},
        {Kind::Int, "{12ab7;8}", "{12, 7, 8}"},
        {Kind::Int, "{2147483647}", "{2147483647}"},
        {Kind::Float, "{1.5, -2, 3.}", "{1.5, -2, 3}"},
        {Kind::Float, "{1.5.3}", "{1.5, 3}"},
        {Kind::Float, "{--4, 0.25}", "{-4, 0.25}"},
        {Kind::Double, "{+2.25, -1, 7}", "{2.25, -1, 7}"},
        {Kind::Bool, "{TRUE, 0, yes}", "{true, false}"},
        {Kind::Bool, "{False, 1, true1, 10}", "{false, true}"},
        {Kind::String, "{fire ball, ice}", "{\"fire\", \"ball\", \"ice\"}"},
        {Kind::String, "{\"불꽃\", \"얼음_창\"}", "{\"불꽃\", \"얼음_창\"}"},
        {Kind::String, "{café-naïve}", "{\"café\", \"naïve\"}"},
        {Kind::String, "{}", "{}"},
        {Kind::Enum, "{Boss, elite, 0, 7}", "{Boss, Elite, None, 7}"},
        {Kind::Int, "{99999999999}", "error: '99999999999' does not fit in a 32-bit integer"},
        {Kind::Int, "{\xD9\xA3}",
         "error: '\xD9\xA3' is not a number in plain digits"},  // Arabic-Indic 3
        {Kind::Float, "{" + std::string(60, '9') + "}",
         "error: '" + std::string(60, '9') + "' is out of the range of a float"},
        {Kind::Enum, "{Mega}", "error: 'Mega' is not a value of WaveType"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadThenWrite(c.kind, c.cell), c.written) << c.cell;
    }
}

TEST(ArrayConverters, TokensThatAreNotStringsReadAsNull) {
    for (const nlohmann::json& token :
         {nlohmann::json(5), nlohmann::json(nullptr), nlohmann::json::array({1, 2})}) {
        auto ints = StringToIntArrayConverter::ReadJson(token);
        // There are two layers: the outer one says that reading did not fail, the inner one
        // whether there is an array. A number, a null or a JSON array succeeds with no value.
        ASSERT_TRUE(ints);
        EXPECT_FALSE(ints->has_value()) << token.dump();
        auto floats = StringToFloatArrayConverter::ReadJson(token);
        ASSERT_TRUE(floats);
        EXPECT_FALSE(floats->has_value()) << token.dump();
        // The string converter gives an empty array instead.
        auto strings = StringToStringArrayConverter::ReadJson(token);
        ASSERT_TRUE(strings);
        ASSERT_TRUE(strings->has_value());
        EXPECT_TRUE((*strings)->empty());
    }
    // This builds a JSON string that contains the cell text, not a parsed object. The double star
    // below strips the result and then the optional.
    auto ints = StringToIntArrayConverter::ReadJson(nlohmann::json("{4, 5}"));
    ASSERT_TRUE(ints && ints->has_value());
    EXPECT_EQ(**ints, (std::vector<std::int32_t>{4, 5}));
}

TEST(ArrayConverters, WrittenCellsReadBack) {
    EXPECT_EQ(StringToIntArrayConverter::Write({1, 2}), "{1, 2}");
    EXPECT_EQ(StringToIntArrayConverter::Write({}), "{}");
    EXPECT_EQ(StringToBoolArrayConverter::Write({true, false}), "{true, false}");
    // Small and large floats are written without an exponent, which the reader would split.
    const std::vector<float> floats = {0.00001f, -2.5f, 1e20f};
    const std::string cell = StringToFloatArrayConverter::Write(floats);
    EXPECT_EQ(cell.find('e'), std::string::npos) << cell;
    auto back = StringToFloatArrayConverter::Parse(cell);
    ASSERT_TRUE(back);
    // Exact equality is intended: the text must carry enough digits for each float to come back as
    // the same value.
    EXPECT_EQ(*back, floats);
}

}  // namespace
