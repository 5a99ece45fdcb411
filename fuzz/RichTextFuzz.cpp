// Fuzzes the rich-text tag translation (chat lines carry other users' text): any text with any
// sprite table lays out without crashing, every picture gets a placeholder of its own, and no
// picture sits on anything but its placeholder.
//
// Input: the sprite table on the first line ("name:WxH|name:WxH"), the text after it.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/AttributedText/TextProQuad.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace TesselEngine;
using QuenFramework::AttributedText::TextPro;
using QuenFramework::AttributedText::TextProQuad;

namespace {

// Text without leading digits, or with a number too large for int, leaves the value at 0. The
// clamp then keeps sizes within the shared texture's side: "12ab" gives 12, "-5" gives 0 and
// "9000" gives 4096.
float Number(std::string_view s) {
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return static_cast<float>(std::clamp(value, 0, 4096));
}

// Malformed entries are kept rather than refused: "a:20x30|b" yields a at 20 by 30 and b at 0 by
// 0. When a name repeats, the last entry wins.
void ReadSprites(std::string_view table, TextProQuad& quad) {
    quad.spriteDict.clear();
    static auto texture = std::make_shared<Texture2D>(4096, 4096);
    while (!table.empty()) {
        const size_t bar = table.find('|');
        const std::string_view entry = table.substr(0, bar);
        table = bar == std::string_view::npos ? std::string_view() : table.substr(bar + 1);
        const size_t colon = entry.find(':');
        const std::string_view size = colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
        const size_t x = size.find('x');
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(entry.substr(0, colon));
        sprite->texture = texture;
        sprite->rect = {0, 0, Number(size.substr(0, x)), x == std::string_view::npos ? 0 : Number(size.substr(x + 1))};
        quad.spriteDict[sprite->name] = sprite;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine;
    // The scene is built once and reused, so child objects made for one input can still be there
    // for the next.
    static TextPro* text = [] {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::Create("Chat");
        go->AddComponent<RectTransform>()->SetSizeDelta({600, 200});
        go->transform()->SetParent(canvas->transform(), false);
        auto* pro = go->AddComponent<TextPro>();
        pro->SetFontSize(64);
        go->AddComponent<TextProQuad>();
        engine.Step();
        return pro;
    }();
    static auto* quad = text->GetComponent<TextProQuad>();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    // Without a newline the whole input is the sprite table and the text is empty.
    ReadSprites(input.substr(0, newline), *quad);
    text->SetText(std::string(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1)));
    text->Rebuild();

    const int pictures = static_cast<int>(text->spriteInfoList.size());
    if (text->cachedTextGenerator().quadCount() != pictures) __builtin_trap();
    const auto& verts = text->mesh().vertices();
    // The placeholders are taken to be the last quads of the mesh, four vertices each: with 40
    // vertices and 2 pictures, the first starts at vertex 32.
    const size_t first = verts.size() - 4 * static_cast<size_t>(pictures);
    for (int i = 0; i < pictures; ++i) {
        GameObject* child = text->transform()->GetChild(i)->gameObject();
        if (!child->activeSelf()) __builtin_trap();
        const UIVertex& lowerLeft = verts[first + 4 * static_cast<size_t>(i) + 3];
        // The other three corners must coincide with the fourth, so that the placeholder covers no
        // area.
        for (size_t k = 0; k < 3; ++k) {
            if (!(verts[first + 4 * static_cast<size_t>(i) + k].position == lowerLeft.position)) __builtin_trap();
        }
        const float sw = child->GetComponent<Image>()->rectTransform()->rect().width;
        // The picture's expected x lies 0.45 of its width right of the placeholder: at x 100 and
        // width 20 that is 109. The tolerance is one percent, but at least 0.01, so here 1.09.
        const float expected = lowerLeft.position.x + 0.25f * sw + sw / 5;
        if (std::fabs(child->transform()->localPosition().x - expected) > 1e-2f * std::max(1.0f, std::fabs(expected))) __builtin_trap();
    }
    // Children beyond the current picture count, such as those left by an earlier input with more
    // pictures, must be inactive.
    for (int i = pictures; i < text->transform()->childCount(); ++i) {
        if (text->transform()->GetChild(i)->gameObject()->activeSelf()) __builtin_trap();
    }
    return 0;
}
