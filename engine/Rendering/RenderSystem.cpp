/*
 * Runs the camera pass of each frame and records what would be drawn as a log of commands.
 * RenderFrame takes the enabled cameras in depth order, then calls the GUI drawers. For each
 * camera, Render goes through pre-render callbacks, command buffers, the logged draw, image
 * effects and post-render callbacks. Execute replays a command buffer, changing pixels only for
 * clears and copies. Textures come from a pool through GetTemporary and must go back through
 * ReleaseTemporary. Shaders, material resources, global properties and light probes are kept here
 * as well.
 */
#include "engine/Rendering/RenderSystem.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/CameraCallbacks.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/UI/Screen.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace TesselEngine {

namespace {

// Only a Behaviour can be switched off, so any other component, or a null one, counts as running.
bool Runs(const Component* component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Keeps one failing callback from ending the frame: the error is logged and the pass goes on.
// Exceptions not derived from std::exception still pass through.
template <typename F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogError(std::string(what) + ": " + e.what());
    }
}

// The order within these three arrays is the order in which the buffers run.
constexpr CameraEvent BeforeDrawEvents[] = {CameraEvent::BeforeDepthTexture, CameraEvent::AfterDepthTexture, CameraEvent::BeforeForwardOpaque};
constexpr CameraEvent AfterDrawEvents[] = {CameraEvent::AfterForwardOpaque, CameraEvent::BeforeSkybox,       CameraEvent::AfterSkybox,
                                           CameraEvent::BeforeForwardAlpha, CameraEvent::AfterForwardAlpha, CameraEvent::BeforeImageEffects};
constexpr CameraEvent AfterEffectEvents[] = {CameraEvent::AfterImageEffects, CameraEvent::AfterEverything};

} // namespace

RenderSystem::RenderSystem(Engine& engine) : _engine(engine) {
    // The log is emptied when input is latched, not when rendering starts, so commands executed
    // between the two stay in the same frame's log.
    _frameStart = engine.Builtin(BuiltinSystem::InputLatch).Subscribe([this] { _log.clear(); });
    _renderToken = engine.Builtin(BuiltinSystem::CameraRender).Subscribe([this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
    // Both handlers capture this, so they must be gone before the object is.
    _engine.Builtin(BuiltinSystem::InputLatch).Unsubscribe(_frameStart);
    _engine.Builtin(BuiltinSystem::CameraRender).Unsubscribe(_renderToken);
}

RenderSystem& RenderSystem::Current() { return Engine::Current().Service<RenderSystem>(); }

void RenderSystem::AddCamera(Camera& camera) {
    // Removing first prevents duplicates. Adding a camera again moves it to the end, which matters
    // when depths are equal.
    RemoveCamera(camera);
    _cameras.emplace_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    // References whose camera has died are dropped along the way.
    std::erase_if(_cameras, [&](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> live;
    for (const auto& camera : _cameras) {
        if (camera && camera->isActiveAndEnabled()) live.push_back(camera.Get());
    }
    return live;
}

void RenderSystem::RenderFrame() {
    auto cameras = Cameras();
    // Stable, so cameras of equal depth render in the order they were added.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // Callbacks may destroy or disable a camera that is still waiting its turn, so the list holds
    // references that are checked again before each render.
    std::vector<Ref<Camera>> order(cameras.begin(), cameras.end());
    for (const auto& camera : order) {
        if (camera && camera->isActiveAndEnabled()) Render(*camera.Get());
    }
    _gui.clear();
    std::erase_if(_guiDrawers, [](const Drawer& d) { return !d.owner; });
    // Iterates over a copy, because OnGUI may add or remove drawers; one added during the pass
    // first draws in the next frame.
    const auto drawers = _guiDrawers;
    for (const auto& d : drawers) {
        if (d.owner && d.owner->isActiveAndEnabled()) Guarded("OnGUI", [&] { d.drawer->OnGUI(); });
    }
}

void RenderSystem::Render(Camera& camera, const std::string& replacementShader) {
    GameObject* object = camera.gameObject();
    if (object == nullptr) return;
    // User code runs at several points below and may destroy the camera, so this reference is
    // tested between the stages.
    const Ref<Camera> alive(&camera);
    auto runEvents = [&](std::span<const CameraEvent> events) {
        for (const auto event : events) {
            for (const auto& buffer : camera.GetCommandBuffers(event)) {
                if (alive) Execute(*buffer, &camera);
            }
        }
    };

    // These callbacks run before the matrices and mask are read, so what they change on the camera
    // applies to this draw.
    for (auto* callbacks : object->GetComponents<CameraCallbacks>()) {
        if (alive && Runs(dynamic_cast<Component*>(callbacks))) Guarded("OnPreRender", [&] { callbacks->OnPreRender(); });
    }
    if (!alive) return;
    runEvents(BeforeDrawEvents);

    // The draw is a record of the camera's state at this moment; no geometry is rasterized.
    RenderCommand draw;
    draw.kind = RenderCommand::Kind::RenderCamera;
    draw.name = camera.name();
    draw.target = camera.targetTexture() != nullptr ? RenderTarget(camera.targetTexture()) : RenderTarget::CameraTarget();
    draw.view = camera.worldToCameraMatrix();
    draw.projection = camera.projectionMatrix();
    draw.cullingMask = camera.cullingMask();
    draw.replacementShader = replacementShader;
    draw.invertCulling = _invertCulling;
    draw.clearColor = camera.clearFlags() == CameraClearFlags::SolidColor;
    draw.backgroundColor = camera.backgroundColor();
    // Only a camera with its own texture has pixels to clear; otherwise the clear exists just in
    // the log.
    if (draw.clearColor && camera.targetTexture() != nullptr) camera.targetTexture()->Fill(camera.backgroundColor());
    Log(camera.name(), std::move(draw));
    runEvents(AfterDrawEvents);

    // Collected up front because the chain has to know which effect is the last.
    std::vector<ImageEffect*> effects;
    for (auto* effect : object->GetComponents<ImageEffect>()) {
        if (Runs(dynamic_cast<Component*>(effect))) effects.push_back(effect);
    }
    if (!effects.empty() && alive) {
        // The camera's image, then one texture per effect but the last, which writes the output.
        const int w = std::max(1, camera.pixelWidth());
        const int h = std::max(1, camera.pixelHeight());
        // The list holds the camera's image first and each intermediate after it, so taken[i] is
        // the input of effect i.
        std::vector<std::shared_ptr<RenderTexture>> taken{GetTemporary(w, h, 24, RenderTextureFormat::Default)};
        if (camera.targetTexture() != nullptr) BlitPixels(camera.targetTexture(), taken.front());
        // With three effects the first reads taken[0] and writes taken[1], the second reads
        // taken[1] and writes taken[2], and the third reads taken[2] and writes the camera's
        // target, which is null when the camera has no texture.
        for (size_t i = 0; i < effects.size() && alive; ++i) {
            const bool last = i + 1 == effects.size();
            auto destination = last ? camera.targetTexture() : GetTemporary(w, h, 0, RenderTextureFormat::Default);
            if (!last) taken.push_back(destination);
            Guarded("OnRenderImage", [&] { effects[i]->OnRenderImage(taken[i], destination); });
        }
        // Runs even if an effect failed or the camera died midway, so the pool gets every texture
        // back.
        for (const auto& t : taken) ReleaseTemporary(t);
    }
    if (!alive) return;
    runEvents(AfterEffectEvents);
    for (auto* callbacks : object->GetComponents<CameraCallbacks>()) {
        if (alive && Runs(dynamic_cast<Component*>(callbacks))) Guarded("OnPostRender", [&] { callbacks->OnPostRender(); });
    }
}

std::shared_ptr<Shader> RenderSystem::AddShader(const std::string& name, int passCount, int renderQueue) {
    auto& slot = _shaders[name];
    // A name that already exists keeps its shader; the pass count and queue given now are then
    // ignored.
    if (slot == nullptr) slot = std::make_shared<Shader>(name, passCount, renderQueue);
    return slot;
}

std::shared_ptr<Shader> RenderSystem::FindShader(const std::string& name) const {
    const auto it = _shaders.find(name);
    return it == _shaders.end() ? nullptr : it->second;
}

void RenderSystem::AddMaterialResource(const std::string& name, std::shared_ptr<Material> material) { _materials[name] = std::move(material); }

std::shared_ptr<Material> RenderSystem::LoadMaterial(const std::string& name) const {
    const auto it = _materials.find(name);
    if (it == _materials.end() || it->second == nullptr) return nullptr;
    // Each load returns a fresh copy, so the caller's changes do not reach the stored resource.
    auto copy = std::make_shared<Material>(*it->second);
    copy->SetName(name);
    return copy;
}

int RenderSystem::PropertyToID(const std::string& name) {
    // Ids start at 1 and are stable: the first name gets 1, the second 2, and asking for the first
    // again gives 1.
    const auto [it, added] = _propertyIds.try_emplace(name, static_cast<int>(_propertyIds.size()) + 1);
    return it->second;
}

std::shared_ptr<RenderTexture> RenderSystem::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
    // All four traits must match exactly; a larger free texture is not used in place of a smaller
    // one.
    const auto it = std::find_if(_temporaryFree.begin(), _temporaryFree.end(), [&](const auto& t) {
        return t->width() == width && t->height() == height && t->depth() == depth && t->format() == format;
    });
    std::shared_ptr<RenderTexture> texture;
    if (it != _temporaryFree.end()) {
        texture = *it;
        _temporaryFree.erase(it);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depth, format);
        // Counts real allocations only, so a steady number means the pool is being reused.
        ++_temporaryCreated;
    }
    // Clears the marks of the previous user. The pixels are left as they were, so write to the
    // texture before reading it.
    texture->_temporary = true;
    texture->_name.clear();
    texture->_enableRandomWrite = false;
    _temporaryInUse.push_back(texture);
    return texture;
}

void RenderSystem::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    const auto it = std::find(_temporaryInUse.begin(), _temporaryInUse.end(), texture);
    if (it == _temporaryInUse.end()) return;  // not from the pool, or given back already
    texture->_temporary = false;
    _temporaryInUse.erase(it);
    // The caller's pointer stays valid, but the next matching GetTemporary may hand the same
    // texture to someone else.
    _temporaryFree.push_back(texture);
}

// Null means there are no pixels behind the target: a camera without a texture, an unknown name or
// no target at all. Blits and clears then do nothing.
std::shared_ptr<RenderTexture> RenderSystem::Resolve(const RenderTarget& target, Camera* camera) const {
    switch (target.kind) {
    case RenderTarget::Kind::Texture: return target.texture;
    case RenderTarget::Kind::CameraTarget: return camera != nullptr ? camera->targetTexture() : nullptr;
    case RenderTarget::Kind::Named: {
        const auto it = _namedTemporaries.find(target.name);
        return it == _namedTemporaries.end() ? nullptr : it->second;
    }
    case RenderTarget::Kind::None: break;
    }
    return nullptr;
}

void RenderSystem::Execute(const CommandBuffer& buffer, Camera* camera) {
    std::vector<std::string> taken;
    // Until the list sets a target, clears go to the camera's texture.
    std::shared_ptr<RenderTexture> current = camera != nullptr ? camera->targetTexture() : nullptr;
    for (const auto& command : buffer.commands()) {
        // A copy is logged so that sizes settled during execution can be written into it without
        // touching the buffer, which may run again.
        RenderCommand logged = command;
        switch (command.kind) {
        case RenderCommand::Kind::SetRenderTarget: current = Resolve(command.target, camera); break;
        case RenderCommand::Kind::ClearRenderTarget:
            if (command.clearColor && current != nullptr) current->Fill(command.backgroundColor);
            break;
        case RenderCommand::Kind::Blit:
        case RenderCommand::Kind::CopyTexture: BlitPixels(Resolve(command.source, camera), Resolve(command.target, camera)); break;
        case RenderCommand::Kind::GetTemporaryRT: {
            // A size of 0 or less means the camera's own size, or the screen's when there is no
            // camera: width -1 on a camera 800 pixels wide gives 800.
            const int w = command.width > 0 ? command.width : (camera != nullptr ? camera->pixelWidth() : Screen::width());
            const int h = command.height > 0 ? command.height : (camera != nullptr ? camera->pixelHeight() : Screen::height());
            // Taking a name again returns its old texture first; otherwise the map would lose it
            // and it would stay marked as in use.
            if (auto old = _namedTemporaries.find(command.name); old != _namedTemporaries.end()) ReleaseTemporary(old->second);
            auto texture = GetTemporary(std::max(1, w), std::max(1, h), command.depth, RenderTextureFormat::Default);
            texture->SetFilterMode(command.filter);
            texture->SetName(command.name);
            _namedTemporaries[command.name] = texture;
            taken.push_back(command.name);
            logged.width = texture->width();
            logged.height = texture->height();
            break;
        }
        case RenderCommand::Kind::ReleaseTemporaryRT:
            if (auto it = _namedTemporaries.find(command.name); it != _namedTemporaries.end()) {
                ReleaseTemporary(it->second);
                _namedTemporaries.erase(it);
            }
            break;
        case RenderCommand::Kind::SetGlobal:
            // A texture given as a target is looked up now, since a named temporary exists only
            // while its list runs.
            if (std::holds_alternative<ShaderTexture>(command.value) && command.source.kind != RenderTarget::Kind::None) {
                _globals.Set(command.name, ShaderTexture(Resolve(command.source, camera)));
            } else {
                _globals.Set(command.name, command.value);
            }
            break;
        // These change no pixels or globals here; they matter only as log entries.
        case RenderCommand::Kind::SetViewProjectionMatrices:
        case RenderCommand::Kind::DrawRenderer:
        case RenderCommand::Kind::Dispatch:
        case RenderCommand::Kind::RenderCamera: break;
        }
        Log(buffer.name(), std::move(logged));
    }
    // Temporaries a list takes by name live until the list has run, as on the device.
    for (const auto& name : taken) {
        // A name may have been released by the list itself or taken twice, so a missing entry is
        // simply skipped.
        if (auto it = _namedTemporaries.find(name); it != _namedTemporaries.end()) {
            ReleaseTemporary(it->second);
            _namedTemporaries.erase(it);
        }
    }
}

void RenderSystem::Log(std::string source, RenderCommand command) {
    // The command holds only a pointer to the material, which may change later, so its property
    // values are taken at the time of logging.
    if (command.material != nullptr) command.materialValues = command.material->properties();
    _log.push_back({std::move(source), std::move(command)});
}

void RenderSystem::BlitPixels(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) {
    // Copying a texture onto itself would change nothing, and memcpy does not allow overlapping
    // ranges.
    if (source == nullptr || destination == nullptr || source == destination) return;
    if (source->width() != destination->width() || source->height() != destination->height()) {
        // Nearest-pixel scaling keeps copies between sizes deterministic.
        auto from = source->Pixels();
        auto to = destination->Pixels();
        for (int y = 0; y < destination->height(); ++y) {
            // Integer division rounds down, so the row stays inside the source: from height 2 to
            // height 4, rows 0, 1, 2, 3 read 0, 0, 1, 1.
            const int sy = y * source->height() / destination->height();
            for (int x = 0; x < destination->width(); ++x) {
                const int sx = x * source->width() / destination->width();
                std::memcpy(&to[(static_cast<size_t>(y) * static_cast<size_t>(destination->width()) + static_cast<size_t>(x)) * 4],
                            &from[(static_cast<size_t>(sy) * static_cast<size_t>(source->width()) + static_cast<size_t>(sx)) * 4], 4);
            }
        }
        return;
    }
    auto from = source->Pixels();
    // Equal sizes allow a single copy of the whole buffer.
    std::memcpy(destination->Pixels().data(), from.data(), from.size());
}

SphericalHarmonicsL2 RenderSystem::SampleProbe(Vector3 position) const {
    if (_probes.empty()) return _ambientProbe;
    const Probe* nearest = &_probes.front();
    for (const auto& p : _probes) {
        // The strict comparison lets the probe added first win a tie: with probes at x = 0 and
        // then x = 10, a sample at 5 takes the one at 0. There is no blending between probes.
        if (Vector3::Distance(p.position, position) < Vector3::Distance(nearest->position, position)) nearest = &p;
    }
    return nearest->sh;
}

void RenderSystem::AddGuiDrawer(Behaviour& owner, GuiDrawer& drawer) {
    // Registering again moves the drawer to the end, and drawers are called in list order.
    RemoveGuiDrawer(drawer);
    // The drawer is a plain pointer and only the owner is tracked, so the drawer must live as long
    // as its owner or be removed first.
    _guiDrawers.push_back({Ref<Behaviour>(&owner), &drawer});
}

void RenderSystem::RemoveGuiDrawer(GuiDrawer& drawer) {
    std::erase_if(_guiDrawers, [&](const Drawer& d) { return d.drawer == &drawer; });
}

} // namespace TesselEngine
