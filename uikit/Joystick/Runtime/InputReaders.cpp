// The template fields of the input controls: the joystick, the touch pad, the camera mover and
// the emoji filter.
#include "uikit/Joystick/Runtime/Joystick.h"
#include "uikit/Joystick/Runtime/TouchPad.h"
#include "uikit/UIKitReaders.h"
#include "uikit/Framework/UI/InputField/InputMaskEmoji.h"
#include "uikit/UI/CameraMoveComponent.h"

#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "uikit/UI/TemplateFields.h"

#include <array>

namespace Joystick::Runtime {

namespace TJ = TesselEngine::TemplateJson;
using Json = nlohmann::json;

// An event stored under its former name ("OnValueChanged") is read as well; the current name wins.
template <typename E>
void ReadEvent(E& event, const Json& j, const char* name, const char* formerName) {
    // The order decides the winner: swapping these two reads would let the former name override
    // the current one when both are stored.
    event.Read(j, formerName);
    event.Read(j, name);
}

// Each field is read with the component's present value as fallback, so a key left out of the
// template keeps the member's default. The reader only fills fields; binding the events and
// finding the parts is left to Awake.
void Joystick::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("Joystick")) return;
    registry.Register<Joystick>("Joystick", [](Joystick& joystick, const Json& j) {
        joystick.maxRadius = TJ::Float(j, "maxRadius", joystick.maxRadius);
        // The names stand in the order of Direction's values (Both 0, Horizontal 1, Vertical 2),
        // so a change to the enum needs the same change here.
        joystick.activatedAxis = QuenFramework::UI::TemplateFields::Named(j, "activatedAxis", joystick.activatedAxis, std::array{"Both", "Horizontal", "Vertical"});
        joystick.dynamic = TJ::Bool(j, "dynamic", joystick.dynamic);
        joystick.showDirectionArrow = TJ::Bool(j, "showDirectionArrow", joystick.showDirectionArrow);
        ReadEvent(joystick.valueChanged, j, "valueChanged", "OnValueChanged");
        ReadEvent(joystick.pointerDown, j, "pointerDown", "OnPointerDown");
        ReadEvent(joystick.pointerUp, j, "pointerUp", "OnPointerUp");
        // Parts are stored as path text. The copy constructor carries the paths along, so the
        // Awake of a copy looks them up below its own object.
        joystick._paths.knob = TJ::String(j, "knob", joystick._paths.knob);
        joystick._paths.backGround = TJ::String(j, "backGround", joystick._paths.backGround);
        joystick._paths.arrow = TJ::String(j, "arrow", joystick._paths.arrow);
        joystick._paths.showScale = TJ::String(j, "showScale", joystick._paths.showScale);
    });
}

void Joystick::Awake() {
    valueChanged.Bind(*this);
    pointerDown.Bind(*this);
    pointerUp.Bind(*this);
    auto resolve = [this](TesselEngine::Ref<TesselEngine::Transform>& part, const std::string& path) {
        // An empty path leaves the reference as it is, so a part assigned directly is kept. A path
        // that is set replaces the reference with whatever Find returns, including one copied from
        // another joystick.
        if (!path.empty()) part = transform()->Find(path);
    };
    resolve(knob, _paths.knob);
    resolve(backGround, _paths.backGround);
    resolve(arrow, _paths.arrow);
    resolve(showScale, _paths.showScale);
}

// Works like the joystick's registration; the event read here is bound to its component later, in
// TouchPad's Awake.
void TouchPad::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("TouchPad")) return;
    registry.Register<TouchPad>("TouchPad", [](TouchPad& pad, const Json& j) {
        pad.filterPrefix = TJ::String(j, "filterPrefix", pad.filterPrefix);
        ReadEvent(pad.touchPadValueChanged, j, "touchPadValueChanged", "OnTouchPadValueChanged");
    });
}

} // namespace Joystick::Runtime

namespace QuenFramework::UI {

// Registers the four input components. Each name is checked first, so a repeated call adds nothing
// and an earlier registration under the same name stays in force.
void RegisterInputComponents(TesselEngine::ComponentRegistry& registry) {
    namespace TJ = TesselEngine::TemplateJson;
    using Json = nlohmann::json;
    Joystick::Runtime::Joystick::Register(registry);
    Joystick::Runtime::TouchPad::Register(registry);
    if (!registry.IsRegistered("CameraMoveComponent")) {
        registry.Register<CameraMoveComponent>("CameraMoveComponent", [](CameraMoveComponent& mover, const Json& j) {
            mover._cameraHitDistance = TJ::Float(j, "_cameraHitDistance", mover._cameraHitDistance);
            mover._mapBorder = TJ::Vec3(j, "_mapBorder", mover._mapBorder);
            mover._scaleFactor = TJ::Float(j, "_scaleFactor", mover._scaleFactor);
        });
    }
    // The filter has no authored field: it works on the input field of its object.
    if (!registry.IsRegistered("InputMaskEmoji")) registry.Register<Framework::UI::InputField::InputMaskEmoji>("InputMaskEmoji");
}

} // namespace QuenFramework::UI
