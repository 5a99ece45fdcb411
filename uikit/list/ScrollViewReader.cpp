// The list widget's template fields.
#include "uikit/list/ScrollView.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <array>

namespace QuenFramework::UI::RecyclerView {

namespace TJ = TesselEngine::TemplateJson;
using Json = nlohmann::json;

namespace {

// Maps a template's text to an enumerator by position: names[i] stands for the enumerator whose
// value is i. The names must therefore follow the enum's numeric order. With {"Horizontal",
// "Vertical"}, the text "Vertical" is found at 1 and becomes the enumerator of value 1.
template <typename E, size_t N>
E Named(const Json& j, const char* key, E fallback, const std::array<const char*, N>& names) {
    const std::string text = TJ::String(j, key, "");
    // Empty text keeps the fallback; text that matches no name throws below, so a misspelt value
    // is not silently replaced by the default.
    if (text.empty()) return fallback;
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<E>(i);
    }
    throw TesselEngine::TemplateException(std::string("field \"") + key + "\" has an unknown value \"" + text + "\"");
}

// Shared by both scrollbar fields, and bound by the same rule as the other name lists: an entry's
// position is its enumerator's value.
constexpr std::array VisibilityNames{"Permanent", "AutoHide", "AutoHideAndExpandViewport"};

} // namespace

// Keeps no state; Read writes straight into the list it is handed.
class ScrollViewReader final {
public:
    // Hands the list's current value to the helpers as the default, so a template can override
    // part of the fields. Assignment happens as it goes: if a later field throws, the earlier ones
    // have already changed.
    static void Read(ScrollView& list, const Json& j) {
        list._paths.viewport = TJ::String(j, "viewport", list._paths.viewport);
        list._paths.content = TJ::String(j, "content", list._paths.content);
        list._paths.prefab = TJ::String(j, "prefab", list._paths.prefab);
        list._paths.horizontalScrollbar = TJ::String(j, "horizontalScrollbar", list._paths.horizontalScrollbar);
        list._paths.verticalScrollbar = TJ::String(j, "verticalScrollbar", list._paths.verticalScrollbar);
        list.m_MotionType = Named(j, "motionType", list.m_MotionType, std::array{"Horizontal", "Vertical"});
        list.m_MovementType = Named(j, "movementType", list.m_MovementType, std::array{"Unrestricted", "Elastic", "Clamped"});
        list.m_Elasticity = TJ::Float(j, "elasticity", list.m_Elasticity);
        list.m_Inertia = TJ::Bool(j, "inertia", list.m_Inertia);
        list.m_DecelerationRate = TJ::Float(j, "decelerationRate", list.m_DecelerationRate);
        list.m_ScrollSensitivity = TJ::Float(j, "scrollSensitivity", list.m_ScrollSensitivity);
        list.m_HorizontalScrollbarVisibility = Named(j, "horizontalScrollbarVisibility", list.m_HorizontalScrollbarVisibility, VisibilityNames);
        list.m_VerticalScrollbarVisibility = Named(j, "verticalScrollbarVisibility", list.m_VerticalScrollbarVisibility, VisibilityNames);
        list.m_HorizontalScrollbarSpacing = TJ::Float(j, "horizontalScrollbarSpacing", list.m_HorizontalScrollbarSpacing);
        list.m_VerticalScrollbarSpacing = TJ::Float(j, "verticalScrollbarSpacing", list.m_VerticalScrollbarSpacing);
        // An empty result leaves the margin alone. The casts drop fractions, so 2.7 becomes 2.
        if (const auto margin = TJ::Numbers(j, "margin", 4); !margin.empty()) {
            list.m_Margin = {static_cast<int32_t>(margin[0]), static_cast<int32_t>(margin[1]), static_cast<int32_t>(margin[2]),
                             static_cast<int32_t>(margin[3])};
        }
        // Read as a signed number so that 0 and negatives are refused before the cast; -1 would
        // otherwise turn into 4294967295 cells per line.
        const int fixed = TJ::Int(j, "fixedCount", static_cast<int>(list.m_FixedCount));
        if (fixed < 1) throw TesselEngine::TemplateException("field \"fixedCount\" must be at least 1");
        list.m_FixedCount = static_cast<uint32_t>(fixed);
        list.m_Space = TJ::Vec2(j, "space", list.m_Space);
        list.m_Loop = TJ::Bool(j, "loop", list.m_Loop);
        list.m_AutoAttach = TJ::Bool(j, "autoAttach", list.m_AutoAttach);
        if (const auto snap = TJ::Numbers(j, "attachSnap", 2); !snap.empty()) list.m_AttachSnap = {snap[0], snap[1]};
        list.m_ScaleCurve = TJ::Bool(j, "scaleCurve", list.m_ScaleCurve);
        // Without the key the existing curve stays. With it the whole curve is replaced, and a
        // null value is refused by ReadCurve because it is not an array.
        if (j.contains("scaleAnimation")) list.m_ScaleAnimation = ReadCurve(j["scaleAnimation"]);
    }

private:
    // [[time, value, inTangent, outTangent], ...]
    static TesselEngine::AnimationCurve ReadCurve(const Json& keys) {
        // An empty array passes this check and yields a curve built from no keys.
        if (!keys.is_array()) throw TesselEngine::TemplateException("field \"scaleAnimation\" must be a list of keys");
        std::vector<TesselEngine::Keyframe> frames;
        for (const auto& key : keys) {
            if (!key.is_array() || key.size() != 4) throw TesselEngine::TemplateException("a key of \"scaleAnimation\" is [time, value, in, out]");
            std::array<float, 4> n{};
            for (size_t i = 0; i < 4; ++i) {
                // Checked before the conversion because get<float>() would also accept a boolean
                // and turn true into 1.
                if (!key[i].is_number()) throw TesselEngine::TemplateException("a key of \"scaleAnimation\" holds numbers only");
                n[i] = key[i].get<float>();
            }
            frames.push_back({n[0], n[1], n[2], n[3]});
        }
        return TesselEngine::AnimationCurve(std::move(frames));
    }
};

void ScrollView::Register(TesselEngine::ComponentRegistry& registry) {
    // Makes a second call harmless: the first registration stays in place.
    if (registry.IsRegistered("ScrollView")) return;
    registry.Register<ScrollView>("ScrollView", [](ScrollView& list, const Json& j) { ScrollViewReader::Read(list, j); });
}

} // namespace QuenFramework::UI::RecyclerView
