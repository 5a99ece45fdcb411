// What the room's barrage shows of a gift or a bought wine: who gave what to whom.
#pragma once

#include <cstdint>

namespace QuenFramework::Scenes::MaskedBall::Gift {

class IBarrageInfo {
public:
    virtual ~IBarrageInfo() = default;

    [[nodiscard]] virtual int32_t GetUserID() const = 0;
    [[nodiscard]] virtual int32_t GetPeerID() const = 0;
    [[nodiscard]] virtual int32_t GetProductID() const = 0;

protected:
    IBarrageInfo() = default;
    IBarrageInfo(const IBarrageInfo&) = default;
    IBarrageInfo(IBarrageInfo&&) = default;
    IBarrageInfo& operator=(const IBarrageInfo&) = default;
    IBarrageInfo& operator=(IBarrageInfo&&) = default;
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
