// The six anchors of the home bars that reward icons fly to: the top bar's star, gold,
// experience and voucher counters and the bottom bar's fertilizer and backpack buttons.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Objects/Transform.h"

namespace Modules::Farm {

class AnimaitonParams final {
public:
    [[nodiscard]] TesselEngine::Transform* Star() const { return _star.Get(); }
    void SetStar(TesselEngine::Transform* value) { _star = value; }
    [[nodiscard]] TesselEngine::Transform* Gold() const { return _gold.Get(); }
    void SetGold(TesselEngine::Transform* value) { _gold = value; }
    [[nodiscard]] TesselEngine::Transform* Exp() const { return _exp.Get(); }
    void SetExp(TesselEngine::Transform* value) { _exp = value; }
    [[nodiscard]] TesselEngine::Transform* Voucher() const { return _voucher.Get(); }
    void SetVoucher(TesselEngine::Transform* value) { _voucher = value; }
    [[nodiscard]] TesselEngine::Transform* Fertil() const { return _fertil.Get(); }
    void SetFertil(TesselEngine::Transform* value) { _fertil = value; }
    [[nodiscard]] TesselEngine::Transform* Bag() const { return _bag.Get(); }
    void SetBag(TesselEngine::Transform* value) { _bag = value; }

private:
    TesselEngine::Ref<TesselEngine::Transform> _star;
    TesselEngine::Ref<TesselEngine::Transform> _gold;
    TesselEngine::Ref<TesselEngine::Transform> _exp;
    TesselEngine::Ref<TesselEngine::Transform> _voucher;
    TesselEngine::Ref<TesselEngine::Transform> _fertil;
    TesselEngine::Ref<TesselEngine::Transform> _bag;
};

} // namespace Modules::Farm
