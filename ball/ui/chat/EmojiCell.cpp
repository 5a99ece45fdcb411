/*
 * Shows one emoji picture in a recycled list cell and passes taps on to the list. Initialize finds
 * the image and button once, and UpdateContent then swaps the picture for each record the cell is
 * given.
 */
#include "ball/ui/chat/EmojiCell.h"

#include "ball/world/config/EmojiManager.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenFramework::Scenes::MaskedBall::Emoji {

void EmojiCell::Register(TesselEngine::ComponentRegistry& registry) {
    if (!registry.IsRegistered("EmojiCell")) registry.Register<EmojiCell>("EmojiCell");
}

// A copied cell takes over only its base part, so its image and button stay unset until this runs.
void EmojiCell::Initialize() {
    if (auto* image = transform()->Find("AvatarImage")) _image = image->GetComponent<QuenFramework::UI::UriRoundedImage>();
    _button = GetComponent<TesselEngine::Button>();
    if (auto* button = _button.Get()) {
        button->onClick().AddListener([this] {
            // DataContext and Index are read at the tap, so a reused cell reports the row it shows
            // now.
            if (DataContext != nullptr && DataContext->OnCellClicked) DataContext->OnCellClicked(this, Index());
        });
    }
}

// A record of another type casts to null and leaves the current picture in place.
void EmojiCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto emoji = std::dynamic_pointer_cast<::Modules::MaskedBall::EmojiManager::EmojiInfo>(record);
    auto* loader = App::Current().UIImageLoader();
    if (!emoji || loader == nullptr || _image.Get() == nullptr) return;
    loader->DisplaySprite(this, _image.Get(), QuenGame::PathUtils::Emoji(emoji->Image), ::Modules::MaskedBall::EmojiManager::AssetBundle());
}

} // namespace QuenFramework::Scenes::MaskedBall::Emoji
