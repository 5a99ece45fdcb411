// A debugging fly camera: keys move it along its axes, the held primary mouse button turns it,
// and it can show the scene's planar reflection textures over the screen.
#pragma once

#include "engine/Input/KeyCode.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"
#include "engine/Rendering/GUI.h"

class FreeCamera final : public TesselEngine::Behaviour, public TesselEngine::GuiDrawer {
public:
    // Mouse axis units per screen pixel of mouse movement.
    static constexpr float MouseAxisPerPixel = 0.1f;

    // Sets moveTo to dir when key is held.
    static void Move(TesselEngine::KeyCode key, TesselEngine::Vector3& moveTo, TesselEngine::Vector3 dir);
    void OnGUI() override;

    float m_MoveSpeed = 0;
    float m_RotateSpeed = 0;
    TesselEngine::KeyCode m_ForwardButton = TesselEngine::KeyCode::W;
    TesselEngine::KeyCode m_BackwardButton = TesselEngine::KeyCode::S;
    TesselEngine::KeyCode m_RightButton = TesselEngine::KeyCode::D;
    TesselEngine::KeyCode m_LeftButton = TesselEngine::KeyCode::A;
    TesselEngine::KeyCode m_UpButton = TesselEngine::KeyCode::Q;
    TesselEngine::KeyCode m_DownButton = TesselEngine::KeyCode::E;
    bool m_ShowInternalMaps = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TesselEngine::Vector3 _lastMouse;
    bool _hasLastMouse = false;
};
