/*
 * Fills the cells of the action and flower lists and passes their taps on to the list. Initialize
 * finds the parts under the cell's own transform and attaches the tap listener; UpdateContent then
 * writes one record into those parts and requests its picture. The list's shared DataContext
 * supplies both the tap callback and the selected index.
 */
#include "ball/ui/action/ActionCells.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/config/MaskedBallConfigRecords.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Button.h"
#include "framework/App.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::Action {

using namespace ::Modules::MaskedBall;

namespace {

TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

// Gives null when the root, the child or the component is absent, so callers check the part before
// using it.
template <typename T>
T* PartAt(TesselEngine::Transform* root, const char* path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// The pictures of the room's config rows live in its config bundle.
void ShowPicture(QuenFramework::UI::RecyclerView::BaseViewCell& cell, QuenFramework::UI::UriImage* image, const std::string& name) {
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    if (image == nullptr || loader == nullptr || repository == nullptr) return;
    std::shared_ptr<QuenFramework::UI::ITextureAssetBundle> bundle;
    // A failing bundle lookup must not break the cell's update: the exception ends here and the
    // picture is requested with a null bundle.
    try {
        bundle = repository->Get(MaskedBallConfigBundle);
    } catch (const std::exception&) {
        bundle = nullptr;
    }
    loader->DisplaySprite(&cell, image, QuenGame::PathUtils::MaskedBallImages(name), bundle);
}

void ReportTaps(QuenFramework::UI::RecyclerView::BaseViewCell& cell) {
    if (auto* button = cell.GetComponent<TesselEngine::Button>()) {
        // The index and context are read at the moment of the tap, not captured, because a
        // recycled cell can show a different row by then.
        button->onClick().AddListener([&cell] {
            if (cell.DataContext != nullptr && cell.DataContext->OnCellClicked) cell.DataContext->OnCellClicked(&cell, cell.Index());
        });
    }
}

} // namespace

// A copied cell carries over only its base, so it has no parts until this runs on the copy.
void ActionCell::Initialize() {
    _avatar = PartAt<QuenFramework::UI::UriImage>(transform(), "AvatarImage");
    _name = PartAt<TesselEngine::Text>(transform(), "NameText");
    ReportTaps(*this);
}

void ActionCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto action = std::dynamic_pointer_cast<ActionInfo>(record);
    // A null record or one of another type leaves the cell's earlier content in place.
    if (!action) return;
    if (auto* name = _name.Get()) name->SetText(action->Name);
    ShowPicture(*this, _avatar.Get(), action->Image);
}

void FlowerCell::Initialize() {
    _avatar = PartAt<QuenFramework::UI::UriImage>(transform(), "AvatarImage");
    _name = PartAt<TesselEngine::Text>(transform(), "NameText");
    _price = PartAt<TesselEngine::Text>(transform(), "CoinImage/PriceText");
    _selected = ChildAt(transform(), "AvatarImage/SelImage");
    ReportTaps(*this);
}

void FlowerCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto flower = std::dynamic_pointer_cast<FlowerInfo>(record);
    if (!flower) return;
    if (auto* name = _name.Get()) name->SetText(flower->Name);
    if (auto* price = _price.Get()) price->SetText(std::to_string(flower->Price));
    // Compared only during an update, so a new SelectedTag shows once the cells are updated again.
    // With SelectedTag 2, the cell at index 2 shows the mark; without a context it is hidden.
    if (auto* mark = _selected.Get()) mark->SetActive(DataContext != nullptr && Index() == DataContext->SelectedTag);
    ShowPicture(*this, _avatar.Get(), flower->Image);
}

} // namespace QuenFramework::Scenes::MaskedBall::Action
