/*
 * Fills the top bar from the farm record, the signed-in user's data and answers that arrive
 * through callbacks. The constructor only creates the instance: InitUI must run next, as it finds
 * the widgets and wires the buttons. RefreshView then passes one FarmInfo to the currency and farm
 * parts, which can also be called singly with a record of the caller's choice. Callbacks and the
 * bubble routine hold copies of widget Refs instead of the view, and check them again when they
 * run.
 */
#include "farm/QuenGame/Farm/Home/HomeTopView.h"

#include "farm/QuenGame/Farm/Home/ChildPath.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "engine/Routines/Routine.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/TextUtils.h"

#include <algorithm>
#include <array>

namespace QuenGame::Farm::Home {

using QuenFramework::GlobalManagerCenter;
using QuenFramework::Modules::Foundation::MasterManager;
using QuenFramework::Modules::Foundation::UserManager;
using QuenFramework::Utils::ConvertUtils;
using TesselEngine::GameObject;
using TesselEngine::Ref;

namespace {

// Both name tables are indexed by enum value, FuncBtnEnum here and FuncUIEnum below, so a new
// entry must take the same position in the enum and its table.
constexpr std::array<const char*, 8> ButtonNames{"BtnReturn", "BtnNotify", "BtnStrategy", "BtnStar", "BtnGold", "BtnVoucher", "BtnFarmInfo", "BtnSetPanel"};
constexpr std::array<const char*, 11> WidgetNames{"GoldText", "VoucherText", "StarText", "ExpText", "UserName", "LevelText",
                                                  "UpgradeImage", "ExpProgress", "AvatarImage", "VoucherBubbleUI", "NotifyRedBadge"};

void SetActive(const TesselEngine::Component* widget, bool active) {
    if (widget != nullptr) widget->gameObject()->SetActive(active);
}
void SetText(TesselEngine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void ShowSprite(QuenFramework::UI::UriImage* image, const std::string& name) {
    auto* images = QuenFramework::App::Current().UIImageLoader();
    if (image == nullptr || images == nullptr) return;
    images->DisplaySprite(image, image, ::QuenGame::PathUtils::FarmTexture(name), nullptr);
}

// The noble level of a value; a value past the table's top row counts as the top row, so the
// highest nobles never lose their skin to a table that stops short.
const ::Modules::Foundation::ConfigTables::Model::NobleLevel* NobleLevelOf(int32_t noble) {
    const auto& table = GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>().Get<::Modules::Foundation::ConfigTables::NobleLevelTable>();
    if (const auto* level = table.GetNobleLevelByValue(noble)) return level;
    const auto& levels = table.NobleLevels();
    if (levels.empty()) return nullptr;
    // The top row is found by its start value, so the rows need not be sorted. If the highest
    // start were 70, a value of 90 would get that row, while an unmatched 60 would give null.
    const auto top = std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.StartInclude() < b.StartInclude(); });
    return noble >= top->StartInclude() ? &*top : nullptr;
}

// The Ref is taken by value so that the coroutine frame owns its copy across the wait; a reference
// could dangle once the caller returns. It is read again afterwards because the image may be gone
// by then.
TesselEngine::Routine VoucherBubble(Ref<TesselEngine::Image> bubble) {
    SetActive(bubble.Get(), true);
    auto wait = TesselEngine::WaitForSeconds(HomeTopView::VoucherBubbleSeconds);
    co_await std::move(wait);
    SetActive(bubble.Get(), false);
}

} // namespace

void HomeTopView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(Template));
}

HomeTopView::HomeTopView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(Template))) {}

std::string HomeTopView::Name(FuncBtnEnum button) {
    const auto i = static_cast<size_t>(button);
    return i < ButtonNames.size() ? ButtonNames[i] : "";
}
std::string HomeTopView::Name(FuncUIEnum widget) {
    const auto i = static_cast<size_t>(widget);
    return i < WidgetNames.size() ? WidgetNames[i] : "";
}

// Meant to run once per view, since each run adds the click listeners again. Until it has run, the
// widget Refs are empty and the setters skip them.
void HomeTopView::InitUI() {
    for (int i = 0; i < static_cast<int>(FuncBtnEnum::eFB_Cnt); ++i) {
        const auto value = static_cast<FuncBtnEnum>(i);
        TesselEngine::GameObject* child = GetChild(Name(value));
        auto* button = child != nullptr ? child->GetComponent<TesselEngine::Button>() : nullptr;
        if (button == nullptr) continue;
        // FunctionButtonClicked is looked up at press time, so it can be assigned before or after
        // this call. The captured this requires the view to stay in place as long as the buttons
        // live.
        button->onClick().AddListener([this, value] {
            if (FunctionButtonClicked) FunctionButtonClicked(value);
        });
    }
    _goldCntText = GetComponent<TesselEngine::Text>(FuncUIEnum::eFB_GoldText);
    _voucherCntText = GetComponent<TesselEngine::Text>(FuncUIEnum::eFB_VoucherText);
    _starCntText = GetComponent<TesselEngine::Text>(FuncUIEnum::eFB_StarText);
    _expText = GetComponent<TesselEngine::Text>(FuncUIEnum::eFB_ExpText);
    _userNameText = GetComponent<TesselEngine::Text>(FuncUIEnum::eFB_UserName);
    _levelText = GetComponent<TesselEngine::Text>(FuncUIEnum::eFB_LevelText);
    _upgradeStatusImage = GetComponent<TesselEngine::Image>(FuncUIEnum::eFB_UpgradeImage);
    _expProgress = GetComponent<TesselEngine::Slider>(FuncUIEnum::eFB_ExpProgress);
    _avatarImage = GetComponent<QuenFramework::UI::UriRoundedImage>(FuncUIEnum::eFB_AvatarImage);
    _voucherBubbleImage = GetComponent<TesselEngine::Image>(FuncUIEnum::eFB_VoucherBubbleUI);
    _notifyRedBadge = GetComponent<TesselEngine::Image>(FuncUIEnum::eFB_NotifyRedBadge);
    _notifyButton = GetComponentInChild<TesselEngine::Button>("BtnNotify");
    _setPanelButton = GetComponentInChild<TesselEngine::Button>("BtnSetPanel");
    auto transformOf = [this](const char* path) -> TesselEngine::Transform* {
        TesselEngine::GameObject* go = ChildAt(*this, path);
        return go != nullptr ? go->transform() : nullptr;
    };
    _star_pos = transformOf("UpBtn/BtnStar/StarText/StarIcon");
    _gold_pos = transformOf("UpBtn/BtnGold/GoldText/GoldIcon");
    _exp_pos = transformOf("BtnFarmInfo/FriendImage/ExpProgress");
    _voucher_pos = transformOf("UpBtn/BtnVoucher/VoucherText/VoucherIcon");
    _nobleBGImage = GetComponentInChild<QuenFramework::UI::UriImage>("NobleBGImage");
    _visitorsImage = GetComponentInChild<TesselEngine::Image>("VisitorsImage");
    _friendImage = GetComponentInChild<TesselEngine::Image>("FriendImage");
    // Looked up under the same child name as _friendImage, so RefreshVisitorView, which switches
    // that object, also shows or hides this button.
    _addFriendButton = GetComponentInChild<TesselEngine::Button>("FriendImage");
    _normalBgImage = GetComponentInChild<QuenFramework::UI::UriImage>("BtnFarmInfo");
    // Passing false does not simply hide the badge; it asks FarmManager for the unread state.
    RefreshNotifyBadge(false);
}

void HomeTopView::RefreshView() {
    const auto& info = FarmManager::Get().Info();
    RefreshMasterInfo(info);
    RefreshFarmInfo(info);
}

void HomeTopView::RefreshMasterInfo(const FarmInfo& info) {
    // While VegAnimatorOver is set, the three totals keep their old text; RefreshExpInfo holds
    // back the experience text in the same way. The level and the bar's fill are not held back.
    if (::Modules::Farm::FarmLandManager::Get().VegAnimatorOver) return;
    const auto& master = GlobalManagerCenter::Get<MasterManager>();
    // Stars come from the record passed in, vouchers and gold from MasterManager.
    SetText(_starCntText.Get(), ConvertUtils::ChineseUnit(info.Star));
    SetText(_voucherCntText.Get(), ConvertUtils::ChineseUnit(master.FarmStamp()));
    SetText(_goldCntText.Get(), ConvertUtils::ChineseUnit(master.TotalGoldCoinCount()));
}

void HomeTopView::RefreshExpInfo(const FarmInfo& info) {
    if (::Modules::Farm::FarmLandManager::Get().VegAnimatorOver) return;
    SetText(_expText.Get(), ConvertUtils::ChineseUnit(info.CurrentExp) + "/" + ConvertUtils::ChineseUnit(info.CurrentLevelMaxExp));
}

float HomeTopView::ExpFill(const FarmInfo& info) {
    // A level without a maximum (0) is full rather than a division by zero.
    if (info.CurrentLevelMaxExp <= 0) return 1;
    // The cast comes before the division, which would otherwise drop the fraction: 150 of 200
    // gives 0.75. The clamp turns 250 of 200 into 1 and a negative value into 0.
    const float fill = static_cast<float>(info.CurrentExp) / static_cast<float>(info.CurrentLevelMaxExp);
    return std::clamp(fill, 0.0f, 1.0f);
}

void HomeTopView::RefreshFarmInfo(const FarmInfo& info) {
    auto& farm = FarmManager::Get();
    // A record for a farm other than the one on show is dropped, so it cannot overwrite the bar.
    if (info.UserID != farm.UserID()) return;
    const int32_t master = GlobalManagerCenter::Get<MasterManager>().UserID();
    // The upgrade mark needs full experience, enough stars and the owner's own farm. With 200 of
    // 200 experience, 5 stars and an UnlockStar of 6 it stays hidden.
    SetActive(_upgradeStatusImage.Get(), info.CurrentExp >= info.CurrentLevelMaxExp && info.Star >= info.UnlockStar && farm.IsOwner());
    RefreshExpInfo(info);
    SetText(_levelText.Get(), "Lv" + std::to_string(info.CurrentLevel));
    SetActive(_notifyButton.Get(), info.UserID == master);
    if (auto* bar = _expProgress.Get()) bar->SetValue(ExpFill(info));
    // Hidden before the honor request, so that an earlier farm's noble background does not remain
    // while the answer is pending.
    SetActive(_nobleBGImage.Get(), false);

    auto& users = GlobalManagerCenter::Get<UserManager>();
    users.GetUserCard(
        info.UserID,
        [name = _userNameText](int32_t, const QuenFramework::API::FromNative::Model::User::UserCard& card) {
            TesselEngine::Text* text = name.Get();
            if (text == nullptr) return;
            // A remark wins over the user name, but an empty remark counts as none; with neither,
            // the text is empty.
            const std::string shown = card.Remark && !card.Remark->empty() ? *card.Remark : card.UserName.value_or("");
            // Escaping comes first, so markup characters in a name are shown as text and the
            // shortening works on the escaped string.
            text->SetText(QuenFramework::Utils::TextUtils::SetTextWithEllipsis(text, QuenFramework::Utils::TextUtils::EscapeRichText(shown)));
        },
        false);
    if (auto* avatar = _avatarImage.Get()) users.DisplayAvatar(avatar, info.UserID, avatar, UserManager::UserAvatarSize::XSmall);
    users.GetUserHonor(
        info.UserID,
        [noble = _nobleBGImage, normal = _normalBgImage](int32_t, const QuenFramework::API::FromNative::Model::User::UserHonor& honor) {
            if (noble.Get() == nullptr) return;
            using Privilege = ::Modules::Foundation::ConfigTables::Model::NobleLevel::PrivilegeIndex;
            const auto* level = NobleLevelOf(honor.Noble);
            const bool skin = level != nullptr && level->HasPrivilege(Privilege::FarmInfoSkin);
            // Level 1 has a skin but draws it on the normal background, as does the plain look,
            // bg_0. Other levels with the privilege use the separate noble image: level 3 shows
            // farm_img_noble_info_bg_3 there.
            if (skin && level->Level() != 1) {
                SetActive(noble.Get(), true);
                ShowSprite(noble.Get(), "farm_img_noble_info_bg_" + std::to_string(level->Level()));
                return;
            }
            SetActive(noble.Get(), false);
            ShowSprite(normal.Get(), skin ? "farm_img_noble_info_bg_1" : "farm_img_noble_info_bg_0");
        },
        false);
}

void HomeTopView::RefreshVisitorView() {
    // The two images exclude each other: exactly one is switched on, by the visitor flag.
    const bool visitor = FarmManager::Get().ISVisitor();
    SetActive(_visitorsImage.Get(), visitor);
    SetActive(_friendImage.Get(), !visitor);
}

void HomeTopView::RefreshNotifyBadge(bool hasUnread) {
    if (hasUnread) {
        SetActive(_notifyRedBadge.Get(), true);
        return;
    }
    // The badge keeps its present state until the answer comes, and the answer alone decides
    // whether it shows.
    FarmManager::Get().GetFarmEventRedBadgeState([badge = _notifyRedBadge](bool unread) { SetActive(badge.Get(), unread); });
}

void HomeTopView::SetNotifyHasRead() {
    // Cleared at once, without waiting for a reply from the native side.
    SetActive(_notifyRedBadge.Get(), false);
    QuenFramework::API::ToNative::UserOpToNative::SetFarmEventHasRead();
}

void HomeTopView::ShowVoucherBubble() {
    // The routine runs on the view's behaviour; without one, no bubble appears.
    if (auto* behaviour = ViewBehaviour()) behaviour->StartCoroutine(VoucherBubble(_voucherBubbleImage));
}

} // namespace QuenGame::Farm::Home
