#include "framework/Utils/TextUtils.h"

#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Clipboard.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/Utf16.h"

#include <exception>

namespace QuenFramework::Utils {

using namespace TesselEngine;

namespace {

constexpr const char* MeasureChildName = "_Text";

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

Vector2 BoxOf(const Text& text) {
    const RectTransform* rect = text.rectTransform();
    return rect != nullptr ? rect->rect().size() : Vector2{};
}

// The wrapping copy of a label that overflows horizontally, made on first use.
Text& MeasureCopy(Text& label) {
    GameObject* owner = label.gameObject();
    if (Transform* existing = owner->transform()->Find(MeasureChildName)) {
        if (auto* text = existing->gameObject()->GetComponent<Text>()) return *text;
    }
    GameObject* copy = Object::Instantiate(*owner, owner->transform(), true);
    copy->SetName(MeasureChildName);
    auto* text = copy->GetComponent<Text>();
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    return *text;
}

std::string Fit(Text& textTemp, std::string_view value) {
    TextGenerationSettings settings;
    if (textTemp.horizontalOverflow() == HorizontalWrapMode::Wrap) {
        settings = textTemp.GetGenerationSettings(BoxOf(textTemp));
    } else {
        Text& measure = MeasureCopy(textTemp);
        settings = measure.GetGenerationSettings(BoxOf(textTemp));
        measure.gameObject()->SetActive(false);
    }
    TextGenerator generator;
    generator.Populate(value, settings);
    const std::u16string units = Utf16::FromUtf8(value);
    const auto visible = static_cast<size_t>(std::max(0, generator.characterCountVisible()));
    if (visible == 0 || visible >= units.size()) return std::string(value);
    size_t keep = visible - 1;
    if (keep > 0 && IsHighSurrogate(units[keep - 1])) --keep;  // never half a character
    return Utf16::ToUtf8(std::u16string_view(units).substr(0, keep)) + "...";
}

} // namespace

std::string TextUtils::SetTextWithEllipsis(Text* textTemp, std::string_view value) {
    try {
        if (textTemp == nullptr) throw ArgumentNullException("textTemp");
        return Fit(*textTemp, value);
    } catch (const std::exception& e) {
        const std::string message = std::string("Utils.TextUtils.SetTextWithEllipsis:") + e.what();
        Log::QuenLogger::Error(message);
        throw Exception(message);
    }
}

float TextUtils::CalculateLineHeight(const Text& text) {
    const TextGenerationSettings settings = text.GetGenerationSettings(BoxOf(text) * 0.5f);
    TextGenerator generator;
    return generator.GetPreferredHeight("A", settings) * text.lineSpacing() / settings.scaleFactor;
}

void TextUtils::CopyToClipboard(std::string_view text) {
    if (text.empty()) return;
    Clipboard::SetText(std::string(text));
}

std::string TextUtils::SetNameColor(int gender, std::string_view name) {
    const char* colour = gender == 2 ? "#FF5BA8" : "#339FFF";
    return std::string("<color='") + colour + "'>" + std::string(name) + "</color>";
}

std::string TextUtils::EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped += c;
        if (c == '<' || c == '[') escaped += "\xE2\x80\x8B";  // U+200B
    }
    return escaped;
}

} // namespace QuenFramework::Utils
