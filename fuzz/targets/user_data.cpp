// The user-data save file (userdata.json) as the save manager reads it: whatever the bytes,
// reading returns a record or an error, and a record read once writes a text that reads back
// to the same text.
#include "core/save/UserData.h"
#include "fuzz/FuzzSupport.h"

using Quillmoor::System::UserData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UserData defaults = [] {
        UserData user;
        user.Gold = 2250;
        user.EquipDeckIds->assign({1001, 2001, 0, 2002});
        return user;
    }();
    auto parsed = UserData::FromJsonText(QuillmoorFuzz::Text(data, size), defaults);
    if (!parsed) {
        QUILLMOOR_FUZZ_CHECK(!parsed.Error().empty());
        return 0;
    }
    // Texts are made valid UTF-8 when written, so the first write is already the fixed point.
    const std::string written = parsed->ToJsonText();
    auto reread = UserData::FromJsonText(written, defaults);
    QUILLMOOR_FUZZ_CHECK(reread.Ok());
    QUILLMOOR_FUZZ_CHECK(reread->ToJsonText() == written);
    return 0;
}
