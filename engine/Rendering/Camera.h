// A camera: a pose (its object's transform, looking along +z), a projection (perspective by
// vertical field of view, or orthographic by half-height), the layers it sees, its place in the
// draw order, and conversions between world, viewport and screen points.
//
// Screen points are pixels from the bottom-left of the screen (or of the target texture), with
// z the distance in world units in front of the camera along its view axis. Viewport points are
// the same in 0..1 of the camera's rectangle.
//
//   auto* cam = GameObject::Create("Main Camera");
//   cam->SetTag("MainCamera");
//   cam->AddComponent<Camera>()->SetFieldOfView(40);
//   Vector3 s = Camera::main()->WorldToScreenPoint(target);
//   Ray r = Camera::main()->ScreenPointToRay({touch.x, touch.y, 0});
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Rect.h"
#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/Matrix4x4.h"
#include "engine/Rendering/Ray.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/UI/Color.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TesselEngine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// The points of a camera's render at which attached command lists run, in render order.
enum class CameraEvent {
    BeforeDepthTexture,
    AfterDepthTexture,
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeSkybox,
    AfterSkybox,
    BeforeForwardAlpha,
    AfterForwardAlpha,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
};

enum DepthTextureMode { DepthTextureNone = 0, DepthTextureDepth = 1, DepthTextureDepthNormals = 2 };

class Camera final : public Behaviour {
public:
    // The first enabled camera, in enable order, on an active object tagged "MainCamera"; null
    // when there is none.
    [[nodiscard]] static Camera* main();
    // Every enabled camera on an active object, in enable order.
    [[nodiscard]] static std::vector<Camera*> allCameras();
    [[nodiscard]] static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Projection.
    [[nodiscard]] float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    [[nodiscard]] bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    [[nodiscard]] float orthographicSize() const { return _orthographicSize; }  // half the view height, world units
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    [[nodiscard]] float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    [[nodiscard]] float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Width / height: of the pixel rectangle unless set; ResetAspect goes back to that.
    [[nodiscard]] float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    // What it draws and when.
    [[nodiscard]] float depth() const { return _depth; }  // lower depths draw first
    void SetDepth(float depth) { _depth = depth; }
    [[nodiscard]] int cullingMask() const { return _cullingMask; }  // bit n: layer n is drawn
    void SetCullingMask(int mask) { _cullingMask = mask; }
    [[nodiscard]] bool Culls(int layer) const { return layer < 0 || layer > 31 || (_cullingMask & (1 << layer)) == 0; }
    [[nodiscard]] CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    [[nodiscard]] Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // Where on the target it draws: rect in 0..1, pixelRect in pixels of the target.
    [[nodiscard]] Rect rect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    // What it draws into: its target texture, or the screen when it has none.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    [[nodiscard]] int TargetWidth() const;
    [[nodiscard]] int TargetHeight() const;
    [[nodiscard]] int depthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(int mode) { _depthTextureMode = mode; }

    // World to camera space (camera space looks down -z); derived from the transform unless set.
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { _worldToCamera = matrix; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    [[nodiscard]] Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // Camera space to clip space; derived from the projection fields unless set.
    [[nodiscard]] Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }

    // Conversions (z as described at the top of this file).
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (x, y; z ignored), pointing away from the camera.
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;

    // Renders now, also while disabled (cameras that render only when asked).
    void Render();
    // Renders with every object drawn by the named shader (replacement tag ignored).
    void RenderWithShader(const std::string& shaderName, const std::string& replacementTag);

    // Command lists run at a point of every render of this camera, in the order attached. The
    // same list may be attached twice and then runs twice.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    // Detaches every attachment of this list at that point.
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent event);
    void RemoveAllCommandBuffers();
    [[nodiscard]] std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;
    [[nodiscard]] int commandBufferCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    std::optional<float> _aspect;
    float _depth = 0;
    int _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 0};
    Rect _rect{0, 0, 1, 1};
    std::optional<Matrix4x4> _worldToCamera;
    std::optional<Matrix4x4> _projection;
    std::shared_ptr<RenderTexture> _targetTexture;
    int _depthTextureMode = DepthTextureNone;
    // Attached lists belong to this camera: a copy (Instantiate) starts without any.
    struct CommandLists {
        std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> byEvent;
        CommandLists() = default;
        CommandLists(const CommandLists&) {}
        CommandLists& operator=(const CommandLists&) = delete;
    };
    CommandLists _commandBuffers;
};

} // namespace TesselEngine
