// The template fields of the ring slider, the circle layout and the sprite button.
#include "uikit/UIKitReaders.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "uikit/AnnularSlider.h"
#include "uikit/Framework/UI/Btn/ButtonCutSprite.h"
#include "uikit/Framework/UI/_UIScrollView/SimpleCricleLayout.h"
#include "uikit/UI/TemplateFields.h"

#include <array>

namespace TJ = TesselEngine::TemplateJson;
namespace TF = QuenFramework::UI::TemplateFields;
using Json = nlohmann::json;

namespace {

// Both limits are accepted: 0 and 360 pass, while -1 and 361 throw. The check comes after the
// fallback is applied, so a fallback outside the range is refused too.
float Degrees(const Json& j, const char* key, float fallback) {
    const float degrees = TJ::Float(j, key, fallback);
    if (degrees < 0 || degrees > 360) throw TesselEngine::TemplateException(std::string("field \"") + key + "\" must lie in 0..360");
    return degrees;
}

// An absent key and an explicit null both give the fallback, so null keeps a sprite and does not
// clear it. The end test has to come first, as the end iterator must not be dereferenced.
std::shared_ptr<TesselEngine::Sprite> Sprite(const Json& j, const char* key, std::shared_ptr<TesselEngine::Sprite> fallback) {
    const auto found = j.find(key);
    return found == j.end() || found->is_null() ? fallback : TF::ReadSprite(*found, key);
}

} // namespace

// Being a member of the slider, this gives the lambda access to its non-public fields.
void AnnularSlider::Register(TesselEngine::ComponentRegistry& registry) {
    // Makes repeated calls harmless: a name that is already registered keeps its first reader.
    if (registry.IsRegistered("AnnularSlider")) return;
    registry.Register<AnnularSlider>("AnnularSlider", [](AnnularSlider& s, const Json& j) {
        // Each read passes the current value as its fallback, so a template needs to name just the
        // fields it changes.
        s.SetInteractable(TJ::Bool(j, "interactable", s.interactable()));
        // The reader stores the path alone and looks up no image here; the handle below is treated
        // alike.
        s._fillImagePath = TJ::String(j, "_fillImage", s._fillImagePath);
        s._fillOrigin = TF::Named(j, "_fillOrigin", s._fillOrigin, std::array{"Bottom", "Right", "Top", "Left"});
        s._clockwise = TJ::Bool(j, "_clockwise", s._clockwise);
        s._wholeNumbers = TJ::Bool(j, "_wholeNumbers", s._wholeNumbers);
        s._minValue = TJ::Float(j, "_minValue", s._minValue);
        s._maxValue = TJ::Float(j, "_maxValue", s._maxValue);
        s._maxAngle = TJ::Float(j, "_maxAngle", s._maxAngle);
        s._value = TJ::Float(j, "_value", s._value);
        s._handleRectPath = TJ::String(j, "_handleRect", s._handleRectPath);
        s._radius = TJ::Float(j, "_radius", s._radius);
        s._towardCenter = TJ::Bool(j, "_towardCenter", s._towardCenter);
        s._onValueChanged.Read(j, "_onValueChanged");
        s._onBeginDragged.Read(j, "_onBeginDragged");
        s._onDragging.Read(j, "_onDragging");
        s._onEndDragged.Read(j, "_onEndDragged");
    });
}

namespace QuenFramework::UI {

// Can be called more than once on the same registry, since each of the three types is checked by
// name before it is added.
void RegisterShapedWidgetComponents(TesselEngine::ComponentRegistry& registry) {
    AnnularSlider::Register(registry);
    //   {"type": "SimpleCricleLayout", "isAutoRefresh": true, "cellSize": [70, 100], "radius": 130, "mStartAngle": 30, "angle": 30}
    if (!registry.IsRegistered("SimpleCricleLayout")) {
        using Framework::UI::_UIScrollView::SimpleCricleLayout;
        registry.Register<SimpleCricleLayout>("SimpleCricleLayout", [](SimpleCricleLayout& layout, const Json& j) {
            layout.isAutoRefresh = TJ::Bool(j, "isAutoRefresh", layout.isAutoRefresh);
            layout.cellSize = TJ::Vec2(j, "cellSize", layout.cellSize);
            layout.radius = TJ::Float(j, "radius", layout.radius);
            // Angles go through Degrees, so a template with a value outside 0..360 is refused with
            // the field's name in the message.
            layout.mStartAngle = Degrees(j, "mStartAngle", layout.mStartAngle);
            layout.angle = Degrees(j, "angle", layout.angle);
        });
    }
    //   {"type": "ButtonCutSprite", "interactable": true,
    //    "spriteState": {"highlightedSprite": "a", "pressedSprite": "b", "selectedSprite": "c", "disabledSprite": "d"}}
    if (!registry.IsRegistered("ButtonCutSprite")) {
        using Framework::UI::Btn::ButtonCutSprite;
        registry.Register<ButtonCutSprite>("ButtonCutSprite", [](ButtonCutSprite& button, const Json& j) {
            button.SetInteractable(TJ::Bool(j, "interactable", button.interactable()));
            const auto found = j.find("spriteState");
            // Leaves the button's sprites untouched. A field added below this return would be
            // skipped for templates without a spriteState, so unrelated ones belong above it.
            if (found == j.end() || found->is_null()) return;
            if (!found->is_object()) throw TesselEngine::TemplateException("field \"spriteState\" must be an object of sprites");
            // Works on a copy and hands it over once at the end, so an exception from one of the
            // sprite reads leaves the button's sprites as they were. A spriteState naming just
            // pressedSprite keeps the other three.
            TesselEngine::SpriteState state = button.spriteState();
            state.highlightedSprite = Sprite(*found, "highlightedSprite", state.highlightedSprite);
            state.pressedSprite = Sprite(*found, "pressedSprite", state.pressedSprite);
            state.selectedSprite = Sprite(*found, "selectedSprite", state.selectedSprite);
            state.disabledSprite = Sprite(*found, "disabledSprite", state.disabledSprite);
            // ButtonCutSprite::Start takes its own copy of this state, so sprites set before Start
            // are the ones CutPressedSprite preserves.
            button.SetSpriteState(std::move(state));
        });
    }
}

} // namespace QuenFramework::UI
