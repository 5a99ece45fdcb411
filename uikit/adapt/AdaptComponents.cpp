/*
 * Turns the JSON of an adapter template into the adapter's two configurations.
 * RegisterAdaptComponents gives the registry a reader for each adapter type, built by Add, and
 * that reader hands each orientation's object to the Read overload for the adapter's configuration
 * type. The overloads fill the configuration in place, passing each field's present value as the
 * fallback. A malformed parameter list or an enum number out of range ends the reading with a
 * TemplateException.
 */
#include "uikit/adapt/AdaptComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "uikit/adapt/AdaptManager.h"
#include "uikit/adapt/AnimatorAdapt.h"
#include "uikit/adapt/CallbackAdapt.h"
#include "uikit/adapt/CameraAdapt.h"
#include "uikit/adapt/CanvasAdapt.h"
#include "uikit/adapt/GridLayoutGroupAdapt.h"
#include "uikit/adapt/RectTransformAdapt.h"
#include "uikit/adapt/ScrollRectAdapt.h"
#include "uikit/adapt/TransformAdapt.h"

namespace ScreenAdapt {

namespace TJ = TesselEngine::TemplateJson;
using Json = nlohmann::json;

namespace {

void Read(RectTransformAdaptConfig& c, const Json& j) {
    // The present value goes in as the fallback here and below, so the defaults stand in the
    // configuration struct alone, such as a localScale of {1, 1, 1}.
    c.useIsActive = TJ::Bool(j, "useIsActive", c.useIsActive);
    c.isActive = TJ::Bool(j, "isActive", c.isActive);
    c.anchorMin = TJ::Vec2(j, "anchorMin", c.anchorMin);
    c.anchorMax = TJ::Vec2(j, "anchorMax", c.anchorMax);
    c.sizeDelta = TJ::Vec2(j, "sizeDelta", c.sizeDelta);
    c.localPosition = TJ::Vec3(j, "localPosition", c.localPosition);
    c.anchoredPosition = TJ::Vec3(j, "anchoredPosition", c.anchoredPosition);
    c.localEulerAngles = TJ::Vec3(j, "localEulerAngles", c.localEulerAngles);
    c.localScale = TJ::Vec3(j, "localScale", c.localScale);
    c.pivot = TJ::Vec2(j, "pivot", c.pivot);
}

void Read(TransformAdaptConfig& c, const Json& j) {
    c.updateApply = TJ::Bool(j, "updateApply", c.updateApply);
    c.isActive = TJ::Bool(j, "isActive", c.isActive);
    c.localPosition = TJ::Vec3(j, "localPosition", c.localPosition);
    c.localEulerAngles = TJ::Vec3(j, "localEulerAngles", c.localEulerAngles);
    c.localScale = TJ::Vec3(j, "localScale", c.localScale);
}

void Read(CanvasAdaptConfig& c, const Json& j) {
    c.referenceResolution = TJ::Vec2(j, "referenceResolution", c.referenceResolution);
    c.matchWidthOrHeight = TJ::Float(j, "matchWidthOrHeight", c.matchWidthOrHeight);
}

void Read(AnimatorAdaptConfig& c, const Json& j) {
    c.animName = TJ::String(j, "animName", c.animName);
    // Without the key the parameters already held stay. With it the new list replaces them, so an
    // empty array clears them.
    if (!j.contains("animParams")) return;
    const Json& list = j["animParams"];
    if (!list.is_array()) throw TesselEngine::TemplateException("field \"animParams\" must be a list of strings");
    c.animParams.clear();
    for (const auto& entry : list) {
        // One entry that is no string rejects the list: ["int|Blend|1", 3] throws at the 3. The
        // text inside a string is not checked until AnimatorAdapt applies it.
        if (!entry.is_string()) throw TesselEngine::TemplateException("field \"animParams\" must be a list of strings");
        c.animParams.push_back(entry.get<std::string>());
    }
}

void Read(CallbackAdaptConfig& c, const Json& j) {
    c.param = TJ::String(j, "param", c.param);
    // Only reads the listeners; CallbackAdapt binds them to its own object in Awake, before the
    // first configuration applies.
    c.changeCallback.Read(j, "changeCallback");
}

void Read(CameraAdaptConfig& c, const Json& j) { c.orthographicSize = TJ::Float(j, "orthographicSize", c.orthographicSize); }

void Read(ScrollRectConfig& c, const Json& j) {
    c.vertical = TJ::Bool(j, "vertical", c.vertical);
    c.horizontal = TJ::Bool(j, "horizontal", c.horizontal);
}

// Reads an enum stored as its number. The count is one past the highest number accepted: with 4,
// the values 0 to 3 pass while -1 and 4 throw, so the cast never sees a number outside that range.
// A count has to be kept in step with its enum.
template <typename E>
E Index(const Json& j, const char* key, E fallback, int count) {
    const int value = TJ::Int(j, key, static_cast<int>(fallback));
    if (value < 0 || value >= count) throw TesselEngine::TemplateException(std::string("field \"") + key + "\" is out of range");
    return static_cast<E>(value);
}

void Read(GridLayoutGroupAdaptConfig& c, const Json& j) {
    // An empty result leaves the padding as it is. Otherwise the four numbers are used in the
    // order given, and a fraction is cut toward zero, so 7.9 becomes 7.
    if (const auto n = TJ::Numbers(j, "padding", 4); !n.empty()) {
        c.padding = {static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(n[3])};
    }
    c.cellSize = TJ::Vec2(j, "cellSize", c.cellSize);
    c.spacing = TJ::Vec2(j, "spacing", c.spacing);
    c.startCorner = Index(j, "startCorner", c.startCorner, 4);
    c.startAxis = Index(j, "startAxis", c.startAxis, 2);
    c.childAlignment = Index(j, "childAlignment", c.childAlignment, 9);
    c.constraint = Index(j, "constraint", c.constraint, 3);
    c.constraintCount = TJ::Int(j, "constraintCount", c.constraintCount);
}

// The Read overloads have to be declared above this template: they sit in an unnamed namespace,
// where lookup by argument type alone would not find them.
template <typename A>
void Add(TesselEngine::ComponentRegistry& registry, const char* name) {
    if (registry.IsRegistered(name)) return;
    registry.Register<A>(name, [](A& adapter, const Json& j) {
        // The optionals are dereferenced unchecked, which relies on AdaptBase starting both as
        // T{}. An orientation left out of the template keeps those defaults, and they are still
        // applied when the screen has that shape.
        if (j.contains("LandscapeConfig")) Read(*adapter.LandscapeConfig, j["LandscapeConfig"]);
        if (j.contains("PortraitConfig")) Read(*adapter.PortraitConfig, j["PortraitConfig"]);
    });
}

} // namespace

void RegisterAdaptComponents(TesselEngine::ComponentRegistry& registry) {
    // The manager has no configurations for Add's reader to fill, so it is registered directly,
    // with the same name check.
    if (!registry.IsRegistered("AdaptManager")) registry.Register<AdaptManager>("AdaptManager");
    Add<RectTransformAdapt>(registry, "RectTransformAdapt");
    Add<TransformAdapt>(registry, "TransformAdapt");
    Add<CanvasAdapt>(registry, "CanvasAdapt");
    Add<AnimatorAdapt>(registry, "AnimatorAdapt");
    Add<CallbackAdapt>(registry, "CallbackAdapt");
    Add<GridLayoutGroupAdapt>(registry, "GridLayoutGroupAdapt");
    Add<CameraAdapt>(registry, "CameraAdapt");
    Add<ScrollRectAdapt>(registry, "ScrollRectAdapt");
}

} // namespace ScreenAdapt
