#include "framework/Storage/UserSpacePrefs.h"

#include "framework/Core/Exceptions.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::Storage {

UserSpacePrefs::UserSpacePrefs(int32_t userID) : SpacePrefs(Utils::Format("User_{0}", userID)) {}

Core::SpacePrefs& UserSpacePrefs::Current() { return Get(); }

Core::SpacePrefs& UserSpacePrefs::Get() {
    auto& source = Source();
    if (!source) throw InvalidOperationException("UserSpacePrefs: no source of the signed-in user's id is registered");
    const int32_t userID = source();

    auto& map = PrefsMap();
    if (const auto it = map.find(userID); it != map.end()) return *it->second;
    auto& slot = map[userID];
    slot = std::make_unique<UserSpacePrefs>(userID);
    return *slot;
}

void UserSpacePrefs::SetUserIDSource(UserIDSource source) { Source() = std::move(source); }

std::unordered_map<int32_t, std::unique_ptr<UserSpacePrefs>>& UserSpacePrefs::PrefsMap() {
    static std::unordered_map<int32_t, std::unique_ptr<UserSpacePrefs>> map;
    return map;
}

UserSpacePrefs::UserIDSource& UserSpacePrefs::Source() {
    static UserIDSource source;
    return source;
}

} // namespace QuenFramework::Storage
