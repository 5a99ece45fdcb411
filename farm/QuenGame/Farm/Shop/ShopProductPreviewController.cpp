/*
 * Shows one product in a popup whose parts and size depend on its type. OnCreate takes the product
 * from the parameter, hides or fills the widgets for that type and ends each case with Layout. Two
 * answers arrive later through callbacks, the gift's price and the list of a profile's leaf
 * images; both check the _alive token before touching the controller. For a profile, FallLeaves
 * requests the leaf images and starts the spawner once each of them has loaded or failed.
 */
#include "farm/QuenGame/Farm/Shop/ShopProductPreviewController.h"

#include "comm/Modules/Foundation/BubbleManager.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/OrnamentManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Shop {

namespace {

using namespace QuenFramework::Modules::Foundation;
using QuenFramework::GlobalManagerCenter;
using Type = ShopItemModel::ProductType;

constexpr float BodyWidth = 720;

// Null in gives null out, so callers can pass a widget reference that found nothing.
TesselEngine::RectTransform* RectOf(const TesselEngine::Component* component) {
    return component != nullptr ? component->gameObject()->GetComponent<TesselEngine::RectTransform>() : nullptr;
}

void Hide(const TesselEngine::Component* component) {
    if (component != nullptr) component->gameObject()->SetActive(false);
}

} // namespace

ShopProductPreview::ShopProductPreview(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    AvatarImage = GetComponentInChild<QuenFramework::UI::UriImage>("AvatarImage");
    HeadIcon = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("HeadIcon");
    DesText = GetComponentInChild<TesselEngine::Text>("DesText");
    LayoutGroup = GetComponentInChild<TesselEngine::Image>("LayoutGroup");
    FallenLeaves = GetComponentInChild<LeavesSpwan>("FallenLeaves");
}

void ShopProductPreviewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    // The types are registered before the template is cached, LeavesSpwan among them, which the
    // view looks up by type.
    RegisterFarmShopComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(ShopProductPreview::Template));
}

void ShopProductPreviewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<ShopProductPreview>(*GameObjectCache());
    // Kept as a plain pointer since the move into SetContentView below gives the view away; Layout
    // and the later callbacks use it.
    _view = view.get();
    if (auto* close = _view->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    SetContentView(std::move(view));
    // The parameter must hold exactly a shared_ptr<ShopItemModel>, as the shop passes it. With
    // anything else the cast gives null, and the popup opens unfilled but can still be closed.
    if (const auto* model = std::any_cast<std::shared_ptr<ShopItemModel>>(&param)) _model = *model;
    if (!_model) return;

    auto* context = _view->ViewBehaviour();
    auto* image = _view->AvatarImage.Get();
    switch (_model->Type) {
    case Type::Avatar:
        Hide(_view->DesText.Get());
        ShowOwnAvatar();
        if (image != nullptr) {
            GlobalManagerCenter::Get<OrnamentManager>().DisplayPreview(context, _model->ID, 0, image);
            // The decoration is given a fixed 300 by 300 area over the template's size; the other
            // types keep the size they have.
            if (auto* rect = RectOf(image)) rect->SetSizeDelta({300, 300});
        }
        Layout(190, 470);
        break;
    case Type::Profile:
        Hide(_view->DesText.Get());
        ShowOwnAvatar();
        // The single image gives way to the falling leaves, which use the spawner's own images.
        Hide(image);
        FallLeaves();
        Layout(190, 470);
        break;
    case Type::Bubble:
        Hide(_view->DesText.Get());
        if (image != nullptr) GlobalManagerCenter::Get<BubbleManager>().DisplayPreview(context, _model->ID, image);
        Layout(150, 380);
        break;
    case Type::Fertilizer:
        if (auto* text = _view->DesText.Get()) {
            // The text is switched on here explicitly, while the avatar, profile and bubble cases
            // hide it.
            text->gameObject()->SetActive(true);
            text->SetText(QuenFramework::LocalizedString::Get("farm_fer_intro_tip"));
        }
        if (auto* loader = QuenFramework::App::Current().UIImageLoader(); loader != nullptr && image != nullptr) {
            loader->DisplaySprite(context, image, PathUtils::FarmTexture("qmo_img_farm_nav_fertilizer"), nullptr);
        }
        Layout(187, 470);
        break;
    case Type::Gift:
        // The price comes with the product info, so the text is set only when the answer arrives.
        // The weak token is tested first, because this and _view may be gone by then; a result
        // other than 0 leaves the text alone.
        GlobalManagerCenter::Get<GiftManager>().GetGiftProductInfo(_model->ID, [this, alive = std::weak_ptr<const char>(_alive)](int32_t result, const auto& info) {
            if (alive.expired() || result != 0) return;
            if (auto* text = _view->DesText.Get()) {
                text->SetText(QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("farm_shop_gift_intro_tip"), info.Price));
            }
        });
        if (image != nullptr) GlobalManagerCenter::Get<GiftManager>().DisplayGiftAvatar(context, _model->ID, image, GiftManager::GiftImageSize::Middle);
        Layout(193, 470);
        break;
    default:
        // For other types only the body is resized, to 720 by 470, and the -1 leaves the close
        // button in place.
        Layout(-1, 470);
        break;
    }
}

// closeY below 0: the close button stays where the template puts it.
void ShopProductPreviewController::Layout(float closeY, float bodyHeight) {
    if (auto* rect = RectOf(_view->CloseButton.Get()); rect != nullptr && closeY >= 0) {
        // Only the height changes; the button keeps the horizontal position of the template.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, closeY});
    }
    if (auto* body = RectOf(_view->LayoutGroup.Get())) body->SetSizeDelta({BodyWidth, bodyHeight});
}

void ShopProductPreviewController::ShowOwnAvatar() {
    auto* head = _view->HeadIcon.Get();
    if (head == nullptr) return;
    // The avatar is that of the signed-in user, not one tied to the product.
    const int32_t master = GlobalManagerCenter::Get<MasterManager>().UserID();
    GlobalManagerCenter::Get<UserManager>().DisplayAvatar(_view->ViewBehaviour(), master, head, UserManager::UserAvatarSize::Small);
    head->SetColor({1, 1, 1, 1});
}

// Every leaf image is counted before any display starts, so that images already in the memory
// cache, which complete at once, cannot start the leaves before the others are registered.
void ShopProductPreviewController::FallLeaves() {
    auto* spawner = _view->FallenLeaves.Get();
    if (spawner == nullptr) return;
    const int32_t ornament = _model->ID;
    GlobalManagerCenter::Get<OrnamentManager>().ProfileImgs(spawner, ornament, [this, ornament, alive = std::weak_ptr<const char>(_alive)](const std::vector<char>& digits) {
        auto* leaves = alive.expired() ? nullptr : _view->FallenLeaves.Get();
        if (leaves == nullptr) return;
        std::vector<int> shown;
        // Each character stands for one leaf template, and '1' selects it: "1011" with four
        // templates gives 0, 2 and 3. Characters beyond the templates are ignored, which keeps
        // each index in the range GetUriImage accepts.
        for (size_t i = 0; i < digits.size() && i < leaves->LeafTemplateCount(); ++i) {
            if (digits[i] == '1') shown.push_back(static_cast<int>(i));
        }
        // Shared by the callbacks of all the images, which outlive this function. With no leaf
        // selected the loop below does not run, and nothing falls.
        auto pending = std::make_shared<int>(static_cast<int>(shown.size()));
        auto* context = _view->ViewBehaviour();
        for (int i : shown) {
            auto* image = leaves->GetUriImage(i);
            // A reference rather than the plain pointer, so a result that arrives after the
            // spawner is gone is dropped by the check in settle.
            const TesselEngine::Ref<LeavesSpwan> spawner(leaves);
            auto settle = [spawner, pending, i](bool loaded) {
                auto* live = spawner.Get();
                if (live == nullptr) return;
                live->CtrlUriImageState(i, loaded);
                // Failures count down too, so one broken image cannot hold back the others. With
                // three images, two loaded and one failed, the third result starts the spawner
                // with two candidates. If all fail, the routine ends after its first wait.
                if (--*pending == 0) live->StartFlutter();
            };
            QuenFramework::UI::UIImageDisplayOptions options;
            options.OnCompleted = [settle] { settle(true); };
            options.OnFailure = [settle] { settle(false); };
            // Image 0 is the one shown as the preview elsewhere, so the leaves start from 1: leaf
            // 0 shows image 1.
            GlobalManagerCenter::Get<OrnamentManager>().DisplayPreview(context, ornament, i + 1, image, &options);
        }
    });
}

} // namespace QuenGame::Farm::Shop
