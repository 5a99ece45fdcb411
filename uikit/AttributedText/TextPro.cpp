/*
 * Keeps a list of pictures and a pool of child images in step by index, and moves the images onto
 * the text's mesh. Setting the text runs the translator, which calls back to clear the old
 * pictures and add the new ones before the base text receives the result. Each later mesh build
 * then reads the same list to pair pictures with placeholder quads.
 */
#include "uikit/AttributedText/TextPro.h"

#include "engine/Debug/Console.h"
#include "engine/UI/Button.h"
#include "uikit/AttributedText/GameObjectExtensions.h"
#include "uikit/AttributedText/TextProQuad.h"
#include "uikit/AttributedText/TransformExtensions.h"

namespace QuenFramework::AttributedText {

using namespace TesselEngine;

// The click image is not copied, so a copy starts with none even when made during a click.
TextPro::TextPro(const TextPro& other) : Text(other), spriteInfoList(other.spriteInfoList), agoText(other.agoText) {}

void TextPro::SetText(std::string value) {
    agoText = value;
    auto* quad = GetComponent<TextProQuad>();
    // Without a TextProQuad the text passes through unchanged and the picture list is left as it
    // was.
    Text::SetText(quad != nullptr ? quad->SetTextProText(value) : std::move(value));
}

void TextPro::Start() {
    if (horizontalOverflow() != HorizontalWrapMode::Wrap) {
        SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        Console::LogWarning("TextPro needs set [horizontalOverflow] to [Wrap].");
    }
    if (verticalOverflow() != VerticalWrapMode::Overflow) {
        SetVerticalOverflow(VerticalWrapMode::Overflow);
        Console::LogWarning("TextPro needs set [verticalOverflow] to [Overflow].This can block <quad/> height caculation error in some cases. ");
        SetVerticesDirty();
    }
}

void TextPro::AddImage(SpriteInfo info) {
    spriteInfoList.push_back(std::move(info));
    const auto n = static_cast<int>(spriteInfoList.size());
    const SpriteInfo& added = spriteInfoList.back();
    Image* image = nullptr;
    // Any child of this object counts as part of the pool. With three children left after a clear,
    // the first three pictures reuse children 0 to 2 and the fourth creates child 3.
    if (transform()->childCount() < n) {
        image = GameObjectExtensions::AddChild<Image>(gameObject(), false);
    } else {
        GameObject* child = transform()->GetChild(n - 1)->gameObject();
        child->SetActive(true);
        image = child->GetComponent<Image>();
        if (image == nullptr) image = child->AddComponent<Image>();
        image->SetSprite(nullptr);
    }
    GameObject* object = image->gameObject();
    object->SetName("Image-" + (added.sprite != nullptr ? added.sprite->name : std::string()));
    image->SetSprite(added.sprite);
    if (auto* rect = image->rectTransform()) rect->SetSizeDelta(added.size);
    TransformExtensions::SetScaleXY(image->transform(), 1);

    auto* button = object->GetComponent<Button>();
    if (!added.OnClick) {
        // A reused child may still carry the button of an earlier picture, which must not stay on
        // one without an action.
        if (button != nullptr) Object::DestroyImmediate(button);
        return;
    }
    if (button == nullptr) button = object->AddComponent<Button>();
    // The listener reads the entry at click time, so a pooled button runs the action of the
    // picture it shows now.
    button->onClick().RemoveAllListeners();
    const size_t index = static_cast<size_t>(n - 1);
    Ref<Image> target(image);
    button->onClick().AddListener([this, index, target] {
        if (index >= spriteInfoList.size() || !spriteInfoList[index].OnClick) return;
        // The action is copied because it may set the text again, which clears the list and would
        // destroy the function while it runs.
        const auto action = spriteInfoList[index].OnClick;
        _currentClickImage = target.Get();
        action();
        _currentClickImage = nullptr;
    });
}

void TextPro::AddImages(std::vector<SpriteInfo> infos) {
    for (auto& info : infos) AddImage(std::move(info));
}

void TextPro::ClearImages() {
    spriteInfoList.clear();
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void TextPro::OnPopulateMesh(VertexHelper& vh) {
    // The base call must come first: it fills the mesh whose vertices are counted and moved below.
    Text::OnPopulateMesh(vh);
    // The placeholders are the last quads of the mesh, one per <quad/> the layout placed. A
    // picture without a placeholder of its own (cut off, or a count that does not match) is
    // hidden rather than put on a glyph.
    const int quads = cachedTextGenerator().quadCount();
    const int sprites = static_cast<int>(spriteInfoList.size());
    const int paired = std::min(quads, sprites);
    // With 40 vertices and 2 placeholders the first one starts at 40 - 8 = 32 and the second at
    // 36.
    const int firstQuadVertex = vh.currentVertCount() - 4 * quads;
    for (int i = 0; i < sprites; ++i) {
        if (i >= transform()->childCount()) break;
        GameObject* child = transform()->GetChild(i)->gameObject();
        if (i >= paired) {
            child->SetActive(false);
            continue;
        }
        const int base = firstQuadVertex + 4 * i;
        UIVertex lowerLeft;
        vh.PopulateUIVertex(lowerLeft, base + 3);
        // Putting all four corners on one point leaves the placeholder quad no area, so nothing of
        // it is drawn.
        for (int k = 0; k < 3; ++k) vh.SetUIVertex(lowerLeft, base + k);

        auto* image = child->GetComponent<Image>();
        RectTransform* imageRect = image != nullptr ? image->rectTransform() : nullptr;
        if (imageRect == nullptr) continue;
        const Vector2 size = imageRect->rect().size();
        const float sw = size.x;
        const float sh = size.y;
        Vector3 position = imageRect->localPosition();
        // The offset is 0.45 of the width and a quarter of the height: a 100 by 60 picture goes 45
        // right and 15 up from the corner.
        position.x = lowerLeft.position.x + 0.25f * sw + sw / 5;
        position.y = lowerLeft.position.y + 0.25f * sh;
        if (spriteInfoList[static_cast<size_t>(i)].isCenter) {
            const float textWidth = rectTransform() != nullptr ? rectTransform()->rect().width : 0;
            // For a text 400 wide and a picture 100 wide this adds 150. The larger scale stays
            // until AddImage sets the child back to 1.
            position.x += (textWidth - sw) / 2;
            TransformExtensions::SetScaleXY(imageRect, SpriteCenterScale);
        }
        imageRect->SetLocalPosition(position);
    }
}

} // namespace QuenFramework::AttributedText
