// The pet page's show: an SVGA pet's looping animation, the go-out image of a pet away from
// home, or a 3D pet rendered live through the farm's pet camera into a texture on the page.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenGame::Farm::Pet {

class PetShowStandbyView final : public QuenFramework::Scenes::UI::SceneView {
public:
    using PetInfo = QuenFramework::API::CppResponse::Model::Pet::PetInfo;

    static constexpr const char* Template = "Pet/PetShowStandbyUI";

    // Made from the "Pet/PetShowStandbyUI" template like the other pet views; dragArea is the
    // content view's "PetStore" object, where the PetDragComponent goes for a 3D pet.
    PetShowStandbyView(const QuenFramework::Scenes::SceneGameObjectCache& cache, TesselEngine::GameObject& dragArea);

    void RefreshView(const PetInfo* info);
    void DisplayPetStandbyAnimation(const PetInfo& info);
    void PauseSvgaPlay();
    void ResumeSvgaPlay();
    void StopSvgaPlay();
    void UpdateSvga(bool enabled);

private:
    TesselEngine::Ref<TesselEngine::GameObject> _svga;  // the clone of the SVGA template that plays
    TesselEngine::Ref<TesselEngine::Image> _updateVersionImage;
    TesselEngine::Ref<TesselEngine::Image> _petGoOutImage;
    TesselEngine::Ref<TesselEngine::Image> _petInRoomTextBg;
    TesselEngine::Ref<TesselEngine::GameObject> _dragArea;
};

} // namespace QuenGame::Farm::Pet
