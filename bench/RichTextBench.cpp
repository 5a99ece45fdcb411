// Rich-text layout of a chat text with a picture tag every 20 characters: the inline-picture
// text (translation, placeholder layout, picture placement on pooled children) against the
// plain text on the same characters (layout and mesh only), at 1 KiB and 64 KiB so that the
// cost per character shows whether it stays linear. Items are input characters.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/AttributedText/TextProQuad.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace TesselEngine;
using QuenFramework::AttributedText::TextPro;
using QuenFramework::AttributedText::TextProQuad;

// Fourteen letters and a six-character tag: a picture every 20 characters.
std::string ChatText(size_t bytes) {
    std::string text;
    text.reserve(bytes + 20);
    while (text.size() < bytes) text += "hello there, [coin]";
    text += " ";
    text.resize(bytes);
    return text;
}

template <typename Label>
Label* MakeLabel(GameObject* canvas) {
    auto* go = GameObject::Create("Chat");
    go->AddComponent<RectTransform>()->SetSizeDelta({600, 200});
    go->transform()->SetParent(canvas->transform(), false);
    auto* label = go->AddComponent<Label>();
    label->SetFontSize(32);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    return label;
}

template <bool Rich>
void Layout(benchmark::State& state) {
    Engine engine;
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    const std::string text = ChatText(static_cast<size_t>(state.range(0)));
    Text* label = nullptr;
    if constexpr (Rich) {
        label = MakeLabel<TextPro>(canvas);
        auto coin = Sprite::Create(std::make_shared<Texture2D>(128, 128), {0, 0, 100, 50}, {0.5f, 0.5f});
        coin->name = "coin";
        label->gameObject()->AddComponent<TextProQuad>()->spriteDict["coin"] = coin;
    } else {
        label = MakeLabel<Text>(canvas);
    }
    engine.Step();
    label->SetText(text);  // the first pass makes the pooled pictures
    label->Rebuild();
    for (auto _ : state) {
        label->SetText(text);
        label->Rebuild();
        benchmark::DoNotOptimize(label->mesh().currentVertCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const bool registered = [] {
    for (const int64_t bytes : {int64_t{1024}, int64_t{65536}}) {
        const std::string size = bytes == 1024 ? "1KiB" : "64KiB";
        benchmark::RegisterBenchmark(("RichText/" + size + "/Quen").c_str(), Layout<true>)->Arg(bytes)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("RichText/" + size + "/PlainText").c_str(), Layout<false>)->Arg(bytes)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
