/*
 * Turns a list of unit ids into placed units and keeps them as one group that wakes together.
 * Initialize stores the grid, then a layout function gives each id a local position and
 * CreateCharacter has the manager make the unit, lists it here and listens for its hits. The units
 * stay without combat set-up until SetActive runs, called from outside or by the first hit. The
 * list holds handles that can turn null, so walks over it must check each entry.
 */
#include "battle/field/InGameField.h"

#include <algorithm>
#include <cstddef>

#include "battle/field/InGameCharacterManager.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/DataManager.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::InGame {

namespace {

// i / (count - 1), taken as 0 for a single row or column.
float Fraction(int index, int count) {
    // Without the guard a single row or column would divide 0 by 0, and the NaN would end up in
    // the unit's position.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

}  // namespace

void InGameField::Initialize(const std::vector<int>& characterIDs, int row, int col,
                             CharacterTeam team, FieldType fieldType) {
    _characterIDs = characterIDs;
    _row = row;
    _col = col;
    _characterTeam = team;
    // Read before the tiles are made, because both layouts scale by it.
    if (auto* data = System::ManagerHub::Data())
        _tileSize = data->SystemData().InGameTileSize;
    CreateInGameTiles(fieldType);
}

InGameField::CharacterBase* InGameField::CreateCharacter(Engine::Vector3 position,
                                                         int characterId) {
    if (characterId == 0)
        return nullptr;
    // Layout positions are local, so the field's own world position is added. The false leaves
    // combat set-up to SetActive.
    CharacterBase* unit = InGameCharacterManager::Instance().CreateCharacter(
        characterId, transform(), transform()->Position() + position, _characterTeam, false);
    if (unit == nullptr)
        return nullptr;
    AddCharacter(unit);
    // Units that join through AddCharacter alone get no such connection, so hitting them doesn't
    // wake the field.
    if (auto* hittable = dynamic_cast<Quillmoor::Character::IHittable*>(unit))
        _alertConnections.push_back(
            hittable->OnHitCallback().Connect([this] { AlertSetActive(); }));
    return unit;
}

void InGameField::SetActive(bool active) {
    // A hit after the wake would set every unit's combat up a second time.
    if (active)
        EndAlerts();
    // Over a copy: a unit's combat set-up may change the list.
    const auto units = _characters;
    for (const auto& entry : units) {
        CharacterBase* unit = entry.Get();
        if (unit == nullptr)
            continue;
        unit->SetIsActive(active);
        unit->SetupCombat();
    }
}

void InGameField::AddCharacter(CharacterBase* characterBase) {
    // Dead handles are dropped on every call, so passing null only tidies the list.
    std::erase_if(_characters, [](const Engine::Ref<CharacterBase>& entry) { return !entry; });
    if (characterBase != nullptr)
        _characters.push_back(characterBase);
}

void InGameField::RemoveCharacter(CharacterBase* characterBase) {
    std::erase_if(_characters, [characterBase](const Engine::Ref<CharacterBase>& entry) {
        const CharacterBase* listed = entry.Get();
        return listed == nullptr || listed == characterBase;
    });
}

void InGameField::AlertSetActive() {
    // Ends the alerts first: the set-up below may hit again.
    EndAlerts();
    SetActive(true);
}

void InGameField::EndAlerts() {
    // The connections move to a local first, so the member is already empty while they are being
    // cut and a nested call finds nothing to do.
    auto connections = std::move(_alertConnections);
    _alertConnections.clear();
    for (auto& connection : connections)
        connection.Disconnect();
}

const std::vector<Engine::Ref<InGameField::CharacterBase>>& InGameField::GetAllCharacters() const {
    return _characters;
}

std::vector<Engine::Vector3> InGameField::StaticLayout(int row, int col, Engine::Vector2 tileSize,
                                                       int count) {
    std::vector<Engine::Vector3> positions;
    if (row <= 0 || col <= 0 || count <= 0)
        return positions;
    // With 3 rows of height 2, top is 2 and the rows stand at y 2, 0 and -2. With 4 columns of
    // width 1, halfWidth is 1.5 and x runs -1.5, -0.5, 0.5, 1.5.
    const float top = tileSize.y * static_cast<float>(row - 1) / 2.0f;
    const float halfWidth = tileSize.x * static_cast<float>(col - 1) / 2.0f;
    // Never more positions than ids, so the caller can index its ids by position. Ids beyond the
    // grid get no place.
    const int cells = std::min(count, row * col);
    positions.reserve(static_cast<std::size_t>(cells));
    for (int index = 0; index < cells; ++index) {
        const int i = index / col;
        const int j = index % col;
        const float y = top - 2.0f * top * Fraction(i, row);
        const float x = 2.0f * halfWidth * Fraction(j, col) - halfWidth;
        positions.push_back({x, y, 0.0f});
    }
    return positions;
}

std::vector<Engine::Vector3> InGameField::DynamicLayout(int row, int col, Engine::Vector2 tileSize,
                                                        int nonZeroCount) {
    std::vector<Engine::Vector3> positions;
    if (row <= 0 || col <= 0 || nonZeroCount <= 0)
        return positions;
    // Take 5 ids on 3 rows and 3 columns with 2 by 2 tiles: fullRows is 1, partial is 2 and top is
    // 2. The first row stands at x -2, 0, 2 with y 2, the second at x -1 and 1 with y 0.
    const int fullRows = nonZeroCount / col;
    const float top = tileSize.y * static_cast<float>(row / 2);
    const int partial = nonZeroCount - fullRows * col;
    positions.reserve(static_cast<std::size_t>(nonZeroCount));
    for (int k = 0; k < nonZeroCount; ++k) {
        const int r = k / col;
        const int m = k % col;
        // The clamp keeps rows beyond the grid at the bottom row's y instead of letting them run
        // further down.
        const float y = top - 2.0f * top * std::clamp(Fraction(r, row), 0.0f, 1.0f);
        // Rows are centred: a full row on C places, the last partial one on its own count.
        const int across = r == fullRows ? partial : col;
        const float x =
            tileSize.x * (static_cast<float>(m) - static_cast<float>(across - 1) / 2.0f);
        positions.push_back({x, y, 0.0f});
    }
    return positions;
}

void InGameField::CreateInGameTiles(FieldType fieldType) {
    if (_characterIDs.empty())
        return;
    if (fieldType == FieldType::Static) {
        const auto positions =
            StaticLayout(_row, _col, _tileSize, static_cast<int>(_characterIDs.size()));
        // Zeros are passed on too: CreateCharacter makes nothing for them, and skipping them
        // earlier would shift later ids into the wrong cells.
        for (std::size_t index = 0; index < positions.size(); ++index)
            CreateCharacter(positions[index], _characterIDs[index]);
        return;
    }
    // Here zeros go before the layout, so the count and the row centring cover only real units.
    std::vector<int> ids;
    for (int id : _characterIDs) {
        if (id != 0)
            ids.push_back(id);
    }
    const auto positions = DynamicLayout(_row, _col, _tileSize, static_cast<int>(ids.size()));
    for (std::size_t index = 0; index < positions.size(); ++index)
        CreateCharacter(positions[index], ids[index]);
}

}  // namespace Quillmoor::InGame
