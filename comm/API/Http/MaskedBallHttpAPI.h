// The masked ball's web calls: avatar upload, random nicknames, the wine list, avatar addresses.
#pragma once

#include "comm/API/Http/Model/DrinkData.h"
#include "comm/Network/Http/HttpCallbacks.h"
#include "comm/Network/Http/SimpleJsonResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::Http {

// Static entry points whose callbacks receive the nested reply structs. A reply's Describe hands
// the visitor a member name, a JSON key and a reference for each field, and Self lets one list
// serve const and mutable objects alike.
class MaskedBallHttpAPI final {
public:
    // The numbers are passed on to AvatarSizeText, so renumbering changes the image addresses.
    enum class AvatarSize : int32_t { Large = 0, Small = 1, XSmall = 2, XXSmall = 3 };

    // The stored name of an uploaded file.
    struct FileInfo final : SimpleJsonResponse {
        std::optional<std::string> FileName;

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            // This Describe hides the base one, so without the explicit call the common reply
            // fields would not be visited.
            SimpleJsonResponse::Describe(v, r);
            v("FileName", "file_name", r.FileName);
        }
    };

    struct NameInfo final : SimpleJsonResponse {
        std::optional<std::string> Nickname;
        // Has the same key and 64-bit type as the last_id that GetRandomName sends.
        int64_t LastID = 0;

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            SimpleJsonResponse::Describe(v, r);
            v("Nickname", "nickname", r.Nickname);
            v("LastID", "last_id", r.LastID);
        }
    };

    struct WinInfo final : SimpleJsonResponse {
        // DrinkData does not describe IsPitchOn, so parsed offers start out not chosen.
        std::optional<std::vector<Scenes::MaskedBall::WineList::DrinkData>> ListDrinkInfos;

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            SimpleJsonResponse::Describe(v, r);
            v("ListDrinkInfos", "list", r.ListDrinkInfos);
        }
    };

    MaskedBallHttpAPI() = delete;

    static void UploadAvatar(const std::string& filePath, HttpResponseCallback<FileInfo> callback);
    static void GetRandomName(int64_t lastID, HttpResponseCallback<NameInfo> callback);
    static void WineConfigList(HttpResponseCallback<WinInfo> callback);

    // fileName comes from the server: one plain path component (ArgumentException).
    [[nodiscard]] static std::string BuildAvatarUrl(const std::string& fileName, AvatarSize size);
};

} // namespace QuenFramework::API::Http
