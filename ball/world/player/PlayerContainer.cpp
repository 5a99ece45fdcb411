/*
 * Keeps one owning list and two tables of plain pointers into it, keyed by seat and by masked id.
 * Add and Remove take controllers out through Take, which clears all three together, so no table
 * entry outlives the ownership held here. Controllers that leave are returned still alive, and
 * nothing here unloads them.
 */
#include "ball/world/player/PlayerContainer.h"

#include <algorithm>
#include <utility>

namespace Modules::MaskedBall {

std::vector<std::unique_ptr<PlayerController>> PlayerContainer::Add(std::unique_ptr<PlayerController> controller) {
    std::vector<std::unique_ptr<PlayerController>> replaced;
    if (controller == nullptr) return replaced;
    const auto& info = *controller->Info();
    // If A holds seat 3 and B holds masked id 12, a newcomer with seat 3 and id 12 displaces both,
    // A first. If A holds both keys, Take frees the second key during the first pass, so A is
    // returned once.
    for (auto* table : {&_seatInfos, &_maskIDInfos}) {
        const int32_t key = table == &_seatInfos ? info.SeatID : info.MaskedID;
        const auto found = table->find(key);
        if (found == table->end() || found->second == controller.get()) continue;
        if (auto old = Take(found->second)) replaced.push_back(std::move(old));
    }
    // The tables take the raw pointer before the move below empties controller.
    _seatInfos[info.SeatID] = controller.get();
    _maskIDInfos[info.MaskedID] = controller.get();
    _infos.push_back(std::move(controller));
    return replaced;
}

std::unique_ptr<PlayerController> PlayerContainer::Remove(int32_t maskedID) {
    const auto found = _maskIDInfos.find(maskedID);
    if (found == _maskIDInfos.end()) return nullptr;
    return Take(found->second);
}

std::vector<std::unique_ptr<PlayerController>> PlayerContainer::Clear() {
    _seatInfos.clear();
    _maskIDInfos.clear();
    return std::exchange(_infos, {});
}

// Out of all three indexes, wherever it is stored.
std::unique_ptr<PlayerController> PlayerContainer::Take(PlayerController* controller) {
    // Matches the pointer, not the key, so it works even if the record's seat or id has changed
    // since Add.
    std::erase_if(_seatInfos, [controller](const auto& entry) { return entry.second == controller; });
    std::erase_if(_maskIDInfos, [controller](const auto& entry) { return entry.second == controller; });
    const auto found = std::find_if(_infos.begin(), _infos.end(), [controller](const auto& held) { return held.get() == controller; });
    if (found == _infos.end()) return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the controller.
    auto taken = std::move(*found);
    _infos.erase(found);
    return taken;
}

bool PlayerContainer::TryGetValueWithMaskedID(int32_t maskedID, PlayerController*& controller) const {
    const auto found = _maskIDInfos.find(maskedID);
    controller = found != _maskIDInfos.end() ? found->second : nullptr;
    return controller != nullptr;
}

bool PlayerContainer::TryGetValueWithSeatID(int32_t seatID, PlayerController*& controller) const {
    const auto found = _seatInfos.find(seatID);
    controller = found != _seatInfos.end() ? found->second : nullptr;
    return controller != nullptr;
}

std::vector<PlayerController*> PlayerContainer::Players() const {
    std::vector<PlayerController*> players;
    players.reserve(_seatInfos.size());
    // Hash-table order: callers can rely on neither seat order nor join order.
    for (const auto& [seat, controller] : _seatInfos) players.push_back(controller);
    return players;
}

std::vector<std::shared_ptr<PlayerContainer::MaskedBallMemberInfo>> PlayerContainer::GetAllMemberInfos() const {
    std::vector<std::shared_ptr<MaskedBallMemberInfo>> infos;
    infos.reserve(_infos.size());
    for (const auto& controller : _infos) infos.push_back(controller->Info());
    return infos;
}

} // namespace Modules::MaskedBall
