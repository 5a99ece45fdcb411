/*
 * Picks the name, turns rich text off and sets the shortened text.
 */
#include "farm/QuenGame/Farm/FarmUserName.h"

#include "framework/Utils/TextUtils.h"

namespace QuenGame::Farm {

void ShowUserName(TesselEngine::Text* label, const QuenFramework::API::FromNative::Model::User::UserCard& card) {
    if (label == nullptr) return;
    // An empty remark counts as none; with no user name either, the label becomes empty.
    const std::string& name = card.Remark && !card.Remark->empty() ? *card.Remark : card.UserName.value_or("");
    label->SetSupportRichText(false);
    label->SetText(QuenFramework::Utils::TextUtils::SetTextWithEllipsis(label, name));
}

} // namespace QuenGame::Farm
