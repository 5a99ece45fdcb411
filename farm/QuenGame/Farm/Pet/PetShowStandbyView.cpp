/*
 * Shows the pet in one of three ways: a go-out picture, an SVGA animation cloned into the scene's
 * canvas, or a 3D pet drawn by a camera into a texture. RefreshView chooses by the pet's state and
 * then its kind. Each way first ends the show before, so at most one is live. The view owns the
 * SVGA clone and the render texture and must give both back; the camera it only borrows, and
 * remembers so that it can be switched off again.
 */
#include "farm/QuenGame/Farm/Pet/PetShowStandbyView.h"

#include "engine/Animation/Animator.h"
#include "engine/Resources/TextAsset.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetDragComponent.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/UI/UIImageLoader.h"

#include <exception>

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetCreatureManager;
using ::Modules::Farm::Pet::PetManager;
using QuenFramework::Log::QuenLogger;
using ::Modules::Farm::Pet::State;
using PetState = QuenFramework::API::CppResponse::Model::Pet::PetStateInfo::PetState;

namespace {

void PlayState(TesselEngine::Component* owner, const char* state) {
    if (owner == nullptr) return;
    if (auto* animator = owner->gameObject()->GetComponentInChildren<TesselEngine::Animator>(true)) animator->Play(state);
}

// Used to start a show only; ending one goes through the remembered camera instead of the name.
TesselEngine::Camera* FindPetCamera() {
    auto* cameraObject = TesselEngine::GameObject::Find(PetShowStandbyView::PetCamera);
    return cameraObject != nullptr ? cameraObject->GetComponent<TesselEngine::Camera>() : nullptr;
}

} // namespace

PetShowStandbyView::PetShowStandbyView(const QuenFramework::Scenes::SceneGameObjectCache& cache, TesselEngine::GameObject& dragArea)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))), _dragArea(&dragArea) {
    _svgaPlayer = GetComponentInChild<Svga::SvgaLoader>("PetInProfileImage");
    _petGoOutImage = GetComponentInChild<TesselEngine::Image>("PetGoOutImage");
    _petGoOutStateImage = GetComponentInChild<QuenFramework::UI::UriImage>("PetGoOutStateImage");
    _petInRoomTextBg = GetComponentInChild<TesselEngine::Image>("PetGoOutTextBGImage");
    _updateVersionImage = GetComponentInChild<TesselEngine::Image>("UpdateVersionImage");
    _standyRawImage = GetComponentInChild<TesselEngine::RawImage>("StandbyImage");
}

void PetShowStandbyView::RefreshView(const PetInfo* info) {
    const auto& state = PetManager::Get().State();
    // The paths below read the state without checking it again, so they rely on this test.
    if (!state || info == nullptr) return;
    try {
        if (state->State == PetState::InProfile) {
            DisplayPetStandbyAnimation(*info);
            return;
        }
        DisplayGoOut(*info);
    } catch (const std::exception& e) {
        // An error ends here and does not reach the page. Steps already taken stay taken: the old
        // show may be gone with no new one in its place.
        QuenLogger::Error("Pet show skipped: {0}", e.what());
    }
}

// Needs a state to be present, which RefreshView has checked.
void PetShowStandbyView::DisplayGoOut(const PetInfo& info) {
    const auto& state = *PetManager::Get().State();
    // The go-out image replaces the show before, whichever kind it was.
    UpdateSvga(false);
    StopSvgaPlay();
    EndLiveShow();
    // This is the prefab's own player, apart from the clone that StopSvgaPlay destroys.
    if (auto* player = _svgaPlayer.Get()) player->Pause();
    SetActive(_petGoOutImage.Get(), true);
    SetActive(_petInRoomTextBg.Get(), false);
    if (state.State == PetState::InFosterCare) PlayState(_petGoOutStateImage.Get(), "Move");
    if (state.State == PetState::InTravel) {
        // A travelling pet with RoomID 12 plays Move and shows the room text; with RoomID 0 it
        // plays Stop and the text stays hidden.
        const bool inRoom = state.RoomID > 0;
        PlayState(_petGoOutStateImage.Get(), inRoom ? "Move" : "Stop");
        SetActive(_petInRoomTextBg.Get(), inRoom);
    }
    const auto name = PetManager::Get().GetStateResName(info.PetType, info.GradeLevel, state);
    // With no picture for this state the go-out panel is still up, but its state image is left as
    // it was.
    if (name.empty()) return;
    SetActive(_petGoOutStateImage.Get(), true);
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (loader != nullptr && _petGoOutStateImage) {
        loader->DisplaySprite(ViewBehaviour(), _petGoOutStateImage.Get(), PathUtils::PetTexture(name), PetConfigManager::AssetBundle());
    }
}

void PetShowStandbyView::DisplayPetStandbyAnimation(const PetInfo& info) {
    // Must come before StopSvgaPlay, which forgets the clone; after that there would be no images
    // left to switch off.
    UpdateSvga(false);
    StopSvgaPlay();
    SetActive(_petGoOutImage.Get(), false);
    // A show replaces whatever the page showed before, the notice of a missing file included.
    SetActive(_updateVersionImage.Get(), false);
    // The live 3D show before ends too: a 3D pet starts a new one, an SVGA pet, a pet the
    // configuration lacks or a failed 3D show leave the camera off and the texture given back.
    EndLiveShow();
    if (PetConfigManager::Get().IsSvgaPet(info.PetType)) {
        DisplaySvga(info);
        return;
    }
    Display3DPet(info);
}

void PetShowStandbyView::DisplaySvga(const PetInfo& info) {
    const auto name = PetConfigManager::Get().GetSvgaRes(info.PetType, info.GradeLevel, info.EnergyState());
    if (name.empty()) {
        // No animation for this type, grade and energy state: the notice takes its place.
        SetActive(_updateVersionImage.Get(), true);
        return;
    }
    auto* canvas = TesselEngine::GameObject::Find(SvgaCanvas);
    // The scene's template is only copied, never played, so it is there for the next show.
    auto* original = canvas != nullptr ? canvas->transform()->Find(SvgaTemplate) : nullptr;
    if (original == nullptr) {
        QuenLogger::Error("Pet show skipped: no {0}/{1} in the scene", SvgaCanvas, SvgaTemplate);
        return;
    }
    auto* clone = TesselEngine::Object::Instantiate(*original->gameObject(), canvas->transform(), false);
    clone->transform()->SetLocalScale(TesselEngine::Vector3::one());
    // Kept before the asset is loaded, so that a clone whose loading throws can still be found and
    // destroyed by StopSvgaPlay.
    _svga = clone;
    const auto path = PathUtils::FarmPetSvga(name);
    const auto bundle = PetConfigManager::SvgaAssetBundle();
    // Without the bundle the asset is null and the loader is still started with the path.
    auto asset = bundle != nullptr ? bundle->LoadAsset<TesselEngine::TextAsset>(path) : nullptr;
    if (auto* loader = clone->GetComponent<Svga::SvgaLoader>()) loader->Play(path, true, std::move(asset));
}

void PetShowStandbyView::Display3DPet(const PetInfo& info) {
    const auto place = PetConfigManager::Get().GetShowPostion(info.PetType, info.GradeLevel);
    auto* pet = PetCreatureManager::Get().CreateUIRenderPet(info);
    // The show before has already ended, so leaving here keeps the camera off and the raw image
    // hidden.
    if (pet == nullptr) return;
    pet->transform()->SetPosition(place.Position);
    auto* camera = FindPetCamera();
    if (camera == nullptr) {
        QuenLogger::Error("Pet show skipped: no {0} in the scene", PetCamera);
        return;
    }
    camera->transform()->SetLocalPosition(place.CameraPos);
    camera->transform()->SetLocalRotation(TesselEngine::Quaternion::Euler(place.CameraRot));
    if (auto* area = _dragArea.Get()) {
        auto* drag = area->GetComponent<PetDragComponent>();
        // One component is reused for every show, so repeated refreshes do not pile up drag
        // handlers on the area.
        if (drag == nullptr) drag = area->AddComponent<PetDragComponent>();
        drag->BindCamera(camera, pet->transform());
    }
    // Each show gets a new texture, shared by this view, the camera and the raw image.
    // ReleaseShowTexture later compares it with the camera's target to tell whether the camera is
    // still drawing for this view.
    _showTexture = std::make_shared<TesselEngine::RenderTexture>(ShowTextureSize, ShowTextureSize, ShowTextureDepth);
    camera->SetTargetTexture(_showTexture);
    // Remembered here because the release works on this camera; a show that did not set it would
    // leave the camera running.
    _showCamera = camera;
    if (auto* image = _standyRawImage.Get()) image->SetTexture(_showTexture);
    SetActive(_standyRawImage.Get(), true);
    PlayState(pet->transform(), info.EnergyState() == State::Energy::Hungry ? "hungry" : "stand");
}

// Takes the texture from the camera and the raw image first and releases it last, so neither is
// left with a released one. A second call finds both members empty and has nothing more to
// release.
void PetShowStandbyView::ReleaseShowTexture() {
    // The camera is this view's only while it draws into this view's texture; a texture another
    // page set on it is that page's to give back, and its drawing goes on. The camera is the one
    // the show started with, found or not by name now (its object may be inactive).
    auto* camera = _showCamera.Get();
    _showCamera = nullptr;
    if (camera != nullptr && _showTexture != nullptr && camera->targetTexture() == _showTexture) {
        camera->SetTargetTexture(nullptr);
        camera->SetEnabled(false);
    }
    if (auto* image = _standyRawImage.Get()) image->SetTexture(nullptr);
    if (_showTexture != nullptr) _showTexture->Release();
    _showTexture.reset();
}

void PetShowStandbyView::EndLiveShow() {
    // Comes without a check for a running show, as the release copes with there being none.
    ReleaseShowTexture();
    SetActive(_standyRawImage.Get(), false);
    // A drag over the page turns nothing until a 3D pet is shown again.
    if (auto* area = _dragArea.Get()) {
        if (auto* drag = area->GetComponent<PetDragComponent>()) drag->BindCamera(nullptr, nullptr);
    }
}

void PetShowStandbyView::PauseSvgaPlay() { UpdateSvga(false); }

void PetShowStandbyView::ResumeSvgaPlay() { UpdateSvga(true); }

// Forgets the clone before destroying it, so a repeated call does nothing.
void PetShowStandbyView::StopSvgaPlay() {
    auto* svga = _svga.Get();
    _svga = nullptr;
    if (svga != nullptr) TesselEngine::Object::Destroy(svga);
}

// Switches the images on the clone's direct children; the clone stays active and its loader is not
// told. Images deeper down are not reached, and without a clone nothing happens.
void PetShowStandbyView::UpdateSvga(bool enabled) {
    auto* svga = _svga.Get();
    if (svga == nullptr) return;
    for (const auto& child : svga->children()) {
        if (auto* image = child->GetComponent<TesselEngine::Image>()) image->SetEnabled(enabled);
    }
}

// The clone hangs under the scene's canvas, not under this view, so it has to be destroyed here by
// hand. The release also switches off the camera, if it still draws into this view's texture.
void PetShowStandbyView::OnDestroy() {
    StopSvgaPlay();
    ReleaseShowTexture();
}

// Accepts null, so callers can pass a widget that the prefab lacks or that is already gone.
void PetShowStandbyView::SetActive(TesselEngine::Component* widget, bool active) const {
    if (widget != nullptr) widget->gameObject()->SetActive(active);
}

} // namespace QuenGame::Farm::Pet
