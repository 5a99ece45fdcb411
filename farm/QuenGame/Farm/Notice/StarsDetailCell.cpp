/*
 * Fills one row of the star-record list. Initialize looks up the four text parts once, and
 * UpdateContent then writes a record into them, skipping a part that was not found.
 */
#include "farm/QuenGame/Farm/Notice/StarsDetailCell.h"

#include "engine/Objects/GameObject.h"
#include "farm/QuenGame/Farm/Shop/CellParts.h"
#include "farm/QuenGame/Farm/Notice/RecordTime.h"
#include "framework/Localization/LocalizedString.h"

namespace QuenGame::Farm::Notice {

void StarsDetailCell::Initialize() {
    _reason = Shop::PartAt<TesselEngine::Text>(transform(), "ReasonText");
    _time = Shop::PartAt<TesselEngine::Text>(transform(), "TimeText");
    _count = Shop::PartAt<TesselEngine::Text>(transform(), "CountText");
    _remain = Shop::PartAt<TesselEngine::Text>(transform(), "RemainStarText");
}

// std::to_string already writes the minus sign and a bare 0, so only a change of 1 or more gets a
// sign added.
std::string StarsDetailCell::CountText(int64_t change) {
    std::string text = std::to_string(change);
    if (change >= 1) text.insert(text.begin(), '+');
    return text;
}

void StarsDetailCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto star = std::dynamic_pointer_cast<QuenFramework::API::Http::Model::StarDetailItemModel>(record);
    // A null record or one of another type leaves the row's texts as they were.
    if (!star) return;
    if (auto* reason = _reason.Get()) reason->SetText(star->Reason.value_or(""));
    if (auto* time = _time.Get()) time->SetText(RecordTime(star->InsertDt));
    if (auto* count = _count.Get()) count->SetText(CountText(star->ChgStar));
    if (auto* remain = _remain.Get()) remain->SetText(QuenFramework::LocalizedString::Get("farm_start_detail_remain") + std::to_string(star->CurStar));
}

} // namespace QuenGame::Farm::Notice
