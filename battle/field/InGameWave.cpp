/*
 * Drives one wave from its data row: the tile row it points to supplies the map, the sizes, the
 * grid and the enemy ids. Initialize must come first, since it stores the row that SetupCharacters
 * reads later. SetupCharacters then fills the field and raises the new units' stats, SetActive
 * passes the wake-up on to the field, and Clear gives the objects back.
 */
#include "battle/field/InGameWave.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "battle/field/InGameField.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInGameStat.h"
#include "core/data/GetData.h"
#include "core/data/rows/TileData.h"
#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Platform.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::TileData;
using Tamsel::Zqv::WaveData;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A 32-bit integer with optional surrounding white space and sign, as the sheets write them.
bool ParseId(std::string_view text, std::int32_t& out) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error catches text without digits and values beyond 32 bits, the
    // end pointer catches leftovers such as the "a" in "12a". On failure `out` keeps its value.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

const TileData& TileOf(const WaveData& wave) {
    return GetData<TileData>::Find(wave.TileId);
}

}  // namespace

InGameField* InGameWave::EnemyField() const {
    return _enemyField.Get();
}

void InGameWave::Initialize(const WaveData& waveData) {
    _data = waveData;
    _isActive = false;
    _isSetup = false;
    const TileData& tile = TileOf(_data);
    _tilemap = Common::AddressableUtil::Instantiate<Engine::GameObject>(tile.TileMap, transform());
    const auto& screen = Engine::Platform::Screen();
    const float width = static_cast<float>(screen.Width());
    // Half the height that shows Camera units across the screen: Camera 10 on a 1080 by 2160
    // screen gives 10 x 0.5 x 2 = 10. A zero width gives 0 rather than a division by zero.
    _cameraTransitionSize = width > 0 ? static_cast<float>(tile.Camera) * 0.5f *
                                            static_cast<float>(screen.Height()) / width
                                      : 0.0f;
    _stageHalfOfHeight = tile.Length;
}

void InGameWave::SetupCharacters() {
    _isSetup = true;
    const TileData& tile = TileOf(_data);
    if (InGameField* field = EnemyField()) {
        // The field takes rows before columns, hence GridCountY first.
        field->Initialize(GetWaveEnemyUnitData(_data.ID), tile.GridCountY, tile.GridCountX,
                          Quillmoor::Character::CharacterTeam::Enemy, FieldType::Static);
    }
    // Has to follow the field's Initialize, as it walks the units made there. Units that join the
    // field later don't get the increase.
    ModifiedEnemyStatAsWave();
}

std::vector<int> InGameWave::GetWaveEnemyUnitData(int waveId) {
    const WaveData& wave = GetData<WaveData>::Find(waveId);
    const std::string& text = TileOf(wave).TileType;
    std::vector<int> ids;
    std::size_t start = 0;
    // The last piece has no ";" after it, so the exit test sits after the parse. A trailing ";" or
    // an empty text therefore yields an empty piece, which is logged and skipped.
    while (true) {
        const std::size_t end = text.find(';', start);
        const std::string_view piece = std::string_view(text).substr(
            start, end == std::string::npos ? std::string::npos : end - start);
        std::int32_t id = 0;
        if (ParseId(piece, id))
            ids.push_back(id);
        else
            Debug::LogWarning("Failed to parse '" + std::string(piece) + "' as an integer.");
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return ids;
}

void InGameWave::ModifiedEnemyStatAsWave() {
    InGameField* field = EnemyField();
    if (field == nullptr)
        return;
    for (const auto& entry : field->GetAllCharacters()) {
        Quillmoor::Character::CharacterBase* unit = entry.Get();
        if (unit == nullptr)
            continue;
        if (auto* stat = unit->InGameStat()) {
            // Added to the current percent, not set: 10 with an AtkInc of 5 becomes 15, and a
            // second call would make it 20.
            stat->SetAtkPercent(stat->AtkPercent() + _data.AtkInc);
            stat->SetHPMaxPercent(stat->HPMaxPercent() + _data.HpInc);
        }
    }
}

void InGameWave::SetActive(bool active) {
    // Records only calls made here; a field woken by a hit leaves this flag as it was.
    _isActive = active;
    if (InGameField* field = EnemyField())
        field->SetActive(active);
}

void InGameWave::Clear() {
    if (Engine::GameObject* tilemap = _tilemap.Get())
        Common::AddressableUtil::Release(tilemap);
    _tilemap.Reset();
    // Comes last because it gives up the object this component sits on; nothing of the wave should
    // be used afterwards.
    Common::AddressableUtil::Release(gameObject());
}

}  // namespace Quillmoor::InGame
