// A 3D text mesh: text drawn in the world at its object (name plates, floating gains). Headless
// it holds what it shows; the scene's fonts are assets and are not modelled.
//
//   {"type": "TextMesh", "text": "", "fontSize": 40, "characterSize": 0.05, "anchor": "MiddleCenter", "color": [1, 0.8, 0, 1]}
#pragma once

#include "engine/Objects/Component.h"
#include "engine/UI/Color.h"
#include "engine/UI/Text.h"  // TextAnchor, shared with the UI's text

#include <string>

namespace TesselEngine {

class ComponentRegistry;

enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Component {
public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    [[nodiscard]] int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 0 ? 0 : size; }
    [[nodiscard]] float characterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }
    [[nodiscard]] TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    [[nodiscard]] TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] bool richText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }

    static void Register(ComponentRegistry& registry);

private:
    std::string _text;
    int _fontSize = 0;  // 0: the font's own size
    float _characterSize = 1;
    TextAnchor _anchor = TextAnchor::UpperLeft;
    TextAlignment _alignment = TextAlignment::Left;
    Color _color = Color::white();
    bool _richText = true;
};

} // namespace TesselEngine
