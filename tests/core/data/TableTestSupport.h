// Shared set-up of the table tests: a test key, packed tables made through the real format,
// and empty containers before and after each test.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/BytesController.h"
#include "core/data/DataLoader.h"
#include "core/data/RowRegistry.h"

namespace TablesTest {

// Pack uses this key to pack and SetUp hands the same one to SetKeys, so the loader holds the key
// its tables were packed with.
inline constexpr Tamsel::Zqv::BytesController::Key TEST_KEY = {
    0x51, 0x75, 0x69, 0x6c, 0x6c, 0x6d, 0x6f, 0x6f, 0x72, 0x2d, 0x74, 0x65, 0x73, 0x74, 0x2d, 0x6b};

// A failed pack is recorded as a non-fatal failure and yields an empty vector, so the calling test
// runs on with an empty asset.
inline std::vector<std::uint8_t> Pack(std::string_view json) {
    auto packed = Tamsel::Zqv::BytesController::PackTable(json, TEST_KEY);
    EXPECT_TRUE(packed) << packed.Error();
    return packed ? *packed : std::vector<std::uint8_t>{};
}

inline Engine::TextAsset Asset(std::string name, std::string_view json) {
    const auto bytes = Pack(json);
    return {std::move(name), std::string(bytes.begin(), bytes.end())};
}

// Takes the bytes as they are, without packing, so a test can hand over a table it has altered.
inline Engine::TextAsset Asset(std::string name, const std::vector<std::uint8_t>& bytes) {
    return {std::move(name), std::string(bytes.begin(), bytes.end())};
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tamsel::Zqv::BytesController::SetKeys(TEST_KEY);
        // The default registry is shared between tests, so leftover rows have to go before this
        // one loads.
        Tamsel::DataControl::RowRegistry::Default().ClearAll();
    }
    void TearDown() override { Tamsel::DataControl::RowRegistry::Default().ClearAll(); }

    static Engine::Result<void> Load(std::vector<Engine::TextAsset> assets) {
        return Tamsel::DataControl::DataLoader::LoadData(assets);
    }
};

}  // namespace TablesTest
