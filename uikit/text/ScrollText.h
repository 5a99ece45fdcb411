// A one-line marquee: two copies of the text (children "MessageText1" and "MessageText2")
// scroll left one unit a frame, 50 apart, when the text is wider than 140; each new text rests
// for 0.8 s first. The copies' widths come from the layout (a size fitted to the text).
//
//   marquee->SetText("A message too long for its bubble");
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/Text.h"

#include <string>

namespace QuenFramework::UI::TextExpand {

class ScrollText final : public TesselEngine::Behaviour {
public:
    ScrollText() = default;
    ScrollText(const ScrollText& other) : Behaviour(other) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    // The same text again changes nothing.
    void SetText(const std::string& text);

protected:
    void Awake() override;
    void Update() override;

private:
    TesselEngine::Ref<TesselEngine::Text> _scrText;
    TesselEngine::Ref<TesselEngine::Text> _copyText;
    float _maxWidth = 140;
    float _speed = 1;
    std::string _text;
    bool _isInit = true;
    float _stopTime = 0.8f;
    float _cupStopTime = 0;
};

} // namespace QuenFramework::UI::TextExpand
