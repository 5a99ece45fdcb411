// The payloads of the host's start-up operations and of the scene it asks the module to open.
#pragma once

#include "comm/Network/Json/FieldKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::FromNative::Model::Init {

// An optional string can tell an absent machine name from an empty one; the numbers have no such
// state and start at 0.
struct InitDeviceInfo final {
    int32_t StatusBarHeight = 0;
    std::optional<std::string> Machine;
    int32_t AndriodSdkVersion = 0;

    // Self is deduced, so one field list serves both a const record and a mutable one. Each entry
    // gives the member name, the key and a reference to the field; a field left out here is
    // invisible to the visitor.
    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("StatusBarHeight", "status_bar_height", r.StatusBarHeight);
        v("Machine", "machine", r.Machine);
        v("AndriodSdkVersion", "andriod_sdk_version", r.AndriodSdkVersion);
    }
};

struct InitMasterData final {
    int32_t MasterID = 0;  // the signed-in user
    std::optional<std::string> SessionID;
    int32_t GoldCoins = 0;
    int32_t BindCoins = 0;
    int32_t FarmStamp = 0;
    int32_t GiftShared = 0;
    int32_t Version = 0;
    int32_t Gender = 0;  // 1 male, 2 female

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("MasterID", "master_id", r.MasterID);
        // The one field passed with the Secret tag. Keep the tag when editing this entry, since
        // the visitor is told of it only through this argument.
        v("SessionID", "session_id", r.SessionID, Network::Json::Secret);
        v("GoldCoins", "gold_coins", r.GoldCoins);
        v("BindCoins", "bind_coins", r.BindCoins);
        v("FarmStamp", "farm_stamp", r.FarmStamp);
        v("GiftShared", "gift_shard", r.GiftShared);
        v("Version", "ver", r.Version);
        v("Gender", "gender", r.Gender);
    }
};

// Both values go to the configuration-table handlers in one call of initConfigTableInfo, the
// digest first and then the token.
struct InitConfigTableInfo final {
    int32_t ConfigTableToken = 0;
    std::optional<std::string> ConfigTableMd5;  // of the current configuration-table file

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("ConfigTableToken", "config_token", r.ConfigTableToken);
        v("ConfigTableMd5", "config_md5", r.ConfigTableMd5);
    }
};

enum class SceneType : int32_t {
    Default = -1,
    Farm = 0,
    Character = 1,
    MaskedBall = 2,
};

struct OpenSceneParams final {
    // Where in the host app the user came from.
    enum class FromModule : int32_t {
        Default = 0,
        Setting = 1,
        Profile = 2,
        PubGuide = 3,
    };

    int32_t UserID = 0;  // whose farm or avatar; 0 for the signed-in user
    bool IsFriend = false;
    // Value-initialisation gives 0, which is Farm and not Default (-1), so a record whose type was
    // never set names the farm.
    SceneType Type{};
    FromModule Module{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "user_id", r.UserID);
        v("IsFriend", "is_friend", r.IsFriend);
        v("Type", "scene_type", r.Type);
        v("Module", "from_module", r.Module);
    }
};

} // namespace QuenFramework::API::FromNative::Model::Init
