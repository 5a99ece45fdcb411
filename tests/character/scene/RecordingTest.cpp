// Saving and buying over the real scene and the host peer: the idle clip recorded as PNG frames
// for Android SDK 25 (merged by the host from every counted file, each complete when counted)
// and as a video file above it, the profile background after the outfits are set, the host's
// refusals and the time-out each ending the run with its Result, and every end leaving no copy
// of the avatar, no running capture, no enabled record camera and no raised frame rate.
#include "character/avatar/CaptureImageSequence.h"
#include "character/avatar/CharacterRecorder.h"
#include "character/avatar/CharacterUploadManager.h"
#include "engine/Assets/ImageConversion.h"
#include "engine/Platform/Application.h"
#include "framework/Utils/QualityUtils.h"
#include "tests/character/support/CharacterSceneFixture.h"
#include "tools/host_peer/Envelope.h"
#include "TestPaths.h"

#include <fstream>
#include <iterator>

namespace QuenCharacterTest {
namespace {

using Result = CharacterUploadManager::Result;

constexpr double Frame = 1.0 / 60;
constexpr float IdleClipSeconds = 2.0f;  // the male skeleton's "keep"

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int PngFiles(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png" ? 1 : 0;
    return count;
}

class RecordingTest : public CharacterSceneTest {
protected:
    // The start-up script with the device's SDK version and the module the scene opens from.
    void UseDevice(int sdkVersion, int fromModule = 1) {
        auto scenario = Host::Scenario::Load(E2E_HOST_SCENARIO);
        for (auto& op : scenario.Init) {
            if (op.Name != "initDeviceInfo" && op.Name != "openScene") continue;
            auto data = nlohmann::json::parse(op.Text);
            if (op.Name == "initDeviceInfo") data["andriod_sdk_version"] = sdkVersion;
            if (op.Name == "openScene") data["from_module"] = fromModule;
            op.Text = data.dump();
        }
        host.SetScenario(std::move(scenario));
        host.Character()->SetCatalogue(catalogue.Outfits);
    }

    static CharacterUploadManager& Upload() { return CharacterUploadManager::Get(); }
    static CharacterRecorder& Recorder() { return *Upload().Recorder(); }

    // The recording plays while game time passes; the host's answers are then waited for
    // without it. Every Result the run reported, in order.
    std::vector<Result> Finish(const std::vector<Result>& results) {
        EXPECT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !Recorder().IsRecording() || !results.empty(); }, Frame, Guard));
        EXPECT_TRUE(StepUntil([&] { return !results.empty(); }));
        return results;
    }
    std::vector<Result> Save(std::vector<OutfitInfo> save) {
        std::vector<Result> results;
        Upload().SaveCharacterOutfit(std::move(save), [&results](Result result) { results.push_back(result); });
        return Finish(results);
    }
    std::vector<Result> Buy(std::vector<OutfitConfig> buy) {
        std::vector<Result> results;
        Upload().BuyCharacterOutfit({}, std::move(buy), [&results](Result result) { results.push_back(result); });
        EXPECT_TRUE(StepUntil([&] { return !results.empty() || Recorder().IsRecording(); })) << "the host's answer to the purchase";
        return Finish(results);
    }

    // What every end of a run leaves: nothing of the recording.
    static void ExpectRecordingEnded() {
        EXPECT_FALSE(Recorder().IsRecording());
        EXPECT_EQ(Recorder().RecordedCharacter(), nullptr);
        EXPECT_EQ(TesselEngine::GameObject::Find("Character(Clone)"), nullptr);
        ASSERT_NE(Recorder().RecordCamera(), nullptr);
        EXPECT_FALSE(Recorder().RecordCamera()->enabled());
        EXPECT_EQ(TesselEngine::Application::targetFrameRate(), QuenFramework::Utils::QualityUtils::DefaultQuality().Fps);
        EXPECT_EQ(Upload().UploadState(), CharacterUploadManager::State::None);
    }

    [[nodiscard]] std::string MasterClip() const {
        for (const auto& user : host.Character()->Snapshot().Users) {
            if (user.UserID == Master) return user.CharacterFilename;
        }
        return {};
    }

    static OutfitInfo Tops(int32_t id) {
        OutfitInfo info;
        info.OutfitType = 1;
        info.OutfitPart = 1;
        info.OutfitID = id;
        return info;
    }
};

TEST_F(RecordingTest, Sdk25RecordsFramesThatAreCompleteWhenCountedAndTheHostMergesThem) {
    UseDevice(25);
    ASSERT_TRUE(OpenCharacter());
    ASSERT_FALSE(CharacterRecorder::IsSupportVideoCapture());
    auto* frames = TesselEngine::GameObject::Find("RecordCamera")->GetComponent<CaptureImageSequence>();
    ASSERT_NE(frames, nullptr);
    // At the moment the count is handed on, every counted file must be a whole picture.
    int counted = -1;
    int whole = 0;
    auto report = frames->CompletedFileWritingAction;
    frames->CompletedFileWritingAction = [&](const std::string& dir, int32_t count) {
        counted = count;
        for (int i = 0; i < count; ++i) {
            std::string error;
            whole += TesselEngine::ImageConversion::Decode(ReadBytes(dir + "/" + std::to_string(i) + ".png"), error) != nullptr ? 1 : 0;
        }
        report(dir, count);
    };
    const size_t queries = Requests("queryCurCharacterOutfit").size();

    EXPECT_EQ(Save({Tops(1102)}), std::vector<Result>{Result::Success});
    ASSERT_GT(counted, 0);
    EXPECT_EQ(whole, counted);
    const auto folder = Storage::FileStorage::GetDirectory()->CharacterPath() + "/AvatarRecorder";
    EXPECT_EQ(PngFiles(folder), counted);
    const auto merges = Ops("mergePNGsToVideoAnimate");
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0], (Json{{"frame_rate", std::min(24, static_cast<int>(static_cast<float>(counted) / IdleClipSeconds))},
                                {"file_path", folder},
                                {"file_count", counted}}));
    EXPECT_TRUE(Ops("uploadCharacterVideo").empty());
    EXPECT_EQ(Requests("setCharacterOutfit").back(), (Json{{"_list", {{{"_outfitType", 1}, {"_outfitPart", 1}, {"_outfitID", 1102}}}}}));
    EXPECT_EQ(Ops("syncProfileCharacterBg").size(), 1u);
    // The refresh of the worn outfits may still be on its way to the host when the run ends.
    ASSERT_TRUE(WaitForRequests("queryCurCharacterOutfit", queries + 1));
    EXPECT_EQ(Requests("queryCurCharacterOutfit").size(), queries + 1);
    EXPECT_TRUE(Ops("logPubToCharacterSave").empty()) << "opened from Setting";
    EXPECT_TRUE(Upload().HasSaved);
    EXPECT_FALSE(MasterClip().empty());
    ExpectRecordingEnded();
}

TEST_F(RecordingTest, Sdk26RecordsAVideoFileThatTheHostUploads) {
    UseDevice(26, 3);
    ASSERT_TRUE(OpenCharacter());
    ASSERT_TRUE(CharacterRecorder::IsSupportVideoCapture());
    EXPECT_EQ(Save({Tops(1102)}), std::vector<Result>{Result::Success});
    const auto uploads = Ops("uploadCharacterVideo");
    ASSERT_EQ(uploads.size(), 1u);
    const std::string path = uploads[0].at("file_path");
    EXPECT_TRUE(path.ends_with(".tvc")) << path;
    EXPECT_GT(std::filesystem::file_size(path), 20u);
    EXPECT_TRUE(Ops("mergePNGsToVideoAnimate").empty());
    EXPECT_EQ(MasterClip(), std::filesystem::path(path).filename().string());
    ASSERT_TRUE(StepUntil([&] { return !host.Character()->Snapshot().Recorded.empty(); })) << "opened from the pub guide";
    EXPECT_EQ(Ops("logPubToCharacterSave").size(), 1u);
    EXPECT_EQ(host.Character()->Snapshot().Recorded, std::vector<std::string>{"logPubToCharacterSave"});
    ExpectRecordingEnded();
}

// Once the user has a clip, a save with nothing to set still makes the new clip the profile's
// and ends on the host's answer, not by the time-out.
TEST_F(RecordingTest, ASaveWithNothingToSetEndsOnTheProfileAnswerForAUserWithAClip) {
    UseDevice(25);
    ASSERT_TRUE(OpenCharacter());
    ASSERT_EQ(Save({Tops(1102)}), std::vector<Result>{Result::Success});
    ASSERT_TRUE(Outfits().IsMasterSaveVideoBg());
    const size_t sets = Requests("setCharacterOutfit").size();
    EXPECT_EQ(Save({}), std::vector<Result>{Result::Success});
    EXPECT_EQ(Requests("setCharacterOutfit").size(), sets);
    EXPECT_EQ(Ops("syncProfileCharacterBg").size(), 2u);
    ExpectRecordingEnded();
}

TEST_F(RecordingTest, EachRefusalEndsTheRunWithItsResultAndNothingOfTheRecordingLeft) {
    UseDevice(25);
    ASSERT_TRUE(OpenCharacter());
    struct Case { const char* name; const char* refused; Result result; };
    const Case cases[] = {
        {"merge", "mergePNGsToVideoAnimate", Result::MergeError},
        {"set outfits", "setCharacterOutfit", Result::SetError},
        {"profile background", "syncProfileCharacterBg", Result::SyncProfileError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.Character()->Refuse(c.refused, 1);
        EXPECT_EQ(Save({Tops(1102)}), std::vector<Result>{c.result});
        host.Character()->Accept(c.refused);
        EXPECT_FALSE(Upload().HasSaved);
        ExpectRecordingEnded();
    }
    EXPECT_EQ(Save({Tops(1102)}), std::vector<Result>{Result::Success}) << "the next run starts afresh";
}

// A missing avatar root only logs and leaves the run to the time-out; the time-out still ends
// the recording it had begun, and an upload answer after it changes nothing.
TEST_F(RecordingTest, TheTimeOutEndsAHungRunAndALateAnswerIsIgnored) {
    UseDevice(25);
    ASSERT_TRUE(OpenCharacter());
    auto* root = TesselEngine::GameObject::Find("Character");
    root->SetName("CharacterAway");
    std::vector<Result> results;
    const double started = engine->TimeSeconds();
    Upload().SaveCharacterOutfit({Tops(1102)}, [&results](Result result) { results.push_back(result); });
    EXPECT_TRUE(Recorder().RecordCamera()->enabled());
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !results.empty(); }, 0.1, Guard));
    root->SetName("Character");
    EXPECT_EQ(results, std::vector<Result>{Result::TimeoutError});
    EXPECT_GE(engine->TimeSeconds() - started, CharacterUploadManager::TimeoutSeconds - 0.1) << "within a step of 40 s";
    ExpectRecordingEnded();

    host.SendBridgeData(static_cast<int32_t>(Host::BridgeType::FromNativeOp), Host::FromNativeOpText("onUploadCharacterVideo", 0, "{}"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Ops("syncProfileCharacterBg").empty());
    EXPECT_TRUE(Requests("setCharacterOutfit").empty());
}

// The idle clip's events, as a clip of no length would send them before its length is known:
// the frames are counted but give no frame rate, so the run fails instead of dividing by zero,
// and the recording's waiting routine ends with it.
TEST_F(RecordingTest, AClipOfNoLengthEndsTheRunWithRecorderError) {
    UseDevice(25);
    ASSERT_TRUE(OpenCharacter());
    ASSERT_EQ(Recorder().Duration(), 0.0f);
    std::vector<Result> results;
    Upload().SaveCharacterOutfit({Tops(1102)}, [&results](Result result) { results.push_back(result); });
    Recorder().OnAnimationStart("keep");
    engine->RunFrames(12, Frame);
    Recorder().OnAnimaitonStop("keep");
    EXPECT_EQ(results, std::vector<Result>{Result::RecorderError});
    EXPECT_TRUE(Ops("mergePNGsToVideoAnimate").empty());
    engine->Step(0);  // the copy goes at the frame's end
    ExpectRecordingEnded();
    engine->RunFor(3, Frame);  // past the routine's one-second wait and a whole clip
    EXPECT_EQ(results.size(), 1u);
    ExpectRecordingEnded();
}

TEST_F(RecordingTest, ABuyChargesTheHostThenRecordsAndSetsWhatWasBought) {
    UseDevice(25);
    ASSERT_TRUE(OpenCharacter());
    // The host refuses the buy: nothing is recorded.
    host.Character()->Refuse("buyCharacterOutfit", Host::CharacterHost::TooFewCoins);
    ASSERT_TRUE(Choose(1112));
    EXPECT_EQ(Buy({Config(1112)}), std::vector<Result>{Result::BuyError});
    EXPECT_TRUE(Ops("mergePNGsToVideoAnimate").empty());
    ExpectRecordingEnded();
    ASSERT_TRUE(Choose(1112, true));
    host.Character()->Accept("buyCharacterOutfit");

    ASSERT_TRUE(Choose(1151));  // headdress, 25 gold
    EXPECT_EQ(Buy({Config(1151)}), std::vector<Result>{Result::Success});
    EXPECT_EQ(Requests("buyCharacterOutfit").back(), (Json{{"_peerID", Master}, {"_list", {{{"_outfitID", 1151}}}}}));
    const auto set = Requests("setCharacterOutfit").back().at("_list");
    EXPECT_NE(std::find(set.begin(), set.end(), Json{{"_outfitType", 1}, {"_outfitPart", 7}, {"_outfitID", 1151}}), set.end()) << set.dump();
    EXPECT_EQ(host.Character()->Snapshot().Users.front().Gold, 475);
    EXPECT_EQ(Ops("mergePNGsToVideoAnimate").size(), 1u);
    ExpectRecordingEnded();
}

} // namespace
} // namespace QuenCharacterTest
