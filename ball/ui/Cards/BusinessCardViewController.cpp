/*
 * Runs two pages inside one popup, the card and its editing page, by switching their visibility.
 * The member info given to OnCreate feeds both pages through RefreshView, while edits wait in the
 * name field and in _imageFilePath until they are saved. InitView has to run before InitListener
 * and RefreshView, which dereference the page pointers. Photo picking, saving and drawing a name
 * finish in callbacks that check a weak token before they touch the controller.
 */
#include "ball/ui/Cards/BusinessCardViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Cards/CardParts.h"
#include "ball/ui/Cards/EditingMaterialsView.h"
#include "ball/ui/Cards/IBusinessCardView.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/Http/LogHttpAPI.h"
#include "comm/API/Http/MaskedBallHttpAPI.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/UI/InputField.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"
#include "uikit/overlays/LoadUI.h"

namespace QuenFramework::Scenes::MaskedBall::BusinessCard {

using namespace ::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::LocalizedString;
using QuenFramework::API::Http::MaskedBallHttpAPI;

namespace {

// The save button's two states as fractions of 255: 0.99607843 is 254 and 0.35686275 is 91, a red,
// while 0.74509805 is 190 in all three channels, a grey.
const TesselEngine::Color SaveEnabledColor{0.99607843f, 0.35686275f, 0.35686275f, 1};
const TesselEngine::Color SaveDisabledColor{0.74509805f, 0.74509805f, 0.74509805f, 1};

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(LocalizedString::Get(key)); }

} // namespace

void BusinessCardViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    // The editing page looks up an InputField component, so the type is registered here, before
    // the page is built, unless another popup's hook has already done so.
    if (!registry.IsRegistered("InputField")) registry.Register<TesselEngine::InputField>("InputField");
    auto& cache = controller.GameObjectCache();
    cache.TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(IBusinessCardView::Template));
    cache.TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(EditingMaterialsView::Template));
}

void BusinessCardViewController::OnCreate(const std::any& param) {
    // Matches only a shared_ptr to this exact type; the pointer is shared, so changes made to the
    // member info elsewhere show at the next refresh.
    if (const auto* info = std::any_cast<std::shared_ptr<MaskedBallMemberInfo>>(&param)) _info = *info;
    // Covers both a wrong parameter and a null pointer, so the methods below use _info without
    // testing it.
    if (_info == nullptr) _info = std::make_shared<MaskedBallMemberInfo>();
    InitView();
    InitListener();
    RefreshView();
}

void BusinessCardViewController::InitView() {
    auto card = std::make_unique<IBusinessCardView>(*GameObjectCache());
    auto editing = std::make_unique<EditingMaterialsView>(*GameObjectCache());
    // The raw pointers are taken first because the moves below hand the pages over and leave the
    // unique_ptrs empty.
    _iBusinessCardView = card.get();
    _editingMaterialsView = editing.get();
    AddSubview(std::move(card), nullptr);
    AddSubview(std::move(editing), nullptr);
    // Both pages exist from the start; the popup opens on the card with the editing page hidden.
    _editingMaterialsView->SetVisibility(false);
    if (auto* title = _editingMaterialsView->TitleText.Get()) title->SetText(LocalizedString::Get("masked_ball_editingmaterials"));
}

void BusinessCardViewController::InitListener() {
    // Skips a button the prefab lacks, so one missing widget does not stop the others from being
    // wired.
    auto wire = [](TesselEngine::Button* button, std::function<void()> action) {
        if (button != nullptr) button->onClick().AddListener(std::move(action));
    };
    auto& card = *_iBusinessCardView;
    auto& editing = *_editingMaterialsView;
    wire(card.CloseBtn.Get(), [this] { Close(); });
    wire(card.PortraitEditorBtn.Get(), [this] { OnClickEditCharacter(); });
    wire(card.EditingMaterialsBtn.Get(), [this] { ShowEditingPage(); });
    wire(editing.CloseBtn.Get(), [this] { BackToUserCard(); });
    wire(editing.SelectImageBtn.Get(), [this] { OnClickOpenPhotoPicker(); });
    wire(editing.SaveBtn.Get(), [this] { OnClickSave(); });
    wire(editing.ChangeNameButton.Get(), [this] { RefreshRandomName(); });
    // The new text is ignored here because RefreshSaveButton reads the field itself.
    if (auto* field = editing.SetNameInputField.Get()) field->onValueChanged().AddListener([this](const std::string&) { RefreshSaveButton(); });
    RegisterEventMessage(Events::OnQueryMaskedBallUserCard);
}

void BusinessCardViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type == Events::OnQueryMaskedBallUserCard) RefreshView();
}

// Copies the member info into both pages, visible or not. It runs once at creation and again on
// each user card event, and it also resets the name field to the stored name.
void BusinessCardViewController::RefreshView() {
    auto& card = *_iBusinessCardView;
    auto& editing = *_editingMaterialsView;
    const auto name = _info->GetName();
    const auto color = Cards::MemberNameColor(_info->Gender);
    // Must be set before RefreshSaveButton at the end, which counts a stored avatar as a picture.
    _fileName = _info->GetAvatar();
    if (auto* text = card.UserNameText.Get()) {
        text->SetText(name);
        text->SetColor(color);
    }
    if (auto* field = editing.SetNameInputField.Get()) {
        field->SetText(name);
        // The colour goes on the field's display label, so the name being edited looks as it does
        // on the card.
        if (auto* shown = field->textComponent()) shown->SetColor(color);
    }
    auto& cards = MaskedBallUserCardManager::Get();
    // Each page passes its own behaviour along with its image, so the two avatars are requested
    // separately for the same member.
    if (auto* avatar = card.AvatarImage.Get()) cards.DisplayAvatar(card.ViewBehaviour(), avatar, _info->MaskedID, MaskedBallUserCardManager::AvatarSize::XSmall);
    if (auto* avatar = editing.AvatarImage.Get()) {
        cards.DisplayAvatar(editing.ViewBehaviour(), avatar, _info->MaskedID, MaskedBallUserCardManager::AvatarSize::XSmall);
    }
    // The count follows the localized text directly, with no separator in the format: a FreeCnt of
    // 3 puts "3" right after it.
    if (auto* hint = editing.HintText.Get()) hint->SetText(QuenFramework::Utils::Format("{0}{1}", LocalizedString::Get("masked_ball_ngumberofedits"), cards.FreeCnt));
    // Called outright so that the button's state does not depend on SetText raising a change
    // event.
    RefreshSaveButton();
}

std::string BusinessCardViewController::InputText() const {
    const auto* field = _editingMaterialsView->SetNameInputField.Get();
    return field != nullptr ? field->text() : std::string();
}

// Saving needs a name and a picture, either the stored avatar or a newly picked photo. With a name
// typed, no stored avatar and nothing picked, the button is grey; picking a photo turns it red and
// enables it.
void BusinessCardViewController::RefreshSaveButton() {
    auto& editing = *_editingMaterialsView;
    const bool hasPicture = !_fileName.empty() || (_imageFilePath.has_value() && !_imageFilePath->empty());
    const bool enabled = !InputText().empty() && hasPicture;
    if (auto* button = editing.SaveBtn.Get()) button->SetEnabled(enabled);
    if (auto* image = editing.SaveImage.Get()) image->SetColor(enabled ? SaveEnabledColor : SaveDisabledColor);
}

void BusinessCardViewController::OnClickEditCharacter() {
    Close();
    // No cancel action is given, so cancel just closes the dialog. The confirm action captures
    // nothing and works through the manager, so it does not rely on this card, which has been
    // closed by then.
    AlertView::AlertParams params(LocalizedString::Get("masked_ball_exit_tips"), nullptr, [] {
        MaskedBallManager::Get().ExitMaskedBall(MaskedBallManager::ExitReason::ToEditCharacter);
        QuenFramework::API::Http::LogHttpAPI::TempWithTagID(QuenFramework::API::Http::LogType::ChangeCharacter, nullptr);
    });
    Popup<AlertView::AlertViewController>(std::move(params));
}

void BusinessCardViewController::ShowEditingPage() {
    _iBusinessCardView->SetVisibility(false);
    _editingMaterialsView->SetVisibility(true);
    // Entering the page starts from the stored name, dropping text left over from an earlier
    // visit; a picked photo is kept.
    if (auto* field = _editingMaterialsView->SetNameInputField.Get()) field->SetText(_info->GetName());
}

void BusinessCardViewController::BackToUserCard() {
    _iBusinessCardView->SetVisibility(true);
    _editingMaterialsView->SetVisibility(false);
}

void BusinessCardViewController::OnClickOpenPhotoPicker() {
    const std::weak_ptr<const char> alive(_alive);
    MaskedBallUserCardManager::Get().OpenPhotoPicker([this, alive](const std::string& path) {
        // The token is tested first because GameObject() is itself a call through this, which may
        // be gone when the picker answers.
        if (alive.expired() || GameObject() == nullptr) return;
        _imageFilePath = path;
        if (auto* image = _editingMaterialsView->AvatarImage.Get()) {
            image->SetUri(std::string());
            if (auto* loader = QuenFramework::App::Current().UIImageLoader()) {
                loader->Display(_editingMaterialsView->ViewBehaviour(), image, "file://" + path, true);
            }
        }
        // A first photo may be what was missing for saving to be allowed.
        RefreshSaveButton();
    });
}

void BusinessCardViewController::OnClickSave() {
    auto& cards = MaskedBallUserCardManager::Get();
    // Checked before the loading overlay appears, so this early return has no overlay to take
    // down.
    if (cards.FreeCnt == 0) {
        Toast("masked_ball_free_cnt_0");
        return;
    }
    QuenFrameWrok::UI::LoadUI::Load::Show();
    const std::weak_ptr<const char> alive(_alive);
    // With no new photo the path goes out empty, and the current avatar name travels beside it.
    cards.ModifyUserCard(InputText(), _imageFilePath.value_or(std::string()), _info->GetAvatar(), [this, alive](MaskedBallUserCardManager::Result result) {
        if (result == MaskedBallUserCardManager::Result::Success) {
            // Only the page switch needs the card; the toast still tells the user of the success
            // if the card was closed meanwhile.
            if (!alive.expired() && GameObject() != nullptr) BackToUserCard();
            Toast("masked_card_save_success");
        }
        // Outside the success branch and the token test, so the overlay comes down on failure and
        // after the card has closed.
        QuenFrameWrok::UI::LoadUI::Load::Hidden();
    });
}

void BusinessCardViewController::RefreshRandomName() {
    const std::weak_ptr<const char> alive(_alive);
    MaskedBallHttpAPI::GetRandomName(_lastID, [this, alive](bool successful, const auto&, std::optional<MaskedBallHttpAPI::NameInfo> reply, const auto&) {
        if (alive.expired() || GameObject() == nullptr || _editingMaterialsView == nullptr) return;
        // A failed request, a missing reply or a nonzero code leaves both the typed name and the
        // cursor as they were.
        if (!successful || !reply || reply->Code != 0) return;
        if (auto* field = _editingMaterialsView->SetNameInputField.Get()) field->SetText(reply->Nickname.value_or(std::string()));
        // Sent with the next draw, so each successful reply decides where the following request
        // continues; the first one sends 0.
        _lastID = reply->LastID;
    });
}

} // namespace QuenFramework::Scenes::MaskedBall::BusinessCard
