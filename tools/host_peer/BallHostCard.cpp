// The ball host's masked cards: the signed-in user's card edit ("updMaskedBallUserCard", whose
// "_property" is the JSON text of {"avatar", "name"}), refused for a name holding a forbidden
// word, and other users' card changes as the room hears them.
#include "tools/host_peer/BallHost.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

OutgoingEnvelope CardAnswer(const std::string& func, int result, const Json& payload) {
    return {BridgeType::CppResponse, AnswerName(func), result, DumpCompact(payload)};
}

// The edit's name and avatar file; false when "_property" is not the JSON text of an object
// with both as strings.
bool ReadProperty(const Json& payload, std::string& name, std::string& avatar) {
    if (!payload.is_object()) return false;
    const auto property = payload.find("_property");
    if (property == payload.end() || !property->is_string()) return false;
    const Json card = Json::parse(property->get<std::string>(), nullptr, false);
    if (!card.is_object()) return false;
    const auto n = card.find("name");
    const auto a = card.find("avatar");
    if (n == card.end() || a == card.end() || !n->is_string() || !a->is_string()) return false;
    name = n->get<std::string>();
    avatar = a->get<std::string>();
    return true;
}

} // namespace

std::vector<OutgoingEnvelope> BallHost::UpdateUserCard(const std::string& func, const Json& payload) {
    std::string name;
    std::string avatar;
    if (!ReadProperty(payload, name, avatar)) return {CardAnswer(func, -1, Json::object())};
    const bool forbidden = std::any_of(_state.ForbiddenWords.begin(), _state.ForbiddenWords.end(),
                                       [&](const std::string& word) { return !word.empty() && name.find(word) != std::string::npos; });
    auto card = std::find_if(_state.Cards.begin(), _state.Cards.end(), [&](const Card& c) { return c.UserID == _state.MasterID; });
    if (card == _state.Cards.end()) {
        _state.Cards.push_back({_state.MasterID, "", "", 1});
        card = std::prev(_state.Cards.end());
    }
    const auto answer = [&] { return Json{{"_freeCnt", card->FreeCnt}, {"_name", card->Name}, {"_avatarFileName", card->Avatar}}; };
    if (forbidden) return {CardAnswer(func, ContentViolation, answer())};
    card->Name = name;
    card->Avatar = avatar;
    card->FreeCnt = std::max(0, card->FreeCnt - 1);
    for (auto& member : _state.Members) {
        if (member.MaskedID != _state.MasterID) continue;
        member.Name = name;
        member.Avatar = avatar;
    }
    return {CardAnswer(func, 0, answer())};
}

std::vector<OutgoingEnvelope> BallHost::MemberCardChanges(std::int32_t userID, const std::string& name, const std::string& avatar) {
    std::lock_guard lock(_mutex);
    auto card = std::find_if(_state.Cards.begin(), _state.Cards.end(), [&](const Card& c) { return c.UserID == userID; });
    if (card == _state.Cards.end()) {
        _state.Cards.push_back({userID, name, avatar, 1});
    } else {
        card->Name = name;
        card->Avatar = avatar;
    }
    for (auto& member : _state.Members) {
        if (member.MaskedID != userID) continue;
        member.Name = name;
        member.Avatar = avatar;
    }
    const Json change = {{"_userID", userID}, {"_name", name}, {"_avatar", avatar}};
    return {{BridgeType::CppResponse, "onMemberMaskedBallUserCardChg", 0, DumpCompact(change)}};
}

} // namespace QuenTools::Host
