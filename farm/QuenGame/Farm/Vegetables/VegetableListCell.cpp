/*
 * Fills one cell of the vegetable list, which is reused for different records as the list scrolls.
 * Initialize resolves the widgets by path and attaches the click handler, after which
 * UpdateContent may be called any number of times. It first picks between a placeholder picture
 * and a real vegetable, lets Refresh write the vegetable's data, and then sets the lock's parts by
 * status. Because a cell still carries its last record's look, the branches switch parts off as
 * well as on.
 */
#include "farm/QuenGame/Farm/Vegetables/VegetableListCell.h"

#include "engine/Templates/ComponentRegistry.h"
#include "farm/Modules/Farm/FarmVegetableConfig.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "framework/App.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Vegetables {

using QuenFramework::LocalizedString;
using QuenFramework::Utils::Format;
using Status = VegetableListCell::FarmVegetableItem::FarmVegatableStatus;
using CellType = VegetableListCell::FarmVegetableItem::Type;
using Order = ::Modules::Farm::FarmVegetableManager::FarmVegetableOrderType;

namespace {

// A path that leads nowhere yields null, and the helpers below ignore empty references, so a
// template may lack a part without the cell failing.
template <class T>
T* Child(const TesselEngine::Transform& root, std::string_view path) {
    const TesselEngine::Transform* found = root.Find(path);
    return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}

TesselEngine::GameObject* ChildObject(const TesselEngine::Transform& root, std::string_view path) {
    const TesselEngine::Transform* found = root.Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

void Show(const TesselEngine::Ref<TesselEngine::GameObject>& object, bool shown) {
    if (TesselEngine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Show(const TesselEngine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

void SetText(const TesselEngine::Ref<TesselEngine::Text>& text, std::string value) {
    if (TesselEngine::Text* t = text.Get()) t->SetText(std::move(value));
}

} // namespace

void VegetableListCell::Register(TesselEngine::ComponentRegistry& registry) {
    // Registering is skipped when the name is already known, so the call may be repeated.
    if (!registry.IsRegistered("VegetableListCell")) registry.Register<VegetableListCell>("VegetableListCell");
}

void VegetableListCell::Initialize() {
    const TesselEngine::Transform& root = *transform();
    _contentImage = Child<TesselEngine::Image>(root, "ContentImage");
    _vegNameText = Child<TesselEngine::Text>(root, "ContentImage/VegNameText");
    _growDurText = Child<TesselEngine::Text>(root, "ContentImage/GrowDurText");
    _starText = Child<TesselEngine::Text>(root, "ContentImage/StarText");
    _expText = Child<TesselEngine::Text>(root, "ContentImage/ExpText");
    _avatarImage = Child<QuenFramework::UI::UriImage>(root, "ContentImage/AvatarImage");
    _vegTypeImage = Child<QuenFramework::UI::UriImage>(root, "ContentImage/StatusImage");
    if (auto* plant = ChildObject(root, "ContentImage/PlantButton")) _plantStarText = plant->GetComponentInChildren<TesselEngine::Text>(true);
    _lockImage = Child<TesselEngine::Image>(root, "LockImage");
    _lockLevelText = Child<TesselEngine::Text>(root, "LockImage/LevelBGImage/LockLevelText");
    _unlockButton = ChildObject(root, "LockImage/LevelBGImage/UnlockButton");
    _staticLock = ChildObject(root, "LockImage/Static_Lock");
    LockAnimator = Child<TesselEngine::Animator>(root, "LockImage/Trends_Lock");
    _expectImage = ChildObject(root, "ExpectImage");
    _otherImage = ChildObject(root, "OtherImage");
    // The content and the lock picture lie in separate branches of the template, so each gets the
    // handler: a click is reported for locked vegetables as well as unlocked ones, and the
    // receiver tells them apart.
    for (const char* path : {"ContentImage", "LockImage"}) {
        if (auto* button = Child<TesselEngine::Button>(root, path)) button->onClick().AddListener([this] { OnClicked(); });
    }
}

void VegetableListCell::OnClicked() {
    // Without a context, or with one that has no handler, the click is dropped.
    if (GameObjectContext == nullptr || !GameObjectContext->OnCellClicked) return;
    // The lock's animated object goes along with the click, or null when the template has none.
    TesselEngine::Animator* lock = LockAnimator.Get();
    GameObjectContext->OnCellClicked(this, lock != nullptr ? lock->gameObject() : nullptr, Index());
}

void VegetableListCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    // A record of another type, or a null one, fails the cast and leaves the cell as it is.
    if (const auto item = std::dynamic_pointer_cast<FarmVegetableItem>(record)) UpdateContent(*item);
}

void VegetableListCell::UpdateContent(const FarmVegetableItem& item) {
    // Placeholders show a single picture and return before any vegetable lookup, so their VegID is
    // not used.
    if (item.CellType == CellType::Other || item.CellType == CellType::Expect) {
        const bool other = item.CellType == CellType::Other;
        Show(_otherImage, other);
        Show(_expectImage, !other);
        Show(_contentImage, false);
        Show(_lockImage, false);
        return;
    }
    Show(_otherImage, false);
    Show(_expectImage, false);
    Show(_contentImage, true);
    Show(_lockImage, true);
    const auto& configs = ::Modules::Farm::FarmVegetableManager::Get().VegetableConfigs();
    if (const auto found = configs.find(item.VegID); found != configs.end()) Refresh(found->second);

    TesselEngine::Animator* lock = LockAnimator.Get();
    switch (item.VegStatus) {
    case Status::Unlocked:
        // Hiding the lock picture covers everything below it, so its parts need no change here;
        // the other two statuses set each of them when the cell is reused.
        Show(_lockImage, false);
        return;
    case Status::EnableUnlocked:
        Show(_lockLevelText, false);
        if (lock != nullptr) {
            // Activated before Play, since the default branch may have switched this object off
            // for the cell's previous record.
            lock->gameObject()->SetActive(true);
            lock->Play("Lock01");
        }
        Show(_staticLock, false);
        Show(_unlockButton, true);
        return;
    // Any remaining status counts as locked. An UnlockLevel of 12 gives "Lv12" followed by the
    // localized unlock word, and the still lock replaces the animated one.
    default:
        Show(_staticLock, true);
        Show(_lockLevelText, true);
        if (lock != nullptr) lock->gameObject()->SetActive(false);
        Show(_unlockButton, false);
        SetText(_lockLevelText, Format("Lv{0}{1}", item.UnlockLevel, LocalizedString::Get("farm_unlock")));
        return;
    }
}

void VegetableListCell::Refresh(const VegetableWebConfigItem& config) {
    // A missing name becomes an empty text, which also clears the name of the previous vegetable.
    SetText(_vegNameText, config.VegName.value_or(""));
    SetText(_growDurText, LocalizedString::Get("farm_grow_times") + GetGrowTime(config.GrowUpSec));
    SetText(_plantStarText, Format("{0}{1}", config.CostStarCount, LocalizedString::Get("farm_veg_plant")));

    auto* images = QuenFramework::App::Current().UIImageLoader();
    // Pictures are requested only while the cell is active in the hierarchy; the texts are written
    // either way.
    if (images != nullptr && _vegTypeImage && gameObject()->activeInHierarchy()) {
        images->DisplaySprite(this, _vegTypeImage.Get(), PathUtils::FarmTexture(GetVegTypeImage(config)), nullptr);
    }
    // The figures follow the list's sort order: sorted by speed, the cell shows stars and
    // experience per hour, otherwise the plain reward of one harvest.
    if (::Modules::Farm::FarmVegetableManager::Get().OrderType() == Order::Speed) {
        SetText(_starText, Format(LocalizedString::Get("farm_veg_eff_star"), StarsPerHour(config)));
        SetText(_expText, Format(LocalizedString::Get("farm_veg_eff_exp"), ExpPerHour(config)));
    } else {
        SetText(_starText, Format("{0}{1}", LocalizedString::Get("farm_veg_reward_star"), config.RewardStarCount));
        SetText(_expText, Format("{0}{1}", LocalizedString::Get("farm_veg_reward_exp"), config.RewardExp));
    }
    const std::string icon = PathUtils::FarmCropIcon(config.VegID);
    if (images != nullptr && _avatarImage && !icon.empty() && gameObject()->activeInHierarchy()) {
        images->DisplaySprite(this, _avatarImage.Get(), icon, ::Modules::Farm::FarmVegetableConfig::Get().AssetBundle());
    }
}

// Shows one unit and cuts the remainder: 59 gives "59s", 90 gives "1m", 3599 gives "59m" and 5400
// gives "1h".
std::string VegetableListCell::GetGrowTime(int32_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + "s";
    if (seconds <= 3599) return std::to_string(seconds / 60) + "m";
    return std::to_string(seconds / 3600) + "h";
}

std::string VegetableListCell::GetVegTypeImage(const VegetableWebConfigItem& config) {
    using Type = VegetableWebConfigItem::FarmVegType;
    switch (config.VegType) {
    case Type::Primary: return "farm_img_veg_level_low";
    case Type::Middle: return "farm_img_veg_level_mid";
    case Type::Senior: return "farm_img_veg_level_high";
    }
    // Reached for a type value outside the three cases, which gets an empty texture name.
    return "";
}

// Net gain: a reward of 50 for a cost of 20 over 1800 seconds is 30 / 1800 * 3600 = 60 stars per
// hour. A cost above the reward gives a negative rate. The casts matter, as 30 / 1800 in integers
// would be 0.
float VegetableListCell::StarsPerHour(const VegetableWebConfigItem& config) {
    if (config.GrowUpSec <= 0) return 0;
    return static_cast<float>(config.RewardStarCount - config.CostStarCount) / static_cast<float>(config.GrowUpSec) * 3600;
}

float VegetableListCell::ExpPerHour(const VegetableWebConfigItem& config) {
    // A growing time of zero or less yields a rate of 0 instead of a division by zero. No cost is
    // deducted here: 10 experience over 7200 seconds is 5 per hour.
    if (config.GrowUpSec <= 0) return 0;
    return static_cast<float>(config.RewardExp) / static_cast<float>(config.GrowUpSec) * 3600;
}

} // namespace QuenGame::Farm::Vegetables
