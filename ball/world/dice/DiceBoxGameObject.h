// The own dice box: a cup-and-saucer model away from the room, with its own camera whose
// picture (a 1024 x 1024 render texture with a 16-bit depth buffer) the dice interface shows.
// Its animator's states are named like DiceBoxAnimType; the saucer's dice show the own faces.
// Owned by the dice game manager; the box object lives with the scene.
//
//   DiceBoxGameObject box(*bundle->LoadGameObject(path));   // at the scene's root, dice on 1
//   box.SetDiceDot(-1, {3, 5, 6, 1, 2});
//   box.DiceBoxAnimCtrl(DiceBoxGameObject::DiceBoxAnimType::LookDice);
#pragma once

#include "engine/Objects/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TesselEngine {
class Animator;
class Camera;
class GameObject;
class RenderTexture;
} // namespace TesselEngine

namespace Modules::MaskedBall {

class Dice;

class DiceBoxGameObject final {
public:
    enum class DiceBoxAnimType : int32_t { None = 0, StartDiceBox = 1, ShakeDiceBox = 2, LookDice = 3, StopDiceBox = 4 };

    static constexpr int TextureSize = 1024;
    static constexpr int TextureDepth = 16;

    // Instantiates the template at the scene's root; children "DiceBox" (the animator),
    // "Camera" and "DiceBox/Saucer" (the dice) are taken when present.
    explicit DiceBoxGameObject(const TesselEngine::GameObject& original);
    DiceBoxGameObject(const DiceBoxGameObject&) = delete;
    DiceBoxGameObject& operator=(const DiceBoxGameObject&) = delete;
    ~DiceBoxGameObject();

    // The box's camera (disabled until the interface shows the box); null once the box is gone.
    [[nodiscard]] TesselEngine::Camera* MyCamera() const { return _myCamera.Get(); }
    [[nodiscard]] std::vector<Dice*> Dices() const;
    [[nodiscard]] TesselEngine::GameObject* GameObject() const { return _gameObject.Get(); }
    [[nodiscard]] DiceBoxAnimType AnimType() const { return _diceBoxAnimType; }

    // dot -1: die i shows list[i] (dice past the list's end keep their faces); otherwise every
    // die shows dot. A face without a dice-dot row leaves its die as it is.
    void SetDiceDot(int32_t dot, const std::vector<int32_t>& list = {});
    // Animation type None; every die on face 1.
    void Reset();
    // Cross-fades (0 s, layer 0, from the start) to the state named like type, unless that type
    // is the current one or the box has no animator.
    void DiceBoxAnimCtrl(DiceBoxAnimType type);

    [[nodiscard]] static const char* StateName(DiceBoxAnimType type);

private:
    void ShowFace(Dice& dice, int32_t face) const;

    TesselEngine::Ref<TesselEngine::GameObject> _gameObject;
    TesselEngine::Ref<TesselEngine::Camera> _myCamera;
    std::vector<TesselEngine::Ref<Dice>> _dices;
    TesselEngine::Ref<TesselEngine::Animator> _diceBoxAnim;
    DiceBoxAnimType _diceBoxAnimType = DiceBoxAnimType::None;
    std::shared_ptr<TesselEngine::RenderTexture> _texture;  // from the temporary pool, given back with the box
};

} // namespace Modules::MaskedBall
