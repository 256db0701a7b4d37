#include "battle/card/itemskills/IndicatorStyles.h"

namespace Quillmoor::InGame::IndicatorStyles {

Engine::Vector2 Bars(Engine::GameObject*, Engine::GameObject*, Engine::Vector2, Engine::Vector2,
                     Engine::Vector2) {
    return {};
}

Engine::Vector2 OwnBars(Engine::GameObject*, Engine::GameObject*, Engine::Vector2) {
    return {};
}

Engine::Vector2 Point(Engine::GameObject*, Engine::Vector2) {
    return {};
}

Engine::Vector2 Row(Engine::GameObject*, Engine::Vector2) {
    return {};
}

Engine::Vector2 Column(Engine::GameObject*, Engine::Vector2) {
    return {};
}

}  // namespace Quillmoor::InGame::IndicatorStyles
