// The pet page's show: an SVGA pet's looping animation, the go-out image of a pet away from
// home, or a 3D pet rendered live through the farm's pet camera into a texture on the page.
// The SVGA plays on a clone of the farm scene's "SvgaCanvas/Svga", above the interface; the
// 3D pet is the pet creatures' page model, turned by dragging over the page's drag area.
// Each 3D show draws into a new 512 x 512 texture and gives back the memory of the one before.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/Svga/SvgaLoader.h"

#include <memory>

namespace QuenGame::Farm::Pet {

class PetShowStandbyView final : public QuenFramework::Scenes::UI::SceneView {
public:
    using PetInfo = QuenFramework::API::CppResponse::Model::Pet::PetInfo;

    static constexpr const char* Template = "Pet/PetShowStandbyUI";
    static constexpr const char* SvgaCanvas = "SvgaCanvas";
    static constexpr const char* SvgaTemplate = "Svga";
    static constexpr const char* PetCamera = "PetCamera";
    static constexpr int ShowTextureSize = 512;
    static constexpr int ShowTextureDepth = 16;

    // Made from the "Pet/PetShowStandbyUI" template like the other pet views; dragArea is the
    // content view's "PetStore" object, where the PetDragComponent goes for a 3D pet.
    PetShowStandbyView(const QuenFramework::Scenes::SceneGameObjectCache& cache, TesselEngine::GameObject& dragArea);

    // Without a pet or a pet state, nothing. A pet at home gets its show; a pet away its go-out
    // image. A type or level the pet configuration lacks stops the refresh with a logged error.
    void RefreshView(const PetInfo* info);
    void DisplayPetStandbyAnimation(const PetInfo& info);
    void PauseSvgaPlay();
    void ResumeSvgaPlay();
    void StopSvgaPlay();
    // Shows or hides the playing SVGA clone's sprites (the page covered or uncovered).
    void UpdateSvga(bool enabled);

    // The playing SVGA clone, or null.
    [[nodiscard]] TesselEngine::GameObject* Svga() const { return _svga.Get(); }
    // The texture the 3D show draws into, or null.
    [[nodiscard]] const std::shared_ptr<TesselEngine::RenderTexture>& ShowTexture() const { return _showTexture; }

protected:
    void OnDestroy() override;

private:
    void DisplayGoOut(const PetInfo& info);
    void DisplaySvga(const PetInfo& info);
    void Display3DPet(const PetInfo& info);
    void SetActive(TesselEngine::Component* widget, bool active) const;
    // Gives back the memory of this view's texture; the camera the show drew through, when it
    // still draws into that texture, stops drawing.
    void ReleaseShowTexture();
    // Ends the live 3D show: texture given back, camera off, "StandbyImage" hidden, drag unbound.
    void EndLiveShow();

    TesselEngine::Ref<TesselEngine::GameObject> _svga;  // the clone of the SVGA template that plays
    TesselEngine::Ref<Svga::SvgaLoader> _svgaPlayer;    // "PetInProfileImage"
    TesselEngine::Ref<TesselEngine::RawImage> _standyRawImage;
    TesselEngine::Ref<TesselEngine::Image> _updateVersionImage;
    TesselEngine::Ref<TesselEngine::Image> _petGoOutImage;
    TesselEngine::Ref<TesselEngine::Image> _petInRoomTextBg;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _petGoOutStateImage;
    TesselEngine::Ref<TesselEngine::GameObject> _dragArea;
    std::shared_ptr<TesselEngine::RenderTexture> _showTexture;
    TesselEngine::Ref<TesselEngine::Camera> _showCamera;  // the camera drawing into _showTexture
};

} // namespace QuenGame::Farm::Pet
