// The room manager's registry of its members' controllers, by seat number, by masked id and in
// join order. It holds them; what leaves it goes back to the caller, who unloads it.
//
//   for (auto& old : container.Add(std::make_unique<PlayerController>(info))) old->Unload();
//   PlayerController* found = nullptr;
//   if (container.TryGetValueWithMaskedID(12, found)) found->PlayerBehavior()->PlayAnimation("hi");
//   if (auto gone = container.Remove(12)) gone->Unload();
#pragma once

#include "ball/world/player/PlayerController.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Modules::MaskedBall {

class PlayerContainer final {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    // Stores it under its seat and its masked id. A controller stored before under either key
    // leaves all three indexes and is handed back, so that no stale avatar stays registered.
    [[nodiscard]] std::vector<std::unique_ptr<PlayerController>> Add(std::unique_ptr<PlayerController> controller);
    // The controller of that masked id out of all three indexes; null when none is registered.
    std::unique_ptr<PlayerController> Remove(int32_t maskedID);
    // Empties all three; the answer holds the controllers in join order.
    std::vector<std::unique_ptr<PlayerController>> Clear();

    // Seat-table entries.
    [[nodiscard]] int Count() const { return static_cast<int>(_seatInfos.size()); }
    [[nodiscard]] bool ContainsSeat(int32_t seatID) const { return _seatInfos.contains(seatID); }
    [[nodiscard]] bool ContainsUser(int32_t maskedID) const { return _maskIDInfos.contains(maskedID); }
    [[nodiscard]] bool TryGetValueWithMaskedID(int32_t maskedID, PlayerController*& controller) const;
    [[nodiscard]] bool TryGetValueWithSeatID(int32_t seatID, PlayerController*& controller) const;
    // A new list of the seat table's controllers.
    [[nodiscard]] std::vector<PlayerController*> Players() const;
    // A new list of the member records in join order.
    [[nodiscard]] std::vector<std::shared_ptr<MaskedBallMemberInfo>> GetAllMemberInfos() const;

private:
    std::unique_ptr<PlayerController> Take(PlayerController* controller);

    std::unordered_map<int32_t, PlayerController*> _seatInfos;
    std::unordered_map<int32_t, PlayerController*> _maskIDInfos;
    std::vector<std::unique_ptr<PlayerController>> _infos;  // join order; owns the controllers
};

} // namespace Modules::MaskedBall
