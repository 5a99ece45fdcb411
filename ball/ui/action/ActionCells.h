// The interaction panel's list cells: an action (its picture and name) and a flower (picture,
// name, price and the selection mark of the chosen one). A tap anywhere on a cell reports it.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenFramework::Scenes::MaskedBall::Action {

class ActionCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    ActionCell() = default;
    ActionCell(const ActionCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

private:
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatar;
    TesselEngine::Ref<TesselEngine::Text> _name;
};

class FlowerCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    FlowerCell() = default;
    FlowerCell(const FlowerCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

private:
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatar;
    TesselEngine::Ref<TesselEngine::Text> _name;
    TesselEngine::Ref<TesselEngine::Text> _price;
    TesselEngine::Ref<TesselEngine::GameObject> _selected;
};

} // namespace QuenFramework::Scenes::MaskedBall::Action
