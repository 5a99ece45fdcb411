// One row of the request list: the kind icon over the countdown bar, the member's avatar and
// name between the request's texts, and the accept and refuse buttons, which report the cell
// with 1 or 0 through the list's click callback.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenFramework::Scenes::MaskedBall::Request {

class RequestCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    RequestCell() = default;
    RequestCell(const RequestCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    // Keeps the previous drawing while the room does not hold the row's member.
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

private:
    void Report(int isOn);

    TesselEngine::Ref<QuenFramework::UI::UriImage> _requestTypeIcon;
    TesselEngine::Ref<TesselEngine::Image> _theLast;  // the countdown bar, filled by the time left
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Text> _opText;
    TesselEngine::Ref<TesselEngine::Text> _userNameText;
    TesselEngine::Ref<TesselEngine::Text> _actionType;
    TesselEngine::Ref<TesselEngine::Button> _yes;
    TesselEngine::Ref<TesselEngine::Button> _no;
};

} // namespace QuenFramework::Scenes::MaskedBall::Request
