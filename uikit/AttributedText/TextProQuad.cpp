#include "uikit/AttributedText/TextProQuad.h"

#include "engine/Debug/Console.h"
#include "engine/UI/TextGenerator.h"
#include "framework/Utils/Format.h"
#include "uikit/AttributedText/SpriteExtensions.h"

#include <cctype>
#include <map>
#include <string_view>

namespace QuenFramework::AttributedText {

using namespace TesselEngine;

namespace {

constexpr float MaxSpriteHeight = 500;
constexpr float PlaceholderFactor = 1.5f;

// The code point at text[i] and its length in bytes; a malformed byte is itself.
char32_t Decode(std::string_view text, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) length = 1;
    if (length == 1) return lead;
    char32_t c = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + k]);
        if ((cont & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    return c;
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The parts of inner between split characters.
std::vector<std::string_view> Split(std::string_view inner, char32_t split) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t i = 0; i < inner.size();) {
        size_t length = 0;
        if (Decode(inner, i, length) == split) {
            parts.push_back(inner.substr(from, i - from));
            from = i + length;
        }
        i += length;
    }
    parts.push_back(inner.substr(from));
    return parts;
}

// Where a "<quad" starts at or after from, whatever its case: the text generator reads tag names
// in any case, so "<QUAD" would be a placeholder too.
size_t FindQuadTag(std::string_view text, size_t from) {
    constexpr std::string_view Tag = "<quad";
    for (size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.size() - at < Tag.size()) return std::string_view::npos;
        bool same = true;
        for (size_t k = 1; k < Tag.size() && same; ++k) same = std::tolower(static_cast<unsigned char>(text[at + k])) == Tag[k];
        if (same) return at;
    }
    return std::string_view::npos;
}

// Plain text as it goes between placeholders: a "<quad" in it is broken by a zero-width space,
// so text from users can never add a placeholder of its own.
void AppendPlain(std::string& out, std::string_view plain) {
    size_t from = 0;
    for (size_t at = FindQuadTag(plain, 0); at != std::string_view::npos; at = FindQuadTag(plain, at + 1)) {
        out.append(plain.substr(from, at + 1 - from));
        out.append("\xE2\x80\x8B");
        from = at + 1;
    }
    out.append(plain.substr(from));
}

} // namespace

TextProQuad::TextProQuad(const TextProQuad& other)
    : Behaviour(other), tagStartChar(other.tagStartChar), tagEndChar(other.tagEndChar), tagSplitChar(other.tagSplitChar),
      baseFontSize(other.baseFontSize), spriteDict(other.spriteDict), eventDict(other.eventDict) {
    // Events of its own (the authored calls copied, no listener of the original), in the
    // dictionary and in its stored arrays alike.
    std::map<const UI::AuthoredEvent<>*, std::shared_ptr<UI::AuthoredEvent<>>> copies;
    auto own = [&copies](std::shared_ptr<UI::AuthoredEvent<>>& event) {
        if (event == nullptr) return;
        auto& copy = copies[event.get()];
        if (copy == nullptr) copy = std::make_shared<UI::AuthoredEvent<>>(*event);
        event = copy;
    };
    for (auto& entry : eventDict) own(entry.second);
    if (eventDict.serializationValues) {
        for (auto& event : *eventDict.serializationValues) own(event);
    }
}

void TextProQuad::Awake() {
    for (auto& entry : eventDict) {
        if (entry.second != nullptr) entry.second->Bind(*this);
    }
    _textPro = GetComponent<TextPro>();
    textProRT = dynamic_cast<RectTransform*>(transform());
    if (TextPro* pro = _textPro.Get()) pro->SetText(pro->text());
}

std::string TextProQuad::SetTextProText(const std::string& text) {
    TextPro* pro = _textPro ? _textPro.Get() : GetComponent<TextPro>();
    const std::string_view input(text);
    const char32_t startChar = tagStartChar;
    const char32_t endChar = tagEndChar;
    size_t start = std::string_view::npos;  // byte index of the open tag character
    size_t done = 0;                        // bytes before this are already in sb
    bool any = false;
    float maxWidth = -1;                    // measured once, at the first recognised tag
    for (size_t i = 0; i < input.size();) {
        size_t length = 0;
        const char32_t c = Decode(input, i, length);
        if (c == startChar) {
            start = i;
        } else if (c == endChar && start != std::string_view::npos) {
            size_t openLength = 0;
            Decode(input, start, openLength);
            const std::string_view inner = input.substr(start + openLength, i - start - openLength);
            const auto parts = Split(inner, static_cast<char32_t>(tagSplitChar));
            const std::string name(Trim(parts[0]));
            const auto found = spriteDict.find(name);
            if (found != spriteDict.end()) {
                if (maxWidth < 0) {
                    TextGenerator generator;
                    maxWidth = pro != nullptr ? generator.GetPreferredWidth(input, pro->GetGenerationSettings({})) / pro->pixelsPerUnit() : 0;
                }
                const float fontSize = pro != nullptr ? static_cast<float>(pro->fontSize()) : 0;
                // A base size of 0 would divide by zero: the picture keeps its own size.
                const float scale = baseFontSize != 0 ? fontSize / static_cast<float>(baseFontSize) : 1.0f;
                const Vector2 fitted = SpriteExtensions::GetRatioSizeByMax(found->second.get(), maxWidth, MaxSpriteHeight, scale);
                const float w = fitted.x * PlaceholderFactor;
                const float h = fitted.y * PlaceholderFactor;
                AppendPlain(sb, input.substr(done, start - done));
                // A picture of no height has no aspect to give: its placeholder is 0 wide.
                sb += Utils::Format("<quad material=1 size={0:0000} width={1:0.000} />", h, h > 0 ? w / h : 0.0f);
                TextPro::SpriteInfo info;
                info.sprite = found->second;
                info.size = {w, h};
                if (parts.size() > 1) {
                    const auto event = eventDict.find(std::string(Trim(parts[1])));
                    if (event != eventDict.end() && event->second != nullptr) {
                        event->second->Bind(*this);
                        info.OnClick = [ev = event->second] { ev->Invoke(); };
                    } else {
                        const std::string objectName = gameObject() != nullptr ? gameObject()->name() : std::string();
                        Console::LogError("TextProQuad(" + objectName + ") cannot found the Sprite(" + std::string(parts[0]) + ") event = " +
                                          std::string(parts[1]) + ".");
                    }
                }
                spriteInfoList.push_back(std::move(info));
                any = true;
                done = i + length;
                start = std::string_view::npos;
            }
        }
        i += length;
    }
    if (pro != nullptr) pro->ClearImages();
    _originalText = text;
    AppendPlain(sb, input.substr(done));
    if (!any) {
        std::string plain = std::move(sb);
        sb.clear();
        return plain;
    }
    std::string output = std::move(sb);
    sb.clear();
    if (pro != nullptr) pro->AddImages(std::move(spriteInfoList));
    spriteInfoList.clear();
    return output;
}

void TextProQuad::OnBeforeSerialize() {
    spriteDict.SetSerializationKeys([](const std::shared_ptr<Sprite>& sprite) -> std::optional<std::string> {
        if (sprite == nullptr) return std::nullopt;
        return sprite->name;
    });
    eventDict.SyncSerializationKeysAndValues();
}

void TextProQuad::OnAfterDeserialize() {
    spriteDict.Deserialize();
    eventDict.Deserialize();
}

} // namespace QuenFramework::AttributedText
