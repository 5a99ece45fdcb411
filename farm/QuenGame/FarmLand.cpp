/*
 * Takes over the click handler by move and keeps the two objects and the id; nothing is checked or
 * run here.
 */
#include "farm/QuenGame/FarmLand.h"

namespace QuenGame {

FarmLand::FarmLand(uint32_t id, TesselEngine::GameObject* sceneObject, TesselEngine::GameObject* highlighter, ClickEvent onPointerClickEvent)
    : _sceneObject(sceneObject), _highlighter(highlighter), _id(id), _onPointerClickEvent(std::move(onPointerClickEvent)) {}

} // namespace QuenGame
