// A text that shows small pictures inside its line: its TextProQuad (same object) turns bracket
// tags into quad placeholders, and at every mesh rebuild the text places one child image over
// each placeholder and hides the placeholder's own quad. Child images are pooled: clearing
// deactivates them, adding reactivates them in order, and a new child is made only when a text
// has more pictures than any before it.
//
//   textPro->SetText("[coin] 120");        // agoText keeps the tags, text() the translation
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::AttributedText {

class TextPro : public TesselEngine::Text {
public:
    struct SpriteInfo {
        std::shared_ptr<TesselEngine::Sprite> sprite;
        TesselEngine::Vector2 size;   // in the text's local units
        bool isCenter = false;        // centred over the text and scaled by SpriteCenterScale
        std::function<void()> OnClick;
    };

    static constexpr float SpriteCenterScale = 1.35f;

    TextPro() = default;
    TextPro(const TextPro& other);

    // The inline image whose click action is running; null at all other times.
    [[nodiscard]] TesselEngine::Image* CurrentClickImage() const { return _currentClickImage.Get(); }

    std::vector<SpriteInfo> spriteInfoList;  // entry i belongs to child i
    std::string agoText;                     // the raw text last set, before translation

    // The translation of the text last set.
    [[nodiscard]] const std::string& text() const override { return Text::text(); }
    // Keeps the raw text, has the TextProQuad translate it and shows the result at the next
    // canvas update.
    void SetText(std::string value) override;

    void AddImage(SpriteInfo info);
    void AddImages(std::vector<SpriteInfo> infos);
    void ClearImages();

protected:
    void Start() override;
    void OnPopulateMesh(TesselEngine::VertexHelper& vh) override;

private:
    TesselEngine::Ref<TesselEngine::Image> _currentClickImage;
};

} // namespace QuenFramework::AttributedText
