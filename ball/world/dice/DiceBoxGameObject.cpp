/*
 * Owns one copy of the dice box template: its animator, the dice in its saucer, and a camera that
 * draws into a temporary texture. The constructor looks up the parts by path and leaves out those
 * the template lacks, so later calls check each part before use. Faces come from the room's
 * dice-dot table through ShowFace, while DiceBoxAnimCtrl drives the box's own animation and
 * remembers the last state it asked for.
 */
#include "ball/world/dice/DiceBoxGameObject.h"

#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/dice/Dice.h"
#include "engine/Animation/Animator.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"

namespace Modules::MaskedBall {

using TesselEngine::GameObject;

namespace {

GameObject* Child(GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    auto* child = root->transform()->Find(path);
    return child != nullptr ? child->gameObject() : nullptr;
}

// Turns the exception raised outside the room into null, so a box can still be built and reset
// there; its dice then keep their turn.
const MaskedBallConfigManager* Config() {
    try {
        return &MaskedBallConfigManager::Get();
    } catch (const std::exception&) {
        return nullptr;  // no room scene
    }
}

} // namespace

DiceBoxGameObject::DiceBoxGameObject(const TesselEngine::GameObject& original) {
    auto* box = TesselEngine::Object::Instantiate(original);
    box->SetName(original.name());
    _gameObject = box;
    if (auto* animated = Child(box, "DiceBox")) _diceBoxAnim = animated->GetComponent<TesselEngine::Animator>();
    if (auto* lens = Child(box, "Camera"); lens != nullptr) {
        if (auto* camera = lens->GetComponent<TesselEngine::Camera>()) {
            _texture = TesselEngine::RenderTexture::GetTemporary(TextureSize, TextureSize, TextureDepth);
            camera->SetTargetTexture(_texture);
            camera->SetEnabled(false);
            _myCamera = camera;
        }
    }
    if (auto* saucer = Child(box, "DiceBox/Saucer")) {
        // The order found here decides which entry of SetDiceDot's list each die gets.
        for (auto* dice : saucer->GetComponentsInChildren<Dice>(true)) _dices.emplace_back(dice);
    }
    SetDiceDot(1);
}

DiceBoxGameObject::~DiceBoxGameObject() {
    // The camera lets go of the texture before it is released, and only if it still draws into
    // this one; a target set by other code stays.
    if (auto* camera = _myCamera.Get(); camera != nullptr && camera->targetTexture() == _texture) camera->SetTargetTexture(nullptr);
    if (_texture != nullptr) TesselEngine::RenderTexture::ReleaseTemporary(_texture);
    if (auto* box = _gameObject.Get()) TesselEngine::Object::Destroy(box);
}

std::vector<Dice*> DiceBoxGameObject::Dices() const {
    std::vector<Dice*> dices;
    // Destroyed dice are skipped, so positions here can differ from those in SetDiceDot: with the
    // second of three dice gone, the third comes back at index 1 but still takes list[2].
    for (const auto& dice : _dices) {
        if (auto* alive = dice.Get()) dices.push_back(alive);
    }
    return dices;
}

void DiceBoxGameObject::SetDiceDot(int32_t dot, const std::vector<int32_t>& list) {
    for (size_t i = 0; i < _dices.size(); ++i) {
        auto* dice = _dices[i].Get();
        if (dice == nullptr) continue;
        // Any dot but -1 gives all dice that face and ignores the list; -1 deals the list out by
        // position.
        if (dot != -1) {
            ShowFace(*dice, dot);
            continue;
        }
        // A short list leaves the remaining dice as they are.
        if (i >= list.size()) break;
        ShowFace(*dice, list[i]);
    }
}

void DiceBoxGameObject::ShowFace(Dice& dice, int32_t face) const {
    const auto* config = Config();
    const auto* row = config != nullptr ? config->TryGetDiceDotXmlConfig(face) : nullptr;
    if (row == nullptr) return;
    const auto rotation = row->Rotation();
    dice.SetRotation(rotation.x, rotation.y, rotation.z);
}

// Forgets the remembered state without touching the animator, so the state last played can be
// started again.
void DiceBoxGameObject::Reset() {
    _diceBoxAnimType = DiceBoxAnimType::None;
    SetDiceDot(1);
}

void DiceBoxGameObject::DiceBoxAnimCtrl(DiceBoxAnimType type) {
    auto* animator = _diceBoxAnim.Get();
    // Asking for the current state again does not restart its animation.
    if (type == _diceBoxAnimType || animator == nullptr) return;
    _diceBoxAnimType = type;
    animator->CrossFade(StateName(type), 0, 0, 0);
}

const char* DiceBoxGameObject::StateName(DiceBoxAnimType type) {
    switch (type) {
    case DiceBoxAnimType::None: return "None";
    case DiceBoxAnimType::StartDiceBox: return "StartDiceBox";
    case DiceBoxAnimType::ShakeDiceBox: return "ShakeDiceBox";
    case DiceBoxAnimType::LookDice: return "LookDice";
    case DiceBoxAnimType::StopDiceBox: return "StopDiceBox";
    }
    // Reached only by a value outside the listed states.
    return "None";
}

} // namespace Modules::MaskedBall
