// One background on the background page: its rounded preview and the selected mark. A tap
// flips the mark and reports 1 when it is now shown, 0 when hidden.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Image.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenGame::Character {

class BackdropCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    BackdropCell() = default;
    BackdropCell(const BackdropCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    TesselEngine::Ref<TesselEngine::GameObject> SelectedImage;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> PreviewImage;
};

} // namespace QuenGame::Character
