#include "farm/QuenGame/Farm/Notice/StarsDetailCell.h"

#include "engine/Objects/GameObject.h"
#include "farm/QuenGame/Farm/Notice/RecordTime.h"
#include "framework/Localization/LocalizedString.h"

namespace QuenGame::Farm::Notice {

namespace {

TesselEngine::Text* TextAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root->Find(path);
    return child != nullptr ? child->gameObject()->GetComponent<TesselEngine::Text>() : nullptr;
}

} // namespace

void StarsDetailCell::Initialize() {
    _reason = TextAt(transform(), "ReasonText");
    _time = TextAt(transform(), "TimeText");
    _count = TextAt(transform(), "CountText");
    _remain = TextAt(transform(), "RemainStarText");
}

std::string StarsDetailCell::CountText(int64_t change) {
    std::string text = std::to_string(change);
    if (change >= 1) text.insert(text.begin(), '+');
    return text;
}

void StarsDetailCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto star = std::dynamic_pointer_cast<QuenFramework::API::Http::Model::StarDetailItemModel>(record);
    if (!star) return;
    if (auto* reason = _reason.Get()) reason->SetText(star->Reason.value_or(""));
    if (auto* time = _time.Get()) time->SetText(RecordTime(star->InsertDt));
    if (auto* count = _count.Get()) count->SetText(CountText(star->ChgStar));
    if (auto* remain = _remain.Get()) remain->SetText(QuenFramework::LocalizedString::Get("farm_start_detail_remain") + std::to_string(star->CurStar));
}

} // namespace QuenGame::Farm::Notice
