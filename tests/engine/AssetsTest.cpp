/*
 * Checks how Assets finds, loads, counts and frees assets that come from files or from registered
 * values and factories. Mounting a folder or file only makes keys; the content is read and
 * converted when a key is loaded, and the requested type decides how. Keys can share labels, which
 * load as a group. Loads are counted per key, and the catalogue lets go of an asset when its
 * releases match its loads. The sprite atlas that some assets hold is checked at the end.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "tests/engine/TempFolder.h"

namespace {

using Engine::Assets;
using Engine::TextAsset;

// Read makes this type loadable from a JSON file. A field the file leaves out keeps the default
// given here.
struct SystemData {
    int StartStageId = 1;
    std::string TableKey = "default";
    void Read(Engine::SettingsReader& r) {
        r.Field("StartStageId", StartStageId);
        r.Field("TableKey", TableKey);
    }
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Opening a stream for writing does not create missing folders, so they are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class AssetsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The explicit length of 3 is needed because the middle byte is zero, where a plain C
        // string would end.
        WriteFile(folder / "sheets/StageData.bytes", std::string("\x01\x00\xff", 3));
        WriteFile(folder / "sheets/CharacterData.bytes", "chars");
        WriteFile(folder / "settings/SystemDataSO.json", R"({"StartStageId": 101})");
        WriteFile(folder / "settings/Broken.json", R"({"StartStageId": "one"})");
        WriteFile(folder / "readme.txt", "hello");
    }
    EngineTest::TempFolder folder;
    Assets assets;
};

TEST_F(AssetsFiles, EveryFileOfAMountedFolderIsReachableByItsRelativeKey) {
    auto mounted = assets.MountFolder(folder.Path());
    ASSERT_TRUE(mounted.Ok()) << mounted.Error();
    // Subfolders are included: two sheets, two settings and the readme make 5.
    EXPECT_EQ(*mounted, 5);
    // The same files may be mounted again under other keys. A prefix is put before the relative
    // path, and withoutExtension drops the ending, so "settings/SystemDataSO.json" is also found
    // as "SystemDataSO".
    auto bySheet =
        assets.MountFolder(folder / "sheets", {.prefix = "google/", .labels = {"google"}});
    ASSERT_TRUE(bySheet.Ok());
    auto bySettings = assets.MountFolder(folder / "settings", {.withoutExtension = true});
    ASSERT_TRUE(bySettings.Ok());

    for (const char* key : {"readme.txt", "sheets/StageData.bytes", "settings/SystemDataSO.json",
                            "google/CharacterData.bytes", "SystemDataSO"}) {
        EXPECT_TRUE(assets.IsValidKey(key)) << key;
    }
    // A bare file name is not a key; the path relative to the mounted folder is part of it.
    EXPECT_FALSE(assets.IsValidKey("StageData.bytes"));

    auto stage = assets.LoadAsset<TextAsset>("sheets/StageData.bytes");
    ASSERT_TRUE(stage.Ok()) << stage.Error();
    // The asset's name has neither folder nor extension, and its bytes pass through the zero
    // unchanged.
    EXPECT_EQ((*stage)->name, "StageData");
    EXPECT_EQ((*stage)->bytes, std::string("\x01\x00\xff", 3));

    auto tables = assets.LoadAssets<TextAsset>("google");
    ASSERT_TRUE(tables.Ok()) << tables.Error();
    ASSERT_EQ(tables->size(), 2u);
    EXPECT_EQ((*tables)[0]->name, "CharacterData");  // sorted path order
    EXPECT_EQ((*tables)[1]->name, "StageData");

    auto system = assets.LoadAsset<SystemData>("SystemDataSO");
    ASSERT_TRUE(system.Ok()) << system.Error();
    EXPECT_EQ((*system)->StartStageId, 101);
    // The file does not contain this field, so the default stays.
    EXPECT_EQ((*system)->TableKey, "default");
}

TEST_F(AssetsFiles, OneFileCanBeMountedUnderAKeyOfItsOwn) {
    ASSERT_TRUE(assets.MountFile(folder / "settings/SystemDataSO.json", "SystemDataSO").Ok());
    auto system = assets.LoadAsset<SystemData>("SystemDataSO");
    ASSERT_TRUE(system.Ok()) << system.Error();
    EXPECT_EQ((*system)->StartStageId, 101);

    Engine::Log::Capture capture;
    // A key that is taken is refused and not replaced.
    auto taken = assets.MountFile(folder / "readme.txt", "SystemDataSO");
    EXPECT_NE(taken.Error().find("already registered"), std::string::npos) << taken.Error();
    // A missing file is refused when it is mounted, and its key is not left behind.
    auto missing = assets.MountFile(folder / "settings/Missing.json", "Missing");
    EXPECT_NE(missing.Error().find("Missing.json"), std::string::npos) << missing.Error();
    EXPECT_FALSE(assets.IsValidKey("Missing"));
}

TEST_F(AssetsFiles, BadKeysAndBadFilesAreErrorsNamingThem) {
    // This succeeds although Broken.json holds a text where a number belongs, because content is
    // checked only on loading.
    ASSERT_TRUE(assets.MountFolder(folder / "settings", {.withoutExtension = true}).Ok());
    ASSERT_TRUE(assets.RegisterAsset<int>("Number", 5).Ok());

    struct Case {
        std::function<std::string()> load;
        std::vector<std::string> expected;
    };
    // The cases cover an unknown key, a field of the wrong type, a registered value asked for as
    // another type, a file asked for as a type it cannot be read into, a label for an unknown key,
    // a key used twice and a folder that does not exist.
    const Case cases[] = {
        {[&] { return assets.LoadAsset<TextAsset>("UI/Missing").Error(); },
         {"No asset has the key 'UI/Missing'"}},
        {[&] { return assets.LoadAsset<SystemData>("Broken").Error(); },
         {"'Broken'", "Broken.json", "field 'StartStageId'"}},
        {[&] { return assets.LoadAsset<TextAsset>("Number").Error(); },
         {"'Number'", "it is a int"}},
        {[&] { return assets.LoadAsset<int>("SystemDataSO").Error(); },
         {"'SystemDataSO'", "files cannot be read as that type"}},
        {[&] { return assets.AddLabel("vfx", "VFX_Missing").Error(); }, {"'VFX_Missing'"}},
        {[&] { return assets.RegisterAsset<int>("Number", 6).Error(); },
         {"'Number' is already registered"}},
        {[&] { return assets.MountFolder(folder / "nowhere").Error(); },
         {"nowhere", "not a folder"}},
    };
    for (const Case& c : cases) {
        // A new capture per case, so a message logged by an earlier case cannot satisfy a later
        // one.
        Engine::Log::Capture capture;
        std::string error = c.load();
        for (const std::string& part : c.expected) {
            EXPECT_NE(error.find(part), std::string::npos) << error;
            EXPECT_TRUE(capture.Contains(part, Engine::LogLevel::Error)) << part;
        }
    }
    // A load that fails is not counted, so there is nothing to release.
    EXPECT_EQ(assets.ReferenceCount("Broken"), 0);
    // The file that failed to load is still there, unchanged.
    EXPECT_TRUE(std::filesystem::exists(folder / "settings/Broken.json"));
}

TEST(Assets, LoadsAreCountedAndTheAssetIsFreedAtZero) {
    Assets assets;
    // Counts the factory's runs. The factory runs on the first load, is skipped while the asset is
    // held, and runs again after the asset was freed.
    int made = 0;
    ASSERT_TRUE(assets
                    .RegisterAsset<Engine::SpriteAtlas>(
                        "Atlas/UI", std::function<std::shared_ptr<Engine::SpriteAtlas>()>([&made] {
                            ++made;
                            auto atlas = std::make_shared<Engine::SpriteAtlas>("UI");
                            atlas->Add({.name = "UI_Icon_01", .width = 64, .height = 64});
                            return atlas;
                        }),
                        {"atlas"})
                    .Ok());

    auto first = assets.LoadAsset<Engine::SpriteAtlas>("Atlas/UI");
    auto second = assets.LoadAsset<Engine::SpriteAtlas>("Atlas/UI");
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_EQ(first->get(), second->get());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(assets.ReferenceCount("Atlas/UI"), 2);
    EXPECT_EQ((*first)->GetSprite("UI_Icon_01")->width, 64);
    EXPECT_EQ((*first)->GetSprite("UI_Icon_02"), nullptr);

    // A weak pointer watches the atlas without keeping it alive.
    std::weak_ptr<Engine::SpriteAtlas> watch = *first;
    EXPECT_TRUE(assets.Release(*first));
    EXPECT_EQ(assets.ReferenceCount("Atlas/UI"), 1);
    EXPECT_TRUE(assets.Release(*second));
    EXPECT_EQ(assets.ReferenceCount("Atlas/UI"), 0);
    // The two results still own the atlas after both releases. Overwriting them drops these last
    // owners, so the pointer expires only if the catalogue has let go as well.
    first = Engine::Result<std::shared_ptr<Engine::SpriteAtlas>>::Fail("dropped");
    second = Engine::Result<std::shared_ptr<Engine::SpriteAtlas>>::Fail("dropped");
    EXPECT_TRUE(watch.expired());

    Engine::Log::Capture capture;
    // The watched atlas is gone, so lock() gives a null pointer, and Release answers false.
    EXPECT_FALSE(assets.Release(watch.lock()));
    auto stranger = std::make_shared<Engine::SpriteAtlas>("Other");
    EXPECT_FALSE(assets.Release(stranger));
    EXPECT_TRUE(capture.Contains("did not load", Engine::LogLevel::Warning));

    auto again = assets.LoadAsset<Engine::SpriteAtlas>("Atlas/UI");
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(made, 2);
}

TEST(Assets, LabelsListKeysInRegistrationOrder) {
    Assets assets;
    // "VFX_Hit" comes after "VFX_TouchEffect" here but before it in the alphabet, so the expected
    // list tells registration order from sorting.
    for (const char* key : {"VFX_Die", "VFX_TouchEffect", "BGM_InGame", "VFX_Hit"}) {
        std::vector<std::string> labels;
        if (std::string(key).starts_with("VFX"))
            labels = {"vfx"};
        ASSERT_TRUE(assets.RegisterAsset<int>(key, 0, labels).Ok());
    }
    ASSERT_TRUE(assets.AddLabel("vfx", "VFX_Die").Ok());  // a second time changes nothing
    ASSERT_TRUE(assets.AddLabel("sound", "BGM_InGame").Ok());
    EXPECT_EQ(assets.KeysWithLabel("vfx"),
              (std::vector<std::string>{"VFX_Die", "VFX_TouchEffect", "VFX_Hit"}));
    EXPECT_EQ(assets.KeysWithLabel("sound"), std::vector<std::string>{"BGM_InGame"});
    EXPECT_TRUE(assets.KeysWithLabel("none").empty());

    auto all = assets.LoadAssets<int>("vfx");
    ASSERT_TRUE(all.Ok());
    EXPECT_EQ(all->size(), 3u);
    // Loading a label counts one reference for each of its keys.
    EXPECT_EQ(assets.ReferenceCount("VFX_Hit"), 1);
}

}  // namespace

namespace {

TEST(SpriteAtlas, AStandInAtlasAnswersEveryNameWithOneSpriteEach) {
    Engine::SpriteAtlas real("UI");
    real.Add({.name = "UI_Icon_01"});
    EXPECT_NE(real.GetSprite("UI_Icon_01"), nullptr);
    EXPECT_EQ(real.GetSprite("UI_Icon_02"), nullptr);

    Engine::SpriteAtlas standIn("Character");
    // With this flag an unknown name gets a new sprite instead of null. An empty name still gets
    // null and is not added to the list of names.
    standIn.SetStandsInForMissingArt(true);
    auto hero = standIn.GetSprite("Char_10001");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "Char_10001");
    // Callers may compare sprites by pointer, since asking again returns the same one.
    EXPECT_EQ(standIn.GetSprite("Char_10001"), hero);  // made once, then kept
    EXPECT_EQ(standIn.GetSprite(""), nullptr);
    EXPECT_EQ(standIn.SpriteNames(), std::vector<std::string>{"Char_10001"});
}

}  // namespace
