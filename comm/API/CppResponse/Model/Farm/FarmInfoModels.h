// The farm's own state: level and experience, events, couple fertilizer and purchases.
#pragma once

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model::Farm {

struct FarmInfo final {
    int64_t CurrentExp = 0;
    int32_t CurrentLevel = 0;
    int64_t CurrentLevelMaxExp = 0;
    int32_t TotalCoin = 0;
    int64_t Star = 0;
    int64_t TotalStar = 0;
    int32_t UnlockStar = 0;
    int32_t UserID = 0;
    int32_t FertilizerCount = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("CurrentExp", "_curExp", r.CurrentExp);
        v("CurrentLevel", "_curLevel", r.CurrentLevel);
        v("CurrentLevelMaxExp", "_curLevelMaxExp", r.CurrentLevelMaxExp);
        v("TotalCoin", "_totalCoin", r.TotalCoin);
        v("Star", "_star", r.Star);
        v("TotalStar", "_totalStar", r.TotalStar);
        v("UnlockStar", "_unLockStar", r.UnlockStar);
        v("UserID", "_userID", r.UserID);
        v("FertilizerCount", "_fertilizer", r.FertilizerCount);
    }
};

struct FarmLevelInfo final {
    int32_t CurLevel = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("CurLevel", "_curLevel", r.CurLevel);
    }
};

struct FarmCpFertilizerInfo final {
    int32_t PeerID = 0;
    int32_t CpFertilizer = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("PeerID", "_peerID", r.PeerID);
        v("CpFertilizer", "_cpFertilizer", r.CpFertilizer);
    }
};

struct FarmEventInfo final {
    enum class FarmEventType : int32_t {
        Stolen = 0,
        Collect = 1,
        Planting = 2,
        CollectGrow = 3,
        Worm = 4,
        Pesticide = 5,
        Fertilization = 6,
    };

    FarmEventType EventType{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("EventType", "_eventType", r.EventType);
    }
};

struct FarmBuyProductInfo final {
    enum class Type : int32_t {
        Ornament = 0,
        Gift = 1,
        Bubble = 2,
    };

    int32_t OrnamentID = 0;
    int32_t OrnamentType = 0;
    int32_t PayType = 0;
    int32_t PeerID = 0;
    int32_t ProductID = 0;
    int32_t BubbleID = 0;
    Type BuyType{};  // set by the purchase handler

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("OrnamentID", "_ornamentID", r.OrnamentID);
        v("OrnamentType", "_ornamentType", r.OrnamentType);
        v("PayType", "_payType", r.PayType);
        v("PeerID", "_peerID", r.PeerID);
        v("ProductID", "_productID", r.ProductID);
        v("BubbleID", "_bubbleID", r.BubbleID);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
