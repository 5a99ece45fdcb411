/*
 * Binds one list cell to a background outfit: Initialize finds the child widgets and connects the
 * tap, and UpdateContent fills them from the record.
 */
#include "character/ui/BackdropCell.h"

#include "character/scene/CharacterManager.h"
#include "character/ui/CellParts.h"
#include "engine/UI/Button.h"

namespace QuenGame::Character {

void BackdropCell::Initialize() {
    auto* root = transform();
    SelectedImage = ChildAt(root, "SelectedImage");
    PreviewImage = PartAt<QuenFramework::UI::UriRoundedImage>(root, "PreviewImage");
    if (auto* button = GetComponent<TesselEngine::Button>()) {
        button->onClick().AddListener([this] {
            auto* selected = SelectedImage.Get();
            if (selected == nullptr) return;
            // The state is read again after the flip, so the reported value is the new one: a
            // hidden mark becomes shown and reports 1.
            selected->SetActive(!selected->activeSelf());
            if (DataContext && DataContext->OnCellClicked) DataContext->OnCellClicked(this, selected->activeSelf() ? 1 : 0);
        });
    }
}

void BackdropCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto config = std::dynamic_pointer_cast<Modules::Character::OutfitConfig>(record);
    if (!config) return;
    ShowPreview(this, PreviewImage.Get(), config->ImageFilename.value_or(""));
    // The mark is set from the selected background, which overrides an earlier flip when the cell
    // is refreshed or reused.
    SetShown(SelectedImage.Get(), Modules::Character::CharacterManager::Get().GetSelectedBackground() == config->OutfitID);
}

} // namespace QuenGame::Character
