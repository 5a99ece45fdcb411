#include "farm/QuenGame/Farm/Pet/PetShowStandbyView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::Pet {

PetShowStandbyView::PetShowStandbyView(const QuenFramework::Scenes::SceneGameObjectCache& cache, TesselEngine::GameObject& dragArea)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))), _dragArea(&dragArea) {
    _updateVersionImage = GetComponentInChild<TesselEngine::Image>("UpdateVersionImage");
    _petGoOutImage = GetComponentInChild<TesselEngine::Image>("PetGoOutImage");
    _petInRoomTextBg = GetComponentInChild<TesselEngine::Image>("PetGoOutTextBGImage");
}

void PetShowStandbyView::RefreshView(const PetInfo* info) {
    if (info == nullptr) return;
    DisplayPetStandbyAnimation(*info);
}

void PetShowStandbyView::DisplayPetStandbyAnimation(const PetInfo&) {
    UpdateSvga(false);
    StopSvgaPlay();
}

void PetShowStandbyView::PauseSvgaPlay() { UpdateSvga(false); }

void PetShowStandbyView::ResumeSvgaPlay() { UpdateSvga(true); }

void PetShowStandbyView::StopSvgaPlay() {
    auto* svga = _svga.Get();
    if (svga == nullptr) return;
    TesselEngine::Object::Destroy(svga);
    _svga = nullptr;
}

void PetShowStandbyView::UpdateSvga(bool enabled) {
    auto* svga = _svga.Get();
    if (svga == nullptr) return;
    for (const auto& child : svga->children()) {
        if (auto* image = child->GetComponent<TesselEngine::Image>()) image->SetEnabled(enabled);
    }
}

} // namespace QuenGame::Farm::Pet
