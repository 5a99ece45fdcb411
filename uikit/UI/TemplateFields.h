// Readers for the UI kit's template fields beyond the engine's plain ones: colours, enumerations
// by name, colour gradients and sprites. Each reads an optional field and throws
// TemplateException when it is there with the wrong shape.
//
//   "color": [r, g, b, a]            floats 0..1
//   "lineColor": [r, g, b, a]        8-bit channels 0..255 (Color32 fields)
//   "gradient": {"colorKeys": [{"color": [r, g, b], "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}, ...], "mode": "Blend"}
//   "sprite": "coin"  or  {"name": "coin", "size": [w, h]}   (size: the sprite's rect in pixels)
#pragma once

#include "engine/Assets/Sprite.h"
#include "engine/Core/Gradient.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/UI/Color.h"
#include "engine/UI/VertexHelper.h"

#include <array>
#include <memory>
#include <string>

namespace QuenFramework::UI::TemplateFields {

using Json = nlohmann::json;

[[nodiscard]] TesselEngine::Color ReadColor(const Json& j, const char* key, TesselEngine::Color fallback);
[[nodiscard]] TesselEngine::Color32 ReadColor32(const Json& j, const char* key, TesselEngine::Color32 fallback);
[[nodiscard]] TesselEngine::Gradient ReadGradient(const Json& j, const char* key, const TesselEngine::Gradient& fallback);
// A sprite from a name or {"name", "size"}; throws for anything else.
[[nodiscard]] std::shared_ptr<TesselEngine::Sprite> ReadSprite(const Json& value, const char* key);

// An enumeration written by its member's name, members numbered from 0 in names' order.
template <typename E, size_t N>
[[nodiscard]] E Named(const Json& j, const char* key, E fallback, const std::array<const char*, N>& names) {
    const std::string text = TesselEngine::TemplateJson::String(j, key, "");
    if (text.empty()) return fallback;
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<E>(i);
    }
    throw TesselEngine::TemplateException(std::string("field \"") + key + "\" has an unknown value \"" + text + "\"");
}

} // namespace QuenFramework::UI::TemplateFields
