// The six anchors of the home bars that farm rewards fly to (star, gold, experience, voucher,
// fertilizer and the backpack), filled by the home screen from its bars.
#pragma once

#include "engine/Objects/Transform.h"

namespace Modules::Farm {

class AnimaitonParams final {
public:
    [[nodiscard]] TesselEngine::Transform* Star() const { return _star.Get(); }
    void SetStar(TesselEngine::Transform* t) { _star = t; }
    [[nodiscard]] TesselEngine::Transform* Gold() const { return _gold.Get(); }
    void SetGold(TesselEngine::Transform* t) { _gold = t; }
    [[nodiscard]] TesselEngine::Transform* Exp() const { return _exp.Get(); }
    void SetExp(TesselEngine::Transform* t) { _exp = t; }
    [[nodiscard]] TesselEngine::Transform* Voucher() const { return _voucher.Get(); }
    void SetVoucher(TesselEngine::Transform* t) { _voucher = t; }
    [[nodiscard]] TesselEngine::Transform* Fertil() const { return _fertil.Get(); }
    void SetFertil(TesselEngine::Transform* t) { _fertil = t; }
    [[nodiscard]] TesselEngine::Transform* Bag() const { return _bag.Get(); }
    void SetBag(TesselEngine::Transform* t) { _bag = t; }

private:
    TesselEngine::Ref<TesselEngine::Transform> _star;
    TesselEngine::Ref<TesselEngine::Transform> _gold;
    TesselEngine::Ref<TesselEngine::Transform> _exp;
    TesselEngine::Ref<TesselEngine::Transform> _voucher;
    TesselEngine::Ref<TesselEngine::Transform> _fertil;
    TesselEngine::Ref<TesselEngine::Transform> _bag;
};

} // namespace Modules::Farm
