/*
 * Turns parsed JSON into the kit's colours, gradients and sprites, with TemplateJson fetching the
 * plain numbers, strings and vectors. The colour and gradient readers return the caller's fallback
 * for an absent field, so a component can pass its current value as the default. Shape errors
 * found here end in Wrong, which throws before a value is returned and so leaves the caller's
 * field unassigned.
 */
#include "uikit/UI/TemplateFields.h"

#include <cmath>

namespace QuenFramework::UI::TemplateFields {

namespace TJ = TesselEngine::TemplateJson;
using TesselEngine::TemplateException;

namespace {

[[noreturn]] void Wrong(const char* key, const std::string& expected) {
    throw TemplateException(std::string("field \"") + key + "\" must be " + expected);
}

float Number(const Json& value, const char* key) {
    if (!value.is_number()) Wrong(key, "made of numbers");
    // Read as double and bounded before the cast: 3.0e38 lies just under the largest float, so a
    // value such as 1e39 is refused instead of overflowing.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 3.0e38) Wrong(key, "made of finite numbers");
    return static_cast<float>(number);
}

} // namespace

TesselEngine::Color ReadColor(const Json& j, const char* key, TesselEngine::Color fallback) {
    const auto n = TJ::Numbers(j, key, 4);
    return n.empty() ? fallback : TesselEngine::Color{n[0], n[1], n[2], n[3]};
}

TesselEngine::Color32 ReadColor32(const Json& j, const char* key, TesselEngine::Color32 fallback) {
    const auto n = TJ::Numbers(j, key, 4);
    if (n.empty()) return fallback;
    std::array<uint8_t, 4> channels{};
    for (size_t i = 0; i < 4; ++i) {
        // The range is checked before the cast, because converting a float such as 300 to uint8_t
        // is undefined. The floor comparison refuses fractions: 12.5 throws, 255 passes.
        if (n[i] < 0 || n[i] > 255 || n[i] != std::floor(n[i])) Wrong(key, "four whole numbers 0..255");
        channels[i] = static_cast<uint8_t>(n[i]);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

TesselEngine::Gradient ReadGradient(const Json& j, const char* key, const TesselEngine::Gradient& fallback) {
    const auto found = j.find(key);
    // An explicit null counts as absent. An object replaces the fallback as a whole: a missing key
    // list stays empty and a missing mode becomes Blend, whatever the fallback held.
    if (found == j.end() || found->is_null()) return fallback;
    const Json& g = *found;
    if (!g.is_object()) Wrong(key, "an object of colour and alpha keys");
    std::vector<TesselEngine::GradientColorKey> colors;
    std::vector<TesselEngine::GradientAlphaKey> alphas;
    if (const auto list = g.find("colorKeys"); list != g.end()) {
        if (!list->is_array()) Wrong(key, "an object whose \"colorKeys\" is a list");
        for (const auto& k : *list) {
            if (!k.is_object()) Wrong(key, "a list of {\"color\": [r, g, b], \"time\": t} keys");
            const auto c = k.find("color");
            // The size is checked before the indexing below. A fourth component is accepted but
            // not used, as alpha comes from "alphaKeys".
            if (c == k.end() || !c->is_array() || (c->size() != 3 && c->size() != 4)) Wrong(key, "keys whose colour is [r, g, b]");
            TesselEngine::Color color{Number((*c)[0], key), Number((*c)[1], key), Number((*c)[2], key), 1};
            colors.push_back({color, TJ::Float(k, "time", 0)});
        }
    }
    if (const auto list = g.find("alphaKeys"); list != g.end()) {
        if (!list->is_array()) Wrong(key, "an object whose \"alphaKeys\" is a list");
        for (const auto& k : *list) {
            if (!k.is_object()) Wrong(key, "a list of {\"alpha\": a, \"time\": t} keys");
            alphas.push_back({TJ::Float(k, "alpha", 1), TJ::Float(k, "time", 0)});
        }
    }
    TesselEngine::Gradient gradient;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    gradient.SetMode(Named(g, "mode", TesselEngine::GradientMode::Blend, std::array{"Blend", "Fixed"}));
    return gradient;
}

std::shared_ptr<TesselEngine::Sprite> ReadSprite(const Json& value, const char* key) {
    auto sprite = std::make_shared<TesselEngine::Sprite>();
    if (value.is_string()) {
        // A bare name leaves the sprite's rect at its default.
        sprite->name = value.get<std::string>();
        return sprite;
    }
    if (!value.is_object()) Wrong(key, "a sprite's name or {\"name\", \"size\"}");
    sprite->name = TJ::String(value, "name", "");
    if (sprite->name.empty()) Wrong(key, "a sprite with a name");
    // A missing size reads as 0 by 0 and passes; RoundedImage scales no padding for such a sprite.
    const auto size = TJ::Vec2(value, "size", {0, 0});
    if (size.x < 0 || size.y < 0) Wrong(key, "a sprite of no negative size");
    sprite->rect = {0, 0, size.x, size.y};
    return sprite;
}

} // namespace QuenFramework::UI::TemplateFields
