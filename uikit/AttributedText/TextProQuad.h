// Translates the bracket mark-up of a TextPro's text: "[name]" becomes a quad placeholder for the
// sprite of that name, "[name,event]" one whose picture runs the named event when tapped. An
// unknown name leaves its tag as text. Text between recognised tags cannot add placeholders of
// its own: a literal "<quad" in it is broken up, so pictures land only on their tags.
//
//   quad->spriteDict["coin"] = coinSprite;
//   textPro->SetText("Reward: [coin] 120");
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Sprite.h"
#include "uikit/UI/AuthoredEvent.h"
#include "uikit/AttributedText/SerializationDict.h"
#include "uikit/AttributedText/TextPro.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::AttributedText {

// Sprite name to sprite, and event name to an authored event. A copied component gets events of
// its own with the same authored calls, which it binds to its own object.
class SerializationSpriteDict : public SerializationDict<std::string, std::shared_ptr<TesselEngine::Sprite>> {};
class SerializationEventDict : public SerializationDict<std::string, std::shared_ptr<QuenFramework::UI::AuthoredEvent<>>> {};

class TextProQuad final : public TesselEngine::Behaviour {
public:
    TextProQuad() = default;
    TextProQuad(const TextProQuad& other);

    char16_t tagStartChar = u'[';
    char16_t tagEndChar = u']';
    char16_t tagSplitChar = u',';
    int baseFontSize = 128;  // Sprite scale by fontSze / baseFontSize.
    SerializationSpriteDict spriteDict;
    SerializationEventDict eventDict;

    [[nodiscard]] TextPro* textPro() const { return _textPro.Get(); }
    [[nodiscard]] const std::string& OriginalText() const { return _originalText; }

    // The text with every recognised tag replaced by its placeholder; the TextPro's pictures
    // become the recognised tags' sprites, in tag order.
    std::string SetTextProText(const std::string& text);

    // Scene-data notices: the sprite keys are rewritten from the sprites' names before storing;
    // both dictionaries are rebuilt from their arrays after loading.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    // Template fields: the tag characters (one character each), the base size, the sprites as a
    // list (each keyed by its name) and the events by name, each a list of calls (AuthoredEvent):
    //   {"type": "TextProQuad", "tagStartChar": "[", "tagEndChar": "]", "tagSplitChar": ",", "baseFontSize": 128,
    //    "spriteDict": ["coin", {"name": "star", "size": [64, 64]}], "eventDict": {"pay": [{"target": "Pay", "method": "GameObject.SetActive", "argument": true}]}}
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    TesselEngine::Ref<TextPro> _textPro;
    TesselEngine::Ref<TesselEngine::RectTransform> textProRT;
    std::string _originalText;
    std::string sb;                               // reused by every translation; empty between calls
    std::vector<TextPro::SpriteInfo> spriteInfoList;  // gathered in one translation; empty between calls
};

} // namespace QuenFramework::AttributedText
