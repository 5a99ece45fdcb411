/*
 * Turns a template's list of calls into PersistentCall values and later runs them on live objects.
 * ReadPersistentCalls checks each entry against the Methods table through MethodKind and throws on
 * a bad one, so a wrong name shows up when the template is read. Run resolves the target and picks
 * the method by name on each invocation; there a missing object or component is logged and the
 * call skipped, so the calls after it still get their turn.
 */
#include "uikit/UI/AuthoredEvent.h"

#include "engine/Animation/Animator.h"
#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <array>
#include <string_view>

namespace QuenFramework::UI {

using namespace TesselEngine;

namespace {

struct Method {
    const char* name;
    PersistentCall::Kind kind;
};

// Run tests for these names again in its own chain, so a new method goes into both places: in the
// table alone it would load, then log "no such method" when run.
constexpr std::array Methods{
    Method{"GameObject.SetActive", PersistentCall::Kind::Bool}, Method{"Text.text", PersistentCall::Kind::String},
    Method{"Animator.Play", PersistentCall::Kind::String},       Method{"Animator.SetTrigger", PersistentCall::Kind::String},
    Method{"Image.fillAmount", PersistentCall::Kind::Float},
};

void Missing(const PersistentCall& call, const std::string& what) {
    Console::LogWarning("persistent call " + call.method + " on \"" + call.target + "\": " + what);
}

// A null result has already been logged, so callers simply skip the call.
template <typename C>
C* Target(const PersistentCall& call, GameObject& object) {
    C* component = object.GetComponent<C>();
    if (component == nullptr) Missing(call, "the object has no such component");
    return component;
}

} // namespace

std::optional<PersistentCall::Kind> PersistentCall::MethodKind(const std::string& method) {
    for (const auto& m : Methods) {
        if (method == m.name) return m.kind;
    }
    return std::nullopt;
}

void PersistentCall::Run(Transform& origin, const Argument& value) const {
    // "/Path" starts at the root of the owner's hierarchy (the layout's top object).
    Transform* start = &origin;
    std::string_view path = target;
    if (!path.empty() && path.front() == '/') {
        while (start->parent() != nullptr) start = start->parent();
        path.remove_prefix(1);
    }
    // A lone "/" leaves an empty path and means the top object; "/Panel/Hint" climbs to the top
    // and looks for "Panel/Hint" from there.
    Transform* at = path.empty() ? start : start->Find(path);
    if (at == nullptr || at->gameObject() == nullptr) {
        Missing(*this, "no such object");
        return;
    }
    GameObject& object = *at->gameObject();
    if (method == "GameObject.SetActive") {
        // get_if gives null when the value holds another type; the call then does nothing and logs
        // nothing, here and in the branches below.
        if (const bool* on = std::get_if<bool>(&value)) object.SetActive(*on);
    } else if (method == "Text.text") {
        const std::string* text = std::get_if<std::string>(&value);
        if (Text* label = text != nullptr ? Target<Text>(*this, object) : nullptr) label->SetText(*text);
    } else if (method == "Animator.Play" || method == "Animator.SetTrigger") {
        const std::string* name = std::get_if<std::string>(&value);
        Animator* animator = name != nullptr ? Target<Animator>(*this, object) : nullptr;
        if (animator == nullptr) return;
        if (method == "Animator.Play") animator->Play(*name);
        else animator->SetTrigger(*name);
    } else if (method == "Image.fillAmount") {
        const float* amount = std::get_if<float>(&value);
        if (Image* image = amount != nullptr ? Target<Image>(*this, object) : nullptr) image->SetFillAmount(*amount);
    } else {
        Missing(*this, "no such method");
    }
}

namespace detail {

std::vector<PersistentCall> ReadPersistentCalls(const nlohmann::json& list, const char* key, std::optional<PersistentCall::Kind> eventKind) {
    const std::string field = std::string("field \"") + key + "\"";
    if (!list.is_array()) throw TemplateException(field + " must be a list of calls");
    std::vector<PersistentCall> calls;
    for (const auto& entry : list) {
        if (!entry.is_object()) throw TemplateException(field + ": a call must be an object");
        PersistentCall call;
        call.target = TemplateJson::String(entry, "target", "");
        call.method = TemplateJson::String(entry, "method", "");
        const auto kind = PersistentCall::MethodKind(call.method);
        if (!kind) throw TemplateException(field + ": unknown method \"" + call.method + "\"");
        // A null argument counts as absent. A fixed one is read as the method's kind, whatever the
        // event passes, so that the variant holds the type Run asks for.
        if (const auto argument = entry.find("argument"); argument != entry.end() && !argument->is_null()) {
            switch (*kind) {
            case PersistentCall::Kind::Bool: call.argument = TemplateJson::Bool(entry, "argument", false); break;
            case PersistentCall::Kind::Float: call.argument = TemplateJson::Float(entry, "argument", 0); break;
            case PersistentCall::Kind::String: call.argument = TemplateJson::String(entry, "argument", ""); break;
            }
        } else if (eventKind != kind) {
            // An event without an argument has an empty eventKind, which differs from every kind.
            // Text.text without an argument is refused on a bool event but accepted on a string
            // event, where argument stays empty and the event's own value is used.
            throw TemplateException(field + ": " + call.method + " needs an \"argument\" this event does not pass");
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

} // namespace detail

} // namespace QuenFramework::UI
