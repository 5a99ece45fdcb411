/*
 * Polls keys and the mouse each Update to fly its object around, and draws the first planar
 * reflection's textures as a GUI overlay. Enabling and disabling add and remove the GUI drawer, so
 * the overlay goes away with the component. Both speeds default to 0, so nothing moves or turns
 * until they are set.
 */
#include "uikit/fx/FreeCamera.h"

#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Time/Time.h"
#include "uikit/fx/PlanarReflection.h"

using namespace TesselEngine;

void FreeCamera::Awake() {
    if (GetComponent<Camera>() == nullptr) gameObject()->AddComponent<Camera>();
}

void FreeCamera::OnEnable() { RenderSystem::Current().AddGuiDrawer(*this, *this); }

void FreeCamera::OnDisable() { RenderSystem::Current().RemoveGuiDrawer(*this); }

// Assigns instead of adding, so directions do not combine: in Update's order, holding the forward
// and right buttons moves right only.
void FreeCamera::Move(KeyCode key, Vector3& moveTo, Vector3 dir) {
    if (Input::GetKey(key)) moveTo = dir;
}

void FreeCamera::Update() {
    Transform* t = transform();
    Vector3 direction;
    Move(m_ForwardButton, direction, t->forward());
    Move(m_BackwardButton, direction, -t->forward());
    Move(m_RightButton, direction, t->right());
    Move(m_LeftButton, direction, -t->right());
    Move(m_UpButton, direction, t->up());
    Move(m_DownButton, direction, -t->up());
    // Scaling by the frame time makes speed independent of frame rate: speed 5 and a step of 0.02
    // move 0.1 units.
    t->SetPosition(t->position() + direction * (m_MoveSpeed * static_cast<float>(Time::deltaTime())));

    // The mouse axes: pointer movement since the last frame.
    const Vector3 mouse = Input::mousePosition();
    // The position is tracked even while the button is up, so pressing it does not turn the camera
    // by the distance travelled before. The first frame has nothing to compare with and gives
    // zero.
    const Vector3 delta = _hasLastMouse ? (mouse - _lastMouse) * MouseAxisPerPixel : Vector3{};
    _lastMouse = mouse;
    _hasLastMouse = true;
    if (!Input::GetMouseButton(0)) return;
    Vector3 euler = t->eulerAngles();
    // Moving 10 pixels right gives a delta of 1; at a rotate speed of 0.01 that adds 3.59 degrees
    // of yaw. The delta already covers one frame, so no frame time is applied.
    euler.x += delta.y * -359.0f * m_RotateSpeed;
    euler.y += delta.x * 359.0f * m_RotateSpeed;
    t->SetRotation(Quaternion::Euler(euler));
}

void FreeCamera::OnGUI() {
    if (!m_ShowInternalMaps) return;
    PlanarReflection* reflection = PlanarReflection::First();
    if (reflection == nullptr) return;
    GUI::DrawTexture({10, 10, 128, 128}, reflection->m_RTReflectionColor);
    if (!reflection->m_EnableHeightSharp) return;
    GUI::DrawTexture({148, 10, 128, 128}, reflection->m_RTOriginalReflectionColor);
    GUI::DrawTexture({286, 10, 128, 128}, reflection->m_RTHeightAtten);
}
