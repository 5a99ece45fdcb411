// One emoji of the chat's picker: its picture from the emoji bundle; a tap reports the cell to
// the list, which types the emoji's key into the input.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::Scenes::MaskedBall::Emoji {

class EmojiCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    EmojiCell() = default;
    EmojiCell(const EmojiCell& other) : BaseViewCell(other) {}

    static void Register(TesselEngine::ComponentRegistry& registry);

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

private:
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _image;
    TesselEngine::Ref<TesselEngine::Button> _button;
};

} // namespace QuenFramework::Scenes::MaskedBall::Emoji
