// The preference space of the signed-in user, "User_" + the user's id: one instance per user id
// for the life of the process. Main thread only.
//
// The user id comes from the signed-in user's record, which lives above this library: that side
// registers where to read it with SetUserIDSource at start-up.
#pragma once

#include "framework/Core/SpacePrefs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace QuenFramework::Storage {

class UserSpacePrefs final : public Core::SpacePrefs {
public:
    using UserIDSource = std::function<int32_t()>;

    // The signed-in user's space; the same as Get().
    [[nodiscard]] static Core::SpacePrefs& Current();
    // The space of the user signed in now, made the first time that user is current.
    [[nodiscard]] static Core::SpacePrefs& Get();

    // Where Get() reads the signed-in user's id. Without one, Get() raises an error.
    static void SetUserIDSource(UserIDSource source);

    explicit UserSpacePrefs(int32_t userID);

private:
    [[nodiscard]] static std::unordered_map<int32_t, std::unique_ptr<UserSpacePrefs>>& PrefsMap();
    [[nodiscard]] static UserIDSource& Source();
};

} // namespace QuenFramework::Storage
