// A user's couple bond as the host reports it.
#pragma once

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model::Couple {

struct CoupleInfo final {
    int32_t BeQueryID = 0;  // the user asked about
    int64_t CoupleID = 0;
    int32_t PrivilegeID = 0;
    int32_t CPFertilizer = 0;
    int32_t PeerID = 0;  // the partner

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("BeQueryID", "_beQueryID", r.BeQueryID);
        v("CoupleID", "_coupleID", r.CoupleID);
        v("PrivilegeID", "_privilegeID", r.PrivilegeID);
        v("CPFertilizer", "_cpFertilizer", r.CPFertilizer);
        v("PeerID", "_peerID", r.PeerID);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Couple
