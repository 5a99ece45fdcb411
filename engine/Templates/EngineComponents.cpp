// The engine's own entries in the component registry, with the JSON fields each reads.
#include "engine/Templates/ComponentRegistry.h"

#include "engine/Objects/RectTransform.h"

namespace TesselEngine {

namespace TJ = TemplateJson;

namespace {

void ReadTransform(Transform& t, const nlohmann::json& j) {
    t.SetLocalRotation(TJ::Quat(j, "localRotation", t.localRotation()));
    if (j.contains("localEulerAngles")) t.SetLocalEulerAngles(TJ::Vec3(j, "localEulerAngles", {}));
    t.SetLocalScale(TJ::Vec3(j, "localScale", t.localScale()));
    t.SetLocalPosition(TJ::Vec3(j, "localPosition", t.localPosition()));
}

void ReadRectTransform(RectTransform& t, const nlohmann::json& j) {
    ReadTransform(t, j);
    t.SetAnchorMin(TJ::Vec2(j, "anchorMin", t.anchorMin()));
    t.SetAnchorMax(TJ::Vec2(j, "anchorMax", t.anchorMax()));
    t.SetPivot(TJ::Vec2(j, "pivot", t.pivot()));
    t.SetSizeDelta(TJ::Vec2(j, "sizeDelta", t.sizeDelta()));
    t.SetAnchoredPosition(TJ::Vec2(j, "anchoredPosition", t.anchoredPosition()));
}

} // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Transform>("Transform", ReadTransform);
    registry.Register<RectTransform>("RectTransform", ReadRectTransform);
}

} // namespace TesselEngine
