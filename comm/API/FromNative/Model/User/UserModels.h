// A user's card and honours as the host reports them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::FromNative::Model::User {

// Passed on unchanged by UserOpFromNative::onSyncUserCard. The four text fields are optional, so a
// reader has to handle an absent name or file as well as an empty one, while UserID and Gender
// read 0 until they are filled.
struct UserCard final {
    int32_t UserID = 0;
    std::optional<std::string> Remark;
    std::optional<std::string> UserName;
    int32_t Gender = 0;
    std::optional<std::string> AvatarFileName;
    std::optional<std::string> CharacterFilename;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "user_id", r.UserID);
        v("Remark", "remark", r.Remark);
        v("UserName", "user_name", r.UserName);
        v("Gender", "gender", r.Gender);
        v("AvatarFileName", "avatar_filename", r.AvatarFileName);
        v("CharacterFilename", "character_filename", r.CharacterFilename);
    }
};

// Wealth, OnlineMinutes and NobleExpireDt are 64-bit and can pass 2,147,483,647, the top of the
// 32-bit fields beside them; narrowing one while copying it could lose the high bits. Every field
// starts at 0, so an unset value cannot be told from a real 0.
struct UserHonor final {
    int32_t UserID = 0;
    int64_t Wealth = 0;
    int32_t Charm = 0;
    int32_t Contribute = 0;
    int64_t OnlineMinutes = 0;
    int32_t SuperAccount = 0;
    int32_t Noble = 0;
    int64_t NobleExpireDt = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "user_id", r.UserID);
        v("Wealth", "wealth", r.Wealth);
        v("Charm", "charm", r.Charm);
        v("Contribute", "contribute", r.Contribute);
        v("OnlineMinutes", "online_minutes", r.OnlineMinutes);
        v("SuperAccount", "super_account", r.SuperAccount);
        v("Noble", "noble", r.Noble);
        v("NobleExpireDt", "noble_expire_dt", r.NobleExpireDt);
    }
};

} // namespace QuenFramework::API::FromNative::Model::User
