/*
 * Looks a room member up by id and hands the avatar address, or a placeholder sprite, to the image
 * loader.
 */
#include "ball/ui/chat/MaskedAvatar.h"

#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenFramework::Scenes::MaskedBallChat {

// A null context or image returns silently, before any lookup; an unknown member is logged.
void DisplayMaskedAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID) {
    if (context == nullptr || image == nullptr) return;
    ::Modules::MaskedBall::PlayerController* member = nullptr;
    // Also covers a member who is found but has no info yet, because the avatar address is read
    // from there.
    if (!::Modules::MaskedBall::MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) || member == nullptr || !member->Info()) {
        Log::QuenLogger::Error("MaskedBall DisplayAvatar maskedID={0} Error", maskedID);
        return;
    }
    auto* loader = App::Current().UIImageLoader();
    if (loader == nullptr) return;
    const std::string avatar = member->Info()->GetAvatar();
    // An empty address never reaches Display; the placeholder is a local sprite and goes through
    // DisplaySprite.
    if (avatar.empty()) {
        loader->DisplaySprite(context, image, QuenGame::PathUtils::MaskedBallTexture("ui_default_image_placeholder"), nullptr);
        return;
    }
    loader->Display(context, image, avatar, false);
}

} // namespace QuenFramework::Scenes::MaskedBallChat
