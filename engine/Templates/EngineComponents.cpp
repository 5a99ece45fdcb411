// The engine's own entries in the component registry, with the JSON fields each reads.
#include "engine/Templates/ComponentRegistry.h"

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Kits/CameraRig/FreeLook.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Kits/Cloth/OrbitCamera.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Kits/MeshCombine/SkinnedMeshCombiner.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Kits/Cloth/ClothComponents.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Kits/VideoCapture/CaptureFromCamera.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LayerMask.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/TextMesh.h"
#include "engine/Rendering/Projector.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Skybox.h"
#include "engine/Templates/TemplateException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/Rendering/Light.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Slider.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Scrollbar.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/Text.h"

#include <array>
#include <memory>

namespace TesselEngine {

namespace TJ = TemplateJson;
using Json = nlohmann::json;

namespace {

// Turns a name into the enumerator at the same position, so the table must follow the enum's order
// and the enum must count up from 0 without gaps. With {"None", "Hard", "Soft"}, "Soft" is found
// at index 2 and becomes the enumerator with value 2. The comparison is case-sensitive, and an
// unknown name throws instead of taking the fallback, so a misspelling in a template shows up.
template <typename E, size_t N>
E Named(const Json& j, const char* key, E fallback, const std::array<const char*, N>& names) {
    const std::string text = TJ::String(j, key, "");
    if (text.empty()) return fallback;
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<E>(i);
    }
    throw TemplateException(std::string("field \"") + key + "\" has an unknown value \"" + text + "\"");
}

// Relies on Numbers giving either nothing, when the fallback is used, or the four numbers asked
// for. A colour therefore has to be written with its fourth component too.
Color ReadColor(const Json& j, const char* key, Color fallback) {
    const auto n = TJ::Numbers(j, key, 4);
    return n.empty() ? fallback : Color{n[0], n[1], n[2], n[3]};
}

// Fields missing from the JSON keep the transform's present values, the pattern followed by most
// readers below: the current value is passed as the fallback and written back.
void ReadTransform(Transform& t, const Json& j) {
    t.SetLocalRotation(TJ::Quat(j, "localRotation", t.localRotation()));
    // Applied after the quaternion, so Euler angles win when both are given. The contains check is
    // needed because the fallback here is zero angles, which would wipe out the rotation just set.
    if (j.contains("localEulerAngles")) t.SetLocalEulerAngles(TJ::Vec3(j, "localEulerAngles", {}));
    t.SetLocalScale(TJ::Vec3(j, "localScale", t.localScale()));
    t.SetLocalPosition(TJ::Vec3(j, "localPosition", t.localPosition()));
}

// The plain transform fields go first and the anchored position last, after the anchors, pivot and
// size. Each fallback is read just before its setter runs, so a missing field writes back whatever
// the steps above have left, not the value from before the call.
void ReadRectTransform(RectTransform& t, const Json& j) {
    ReadTransform(t, j);
    t.SetAnchorMin(TJ::Vec2(j, "anchorMin", t.anchorMin()));
    t.SetAnchorMax(TJ::Vec2(j, "anchorMax", t.anchorMax()));
    t.SetPivot(TJ::Vec2(j, "pivot", t.pivot()));
    t.SetSizeDelta(TJ::Vec2(j, "sizeDelta", t.sizeDelta()));
    t.SetAnchoredPosition(TJ::Vec2(j, "anchoredPosition", t.anchoredPosition()));
}

// The part shared by Image, RawImage and Text, whose readers call it before their own fields.
void ReadGraphic(Graphic& g, const Json& j) {
    g.SetColor(ReadColor(j, "color", g.color()));
    g.SetRaycastTarget(TJ::Bool(j, "raycastTarget", g.raycastTarget()));
}

void ReadImage(Image& image, const Json& j) {
    ReadGraphic(image, j);
    if (const std::string sprite = TJ::String(j, "sprite", ""); !sprite.empty()) {
        // Only the name is recorded; no picture is loaded here. Each read makes its own Sprite
        // object, so two images naming the same sprite do not share one through this code.
        auto named = std::make_shared<Sprite>();
        named->name = sprite;
        image.SetSprite(std::move(named));
    }
    image.SetPreserveAspect(TJ::Bool(j, "preserveAspect", image.preserveAspect()));
    // The key is "imageType", not "type". "Filled" is index 3, and the fill settings below are
    // read whatever the type is.
    image.SetType(Named(j, "imageType", image.type(), std::array{"Simple", "Sliced", "Tiled", "Filled"}));
    image.SetFillMethod(Named(j, "fillMethod", image.fillMethod(), std::array{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}));
    // Given as a number, not a name, so it is passed on here without a check against the fill
    // method.
    image.SetFillOrigin(TJ::Int(j, "fillOrigin", image.fillOrigin()));
    image.SetFillAmount(TJ::Float(j, "fillAmount", image.fillAmount()));
    image.SetFillClockwise(TJ::Bool(j, "fillClockwise", image.fillClockwise()));
    image.SetFillCenter(TJ::Bool(j, "fillCenter", image.fillCenter()));
}

void ReadText(Text& text, const Json& j) {
    ReadGraphic(text, j);
    text.SetText(TJ::String(j, "text", text.text()));
    text.SetFontSize(TJ::Int(j, "fontSize", text.fontSize()));
    text.SetLineSpacing(TJ::Float(j, "lineSpacing", text.lineSpacing()));
    // Three rows of three, so the index is row times 3 plus column: "MiddleCenter" is 1 * 3 + 1 =
    // 4 and "LowerRight" is 2 * 3 + 2 = 8.
    text.SetAlignment(Named(j, "alignment", text.alignment(),
                            std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                                       "LowerCenter", "LowerRight"}));
    text.SetHorizontalOverflow(Named(j, "horizontalOverflow", text.horizontalOverflow(), std::array{"Wrap", "Overflow"}));
    text.SetVerticalOverflow(Named(j, "verticalOverflow", text.verticalOverflow(), std::array{"Truncate", "Overflow"}));
    text.SetSupportRichText(TJ::Bool(j, "supportRichText", text.supportRichText()));
}

void ReadCanvas(Canvas& canvas, const Json& j) {
    canvas.SetRenderMode(Named(j, "renderMode", canvas.renderMode(), std::array{"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}));
    canvas.SetSortingOrder(TJ::Int(j, "sortingOrder", canvas.sortingOrder()));
}

void ReadCanvasScaler(CanvasScaler& scaler, const Json& j) {
    // The settings for the different modes are all read regardless of the mode chosen, so a
    // template may carry a reference resolution and a scale factor together.
    scaler.SetUiScaleMode(Named(j, "uiScaleMode", scaler.uiScaleMode(), std::array{"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"}));
    scaler.SetScreenMatchMode(Named(j, "screenMatchMode", scaler.screenMatchMode(), std::array{"MatchWidthOrHeight", "Expand", "Shrink"}));
    scaler.SetReferenceResolution(TJ::Vec2(j, "referenceResolution", scaler.referenceResolution()));
    scaler.SetMatchWidthOrHeight(TJ::Float(j, "matchWidthOrHeight", scaler.matchWidthOrHeight()));
    scaler.SetScaleFactor(TJ::Float(j, "scaleFactor", scaler.scaleFactor()));
}

void ReadAnimator(Animator& animator, const Json& j) {
    animator.SetSpeed(TJ::Float(j, "speed", animator.speed()));
    animator.SetApplyRootMotion(TJ::Bool(j, "applyRootMotion", animator.applyRootMotion()));
    // Inline, so that every instance of the template shares the one controller and its clips.
    if (const auto controller = j.find("controller"); controller != j.end()) animator.SetRuntimeAnimatorController(ReadAnimatorController(*controller));
}

// An inline material: {"name": "Socks_00000", "shader": "Standard", "color": [1, 1, 1, 1]}; null
// stands for an empty slot.
std::shared_ptr<Material> ReadMaterial(const Json& j) {
    // Null is a valid answer here, so callers must be ready to pass on an empty pointer; other
    // values that are not objects throw.
    if (j.is_null()) return nullptr;
    if (!j.is_object()) throw TemplateException("a material must be an object or null");
    // A new material for each call: two renderers with identical inline materials do not share
    // one, and changing one leaves the other alone.
    auto material = std::make_shared<Material>(Shader::Find(TJ::String(j, "shader", "Standard")));
    material->SetName(TJ::String(j, "name", ""));
    material->SetColor(ReadColor(j, "color", material->color()));
    // An absent field writes -1, unlike the colour above, which keeps what the material was
    // created with.
    material->SetRenderQueue(TJ::Int(j, "renderQueue", -1));
    return material;
}

// A template so that MeshRenderer and SkinnedMeshRenderer can share it; it needs only the setters
// and getters used here.
template <typename R>
void ReadRenderer(R& renderer, const Json& j) {
    renderer.SetReceiveShadows(TJ::Bool(j, "receiveShadows", renderer.receiveShadows()));
    // The JSON knows just two states: true gives On and false gives Off. Without the field, a
    // renderer that is On stays On.
    const bool casts = TJ::Bool(j, "castShadows", renderer.shadowCastingMode() == ShadowCastingMode::On);
    renderer.SetShadowCastingMode(casts ? ShadowCastingMode::On : ShadowCastingMode::Off);
    // A "material" of null hands the renderer an empty material, while leaving the field out does
    // not touch the slot.
    if (const auto material = j.find("material"); material != j.end()) renderer.SetSharedMaterial(ReadMaterial(*material));
}

// A skinned mesh's slots in sub-mesh order: "materials": [{...}, null, {...}].
void ReadSkinnedMeshRenderer(SkinnedMeshRenderer& renderer, const Json& j) {
    // Runs first, so when both "material" and "materials" are given, the list is applied last.
    ReadRenderer(renderer, j);
    const auto slots = j.find("materials");
    // An absent list changes nothing, whereas an empty array goes on to set an empty list.
    if (slots == j.end()) return;
    if (!slots->is_array()) throw TemplateException("field \"materials\" must be an array");
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(slots->size());
    // Nulls are kept as entries so that later materials stay at their sub-mesh: in [{...}, null,
    // {...}] the last one keeps index 2. The list is complete before the renderer sees it, so a
    // bad slot throws without setting a partial list.
    for (const auto& slot : *slots) materials.push_back(ReadMaterial(slot));
    renderer.SetSharedMaterials(std::move(materials));
}

void ReadButton(Button& button, const Json& j) { button.SetInteractable(TJ::Bool(j, "interactable", button.interactable())); }

void ReadSlider(Slider& slider, const Json& j) {
    slider.SetInteractable(TJ::Bool(j, "interactable", slider.interactable()));
    // The limits and the whole-number setting go in before the value, so the value meets the new
    // range and not the old one: with "maxValue": 10 and "value": 7, the 10 is in place when the 7
    // arrives.
    slider.SetMinValue(TJ::Float(j, "minValue", slider.minValue()));
    slider.SetMaxValue(TJ::Float(j, "maxValue", slider.maxValue()));
    slider.SetWholeNumbers(TJ::Bool(j, "wholeNumbers", slider.wholeNumbers()));
    // Set without notifying, since filling in a template is not a change made by the user.
    slider.SetValueWithoutNotify(TJ::Float(j, "value", slider.value()));
}

void ReadCamera(Camera& camera, const Json& j) {
    camera.SetFieldOfView(TJ::Float(j, "fieldOfView", camera.fieldOfView()));
    camera.SetOrthographic(TJ::Bool(j, "orthographic", camera.orthographic()));
    camera.SetOrthographicSize(TJ::Float(j, "orthographicSize", camera.orthographicSize()));
    camera.SetNearClipPlane(TJ::Float(j, "nearClipPlane", camera.nearClipPlane()));
    camera.SetFarClipPlane(TJ::Float(j, "farClipPlane", camera.farClipPlane()));
    camera.SetDepth(TJ::Float(j, "depth", camera.depth()));
    // The mask as a raw number; "cullingLayers" below replaces it if present.
    camera.SetCullingMask(TJ::Int(j, "cullingMask", camera.cullingMask()));
    // By name, as scenes are authored: "cullingLayers": ["Character"].
    if (const auto layers = j.find("cullingLayers"); layers != j.end() && layers->is_array()) {
        // Starts from 0, so the named layers replace "cullingMask" and are not added to it. An
        // empty list gives a mask of 0.
        int mask = 0;
        for (const auto& name : *layers) {
            // Sets one bit per layer: layers 0 and 8 give 1 + 256 = 257. Entries that are not
            // strings and names without a layer are skipped silently, where Named would throw.
            if (const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1; layer >= 0) mask |= 1 << layer;
        }
        camera.SetCullingMask(mask);
    }
    // The first slot only holds a place, because these flags count from 1: "Skybox" is index 1 and
    // "Nothing" is 4. Removing it would shift each name to the wrong flag.
    camera.SetClearFlags(Named(j, "clearFlags", camera.clearFlags(), std::array{"", "Skybox", "SolidColor", "Depth", "Nothing"}));
    camera.SetBackgroundColor(ReadColor(j, "backgroundColor", camera.backgroundColor()));
}

void ReadCanvasGroup(CanvasGroup& group, const Json& j) {
    group.SetAlpha(TJ::Float(j, "alpha", group.alpha()));
    group.SetBlocksRaycasts(TJ::Bool(j, "blocksRaycasts", group.blocksRaycasts()));
    group.SetInteractable(TJ::Bool(j, "interactable", group.interactable()));
    group.SetIgnoreParentGroups(TJ::Bool(j, "ignoreParentGroups", group.ignoreParentGroups()));
}

void ReadScrollbar(Scrollbar& bar, const Json& j) {
    bar.SetInteractable(TJ::Bool(j, "interactable", bar.interactable()));
    // The direction, like the other named settings, depends on the table's order: "BottomToTop" is
    // index 2.
    bar.SetDirection(Named(j, "direction", bar.direction(), std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}));
    bar.SetSize(TJ::Float(j, "size", bar.size()));
    bar.SetValueWithoutNotify(TJ::Float(j, "value", bar.value()));
    // The handle is given as a path and only stored here; no object is looked up. Unlike the
    // fields above, a missing one does not keep the current path.
    bar.SetHandlePath(TJ::String(j, "handleRect", ""));
}

void ReadScrollRect(ScrollRect& scroll, const Json& j) {
    scroll.SetHorizontal(TJ::Bool(j, "horizontal", scroll.horizontal()));
    scroll.SetVertical(TJ::Bool(j, "vertical", scroll.vertical()));
}

void ReadToggle(Toggle& toggle, const Json& j) {
    toggle.SetInteractable(TJ::Bool(j, "interactable", toggle.interactable()));
    // Set without notifying, as with the slider's value, so reading a template does not run the
    // toggle's listeners.
    toggle.SetIsOnWithoutNotify(TJ::Bool(j, "isOn", toggle.isOn()));
    // Stored as a path, and not kept when missing, just like the scrollbar's handle.
    toggle.SetGraphicPath(TJ::String(j, "graphic", ""));
}

// The four numbers fill RectOffset in its member order. The casts cut off fractions towards zero,
// so 7.9 becomes 7 and -2.5 becomes -2.
RectOffset ReadPadding(const Json& j, RectOffset fallback) {
    const auto n = TJ::Numbers(j, "padding", 4);
    return n.empty() ? fallback : RectOffset{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(n[3])};
}

// Shared by the linear groups and the grid; the order must match their alignment enum, so
// "LowerLeft" is index 6.
constexpr std::array AnchorNames{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Takes the common base class, so the horizontal and vertical groups read the same fields in the
// same way.
void ReadLinearGroup(HorizontalOrVerticalLayoutGroup& group, const Json& j) {
    group.SetPadding(ReadPadding(j, group.padding()));
    group.SetChildAlignment(Named(j, "childAlignment", group.childAlignment(), AnchorNames));
    group.SetSpacing(TJ::Float(j, "spacing", group.spacing()));
    group.SetChildControlWidth(TJ::Bool(j, "childControlWidth", group.childControlWidth()));
    group.SetChildControlHeight(TJ::Bool(j, "childControlHeight", group.childControlHeight()));
    group.SetChildForceExpandWidth(TJ::Bool(j, "childForceExpandWidth", group.childForceExpandWidth()));
    group.SetChildForceExpandHeight(TJ::Bool(j, "childForceExpandHeight", group.childForceExpandHeight()));
}

void ReadGrid(GridLayoutGroup& grid, const Json& j) {
    grid.SetPadding(ReadPadding(j, grid.padding()));
    grid.SetChildAlignment(Named(j, "childAlignment", grid.childAlignment(), AnchorNames));
    grid.SetCellSize(TJ::Vec2(j, "cellSize", grid.cellSize()));
    // A pair here, horizontal and vertical, where the linear groups take a single number under the
    // same key.
    grid.SetSpacing(TJ::Vec2(j, "spacing", grid.spacing()));
    grid.SetStartCorner(Named(j, "startCorner", grid.startCorner(), std::array{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}));
    grid.SetStartAxis(Named(j, "startAxis", grid.startAxis(), std::array{"Horizontal", "Vertical"}));
    // "FixedColumnCount" is index 1 and "FixedRowCount" is 2; the count that goes with them is
    // read below even for "Flexible".
    grid.SetConstraint(Named(j, "constraint", grid.constraint(), std::array{"Flexible", "FixedColumnCount", "FixedRowCount"}));
    grid.SetConstraintCount(TJ::Int(j, "constraintCount", grid.constraintCount()));
}

void ReadFitter(ContentSizeFitter& fitter, const Json& j) {
    // One table for both axes, so the two fields accept the same words; "PreferredSize" is index
    // 2.
    constexpr std::array modes{"Unconstrained", "MinSize", "PreferredSize"};
    fitter.SetHorizontalFit(Named(j, "horizontalFit", fitter.horizontalFit(), modes));
    fitter.SetVerticalFit(Named(j, "verticalFit", fitter.verticalFit(), modes));
}

// These are plain fields, assigned directly without setters, so nothing else happens at the moment
// they are read.
void ReadLayoutElement(LayoutElement& element, const Json& j) {
    element.ignoreLayout = TJ::Bool(j, "ignoreLayout", element.ignoreLayout);
    element.minWidth = TJ::Float(j, "minWidth", element.minWidth);
    element.minHeight = TJ::Float(j, "minHeight", element.minHeight);
    element.preferredWidth = TJ::Float(j, "preferredWidth", element.preferredWidth);
    element.preferredHeight = TJ::Float(j, "preferredHeight", element.preferredHeight);
}

} // namespace

// Polygons as arrays of [x, y, z] points.
void ReadNavMeshSurface(NavMeshSurface& surface, const Json& j) {
    // Without the field the surface keeps its polygons; an empty array, by contrast, goes on to
    // SetPolygons as an empty list.
    if (!j.contains("polygons")) return;
    const auto& polygons = j.at("polygons");
    if (!polygons.is_array()) throw TemplateException("field \"polygons\" must be an array of polygons");
    // Collected here in full before the surface is touched, so a bad point halfway through throws
    // and leaves the surface as it was.
    std::vector<std::vector<Vector3>> read;
    for (const auto& polygon : polygons) {
        if (!polygon.is_array()) throw TemplateException("a navigation polygon must be an array of points");
        // This reference stays good for the inner loop because the outer vector grows only when
        // the next polygon begins.
        auto& points = read.emplace_back();
        for (const auto& point : polygon) {
            // The array and size tests come first because indexing past the end of a const JSON
            // array is undefined. [1, 0] fails on its size and [1, 0, "2"] on its third element.
            if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() || !point[2].is_number()) {
                throw TemplateException("a navigation point must be [x, y, z]");
            }
            points.push_back({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
        }
    }
    // The number of points in a polygon is not checked above; that is left to SetPolygons. Its
    // invalid_argument is turned into a TemplateException, so bad polygons are reported by the
    // same type as the other field errors.
    try {
        surface.SetPolygons(std::move(read));
    } catch (const std::invalid_argument& e) {
        throw TemplateException(e.what());
    }
}

// Reads the agent's tuning only; a destination cannot be given in a template through this reader.
void ReadNavMeshAgent(NavMeshAgent& a, const Json& j) {
    a.SetSpeed(TJ::Float(j, "speed", a.speed()));
    a.SetAcceleration(TJ::Float(j, "acceleration", a.acceleration()));
    a.SetAngularSpeed(TJ::Float(j, "angularSpeed", a.angularSpeed()));
    a.SetRadius(TJ::Float(j, "radius", a.radius()));
    a.SetHeight(TJ::Float(j, "height", a.height()));
    a.SetStoppingDistance(TJ::Float(j, "stoppingDistance", a.stoppingDistance()));
    a.SetAutoBraking(TJ::Bool(j, "autoBraking", a.autoBraking()));
    a.SetUpdateRotation(TJ::Bool(j, "updateRotation", a.updateRotation()));
    a.SetUpdatePosition(TJ::Bool(j, "updatePosition", a.updatePosition()));
    a.SetBaseOffset(TJ::Float(j, "baseOffset", a.baseOffset()));
}

// Called from the ComponentRegistry constructor, so a name or type entered twice here would throw
// while the registry is being made. The strings are the names templates must use, and TypeNames
// lists them in this order.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Transform>("Transform", ReadTransform);
    registry.Register<RectTransform>("RectTransform", ReadRectTransform);
    registry.Register<Canvas>("Canvas", ReadCanvas);
    registry.Register<CanvasScaler>("CanvasScaler", ReadCanvasScaler);
    registry.Register<Image>("Image", ReadImage);
    registry.Register<RawImage>("RawImage", [](RawImage& image, const Json& j) {
        ReadGraphic(image, j);
        // Without the field the rectangle stays as it is; when given, the four numbers fill it in
        // the order written.
        if (const auto uv = TJ::Numbers(j, "uvRect", 4); !uv.empty()) image.SetUvRect({uv[0], uv[1], uv[2], uv[3]});
    });
    registry.Register<Text>("Text", ReadText);
    registry.Register<Button>("Button", ReadButton);
    registry.Register<Slider>("Slider", ReadSlider);
    // Registered without a reader: the component can be created and copied, but fields in its JSON
    // are ignored. The same holds for the other entries below that have only a name.
    registry.Register<EventSystem>("EventSystem");
    registry.Register<Animator>("Animator", ReadAnimator);
    registry.Register<Camera>("Camera", ReadCamera);
    // Frame rate and size are public fields, so they are assigned directly.
    registry.Register<Kits::CaptureFromCamera>("CaptureFromCamera", [](Kits::CaptureFromCamera& capture, const Json& j) {
        capture.frameRate = TJ::Int(j, "frameRate", capture.frameRate);
        capture.width = TJ::Int(j, "width", capture.width);
        capture.height = TJ::Int(j, "height", capture.height);
    });
    registry.Register<CanvasGroup>("CanvasGroup", ReadCanvasGroup);
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<Scrollbar>("Scrollbar", ReadScrollbar);
    registry.Register<Toggle>("Toggle", ReadToggle);
    // Shadows are the one light setting read from JSON; "Hard" is index 1.
    registry.Register<Light>("Light", [](Light& l, const Json& j) { l.SetShadows(Named(j, "shadows", l.shadows(), std::array{"None", "Hard", "Soft"})); });
    registry.Register<ScrollRect>("ScrollRect", ReadScrollRect);
    // The two groups share a reader but need separate entries, because Clone looks up the exact
    // type.
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, const Json& j) { ReadLinearGroup(g, j); });
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& g, const Json& j) { ReadLinearGroup(g, j); });
    registry.Register<GridLayoutGroup>("GridLayoutGroup", ReadGrid);
    registry.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, const Json& j) {
        c.SetIsTrigger(TJ::Bool(j, "isTrigger", c.isTrigger()));
        c.SetCenter(TJ::Vec3(j, "center", c.center()));
        c.SetSize(TJ::Vec3(j, "size", c.size()));
    });
    registry.Register<SphereCollider>("SphereCollider", [](SphereCollider& c, const Json& j) {
        c.SetIsTrigger(TJ::Bool(j, "isTrigger", c.isTrigger()));
        c.SetCenter(TJ::Vec3(j, "center", c.center()));
        c.SetRadius(TJ::Float(j, "radius", c.radius()));
    });
    // These classes are handed the registry and make their own entries, so the JSON fields they
    // accept are defined with them and not here.
    CapsuleCollider::Register(registry);
    CharacterController::Register(registry);
    Rigidbody2D::Register(registry);
    registry.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const Json& j) {
        p.SetDuration(TJ::Float(j, "duration", p.duration()));
        p.SetLoop(TJ::Bool(j, "loop", p.loop()));
        p.SetPlayOnAwake(TJ::Bool(j, "playOnAwake", p.playOnAwake()));
        // "Callback" is index 3; like the other names, it depends on the order of the enum.
        p.SetStopAction(Named(j, "stopAction", p.stopAction(), std::array{"None", "Disable", "Destroy", "Callback"}));
    });
    registry.Register<ContentSizeFitter>("ContentSizeFitter", ReadFitter);
    registry.Register<LayoutElement>("LayoutElement", ReadLayoutElement);
    // The type is spelled out because ReadRenderer is a template and cannot be deduced when passed
    // as a std::function.
    registry.Register<MeshRenderer>("MeshRenderer", ReadRenderer<MeshRenderer>);
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", ReadSkinnedMeshRenderer);
    registry.Register<NavMeshSurface>("NavMeshSurface", ReadNavMeshSurface);
    registry.Register<NavMeshAgent>("NavMeshAgent", ReadNavMeshAgent);
    registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    registry.Register<Projector>("Projector");
    registry.Register<Skybox>("Skybox");
    TextMesh::Register(registry);
    LineRenderer::Register(registry);
    AudioListener::Register(registry);
    AudioSource::Register(registry);
    Kits::SkinnedMeshCombiner::Register(registry);
    Kits::Cloth::OrbitCamera::Register(registry);
    Kits::CameraRig::FreeLook::Register(registry);
    Kits::Cloth::TouchInput::Register(registry);
    Kits::Cloth::RegisterClothComponents(registry);
}

} // namespace TesselEngine
