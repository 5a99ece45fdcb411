// Gifts and wine in the room: who gave what, and the wine actions that follow.
#pragma once

#include "comm/API/CppResponse/Model/IBarrageInfo.h"
#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model {

// Gifts and bought wines share the three getters of IBarrageInfo, so the barrage can show either
// without knowing which it holds. The virtual functions keep this struct from being an aggregate:
// it can't be filled with a braced list of values, only field by field or through Describe.
struct MaskedBallGiftInfo final : Scenes::MaskedBall::Gift::IBarrageInfo {
    int32_t UserID = 0;     // the giver
    int32_t ProductID = 0;  // the gift product
    int32_t PeerID = 0;     // the receiver
    int32_t Charm = 0;
    int32_t Point = 0;
    int32_t ProductCnt = 0;

    [[nodiscard]] int32_t GetUserID() const override { return UserID; }
    [[nodiscard]] int32_t GetPeerID() const override { return PeerID; }
    [[nodiscard]] int32_t GetProductID() const override { return ProductID; }

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("ProductID", "_productID", r.ProductID);
        v("PeerID", "_peerID", r.PeerID);
        v("Charm", "_charm", r.Charm);
        v("Point", "_point", r.Point);
        v("ProductCnt", "_productCnt", r.ProductCnt);
    }
};

// The wine counterpart of MaskedBallGiftInfo. It has no charm, point or count fields, so code that
// needs those must work on the gift type and not on the interface.
struct MaskedBallBuyWineInfo final : Scenes::MaskedBall::Gift::IBarrageInfo {
    int32_t UserID = 0;     // the buyer
    int32_t PeerID = 0;     // the receiver
    int32_t ProductID = 0;  // the wine
    int32_t _isChg = 0;

    // Only exactly 1 counts as true: 0, 2 and -1 all give false. The raw number stays in _isChg
    // because Describe passes that field itself to the visitor.
    [[nodiscard]] bool IsChg() const { return _isChg == 1; }

    [[nodiscard]] int32_t GetUserID() const override { return UserID; }
    [[nodiscard]] int32_t GetPeerID() const override { return PeerID; }
    [[nodiscard]] int32_t GetProductID() const override { return ProductID; }

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("PeerID", "_peerID", r.PeerID);
        // The wine's id arrives as "_wineID" but is stored in ProductID, so GetProductID answers
        // for a wine just as it does for a gift.
        v("ProductID", "_wineID", r.ProductID);
        v("_isChg", "_isChg", r._isChg);
    }
};

struct MaskedBallWineActionInfo final {
    int32_t UserID = 0;
    int32_t WineID = 0;
    // ActionInfoType runs from 1 to 3, so the initial 0 is none of Drink, Cheers or Play.
    Modules::MaskedBall::ActionInfoType ActionType{};
    int32_t Wcnt = 0;  // the member's wine count

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("WineID", "_wineID", r.WineID);
        v("ActionType", "_actionType", r.ActionType);
        v("Wcnt", "_wcnt", r.Wcnt);
    }
};

// Carries no user id, unlike MaskedBallWineActionInfo, so the receiver has to know from the
// context whose count this is.
struct MaskedBallWineActionCntInfo final {
    int32_t WineID = 0;
    int32_t CurActionCnt = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("WineID", "_wineID", r.WineID);
        v("CurActionCnt", "_curActionCnt", r.CurActionCnt);
    }
};

} // namespace QuenFramework::API::CppResponse::Model
