/*
 * Connects the part and style tabs of the dress-up page to their prefab children and fills them
 * from list records. Initialize looks up the children and hooks the tap, so it has to run before
 * UpdateContent can draw anything. Neither cell stores whether it is selected: UpdateContent works
 * that out by comparing the list's SelectedTag with the cell's index. A tap leaves the selection
 * as it is and only passes the mark's current state to the list's callback.
 */
#include "character/ui/OutfitPartTabCell.h"
#include "character/ui/OutfitStyleTabCell.h"

#include "character/outfits/ChangeClothesUtils.h"
#include "character/scene/CharacterRedbadgeManager.h"
#include "character/ui/CellParts.h"
#include "engine/UI/Button.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <cctype>

namespace QuenGame::Character {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void ShowTexture(TesselEngine::Behaviour* context, QuenFramework::UI::UriImage* image, const std::string& name) {
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    // A prefab without this image, or an app without a loader, just leaves the picture unset.
    if (loader == nullptr || image == nullptr) return;
    loader->DisplaySprite(context, image, PathUtils::CharacterUITexture(name), nullptr);
}

// The tap reports the checkmark's state and hides the red dot.
void HookTap(QuenFramework::UI::RecyclerView::BaseViewCell& cell, TesselEngine::Ref<TesselEngine::GameObject> checkmark,
             TesselEngine::Ref<TesselEngine::GameObject> redDot) {
    auto* button = cell.GetComponent<TesselEngine::Button>();
    if (button == nullptr) return;
    // The listener refers to the cell itself, so it must not outlive it. The two Refs are copied
    // here, so assigning Checkmark or RedDot later does not reach the listener.
    button->onClick().AddListener([&cell, checkmark, redDot] {
        const auto* mark = checkmark.Get();
        // Read before the callback runs, so it describes the selection as it was before the tap: 1
        // means the tab was already selected. A missing mark counts as 0.
        const int state = mark != nullptr && mark->activeSelf() ? 1 : 0;
        // Hides the object only; the next UpdateContent shows it again if the manager still
        // reports new data.
        SetShown(redDot.Get(), false);
        if (cell.DataContext && cell.DataContext->OnCellClicked) cell.DataContext->OnCellClicked(&cell, state);
    });
}

} // namespace

std::string OutfitPartTabCell::IconName(const Modules::Character::OutfitPartInfo& info) {
    const bool face = info.outfitType == Modules::Character::OutfitType::Face;
    // Only the part name is lowercased, the prefix keeps its capital. Each type other than Face
    // takes the "Wear" branch.
    return QuenFramework::Utils::Format("character_img_{0}_", face ? "Face" : "Wear") + Lower(face ? ::Modules::Character::ChangeClothesUtils::FacePartName(info.OutfitPart) : ::Modules::Character::ChangeClothesUtils::WearPartName(info.OutfitPart));
}

void OutfitPartTabCell::Initialize() {
    auto* root = transform();
    Background = PartAt<QuenFramework::UI::UriImage>(root, "Background");
    Checkmark = PartAt<QuenFramework::UI::UriImage>(root, "Checkmark");
    RedDot = ChildAt(root, "RedDot");
    TesselEngine::Ref<TesselEngine::GameObject> mark(Checkmark.Get() != nullptr ? Checkmark.Get()->gameObject() : nullptr);
    HookTap(*this, mark, RedDot);
}

void OutfitPartTabCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto info = std::dynamic_pointer_cast<Modules::Character::OutfitPartInfo>(record);
    // A record of another type leaves the cell showing its former content.
    if (!info) return;
    const std::string name = IconName(*info);
    ShowTexture(this, Background.Get(), name);
    ShowTexture(this, Checkmark.Get(), name + "_1");
    if (auto* mark = Checkmark.Get()) mark->gameObject()->SetActive(DataContext && DataContext->SelectedTag == Index());
    gameObject()->SetName(info->OutfitPartName.value_or(""));
    SetShown(RedDot.Get(), Modules::Character::CharacterRedbadgeManager::Get().HasNewPartData(info->OutfitPart));
}

void OutfitStyleTabCell::Initialize() {
    auto* root = transform();
    Label = GetComponent<TesselEngine::Text>();
    if (Label.Get() == nullptr) Label = PartAt<TesselEngine::Text>(root, "Text");
    Checkmark = ChildAt(root, "Checkmark");
    RedDot = ChildAt(root, "RedDot");
    HookTap(*this, Checkmark, RedDot);
}

void OutfitStyleTabCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto info = std::dynamic_pointer_cast<Modules::Character::OutfitStyleInfo>(record);
    if (!info) return;
    const std::string name = info->OutfitStyleName.value_or("");
    if (auto* label = Label.Get()) label->SetText(name);
    gameObject()->SetName(name);
    SetShown(Checkmark.Get(), DataContext && DataContext->SelectedTag == Index());
    // A positive part type wins over the style type: 3 and 7 give key 3, 0 and 7 give key 7.
    const int32_t key = info->OutfitPartType > 0 ? info->OutfitPartType : info->OutfitStyleType;
    SetShown(RedDot.Get(), Modules::Character::CharacterRedbadgeManager::Get().HasNewStyleData(key));
}

} // namespace QuenGame::Character
