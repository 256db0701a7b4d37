// One wave of a stage: made from the "InGameWave" template, it shows the wave's tile map (a
// child made from the tile row's TileMap key), knows its half height and camera size, and owns
// the field that lays out and keeps its enemies. Waves stack bottom to top; enemies are made
// when the camera comes near (SetupCharacters) and woken at combat start, when the camera
// reaches the wave, or on their first hit.
#pragma once
#include <string_view>
#include <vector>

#include "core/data/rows/WaveData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Quillmoor::InGame {

class InGameField;
struct FieldTemplates;

class InGameWave final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_KEY = "InGameWave";

    InGameField* EnemyField() const;
    bool IsActive() const { return _isActive; }
    bool IsSetup() const { return _isSetup; }
    /// Camera size for this wave: the tile row's Camera x 0.5 x screen height / width.
    float CameraTransitionSize() const { return _cameraTransitionSize; }
    /// The tile row's Length (world units): half the wave's height.
    float StageHalfOfHeight() const { return _stageHalfOfHeight; }
    const Tamsel::Zqv::WaveData& Data() const { return _data; }

    /// Row kept, flags false, the tile map instantiated as a child, sizes set.
    void Initialize(const Tamsel::Zqv::WaveData& waveData);
    /// IsSetup; the field made from the tile row's ids, then the wave's stat increases.
    void SetupCharacters();
    /// The tile row's TileType split at ";" and parsed; a piece that is not a 32-bit integer
    /// is skipped with "Failed to parse '<piece>' as an integer.", so later ids move up.
    static std::vector<int> GetWaveEnemyUnitData(int waveId);
    /// Attack and max-HP percents of every unit of the field raised by AtkInc and HpInc, once.
    void ModifiedEnemyStatAsWave();
    void SetActive(bool active);
    /// Releases the tile map, then the wave itself, through the asset system.
    void Clear();

private:
    friend struct FieldTemplates;

    Engine::Ref<InGameField> _enemyField;
    bool _isActive = false;
    bool _isSetup = false;
    float _cameraTransitionSize = 0;
    float _stageHalfOfHeight = 0;
    Engine::Ref<Engine::GameObject> _tilemap;
    Tamsel::Zqv::WaveData _data;
};

}  // namespace Quillmoor::InGame
