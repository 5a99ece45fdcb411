// Lays the active direct children of its object on a circle: child i at radius·(cos θ, sin θ)
// with θ = angle·i + StartAngle degrees, each sized cellSize. From the first change on (the
// first frame with children, or a new start angle or step) it lays out every frame, which also
// carries direct writes of radius and cellSize.
//
//   layout->radius = v;
//   layout->cellSize = {0.53846157f * v, 0.7692308f * v};   // shows from the next frame
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"

#include <vector>

namespace Framework::UI::_UIScrollView {

class SimpleCricleLayout final : public TesselEngine::Behaviour {
public:
    SimpleCricleLayout() = default;
    SimpleCricleLayout(const SimpleCricleLayout& other)
        : Behaviour(other), isAutoRefresh(other.isAutoRefresh), cellSize(other.cellSize), radius(other.radius), mStartAngle(other.mStartAngle),
          angle(other.angle) {}

    bool isAutoRefresh = true;
    bool _isChanged = false;
    int _lastCheckCount = 0;
    std::vector<TesselEngine::Ref<TesselEngine::RectTransform>> listRect;  // the laid-out children, in child order
    std::vector<TesselEngine::Ref<TesselEngine::RectTransform>> tempListRect;
    TesselEngine::Vector2 cellSize;
    float radius = 1;
    float mStartAngle = 30;  // degrees, 0..360: the angle of child 0
    float angle = 30;        // degrees, 0..360: the step between children

    [[nodiscard]] float StartAngle() const { return mStartAngle; }
    void SetStartAngle(float value);
    [[nodiscard]] float Angle() const { return angle; }
    void SetAngle(float value);

    // Collects the children and lays them out.
    void RefreshAll();
    [[nodiscard]] TesselEngine::Vector2 GerCurPosByIndex(int index) const;

protected:
    void Start() override { RefreshAll(); }
    void Update() override;

private:
    void Collect();
    void Layout();
};

} // namespace Framework::UI::_UIScrollView
