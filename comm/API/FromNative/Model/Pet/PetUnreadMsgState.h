// Whether the pet has unread messages or has come home, as the host tells it.
#pragma once

#include <cstdint>

namespace QuenFramework::API::FromNative::Model::Pet {

struct PetUnreadMsgState final {
    enum class UnreadType : int32_t {
        None = 0,
        Unread = 1,
    };
    enum class HomeType : int32_t {
        None = 0,
        Home = 1,
    };

    int32_t PetID = 0;
    int32_t PetType = 0;
    int32_t SendDt = 0;
    UnreadType HasUnread{};
    HomeType GoHome{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("PetID", "pet_id", r.PetID);
        v("PetType", "pet_type", r.PetType);
        v("SendDt", "_sendDT", r.SendDt);
        v("HasUnread", "has_unread", r.HasUnread);
        v("GoHome", "go_home", r.GoHome);
    }
};

} // namespace QuenFramework::API::FromNative::Model::Pet
