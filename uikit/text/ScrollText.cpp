/*
 * Update goes through stages after each new text: wait for the layout, set the copies side by
 * side, rest, then scroll. SetText restarts that sequence by raising _isInit and clearing the rest
 * timer. Both copies must be found in Awake, or Update does nothing.
 */
#include "uikit/text/ScrollText.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Time/Time.h"

namespace QuenFramework::UI::TextExpand {

namespace {

constexpr float Gap = 50;

TesselEngine::RectTransform* RectOf(TesselEngine::Text* text) { return text != nullptr ? text->rectTransform() : nullptr; }

} // namespace

void ScrollText::Awake() {
    if (auto* first = transform()->Find("MessageText1")) _scrText = first->GetComponent<TesselEngine::Text>();
    if (auto* second = transform()->Find("MessageText2")) _copyText = second->GetComponent<TesselEngine::Text>();
}

void ScrollText::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    if (auto* first = _scrText.Get()) first->SetText(text);
    if (auto* second = _copyText.Get()) second->SetText(text);
    // Zeroing the width makes Update wait for the layout to measure the new text; otherwise the
    // second copy would be placed by the old width.
    if (auto* rect = RectOf(_scrText.Get())) rect->SetSizeDelta({0, 0});
    _isInit = true;
    _cupStopTime = 0;
}

void ScrollText::Update() {
    TesselEngine::RectTransform* first = RectOf(_scrText.Get());
    TesselEngine::RectTransform* second = RectOf(_copyText.Get());
    if (first == nullptr || second == nullptr) return;
    // While the first copy's y is exactly 0 nothing advances, not even the rest timer.
    if (first->anchoredPosition().y == 0) return;
    const float width = first->sizeDelta().x;
    if (width != 0 && _isInit) {
        _isInit = false;
        const float y = first->anchoredPosition().y;
        first->SetAnchoredPosition({0, y});
        second->SetAnchoredPosition({width + Gap, y});
    }
    if (_cupStopTime <= _stopTime) {
        _cupStopTime += static_cast<float>(TesselEngine::Time::deltaTime());
        return;
    }
    if (width <= _maxWidth) return;
    for (TesselEngine::RectTransform* copy : {first, second}) {
        TesselEngine::Vector2 at = copy->anchoredPosition();
        at.x -= _speed;
        const float w = copy->sizeDelta().x;
        // With a width of 200, a copy that reaches -251 has passed -250 and jumps to 250, behind
        // the other copy.
        if (at.x < -Gap - w) at.x = w + Gap;
        copy->SetAnchoredPosition(at);
    }
}

} // namespace QuenFramework::UI::TextExpand
