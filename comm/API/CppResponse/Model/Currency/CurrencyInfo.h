// The signed-in user's balances; the currency answers carry it as JSON text in "_currencyInfo".
#pragma once

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model::Currency {

struct CurrencyInfo final {
    int32_t Bean = 0;
    int32_t BindCoin = 0;
    int32_t Coin = 0;
    int32_t FarmStamp = 0;
    int32_t GiftShard = 0;
    int32_t ExpireBindCoin = 0;
    int32_t HasFirstReward = 0;
    int32_t HasSecondReward = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Bean", "bean", r.Bean);
        v("BindCoin", "bind_coin", r.BindCoin);
        v("Coin", "coin", r.Coin);
        v("FarmStamp", "farm_stamp", r.FarmStamp);
        v("GiftShard", "gift_shard", r.GiftShard);
        v("ExpireBindCoin", "expire_bind_coin", r.ExpireBindCoin);
        v("HasFirstReward", "has_first_reward", r.HasFirstReward);
        v("HasSecondReward", "has_second_reward", r.HasSecondReward);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Currency
