// The host's character side, played from a state the peer keeps: each user's gender, card,
// current outfits, owned outfits and coin balances, and the outfit catalogue's prices. It answers
// the module's outfit requests with the records and result codes the host sends: the current
// and owned outfits, buying (owned outfits grow, balances fall, too few coins refused), dressing
// (only owned outfits, or 0 to empty a slot), and the user card with its "character_filename".
// It also plays the clip side of a save: "uploadCharacterVideo" (the file must be there),
// "mergePNGsToVideoAnimate" (it opens every counted frame "<i>.png" in the folder and refuses
// when one is missing or is not a whole PNG, as the real merge would fail) and
// "syncProfileCharacterBg" (the uploaded or merged clip becomes the signed-in user's
// "character_filename"); it records "logPubToCharacterSave", "openWhisperWhenUnload" and
// "OpenBuyGolds". Refuse(name, code) makes any of them (or a request) answer that code.
// A scenario's "character" object chooses the starting state (format in README.md).
//
//     CharacterHost character(CharacterHost::Parse(scenarioCharacterJson, masterID));
//     character.SetCatalogue(catalogue.Outfits);   // prices, types and parts by outfit id
//     auto answers = character.Answer("buyCharacterOutfit", {{"_peerID", 10001}, {"_list", ...}});
//
// Thread-safe: the peer's IO thread answers while a test reads or changes the state.
#pragma once

#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/Scenario.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace QuenTools::Host {

class CharacterHost final {
public:
    static constexpr int TooFewCoins = 1020008;   // the balance does not cover the price
    static constexpr int UnknownOutfit = 1020016; // an id the catalogue does not list
    static constexpr int NotOwned = 1020017;      // dressing an outfit the user does not own
    static constexpr int UnknownUser = 1020010;
    static constexpr int UploadFailed = 1030001;  // no clip file at the path
    static constexpr int MergeFailed = 1030002;   // a counted frame is missing or not a whole PNG
    static constexpr int NoClip = 1030003;        // nothing uploaded or merged to show

    struct Outfit {
        std::int32_t Type = 0;
        std::int32_t Part = 0;
        std::int32_t ID = 0;
    };
    struct User {
        std::int32_t UserID = 0;
        std::int32_t Gender = 1;
        std::string Name;
        std::string CharacterFilename;  // the saved avatar clip; empty: none
        std::vector<Outfit> Current;    // one per slot
        std::set<std::int32_t> Owned;
        std::int64_t Gold = 0;          // gold coins (pay type 1)
        std::int64_t BindGold = 0;      // bound coins (pay type 0)
        std::int64_t Wealth = 0;        // the user's honour, which the room's join carries
        std::int64_t Charm = 0;
        std::int64_t OnlineMinutes = 0;
    };
    struct CatalogueEntry {
        std::int32_t Type = 0;
        std::int32_t Part = 0;
        std::int32_t Price = 0;
        std::int32_t PayType = 0;  // BindGold 0, Gold 1
    };
    struct State {
        std::int32_t MasterID = 0;
        std::vector<User> Users;
        std::map<std::int32_t, CatalogueEntry> Catalogue;
        std::string PendingClip;                  // uploaded or merged, not yet the profile's
        std::vector<Json> Merges;                 // every merge asked for, as received
        std::vector<std::string> Recorded;        // the recorded operations, in arrival order
        std::map<std::string, int> Refusals;      // operation or request name: the code answered
    };

    // The starting state from a scenario's "character" object. Throws ScenarioError.
    [[nodiscard]] static State Parse(const Json& character, std::int32_t masterID);

    explicit CharacterHost(State state);

    // The outfit configs as the web service lists them ("outfit_id", "outfit_type",
    // "outfit_part", "outfit_price", "outfit_pay_type"); replaces the prices known so far.
    void SetCatalogue(const Json& outfits);
    // The request's answers (empty when the request is none of the character's).
    [[nodiscard]] std::vector<OutgoingEnvelope> Answer(const std::string& func, const Json& payload);
    // The host's answers to a module operation ("syncUserCard"); empty for others.
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerOperation(const std::string& opName, const Json& data);
    [[nodiscard]] State Snapshot();
    // From now on the operation or request answers code (non-zero) and changes nothing.
    void Refuse(const std::string& name, int code);
    void Accept(const std::string& name);

private:
    User* FindUser(std::int32_t userID);
    [[nodiscard]] Json OutfitJson(const Outfit& outfit) const;
    [[nodiscard]] int Merge(const Json& data);

    std::mutex _mutex;
    State _state;
};

} // namespace QuenTools::Host
