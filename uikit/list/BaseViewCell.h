// The behaviour at the root of a list's cell template: it finds its widgets once (Initialize)
// and fills itself from the record it is bound to (UpdateContent). The list sets Index and
// hands over its shared contexts before every UpdateContent.
//
//   class FriendCell final : public BaseViewCell {
//       void Initialize() override { _name = transform()->Find("Name")->GetComponent<Text>(); }
//       void UpdateContent(const std::shared_ptr<ItemData>& record) override {
//           auto friendRecord = std::dynamic_pointer_cast<FriendData>(record);
//           if (!friendRecord) return;   // a record of another type is left alone
//           _name->SetText(friendRecord->name);
//       }
//   };
#pragma once

#include "engine/Objects/Behaviour.h"
#include "uikit/list/DataContext.h"

#include <memory>

namespace QuenFramework::UI::RecyclerView {

class BaseViewCell : public TesselEngine::Behaviour {
public:
    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    // Fresh per cell; replaced by the list's shared ones at the first binding.
    std::shared_ptr<::QuenFramework::UI::RecyclerView::DataContext> DataContext = std::make_shared<::QuenFramework::UI::RecyclerView::DataContext>();
    std::shared_ptr<::QuenFramework::UI::RecyclerView::GameObjectContext> GameObjectContext =
        std::make_shared<::QuenFramework::UI::RecyclerView::GameObjectContext>();

    // Once, when the cell wakes (instantiated, or first shown if the template is kept hidden).
    virtual void Initialize() {}
    virtual void UpdateContent(const std::shared_ptr<ItemData>& record) = 0;

protected:
    BaseViewCell() = default;
    // A copy is a new cell: its own contexts until it is bound.
    BaseViewCell(const BaseViewCell& other) : Behaviour(other) {}

    void Awake() override { Initialize(); }

private:
    int _index = 0;
};

} // namespace QuenFramework::UI::RecyclerView
