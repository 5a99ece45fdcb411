// The template fields of the text mesh effect: every authored setting, the colours as 8-bit
// channels and the custom line ranges as pairs of character indexes.
//
//   {"type": "TextExpand", "useGradientColor": true, "gradientColor1": [255, 0, 0, 255], ...,
//    "lineColor": [255, 255, 255, 255], "useCustomLineIndexArray": true, "customLineIndexArray": [[2, 7], [10, 12]]}
#include "uikit/UIKitReaders.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "uikit/UI/TemplateFields.h"
#include "uikit/text/TextExpand.h"

namespace QuenFramework::UI {

namespace {

namespace TJ = TesselEngine::TemplateJson;
namespace TF = TemplateFields;
using Json = nlohmann::json;

// Reads the whole list or throws: one malformed pair rejects the field, so no partial list is
// returned. A missing or null field keeps the fallback, whereas an empty list replaces it with no
// ranges.
std::vector<std::pair<int, int>> ReadRanges(const Json& j, const char* key, std::vector<std::pair<int, int>> fallback) {
    const auto found = j.find(key);
    if (found == j.end() || found->is_null()) return fallback;
    const auto wrong = [key] { return TesselEngine::TemplateException(std::string("field \"") + key + "\" must be a list of [start, end] pairs"); };
    if (!found->is_array()) throw wrong();
    std::vector<std::pair<int, int>> ranges;
    for (const auto& pair : *found) {
        // The integer test refuses 2.0 as well as text, since a JSON number written with a
        // fraction is stored as floating point.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) throw wrong();
        // Reading at 64 bits lets the range check see a value such as 3000000000 before the cast
        // to int could change it.
        const auto a = pair[0].get<int64_t>();
        const auto b = pair[1].get<int64_t>();
        if (a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX) throw wrong();
        // The order within a pair is kept as written; CustomRanges sorts and clips it when
        // drawing.
        ranges.emplace_back(static_cast<int>(a), static_cast<int>(b));
    }
    return ranges;
}

} // namespace

void RegisterTextEffectComponents(TesselEngine::ComponentRegistry& registry) {
    // A repeated call leaves the existing registration alone.
    if (registry.IsRegistered("TextExpand")) return;
    using TextExpand::TextExpand;
    // Each read passes the field's current value as its fallback, so a template needs to list just
    // the settings that differ from the component's defaults.
    registry.Register<TextExpand>("TextExpand", [](TextExpand& e, const Json& j) {
        e.useGradientColor = TJ::Bool(j, "useGradientColor", e.useGradientColor);
        e.gradientColor1 = TF::ReadColor32(j, "gradientColor1", e.gradientColor1);
        e.gradientColor2 = TF::ReadColor32(j, "gradientColor2", e.gradientColor2);
        e.gradientColor3 = TF::ReadColor32(j, "gradientColor3", e.gradientColor3);
        e.gradientColor4 = TF::ReadColor32(j, "gradientColor4", e.gradientColor4);
        e.useAlign = TJ::Bool(j, "useAlign", e.useAlign);
        e.wordSpace = TJ::Float(j, "wordSpace", e.wordSpace);
        e.lineSpace = TJ::Float(j, "lineSpace", e.lineSpace);
        e.useUnderline = TJ::Bool(j, "useUnderline", e.useUnderline);
        e.ignoreBreakSign = TJ::Bool(j, "ignoreBreakSign", e.ignoreBreakSign);
        // Goes through the setter so that the half thickness follows and the range holds: 250 is
        // stored as 100 with a half of 50.
        e.SetLineHeight(TJ::Float(j, "lineHeight", e.lineHeight()));
        e.lineHeightJustify = TJ::Bool(j, "lineHeightJustify", e.lineHeightJustify);
        e.lineOffset = TJ::Float(j, "lineOffset", e.lineOffset);
        e.lineColor = TF::ReadColor32(j, "lineColor", e.lineColor);
        e.lineAlignToMiddle = TJ::Bool(j, "lineAlignToMiddle", e.lineAlignToMiddle);
        e.useCustomLineIndexArray = TJ::Bool(j, "useCustomLineIndexArray", e.useCustomLineIndexArray);
        // The ranges take effect only when useUnderline and useCustomLineIndexArray are both on;
        // with an empty list those two settings draw no lines.
        e.customLineIndexArray = ReadRanges(j, "customLineIndexArray", e.customLineIndexArray);
    });
}

} // namespace QuenFramework::UI
