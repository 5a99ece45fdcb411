// One entry of the room's gift and wine barrage, posted with the barrage event: what kind it is
// and who gave what to whom.
#pragma once

#include "comm/API/CppResponse/Model/IBarrageInfo.h"

#include <cstdint>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::Gift {

enum class BarrageType : int32_t { Gift = 0, Wine = 1 };

class GiftBarrageInfo final {
public:
    GiftBarrageInfo(BarrageType type, std::shared_ptr<const IBarrageInfo> data) : Type(type), Data(std::move(data)) {}

    BarrageType Type;
    std::shared_ptr<const IBarrageInfo> Data;  // the host's gift or wine record
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
