/*
 * Chooses between two popups by comparing the tapped record's MaskedID with the signed-in user's
 * id, and passes the shared record on to either.
 */
#include "ball/ui/Cards/MemberCardOpener.h"

#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "comm/Modules/Foundation/MasterManager.h"

namespace QuenFramework::Scenes::MaskedBall::MemberCards {

void OpenMemberCard(QuenFramework::Scenes::UI::SceneViewController& from,
                    const std::shared_ptr<QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo>& info) {
    if (info == nullptr) return;
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    // Without a MasterManager no record counts as the user's own, so the member card opens.
    if (master != nullptr && info->MaskedID == master->UserID()) {
        from.Popup<BusinessCard::BusinessCardViewController>(info);
    } else {
        from.Popup<UserData::MaskedBallUserDataViewController>(info);
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::MemberCards
