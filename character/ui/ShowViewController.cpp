/*
 * Builds the show page from a navigation view and an edit button view, then sets up the shared
 * avatar scene for it. The user's name arrives through a callback that may run after the page is
 * gone, so it is guarded by _alive. The close button and the Android back button both end in
 * Leave, which unloads the app's content, while the edit button swaps this page for the dress-up
 * page.
 */
#include "character/ui/ShowViewController.h"

#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/ui/CharacterUIComponents.h"
#include "character/ui/CharacterViewController.h"
#include "comm/API/Http/LogHttpAPI.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "engine/Objects/RectTransform.h"
#include "framework/App.h"
#include "framework/DeviceInfo.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/AndroidStatusBar.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/TextUtils.h"

namespace QuenGame::Character {

namespace {

using Modules::Character::CharacterManager;
using QuenFramework::GlobalManagerCenter;

} // namespace

ShowNavView::ShowNavView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    Name = GetComponentInChild<TesselEngine::Text>("Name");
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    NavImage = GetComponentInChild<TesselEngine::Image>("NavImage");
}

ShowEditButtonView::ShowEditButtonView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    ShowBtn = GetComponentInChild<TesselEngine::Button>("ShowBtn");
}

void ShowViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterCharacterUIComponents();
    // OnCreate builds both views from this cache, so both templates have to be added while the
    // scene loads.
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(ShowNavView::Template));
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(ShowEditButtonView::Template));
}

void ShowViewController::OnCreate(const std::any&) {
    auto nav = std::make_unique<ShowNavView>(*GameObjectCache());
    // Both view pointers are taken before the move and do not own their views.
    _navView = nav.get();
    SetContentView(std::move(nav));
    auto edit = std::make_unique<ShowEditButtonView>(*GameObjectCache());
    _editButtonView = edit.get();
    AddSubview(std::move(edit), nullptr);
    QuenFramework::Utils::AndroidStatusBar::SetStatusBarColor(0);
    if (const auto* device = QuenFramework::App::Current().DeviceInfo(); device != nullptr && _navView->NavImage != nullptr) {
        if (auto* rect = _navView->NavImage->gameObject()->GetComponent<TesselEngine::RectTransform>()) {
            // Only y changes, to minus the status bar height: a height of 60 gives -60. The x
            // offset is read back and kept.
            rect->SetOffsetMax({rect->offsetMax().x, -static_cast<float>(device->StatusBarHeight)});
        }
    }

    const int32_t shown = CharacterManager::GetCurUserID();
    // The callback holds this weak pointer and not the controller. _alive is released with the
    // controller, and from then on the name pointer may lead to a destroyed widget, so the expiry
    // check must come before any use of it.
    const std::weak_ptr<bool> alive = _alive;
    auto* name = _navView->Name;
    GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>().GetUserCard(
        shown,
        [alive, name](int32_t, const auto& card) {
            if (alive.expired() || name == nullptr) return;
            try {
                name->SetText(QuenFramework::Utils::TextUtils::SetTextWithEllipsis(name, card.UserName.value_or("")));
            } catch (const std::exception&) {
                // If shortening the name throws, the full name is shown, so the label is not left
                // without the user's name.
                name->SetText(card.UserName.value_or(""));  // the failure was logged
            }
        },
        false);

    // The page can show someone else's avatar. Only when the shown user is the signed-in one does
    // the edit button appear.
    const bool own = shown == GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID();
    if (auto* button = _editButtonView->ShowBtn) {
        button->gameObject()->SetActive(own);
        button->onClick().AddListener([this] { OnEdit(); });
    }
    // Leave is static, so this listener captures nothing and does not depend on the controller's
    // lifetime.
    if (auto* close = _navView->CloseButton) close->onClick().AddListener([] { Leave(); });
    auto& world = Modules::Character::CharacterCreatureManager::Get();
    if (auto* animator = world.AnimatorController.Get()) animator->PlayAnim(Modules::Character::AnimType::Show, 0);
    // The gesture comes from the shared creature manager and not from this page, so the setting
    // lasts until other code changes it.
    if (auto* gesture = world.GetCameraMoveGesture()) gesture->EnableZoom = false;
}

void ShowViewController::OnEdit() {
    // The stack releases this page after the frame, so it can still push the dress-up page.
    Close();
    Open<CharacterViewController>();
    QuenFramework::API::Http::LogHttpAPI::TempWithTagID(QuenFramework::API::Http::LogType::EditCharacter, nullptr);
}

// Leaves the same way as the close button instead of just popping the page.
void ShowViewController::OnAndroidBackButtonPressed() { Leave(); }

void ShowViewController::Leave() {
    using QuenFramework::Core::Platform;
    const auto platform = QuenFramework::Utils::EnvUtils::GetPlatform();
    // On any other platform this returns early, so neither the close button nor the back handler
    // unloads anything there.
    if (platform != Platform::Android && platform != Platform::IOS) return;
    QuenFramework::Log::QuenLogger::Info("App.Unload Character ShowView");
    QuenFramework::App::Current().Unload();
}

} // namespace QuenGame::Character
