// The array cell converters of the sheet tables ("{1, 2, 3}"): the first byte picks the
// element type, the rest is the cell's text. Any text reads as an array or an error, and an
// array written back reads as the same array.
#include "core/data/ArrayConverters.h"
#include "core/data/SheetEnums.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Tamsel::Zqv;

template <class Converter>
void RoundTrip(std::string_view text) {
    auto parsed = Converter::Parse(text);
    if (!parsed)
        return;
    const std::string written = Converter::Write(*parsed);
    auto reread = Converter::Parse(written);
    QUILLMOOR_FUZZ_CHECK(reread.Ok());
    QUILLMOOR_FUZZ_CHECK(reread->size() == parsed->size());
    // Numbers are written in fixed notation, which reads back to the same value.
    for (std::size_t i = 0; i < parsed->size(); ++i)
        QUILLMOOR_FUZZ_CHECK((*reread)[i] == (*parsed)[i]);
    // The JSON reader's entry: a string token reads as the text does, anything else as null.
    auto token = Converter::ReadJson(nlohmann::json(std::string(text)));
    QUILLMOOR_FUZZ_CHECK(token.Ok() && token->has_value());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text = QuillmoorFuzz::Text(data + 1, size - 1);
    switch (data[0] % 6) {
        case 0:
            RoundTrip<StringToIntArrayConverter>(text);
            break;
        case 1:
            RoundTrip<StringToFloatArrayConverter>(text);
            break;
        case 2:
            RoundTrip<StringToDoubleArrayConverter>(text);
            break;
        case 3:
            RoundTrip<StringToBoolArrayConverter>(text);
            break;
        case 4:
            RoundTrip<StringToStringArrayConverter>(text);
            break;
        default:
            RoundTrip<StringToEnumArrayConverter<SkillScript>>(text);
            break;
    }
    return 0;
}
