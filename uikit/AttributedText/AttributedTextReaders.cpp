// The template fields of the rich text: the text itself is read as the engine's text; its
// mark-up companion reads its tag characters, base size, sprites and events, and then takes the
// scene-data notices as loaded data does (keys from the sprites' names, dictionaries rebuilt).
#include "uikit/UIKitReaders.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/AttributedText/TextProQuad.h"
#include "uikit/UI/TemplateFields.h"

namespace QuenFramework::AttributedText {

namespace {

namespace TJ = TesselEngine::TemplateJson;
using Json = nlohmann::json;
using TesselEngine::TemplateException;

// One UTF-16 unit, written as a one-character string.
char16_t ReadTagChar(const Json& j, const char* key, char16_t fallback) {
    const std::string text = TJ::String(j, key, "");
    if (text.empty()) return fallback;
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    if (length == 0 || text.size() != length) throw TemplateException(std::string("field \"") + key + "\" must be one character of the basic plane");
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) throw TemplateException(std::string("field \"") + key + "\" is not UTF-8");
        c = (c << 6) | (next & 0x3F);
    }
    if (c >= 0xD800 && c <= 0xDFFF) throw TemplateException(std::string("field \"") + key + "\" must be one character of the basic plane");
    return static_cast<char16_t>(c);
}

void ReadSprites(TextProQuad& quad, const Json& j) {
    const auto found = j.find("spriteDict");
    if (found == j.end() || found->is_null()) return;
    if (!found->is_array()) throw TemplateException("field \"spriteDict\" must be a list of sprites");
    SerializationSpriteDict::Values sprites;
    for (const auto& sprite : *found) sprites.push_back(UI::TemplateFields::ReadSprite(sprite, "spriteDict"));
    quad.spriteDict.serializationValues = std::move(sprites);
}

void ReadEvents(TextProQuad& quad, const Json& j) {
    const auto found = j.find("eventDict");
    if (found == j.end() || found->is_null()) return;
    if (!found->is_object()) throw TemplateException("field \"eventDict\" must map event names to lists of calls");
    SerializationEventDict::Keys keys;
    SerializationEventDict::Values events;
    for (const auto& [name, calls] : found->items()) {
        auto event = std::make_shared<UI::AuthoredEvent<>>();
        event->Read(Json{{name, calls}}, name.c_str());
        keys.emplace_back(name);
        events.push_back(std::move(event));
    }
    quad.eventDict.serializationKeys = std::move(keys);
    quad.eventDict.serializationValues = std::move(events);
}

} // namespace

void TextProQuad::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("TextProQuad")) return;
    registry.Register<TextProQuad>("TextProQuad", [](TextProQuad& quad, const Json& j) {
        quad.tagStartChar = ReadTagChar(j, "tagStartChar", quad.tagStartChar);
        quad.tagEndChar = ReadTagChar(j, "tagEndChar", quad.tagEndChar);
        quad.tagSplitChar = ReadTagChar(j, "tagSplitChar", quad.tagSplitChar);
        quad.baseFontSize = TJ::Int(j, "baseFontSize", quad.baseFontSize);
        ReadSprites(quad, j);
        ReadEvents(quad, j);
        // The template is the stored form: its sprites are keyed by their names as storing does,
        // then both dictionaries are rebuilt as loading does.
        quad.OnBeforeSerialize();
        quad.OnAfterDeserialize();
    });
}

} // namespace QuenFramework::AttributedText

namespace QuenFramework::UI {

void RegisterAttributedTextComponents(TesselEngine::ComponentRegistry& registry) {
    if (!registry.IsRegistered("TextPro")) {
        registry.Register<AttributedText::TextPro>("TextPro", [&registry](AttributedText::TextPro& text, const nlohmann::json& j) { registry.Read("Text", text, j); });
    }
    AttributedText::TextProQuad::Register(registry);
}

} // namespace QuenFramework::UI
