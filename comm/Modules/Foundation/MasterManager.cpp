/*
 * Keeps the signed-in user's data current: the master data replaces the whole state, while a
 * currency answer changes only the balances it carries. Master() hands the identity part to the
 * requests.
 */
#include "comm/Modules/Foundation/MasterManager.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework::Modules::Foundation {

// Only the registry's missing-key exception becomes null; others reach the caller.
MasterManager* MasterManager::TryGet() {
    try {
        return &GlobalManagerCenter::Get<MasterManager>();
    } catch (const KeyNotFoundException&) {
        return nullptr;
    }
}

void MasterManager::OnInitMasterData(const API::FromNative::Model::Init::InitMasterData& data) {
    _userID = data.MasterID;
    _sessionID = data.SessionID;
    _goldCoinCount = data.GoldCoins;
    _bindCoinCount = data.BindCoins;
    _farmStamp = data.FarmStamp;
    _gender = static_cast<GenderType>(data.Gender);
    _version = data.Version;
    _giftSharedCount = data.GiftShared;
}

void MasterManager::OnCurrencyChanged(const API::Handlers::CurrencyCounts& counts) {
    // An absent count keeps its balance: with 100 gold and 20 bound coins, an answer holding only
    // 50 bound coins makes the total 150.
    if (counts.GoldCoinCount) _goldCoinCount = *counts.GoldCoinCount;
    if (counts.BindCoinCount) _bindCoinCount = *counts.BindCoinCount;
    if (counts.FarmStamp) _farmStamp = *counts.FarmStamp;
    if (counts.GiftSharedCount) _giftSharedCount = *counts.GiftSharedCount;
}

API::SignedInUser MasterManager::Master() const { return {_userID, static_cast<int32_t>(_gender), _version, _sessionID}; }

} // namespace QuenFramework::Modules::Foundation
