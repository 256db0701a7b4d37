// A wave's enemies: lays the units of a tile row out on a grid, keeps them (plus units that
// join later) as the wave's enemy list, and wakes the whole field on the first hit of any of
// its units. The win test and the boss look-up read the list.
//
// Static layout (what waves use), R rows and C columns: row i at y = top - 2 top i/(R-1) with
// top = tile height (R-1)/2, column j at x = 2 half j/(C-1) - half with half = tile width
// (C-1)/2; a single row or column stands on the centre line. Cell (i, j) takes id j + i C; 0
// and cells past the end of the list stay empty. Dynamic layout packs the non-zero ids into
// centred rows of C from the top.
#pragma once
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

struct FieldTemplates;

class InGameField final : public Engine::Component {
public:
    using CharacterBase = Quillmoor::Character::CharacterBase;
    using CharacterTeam = Quillmoor::Character::CharacterTeam;

    /// Stores the grid and team, reads the tile size (system data InGameTileSize) and creates
    /// the units. `row` and `col` are the grid's rows and columns.
    void Initialize(const std::vector<int>& characterIDs, int row, int col, CharacterTeam team,
                    FieldType fieldType);
    /// Id 0 makes nothing (null). Otherwise a unit of this field's team under this field at
    /// the field's position plus `position`, without combat set-up; it joins the list and
    /// wakes the field when it is hit.
    CharacterBase* CreateCharacter(Engine::Vector3 position, int characterId);
    /// IsActive, then SetupCombat, for every unit of the list. A field woken so (the camera
    /// reached its wave) has nothing left for a hit to wake: its alerts end.
    void SetActive(bool active);
    void AddCharacter(CharacterBase* characterBase);
    void RemoveCharacter(CharacterBase* characterBase);
    /// The first hit on a unit of a sleeping field: SetActive(true) and no more alerts.
    void AlertSetActive();
    /// The units made here plus those added, in that order. A unit that went back to its pool
    /// (or was destroyed) reads null here, since a release renews its handles: readers skip
    /// null entries, and AddCharacter and RemoveCharacter drop them.
    const std::vector<Engine::Ref<CharacterBase>>& GetAllCharacters() const;

    /// Local positions of the grid's cells for `count` ids, in id order (the static layout);
    /// a pure function of the layout rules above.
    static std::vector<Engine::Vector3> StaticLayout(int row, int col, Engine::Vector2 tileSize,
                                                     int count);
    /// The same for the dynamic layout over `nonZeroCount` ids.
    static std::vector<Engine::Vector3> DynamicLayout(int row, int col, Engine::Vector2 tileSize,
                                                      int nonZeroCount);

private:
    friend struct FieldTemplates;

    void CreateInGameTiles(FieldType fieldType);
    void EndAlerts();

    std::vector<Engine::Ref<CharacterBase>> _characters;
    std::vector<int> _characterIDs;
    CharacterTeam _characterTeam = CharacterTeam::Enemy;
    /// World units.
    Engine::Vector2 _tileSize;
    int _col = 0;
    int _row = 0;
    std::vector<Engine::Connection> _alertConnections;
};

}  // namespace Quillmoor::InGame
