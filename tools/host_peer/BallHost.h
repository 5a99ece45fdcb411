// The host's masked-ball side, played from a state the peer keeps: one room with its room
// server's address and channel, the members in it on their seats with their outfits and wines,
// and the users' masked cards. The signed-in user joins on the first free seat (or the one the
// room keeps for it) and leaves on exit. A scenario's "ball" object chooses the starting state
// (format in README.md).
//
//     BallHost ball(BallHost::Parse(scenarioBallJson, masterID));
//     ball.SetRoomServer("127.0.0.1", roomPeer.Port());
//     auto answers = ball.Answer("joinMaskedBall", joinParameters);
//
// Thread-safe: the peer's IO thread answers while a test reads the state.
#pragma once

#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/Scenario.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuenTools::Host {

class BallHost final {
public:
    // The peer's refusals.
    static constexpr int RoomFull = 1600901;       // no free seat left
    static constexpr int NotInRoom = 1600902;      // the request names a member who is not in the room
    static constexpr int VoteForbidden = 1110004;  // the member cannot be voted against (again)

    struct Outfit {
        std::int32_t Type = 0;
        std::int32_t Part = 0;
        std::int32_t ID = 0;
    };
    struct Member {
        std::int32_t MaskedID = 0;
        std::int32_t RoleID = 0;
        std::int32_t Gender = 1;
        std::int32_t Seat = 0;
        std::string Name;    // the masked name
        std::string Avatar;  // the masked avatar's file name
        std::vector<Outfit> Outfits;
        std::int32_t WineID = 0;
        std::int32_t WineCnt = 0;
    };
    struct Card {
        std::int32_t UserID = 0;
        std::string Name;
        std::string Avatar;
        std::int32_t FreeCnt = 1;  // free edits left
    };
    // The dice game the host runs at the room's dice table (BallHostDice.cpp).
    struct DiceSeat {
        std::int32_t UserID = 0;
        std::int32_t SeatID = 0;    // the dice seat's number, 1 to DiceGame::Seats
        std::uint64_t OrderID = 0;  // the player's order in the round; 0 while not playing
        bool Joined = false;        // plays in the current round
    };
    struct DiceGame {
        bool Enabled = false;            // the scenario has a dice table: the join answer syncs it
        std::int32_t Seats = 4;
        std::int32_t Step = 0;           // 0 no round, 1 join window open, 2 running, 3 opened
        std::int32_t Round = 0;          // rounds proposed so far
        std::uint64_t NextOrder = 1;
        std::int32_t JoinSeconds = 15;   // the join window the proposal announces
        std::int32_t ResultSeconds = 5;  // how long the result is shown
        std::int32_t PunishSeconds = 0;  // cool-down of a player who leaves a running round
        std::vector<DiceSeat> Members;   // seated, in the order they sat
        std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> Faces;     // each player's dice this round
        std::vector<std::pair<std::int32_t, std::int32_t>> Punished;              // user, seconds left (the peer's clock stands)
        std::vector<std::pair<std::int32_t, std::int32_t>> Votes;                 // voter, member voted against
    };

    // A member's like of another, open until it is answered, withdrawn or its member leaves.
    struct Like {
        std::int32_t Chooser = 0;
        std::int32_t Chosen = 0;
    };
    enum class LikeAnswer : std::int32_t { Accept = 0, Refuse = 1 };  // the host's "_opType" values
    struct Likes {
        std::int32_t Duration = 30;                     // seconds of a like's countdown
        std::vector<Like> Open;                         // in the order they came
        std::map<std::int32_t, LikeAnswer> Answers;     // chosen member -> its answer at once; absent: it waits
        std::map<std::int32_t, std::int32_t> TrueIDs;   // masked id -> the user's real id; absent: the same
        std::vector<Like> Matches;                      // accepted likes, in order
    };
    struct WineOffer {
        std::int32_t ID = 0;
        std::int64_t Price = 0;           // gold
        std::int32_t PlayActionCnt = 0;   // actions a glass holds
    };
    struct GiftProduct {
        std::int32_t ID = 0;
        std::int64_t Price = 0;  // gold
        std::int32_t Charm = 0;  // the receiver's gain
        std::int32_t Point = 0;
    };
    struct Sale {
        std::int32_t From = 0;
        std::int32_t To = 0;
        std::int32_t ProductID = 0;
    };
    struct Bar {
        std::int64_t Gold = 500;  // the signed-in user's balance
        // The same offers as the web peer's wine list.
        std::vector<WineOffer> Wines = {{1, 10, 1}, {2, 30, 2}, {3, 60, 3}};
        std::vector<GiftProduct> Products = {{1001, 10, 10, 10}, {1002, 52, 52, 52}, {1003, 99, 99, 99}};
        std::vector<Sale> WinesBought;  // in order
        std::vector<Sale> GiftsSent;    // in order
    };

    // An invitation to hold hands (1) or embrace (2).
    struct Invite {
        std::int32_t Inviter = 0;
        std::int32_t Invited = 0;
        std::int32_t ActionID = 0;
    };
    // A friend application the signed-in user sent from the room (BallHostMembers.cpp).
    struct FriendApplication {
        std::int32_t FriendID = 0;
        std::int32_t Module = 0;  // "_applyModule"
        std::string Remark;       // the "apply_msg" of "_remark"
    };
    // A member the signed-in user reported through the host app's report page.
    struct Report {
        std::int32_t RoomID = 0;
        std::int32_t ReportID = 0;
    };
    struct State {
        std::int32_t MasterID = 0;
        std::int32_t RoomID = 1;
        std::int32_t SceneID = 1;
        std::int32_t DurationAdmin = 0;
        std::string GrsIP = "127.0.0.1";
        std::int32_t GrsPort = 0;
        std::uint64_t GrsChannelID = 900001;
        std::int32_t Seats = 50;      // seat numbers 1 to Seats
        std::int32_t MasterSeat = 0;  // the seat kept for the signed-in user; 0: the first free one
        std::vector<Member> Members;  // in the order they joined
        std::vector<Card> Cards;
        std::vector<std::int32_t> Votes;     // members the signed-in user voted against, in order
        std::vector<std::int32_t> Shielded;  // members the signed-in user does not hear
        std::vector<std::int32_t> Listen;    // the latest listen list, in its order
        std::vector<std::int32_t> Protected; // members no vote may send away
        std::vector<std::string> ForbiddenWords;  // chat lines holding one fail the content check
        DiceGame Dice;
        Likes Elope;                              // likes and matches (BallHostElope.cpp)
        Bar Gifts;                                // gold, wines and gifts (BallHostGifts.cpp)
        std::vector<Invite> Invites;  // open invitations, in the order sent
        std::vector<Invite> Pairs;    // accepted ones, running until one of the pair ends it
        std::vector<FriendApplication> FriendApplications;  // in the order sent
        std::vector<Report> Reports;                        // in the order opened
    };

    // The host's refusal of an invitation to a member already inviting, invited or paired.
    static constexpr int InviteUserBusy = 1110009;
    // Seconds an invitation stays open, as the host tells both members.
    static constexpr int InviteDuration = 10;

    // The host's refusal of a chat line that fails its content check.
    static constexpr int ContentViolation = 1020047;
    static constexpr int NoSuchLike = 1600903;    // an answer or withdrawal of a like that is not open
    static constexpr int GoldTooLow = 1600904;    // the balance does not cover the price
    static constexpr int NoSuchProduct = 1600905; // a wine or gift the host does not sell
    static constexpr int NoWineInHand = 1600906;  // a drink without that wine's actions left
    static constexpr int AlreadyLiking = 1600907; // a like while the user's own like is open

    // The starting state from a scenario's "ball" object (null: an empty room). Throws ScenarioError.
    [[nodiscard]] static State Parse(const Json* ball, std::int32_t masterID);

    explicit BallHost(State state);

    // Where the join answer sends the module: the room peer that plays the room server.
    void SetRoomServer(std::string ip, std::int32_t port);
    // The request's answers (empty when the request is none of the room's); the state moves on.
    [[nodiscard]] std::vector<OutgoingEnvelope> Answer(const std::string& func, const Json& payload);
    [[nodiscard]] State Snapshot() const;
    // An operation of the module for the host app ("OpenMaskedBallReport" is kept); no answer.
    void AnswerOperation(const std::string& opName, const Json& data);
    // Words the host's content check refuses in chat lines.
    void SetForbiddenWords(std::vector<std::string> words);

    // Another user leaves the room: the notice every module in it hears ("_reason" as the host
    // sends it: 3 for a plain leave). Empty when no member has that masked id.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberLeaves(std::int32_t maskedID, std::int32_t reason);
    // Another user joins on the seat given (0: the first free one); the notice every module hears.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberJoins(Member member);
    // The members who may speak now, in the host's order; the notice every module hears.
    [[nodiscard]] std::vector<OutgoingEnvelope> ListenList(std::vector<std::int32_t> maskedIDs);
    // A vote against a member runs ("_reason" 0) or ended without a majority (2, after
    // totalDuration seconds; the signed-in user's vote against it is void then).
    [[nodiscard]] std::vector<OutgoingEnvelope> VoteNotice(std::int32_t maskedID, std::int32_t reason, std::int32_t totalDuration);
    // The host lets the signed-in user out by itself ("_reason" 1 joined elsewhere, 2 offline).
    [[nodiscard]] std::vector<OutgoingEnvelope> ForceExit(std::int32_t reason);
    // The room closes: everyone is out.
    [[nodiscard]] std::vector<OutgoingEnvelope> ShutDown(std::int32_t reason);
    // No vote may send this member away from now on.
    void Protect(std::int32_t maskedID);
    // Another member says a line in the room (sendDT in Unix seconds); the notice every module hears.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberSays(std::int32_t maskedID, const std::string& content, std::int64_t sendDT) const;
    // Another user's masked card changes; the notice every module in the room hears. The card is
    // kept, and the member's record when that user is in the room.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberCardChanges(std::int32_t userID, const std::string& name, const std::string& avatar);
    // Another member says a line to the signed-in user alone (BallHostChat.cpp); the notice only
    // the module hears.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberWhispers(std::int32_t maskedID, const std::string& content, std::int64_t sendDT) const;
    // The signed-in user may not chat for the seconds left.
    [[nodiscard]] static std::vector<OutgoingEnvelope> ForbidChat(std::uint32_t endDT, std::uint32_t leftSeconds);

    // The dice game's refusals beside the host's own codes (1110009 cool-down, 1100040 seat
    // not free, 1110005 a round under way).
    static constexpr int DiceCoolDown = 1110009;
    static constexpr int DiceSeatNotIdle = 1100040;
    static constexpr int DiceGameStarted = 1110005;
    static constexpr int DiceNotSeated = 1600903;   // the user sits on no dice seat
    static constexpr int DiceNotPlaying = 1600904;  // the user plays in no running round
    // Another member's dice request ("enterDiceGame", "startDiceGame", "joinDiceGame", ...):
    // what every module in the room hears of it (its own answer goes to that member alone).
    [[nodiscard]] std::vector<OutgoingEnvelope> DiceRequest(std::int32_t userID, const std::string& func, const Json& payload);
    // The join window ends: seated members who did not join are put out, the round starts and
    // the signed-in user, when he plays, gets his dice.
    [[nodiscard]] std::vector<OutgoingEnvelope> DiceRoundStarts();
    // A player let his turn run out: he is put out of the round and off his seat.
    [[nodiscard]] std::vector<OutgoingEnvelope> DiceTimeout(std::int32_t userID);
    // The table as the host syncs it: seats, orders, who plays, the step.
    [[nodiscard]] std::vector<OutgoingEnvelope> DiceStateSync() const;
    // The user may not take a dice seat for that many seconds (0 lifts it).
    void SetDicePunish(std::int32_t userID, std::int32_t seconds);
    // The dice the user throws in the next round that starts.
    void SetDiceFaces(std::int32_t userID, std::vector<std::int32_t> faces);
    // A scenario's "dice" object (null: no dice table). Throws ScenarioError.
    [[nodiscard]] static DiceGame ParseDice(const Json* dice);

    // Likes (BallHostElope.cpp). The member's answer to every like it gets from now on.
    void SetLikeAnswer(std::int32_t maskedID, LikeAnswer answer);
    void SetTrueUserID(std::int32_t maskedID, std::int32_t trueUserID);
    void SetLikeDuration(std::int32_t seconds);
    // Another member likes one: the selection every module hears, and the chosen's answer when it
    // has one set. Empty when either is not in the room.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberLikes(std::int32_t chooser, std::int32_t chosen);
    // The chosen member answers an open like; empty when none is open.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberAnswersLike(std::int32_t chosen, std::int32_t chooser, LikeAnswer answer);
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberCancelsLike(std::int32_t chooser, std::int32_t chosen);

    // Wines and gifts (BallHostGifts.cpp). Another member buys a wine for a member (itself too).
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberBuysWine(std::int32_t buyer, std::int32_t receiver, std::int32_t wineID);
    // Another member acts with its glass (1 drink, 2 cheers, 3 play); empty without actions left.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberDrinks(std::int32_t maskedID, std::int32_t actionType);
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberGivesGift(std::int32_t sender, std::int32_t receiver, std::int32_t productID);
    void SetGold(std::int64_t gold);
    // Another member invites the signed-in user; the notice both members hear. Empty when the
    // member is not in the room.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberInvites(std::int32_t inviter, std::int32_t actionID);
    // The member invited by the signed-in user accepts or refuses; the answer both hear. Empty
    // when no invitation of the signed-in user to that member is open.
    [[nodiscard]] std::vector<OutgoingEnvelope> MemberAnswersInvite(std::int32_t invited, bool accept);
    // The inviter's open invitation ran out; the notice both hear. Empty when none is open.
    [[nodiscard]] std::vector<OutgoingEnvelope> InviteTimesOut(std::int32_t inviter);

private:
    [[nodiscard]] std::vector<OutgoingEnvelope> Dice(std::int32_t userID, const std::string& func, const Json& payload, bool withAnswer);
    [[nodiscard]] std::vector<OutgoingEnvelope> DiceStateSyncLocked() const;
    // A member who leaves the room leaves the dice table: the stand the room hears, if he sat.
    [[nodiscard]] std::vector<OutgoingEnvelope> DiceLeaveTable(std::int32_t userID);
    [[nodiscard]] std::vector<OutgoingEnvelope> ActionInvite(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> DealActionInvite(const std::string& func, const Json& payload);
    [[nodiscard]] bool IsBusy(std::int32_t maskedID) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> Join(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> Exit(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> UserCard(const std::string& func) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> UpdateUserCard(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> Dislike(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> Shield(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> AddFriend(const Json& payload);
    [[nodiscard]] bool InRoom(std::int32_t maskedID) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> ChatLine(const std::string& func, const Json& payload) const;
    [[nodiscard]] const Card* CardOf(std::int32_t userID) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerLike(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> OpenLikes() const;
    [[nodiscard]] std::vector<OutgoingEnvelope> Selected(std::int32_t chooser, std::int32_t chosen);
    [[nodiscard]] std::vector<OutgoingEnvelope> ChoseBack(std::int32_t chooser, std::int32_t chosen);
    [[nodiscard]] std::vector<OutgoingEnvelope> LikeAnswered(std::int32_t chosen, std::int32_t chooser, LikeAnswer answer);
    void DropLikesOf(std::int32_t maskedID);
    [[nodiscard]] std::int32_t TrueID(std::int32_t maskedID) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> BuyWine(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> DrinkWine(const std::string& func, const Json& payload);
    [[nodiscard]] std::vector<OutgoingEnvelope> GiveGift(const std::string& func, const Json& payload);
    [[nodiscard]] Json WineBought(std::int32_t buyer, std::int32_t receiver, const WineOffer& offer);
    [[nodiscard]] Member* MemberOf(std::int32_t maskedID);

    mutable std::mutex _mutex;  // guards _state
    State _state;
};

} // namespace QuenTools::Host
