/*
 * Converts points between world, viewport and screen space and keeps the command buffers attached
 * to each camera event. Drawing and the list of enabled cameras belong to RenderSystem, which a
 * camera joins in OnEnable and leaves in OnDisable. The conversions build on pixelRect and the
 * view and projection matrices, so a matrix set from outside also shapes points and rays.
 */
#include "engine/Rendering/Camera.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/UI/Screen.h"

namespace TesselEngine {

Camera* Camera::main() {
    for (auto* camera : RenderSystem::Current().Cameras()) {
        // The first match in RenderSystem's order wins; a disabled camera has left that list and
        // is not found.
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderSystem::Current().Cameras(); }

void Camera::OnEnable() { RenderSystem::Current().AddCamera(*this); }

void Camera::OnDisable() { RenderSystem::Current().RemoveCamera(*this); }

// A value set from outside wins. Otherwise the rounded pixel size decides, so 1080 by 1920 gives
// 0.5625, and an empty height gives 1 instead of a division by zero.
float Camera::aspect() const {
    if (_aspect) return *_aspect;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::TargetWidth() const { return _targetTexture != nullptr ? _targetTexture->width() : Screen::width(); }

int Camera::TargetHeight() const { return _targetTexture != nullptr ? _targetTexture->height() : Screen::height(); }

void Camera::Render() { RenderSystem::Current().Render(*this); }

void Camera::RenderWithShader(const std::string& shaderName, const std::string& replacementTag) {
    (void)replacementTag;
    RenderSystem::Current().Render(*this, shaderName.empty() ? std::string("<none>") : shaderName);
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (buffer == nullptr) return;
    _commandBuffers.byEvent[event].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    const auto it = _commandBuffers.byEvent.find(event);
    if (it == _commandBuffers.byEvent.end()) return;
    // Removes every entry for this buffer, so one that was added twice goes in a single call.
    std::erase(it->second, buffer);
}

void Camera::RemoveCommandBuffers(CameraEvent event) { _commandBuffers.byEvent.erase(event); }

void Camera::RemoveAllCommandBuffers() { _commandBuffers.byEvent.clear(); }

// Returns a copy of the list, so buffers may be added or removed while a caller walks it; the
// buffers themselves are shared.
std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
    const auto it = _commandBuffers.byEvent.find(event);
    return it == _commandBuffers.byEvent.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : it->second;
}

int Camera::commandBufferCount() const {
    size_t n = 0;
    for (const auto& [event, list] : _commandBuffers.byEvent) n += list.size();
    return static_cast<int>(n);
}

// _rect holds fractions of the target: x 0.5 and width 0.5 on a target 1080 wide give a start of
// 540 and a width of 540.
Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(TargetWidth());
    const auto h = static_cast<float>(TargetHeight());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

// Adding 0.5 before the cast rounds to the nearest pixel: 539.6 gives 540, where the cast alone
// would give 539.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }

int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (_worldToCamera) return *_worldToCamera;
    const Transform* t = transform();
    // The object's scale is left out on purpose of the pose, so a scaled object does not stretch
    // the view.
    const Matrix4x4 pose = t != nullptr ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    // Camera space looks along negative z, so z is flipped after the inverse pose: a point 5 units
    // ahead gets z = -5.
    return Matrix4x4::Scale({1, 1, -1}) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_projection) return *_projection;
    const float a = aspect();
    if (_orthographic) {
        // _orthographicSize is half the height: size 5 with aspect 2 covers -10 to 10 across and
        // -5 to 5 up.
        return Matrix4x4::Ortho(-_orthographicSize * a, _orthographicSize * a, -_orthographicSize, _orthographicSize, _nearClipPlane,
                                _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, a, _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1);
    // Under perspective a point in the camera's own plane has no projection; the centre stands in
    // for it.
    if (clip.w == 0) return {0.5f, 0.5f, -view.z};
    // Dividing by w gives -1 to 1 across the view, mapped here to 0 to 1. The third part is the
    // distance ahead of the camera, negative behind it, and ViewportToWorldPoint expects the same
    // form.
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // An empty rectangle gives 0 on that axis instead of a division by zero.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The line through the point's near and far ends in camera space, cut at the asked depth:
    // one form for perspective, orthographic and any projection set from outside.
    const Matrix4x4 unproject = projectionMatrix().inverse();
    const float nx = viewport.x * 2 - 1;
    const float ny = viewport.y * 2 - 1;
    const Vector3 nearEnd = unproject.MultiplyPoint({nx, ny, -1});
    const Vector3 farEnd = unproject.MultiplyPoint({nx, ny, 1});
    Vector3 view = nearEnd;
    // Depth counts forward while camera z is negative ahead, hence the minus sign. With ends at z
    // -1 and -11, depth 6 gives (-6 + 1) / -10 = 0.5, halfway along the line. A zero span keeps
    // the near end.
    if (const float span = farEnd.z - nearEnd.z; span != 0) view = nearEnd + (farEnd - nearEnd) * ((-viewport.z - nearEnd.z) / span);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

// Runs from the near plane to the far plane through one viewport position, which also suits
// orthographic cameras, whose rays do not meet at the camera. The z passed in is ignored.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 from = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    const Vector3 to = ViewportToWorldPoint({viewport.x, viewport.y, _farClipPlane});
    return {from, to - from};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace TesselEngine
