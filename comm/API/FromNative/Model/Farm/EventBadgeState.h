// Whether the farm's event list has unread entries, as the host tells it.
#pragma once

#include <cstdint>

namespace QuenFramework::API::FromNative::Model::Farm {

struct EventBadgeState final {
    enum class UnreadType : int32_t {
        None = 0,
        Unread = 1,
    };

    UnreadType HasUnread{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("HasUnread", "has_unread", r.HasUnread);
    }
};

} // namespace QuenFramework::API::FromNative::Model::Farm
