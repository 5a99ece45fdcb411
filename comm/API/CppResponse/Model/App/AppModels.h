// Answers about the app session: being logged out, logging in again, text checks, account states.
#pragma once

#include "comm/Network/Json/FieldKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::CppResponse::Model::App {

struct KickOffInfo final {
    int32_t Reason = 0;
    std::optional<std::string> message;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Reason", "_reason", r.Reason);
        v("message", "_message", r.message);
    }
};

struct LoginInfo final {
    std::optional<std::string> SessionID;  // after the host logged in again

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("SessionID", "_session", r.SessionID, Network::Json::Secret);
    }
};

struct SensitiveWordInfo final {
    std::optional<std::string> CheckStr;  // the text under test, also the key the check was asked under

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("CheckStr", "_checkStr", r.CheckStr);
    }
};

enum class AccountState : int32_t {
    Unknown = 0,
    Normal = 1,
    Forbidden = 2,
    NoExists = 3,
    Cancellation = 4,
    Unnormal = 5,
};

struct UserAccountState final {
    int32_t UserID = 0;  // the user asked about
    AccountState State{};  // from the answer's result code

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_beQueryID", r.UserID);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::App
