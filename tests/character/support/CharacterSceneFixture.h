// The dress-up scene booted for real: the module loads, the splash connects to the host peer,
// whose character host keeps the users' outfits, cards and coins, the user agrees to the
// download, the data preloader fetches the card, the catalogue and the worn outfits, and the
// loading scene opens "CharacterScene", where the avatar is dressed from outfit bundles the web
// peer serves. Waiting for I/O steps the engine without moving its clock.
#pragma once

#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterDataPreloader.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterScene.h"
#include "character/scene/CharacterSceneController.h"
#include "character/scene/CharacterStepManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Core/EventMessageHandler.h"
#include "tests/comm/support/HostMarker.h"
#include "tests/e2e/support/E2eSupport.h"
#include "tools/web_peer/CharacterServer.h"
#include "TestPaths.h"
#include "PackedAssetsDirs.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace QuenCharacterTest {

using namespace QuenE2e;
using namespace ::Modules::Character;
using Host::Json;

inline constexpr int32_t Master = 10001;  // the signed-in user of character_host.json, male
inline constexpr int32_t Friend = 20001;  // another user, female

// Every message of the ids it listens to, in delivery order.
class EventLog final : public QuenFramework::Core::EventMessageHandler {
public:
    EventLog(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { types.push_back(message.Type); }
    [[nodiscard]] size_t Count(int id) const { return static_cast<size_t>(std::count(types.begin(), types.end(), id)); }
    std::vector<int> types;
};

class CharacterSceneTest : public ModuleBoot {
protected:
    void SetUp() override {
        catalogue = Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
        Web::ServeCharacterCatalogue(web, catalogue);
        ModuleBoot::SetUp();
        // A fresh install: no outfit bundle cached either.
        if (const auto* storage = Storage::FileStorage::GetDirectory()) std::filesystem::remove_all(storage->CharacterPath());
        host.Character()->SetCatalogue(catalogue.Outfits);
        CharacterScene::Register();
    }
    void TearDown() override {
        ModuleBoot::TearDown();
        SceneFeatureRegistry::Unregister(SceneType::Character);
    }

    // The start-up script with the open-scene request for that user's avatar and module.
    void OpenSceneFor(int32_t userID, int fromModule) {
        auto scenario = Host::Scenario::Load(E2E_HOST_SCENARIO);
        for (auto& op : scenario.Init) {
            if (op.Name != "openScene") continue;
            auto data = nlohmann::json::parse(op.Text);
            data["user_id"] = userID;
            data["from_module"] = fromModule;
            op.Text = data.dump();
        }
        host.SetScenario(std::move(scenario));
        host.Character()->SetCatalogue(catalogue.Outfits);
    }

    static bool InCharacter() {
        return SceneControllerManager::Get<CharacterSceneController>() != nullptr &&
               TesselEngine::SceneManager::GetActiveScene().name() == "CharacterScene" &&
               !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
    }

    // Boots into the dress-up scene and waits until every outfit the host said the user wears has
    // been fetched and put on.
    bool OpenCharacter() {
        LoadModule();
        if (!StepUntil([] { return InCharacter() || QuestionShown(); })) return false;
        if (QuestionShown()) ClickDownload();
        if (!StepUntil(InCharacter)) return false;
        return StepUntil([] { return Dressed(); });
    }

    // Every worn outfit with a part object is on its part; material outfits have loaded.
    static bool Dressed() {
        auto& configs = CharacterConfigManager::Get();
        for (const auto& worn : Outfits().GetUsedOutfit()) {
            if (worn.OutfitID == 0 || worn.OutfitType == 2) continue;
            if (!configs.IsLoaded(worn.OutfitID)) return false;
        }
        return true;
    }

    // Waits until the outfits have loaded (the avatar has what it asked for).
    bool Loaded(std::initializer_list<int32_t> ids) {
        return StepUntil([&] {
            for (int32_t id : ids) {
                if (!CharacterConfigManager::Get().IsLoaded(id)) return false;
            }
            return true;
        });
    }

    // Every envelope the host sent before returns once the module has handled it.
    bool Settle() {
        host.SendBridgeData(QuenTest::HostMarker::BridgeType, _marker.Next());
        return StepUntil([this] { return _marker.LastHandled(); });
    }

    // The module's requests of that name, their payloads in order.
    [[nodiscard]] std::vector<Json> Requests(const std::string& func) const {
        std::vector<Json> payloads;
        for (const auto& frame : host.Frames()) {
            if (frame.IsBridgeData(Host::BridgeType::CppRequest) && frame.Name() == func) payloads.push_back(frame.Payload);
        }
        return payloads;
    }
    [[nodiscard]] std::vector<Json> Ops(const std::string& name) const {
        std::vector<Json> payloads;
        for (const auto& frame : host.Frames()) {
            if (frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == name) payloads.push_back(frame.Payload);
        }
        return payloads;
    }
    bool WaitForRequests(const std::string& func, size_t count) {
        return StepUntil([&] { return Requests(func).size() >= count; });
    }

    [[nodiscard]] static CharacterManager& Outfits() { return CharacterManager::Get(); }
    [[nodiscard]] static CharacterCreatureManager& World() { return CharacterCreatureManager::Get(); }
    [[nodiscard]] static CharacterStepManager& Steps() { return CharacterStepManager::Get(); }
    [[nodiscard]] static CharacterAvatar& Avatar() { return *World().Character; }
    [[nodiscard]] static CharacterAnimatorCtrl& Animator() { return *World().AnimatorController.Get(); }
    [[nodiscard]] static int32_t PartOutfit(const char* key) { return Avatar().FindParts(key)->OutfitID; }
    [[nodiscard]] static std::vector<std::string> Toasts() { return TesselEngine::Kits::Toast::Current().Shown(); }
    [[nodiscard]] OutfitConfig Config(int32_t outfitID) const {
        OutfitConfig config;
        EXPECT_TRUE(CharacterConfigManager::Get().TryGetOutfitConfig(outfitID, config)) << outfitID;
        return config;
    }
    // The selected id of a slot; -1 when the slot has no entry.
    [[nodiscard]] static int32_t Selected(int32_t type, int32_t part) {
        OutfitInfo info;
        return Outfits().TryGetSelectedOutfit(type, part, info) ? info.OutfitID : -1;
    }
    // The names of the body segments shown now.
    [[nodiscard]] static std::vector<std::string> ShownBody() {
        std::vector<std::string> shown;
        for (const auto& mesh : Avatar().GetParts<BodyParts>()->SkinnedMeshRenderers()) {
            if (mesh && mesh->gameObject()->activeSelf()) shown.push_back(mesh->name());
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // What the dress-up page does for a tap on an outfit cell: the selection's slot rule, one
    // step, and the avatar's change; waits until the change has been applied (or has failed).
    bool Choose(int32_t outfitID, bool cancel = false) { return Choose(Config(outfitID), cancel); }
    bool Choose(const OutfitConfig& config, bool cancel = false) {
        Outfits().UpdateWearOutfitSelectedData(config, cancel);
        Steps().RecordSteps(config, cancel);
        bool done = false;
        World().ChangeOutfit(config, cancel, [&done] { done = true; }, true);
        return StepUntil([&] { return done; });
    }
    // Waits until every outfit the selection names is on the avatar's fetched outfits.
    bool SelectionLoaded() {
        return StepUntil([] {
            for (const auto& info : Outfits().GetSelectedOutfits()) {
                if (info.OutfitID > 0 && info.OutfitType != 2 && !CharacterConfigManager::Get().IsLoaded(info.OutfitID)) return false;
            }
            return true;
        });
    }

    Web::CharacterCatalogue catalogue;

private:
    QuenTest::HostMarker _marker;
};

} // namespace QuenCharacterTest
