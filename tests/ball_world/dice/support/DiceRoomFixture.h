// The party room with its dice game: the movement room of RoomFixture plus the sound, chat and
// dice-game managers (the sound with its dice source), a configuration with the dice table's seats and the dice faces, and a record of the
// dice game's events as the dice interface would hear them.
#pragma once

#include "ball/world/dice/DiceComponents.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tests/ball_world/support/RoomFixture.h"

#include <any>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace RoomTest {

using Modules::MaskedBall::DiceGameManager;
using DiceEvents = QuenFramework::Modules::EventMsgTypes::MaskedBall;
namespace DiceModel = QuenFramework::API::CppResponse::Model::MaskedBall;

// The room's sound objects as the scene carries them, made before the sound manager starts.
class DiceSoundObjects final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    // Hangs the dice's sound object, with its source and clip, under the common "AudioSources"
    // object.
    void OnStart() override {
        auto* sounds = GameObject::Create("AudioSources");
        auto* dice = GameObject::Create("AudioSourceDice");
        dice->transform()->SetParent(sounds->transform(), false);
        dice->AddComponent<TesselEngine::AudioSource>()->SetClip(std::make_shared<TesselEngine::AudioClip>("dice_shake", 2));
    }
};

// Adds the dice game's managers to the movement room through the base controller's registration
// hook.
class DiceRoomController final : public RoomSceneController {
protected:
    void RegisterMoreManagers() override {
        // Stays ahead of AudioSourcesManager, which needs the sound objects to exist when it
        // starts.
        RegisterManager<DiceSoundObjects>();
        RegisterManager<Modules::MaskedBall::AudioSourcesManager>();
        RegisterManager<Modules::MaskedBall::MaskedBallSmsManager>();
        RegisterManager<DiceGameManager>();
    }
};

// The dice table's four seats (objects 201 to 204, numbers 1 to 4) and the six faces.
inline const char* const DiceConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<conifgs>
  <seats>
    <seat id="201" name="Dice_Seat_01" position="6,0,-4" rotation="0,90,0" sit="stool_sit" stand="stool_stand" keep="dice_keep"/>
    <seat id="202" name="Dice_Seat_02" position="8,0,-4" rotation="0,270,0" sit="stool_sit" stand="stool_stand" keep="dice_keep"/>
    <seat id="203" name="Dice_Seat_03" position="7,0,-3" rotation="0,180,0" sit="stool_sit" stand="stool_stand" keep="dice_keep"/>
    <seat id="204" name="Dice_Seat_04" position="7,0,-5" rotation="0,0,0" sit="stool_sit" stand="stool_stand" keep="dice_keep"/>
  </seats>
  <dice-seat>
    <dice id="201" seatId="1"/>
    <dice id="202" seatId="2"/>
    <dice id="203" seatId="3"/>
    <dice id="204" seatId="4"/>
  </dice-seat>
  <dice_dot>
    <dot dot="1" rotation="0,0,0"/>
    <dot dot="2" rotation="-90,0,0"/>
    <dot dot="3" rotation="0,0,90"/>
    <dot dot="4" rotation="0,0,-90"/>
    <dot dot="5" rotation="90,0,0"/>
    <dot dot="6" rotation="180,0,0"/>
  </dice_dot>
</conifgs>)";

// The dice game's events, in delivery order.
class DiceHeard final : public QuenFramework::Core::EventMessageHandler {
public:
    // Registers for the nine dice events on construction. What was posted earlier is not recorded,
    // so where a test creates its recorder decides what it counts; other events do not appear at
    // all.
    DiceHeard() {
        for (int id : {DiceEvents::OnNotifyDiceGameState, DiceEvents::OnMemberMaskedBallDiceGameAction, DiceEvents::OnNotifyDiceGameJoin,
                       DiceEvents::OnJoinDiceGame, DiceEvents::OnNotifyDiceGameStart, DiceEvents::OnLookDiceGame,
                       DiceEvents::OnNotifyDiceGameResult, DiceEvents::OnExitDiceGame, DiceEvents::OnNotifyDiceGameKickout}) {
            RegisterEventMessage(id);
        }
    }
    // Keeps a copy of the payload. Where that is a shared pointer, as with the results, the copy
    // still leads to the sender's own record.
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.emplace_back(message.Type, message.Data); }
    // Drops the payloads, so that a test can compare the whole sequence of events in one
    // expectation.
    [[nodiscard]] std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [type, data] : messages) ids.push_back(type);
        return ids;
    }
    // Type and payload of each event, the newest at the back.
    std::vector<std::pair<int, std::any>> messages;
};

// Base for tests of the dice game: sets up the room with its dice table and offers short ways to
// add members, deliver actions and read toasts.
class DiceRoomFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so it has to be
        // asked for here before going on.
        ASSERT_FALSE(HasFatalFailure());
        Modules::MaskedBall::RegisterDiceComponents(TesselEngine::ComponentRegistry::Current());
        // The loader ignores the requested name and hands back DiceConfig for any file.
        MaskedBallConfigManager::Get().LoadConfig(
            [](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", DiceConfig); });
        // Toasts already in the shared list are left out by counting from here.
        toasts = TesselEngine::Kits::Toast::Current().Shown().size();
    }
    // Loads the controller with the dice managers in place of the base's own.
    void LoadRoomController() override { App::Current().Load<DiceRoomController>({}); }

    static DiceGameManager& Dice() { return DiceGameManager::Get(); }

    // A member standing on its room seat.
    void Join(int32_t maskedID, int32_t seat, int32_t gender = 1) {
        auto info = std::make_shared<MemberInfo>();
        info->MaskedID = maskedID;
        info->SeatID = seat;
        info->Gender = gender;
        // Gives each member a distinct name from its id, for example "mask31".
        info->MakedBallName = "mask" + std::to_string(maskedID);
        // A failure here returns from Join only; the calling test runs on.
        ASSERT_NE(MaskedBallManager::Get().AddMember(info), nullptr);
    }
    // Returns the member's live record, so a test can write to it as well as read it. The id must
    // have been joined before. The check is an EXPECT because ASSERT works only in functions
    // returning void.
    [[nodiscard]] static MemberInfo& Info(int32_t maskedID) {
        Modules::MaskedBall::PlayerController* member = nullptr;
        EXPECT_TRUE(MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member));
        return *member->Info();
    }

    // Delivers an action as a successful host notice, with result code 0. For a Sit, peerID is the
    // seat number; orderID matters for proposing and joining.
    static void Act(DiceModel::DiceGameActionType type, int32_t userID, int32_t peerID = 0, uint64_t orderID = 0) {
        DiceModel::DiceGameActionInfo action;
        action.Type = type;
        action.UserID = userID;
        action.PeerID = peerID;
        action.OrderID = orderID;
        Dice().OnMemberMaskedBallDiceGameAction(0, action);
    }

    // Toasts shown since the test began.
    [[nodiscard]] std::vector<std::string> Toasts() const {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        // The minimum keeps the start inside the list if it has become shorter than the baseline:
        // with a baseline of 3 and 2 toasts shown, the result is empty.
        return {shown.begin() + static_cast<std::ptrdiff_t>(std::min(toasts, shown.size())), shown.end()};
    }
    // Looks the text up by key, so the expectations do not depend on its wording.
    static std::string T(const char* key) { return QuenFramework::LocalizedString::Get(key); }

    // Number of toasts to skip; tests that loop over cases move it up before each case.
    size_t toasts = 0;
};

} // namespace RoomTest
