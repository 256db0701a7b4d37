// The five ways an item skill's indicator follows the aim, shared by the item-skill classes.
// Every item skill's object stands at the camera position each frame, so "local" means
// relative to the camera centre. Each returns where the dragged card is drawn (world).
//
//   Bars:    the two bars at the object's up/down offsets, the detector stretched over the
//            band between them (the view's width); the aim point itself.
//   OwnBars: the same at (0, 0.9 S) and (0, -0.75 S), S the current wave's camera size.
//   Point:   the detector at the aim point.
//   Row:     the detector across the field at the aim's height; returns (0, y).
//   Column:  the detector at the aim's x; returns camera + (x, 0).
//
// Any object may be null (a template without it); the rest still follows.
#pragma once
#include "engine/GameObject.h"
#include "engine/Vector2.h"

namespace Quillmoor::InGame::IndicatorStyles {

/// The current wave's camera size; the camera's width outside a battle.
float WaveCameraSize();

Engine::Vector2 Bars(Engine::GameObject* upIndicator, Engine::GameObject* downIndicator,
                     Engine::GameObject* detector, Engine::Vector2 upPos, Engine::Vector2 downPos,
                     Engine::Vector2 aim);
Engine::Vector2 OwnBars(Engine::GameObject* upIndicator, Engine::GameObject* downIndicator,
                        Engine::GameObject* detector, Engine::Vector2 aim);
Engine::Vector2 Point(Engine::GameObject* detector, Engine::Vector2 aim);
Engine::Vector2 Row(Engine::GameObject* detector, Engine::Vector2 aim);
Engine::Vector2 Column(Engine::GameObject* detector, Engine::Vector2 aim);

}  // namespace Quillmoor::InGame::IndicatorStyles
