// The character host answers from the state it keeps: current and owned outfits, purchases that
// take bound coins for bound-coin outfits as far as they go and gold for the rest (or are refused), dressing only owned outfits, and
// the user card with its saved clip.
#include "tools/host_peer/CharacterHost.h"

#include "tests/support/ScratchFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <functional>

#include <fstream>
#include <memory>
#include <sstream>

namespace QuenTools::Host {
namespace {

// Sets up a host from a scenario file plus a small outfit catalogue, then drives it through Answer
// for module requests and AnswerOperation for native operations. Replies are checked for name,
// result and payload, and the state behind them through Snapshot. Balances, owned outfits and the
// pending clip persist between calls on one host, so several tests are ordered sequences. The clip
// tests write real PNG files to a scratch folder, because a merge opens the frames from disk.
std::unique_ptr<CharacterHost> MakeHost() {
    std::ifstream file(std::string(HOST_PEER_SCENARIOS_DIR) + "/character_host.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto scenario = Scenario::Parse(text.str());
    auto host = std::make_unique<CharacterHost>(CharacterHost::Parse(*scenario.Character, scenario.MasterID()));
    // Prices and slots come from here, not from the purchase request. Pay type 1 is charged to
    // gold; pay type 0 takes bound coins first and gold for what they do not cover.
    host->SetCatalogue(Json::array({
        {{"outfit_id", 1151}, {"outfit_type", 1}, {"outfit_part", 7}, {"outfit_price", 25}, {"outfit_pay_type", 1}},
        {{"outfit_id", 1112}, {"outfit_type", 1}, {"outfit_part", 2}, {"outfit_price", 31}, {"outfit_pay_type", 0}},
        {{"outfit_id", 1101}, {"outfit_type", 1}, {"outfit_part", 1}, {"outfit_price", 11}, {"outfit_pay_type", 1}},
        {{"outfit_id", 1199}, {"outfit_type", 1}, {"outfit_part", 2}, {"outfit_price", 480}, {"outfit_pay_type", 0}},
    }));
    return host;
}

// Checks that there is exactly one answer with this name and result, then hands back its parsed
// payload. With no answer it returns a null Json, so the test fails without reading past an empty
// list.
Json Answered(const std::vector<OutgoingEnvelope>& answers, const std::string& name, int result) {
    EXPECT_EQ(answers.size(), 1u);
    if (answers.empty()) return {};
    EXPECT_EQ(answers[0].Name, name);
    EXPECT_EQ(answers[0].Result, result);
    return Json::parse(answers[0].Text);
}

// Sends only outfit ids, so the host has to look up price, type and part itself.
Json Buy(std::initializer_list<int> ids) {
    Json list = Json::array();
    for (int id : ids) list.push_back({{"_outfitID", id}});
    return {{"_peerID", 10001}, {"_list", list}};
}

TEST(CharacterHost, BuyingTakesTheRightBalanceOrIsRefused) {
    auto owner = MakeHost();
    auto& host = *owner;
    struct Case { const char* name; Json payload; int result; int64_t gold, bind; size_t bought; };
    // The balances are those expected after the case, and bought is the number of outfits listed
    // in the answer.
    const Case cases[] = {
        {"unknown outfit", Buy({4242}), CharacterHost::UnknownOutfit, 500, 20, 0},
        {"gold", Buy({1151, 1101}), 0, 475, 20, 1},  // 1101 is owned already: not charged again
        {"again", Buy({1151}), 0, 475, 20, 0},
        {"bound coins short: gold pays the rest", Buy({1112}), 0, 464, 0, 1},  // 31 bound: 20 bound + 11 gold
        {"no bound coins left and too little gold", Buy({1199}), CharacterHost::TooFewCoins, 464, 0, 0},
    };
    // All cases share one host and build on each other: 500 gold less 25 gives 475, then the 11
    // that bound coins cannot cover gives 464, which is too little for the outfit at 480.
    // Reordering the rows breaks the expected balances.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Answered(host.Answer("buyCharacterOutfit", c.payload), "onBuyCharacterOutfit", c.result);
        EXPECT_EQ(answer["_list"].size(), c.bought);
        const auto leo = host.Snapshot().Users.front();
        EXPECT_EQ(leo.Gold, c.gold);
        EXPECT_EQ(leo.BindGold, c.bind);
    }
    EXPECT_TRUE(host.Snapshot().Users.front().Owned.contains(1151));
    const auto owned = Answered(host.Answer("getCharacterOutfitList", {{"_beQueryID", 10001}}), "onGetCharacterOutfitList", 0);
    // Part 7 was never in the request, so finding it shows that the catalogue entry was used for
    // the owned outfit.
    EXPECT_TRUE(std::any_of(owned["_list"].begin(), owned["_list"].end(), [](const Json& o) { return o["_outfitID"] == 1151 && o["_outfitPart"] == 7; }));
}

TEST(CharacterHost, DressesOnlyOwnedOutfitsSlotBySlot) {
    auto owner = MakeHost();
    auto& host = *owner;
    (void)Answered(host.Answer("setCharacterOutfit", {{"_list", {{{"_outfitType", 1}, {"_outfitPart", 2}, {"_outfitID", 1112}}}}}),
                   "onSetCharacterOutfit", CharacterHost::NotOwned);
    (void)Answered(host.Answer("setCharacterOutfit", {{"_list", {{{"_outfitType", 1}, {"_outfitPart", 1}, {"_outfitID", 1102}},
                                                                  {{"_outfitType", 1}, {"_outfitPart", 4}, {"_outfitID", 0}}}}}),
                   "onSetCharacterOutfit", 0);
    // The refused attempt on part 2 must leave no trace here; only parts 1 and 4 were changed.
    const auto current = Answered(host.Answer("queryCurCharacterOutfit", {{"_beQueryID", 10001}}), "onQueryCurCharacterOutfit", 0);
    EXPECT_EQ(current["_list"][0]["_outfitID"], 1102) << "the tops slot changed in place";
    // Outfit id 0 clears a slot without any ownership check, and the slot keeps its entry, which
    // is why the list still has five.
    EXPECT_EQ(current["_list"][2]["_outfitID"], 0) << "shoes emptied";
    EXPECT_EQ(current["_list"].size(), 5u);
}

TEST(CharacterHost, AnswersTheUserCardWithItsSavedClip) {
    auto owner = MakeHost();
    auto& host = *owner;
    const auto answers = host.AnswerOperation("syncUserCard", {{"user_id", 20001}});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Kind, BridgeType::FromNativeOp);
    EXPECT_EQ(answers[0].Name, "onSyncUserCard");
    EXPECT_EQ(Json::parse(answers[0].Text),
              (Json{{"user_id", 20001}, {"user_name", "Mia"}, {"gender", 2}, {"character_filename", "mia_clip.mp4"}}));
    // An unknown user still gets an answer, carrying an error result, while names the host does
    // not handle get none at all.
    EXPECT_EQ(host.AnswerOperation("syncUserCard", {{"user_id", 3}})[0].Result, CharacterHost::UnknownUser);
    EXPECT_TRUE(host.AnswerOperation("openFarm", {}).empty());
    EXPECT_TRUE(host.Answer("harvestVegetables", {}).empty());
}

TEST(CharacterHost, AnswersTheUserHonourItKeeps) {
    // Parsed straight from a literal, without a catalogue, since the honour figures need only the
    // user's entry.
    CharacterHost host(CharacterHost::Parse(Json::parse(R"({"users": [{"user_id": 10001, "wealth": 1200, "charm": 35, "online_minutes": 90}]})"), 10001));
    const auto answers = host.AnswerOperation("syncUserHonor", {{"user_id", 10001}});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Name, "onSyncUserHonor");
    EXPECT_EQ(Json::parse(answers[0].Text), (Json{{"user_id", 10001}, {"wealth", 1200}, {"charm", 35}, {"online_minutes", 90}}));
    EXPECT_EQ(host.AnswerOperation("syncUserHonor", {{"user_id", 3}})[0].Result, CharacterHost::UnknownUser);
}

} // namespace
} // namespace QuenTools::Host

namespace QuenTools::Host {
namespace {

TEST(CharacterHost, RefusesMalformedStatesWithAScenarioError) {
    // In turn: the section is a list, the users are absent, a user has no id, a name is a number,
    // gold is text, one owned id is text, and the current outfits are an object instead of a list.
    const char* cases[] = {
        R"({"character": []})",
        R"({"character": {}})",
        R"({"character": {"users": [{"gender": 1}]}})",
        R"({"character": {"users": [{"user_id": 1, "user_name": 5}]}})",
        R"({"character": {"users": [{"user_id": 1, "gold": "lots"}]}})",
        R"({"character": {"users": [{"user_id": 1, "owned": [1, "2"]}]}})",
        R"({"character": {"users": [{"user_id": 1, "current": {"_outfitID": 1}}]}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Scenario::Parse itself must throw, so a bad character section is caught when the
        // scenario is read, before a host is built.
        EXPECT_THROW((void)Scenario::Parse(text), ScenarioError);
    }
}

} // namespace
} // namespace QuenTools::Host

// ---- the clip side of a save: upload, merge of the frame files, profile background

namespace QuenTools::Host {
namespace {

// PNG stores its integers with the highest byte first; 13 becomes 00 00 00 0D on any machine.
void PutBE(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone, whereas
// the CRC covers type and data but not the length, hence the joined body.
void Chunk(std::string& png, const std::string& type, const std::string& data) {
    PutBE(png, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    PutBE(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A 1 x 1 RGBA picture, written out the way a PNG encoder does.
std::string TinyPng() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBE(header, 1);
    PutBE(header, 1);
    // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods, all 0.
    // The explicit length 5 is needed because a plain C string would end at the first zero byte.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(png, "IHDR", header);
    // One scanline: filter type 0, then the red, green, blue and alpha of the single pixel.
    const unsigned char row[] = {0, 10, 20, 30, 255};
    unsigned char packed[64];
    // Goes in as the buffer's capacity and comes back as the compressed length, which is what the
    // IDAT chunk must be cut to.
    uLongf packedSize = sizeof(packed);
    EXPECT_EQ(compress(packed, &packedSize, row, sizeof(row)), Z_OK);
    Chunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed), packedSize));
    Chunk(png, "IEND", "");
    return png;
}

// Wipes the folder before creating it, so frames left by an earlier use cannot complete a sequence
// that should be missing one. Two uses of the same name would erase each other's files.
std::filesystem::path FrameFolder(const std::string& name) {
    const auto folder = QuenTest::ProcessScratchFolder("character_host") / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps the platform from translating newline bytes, which would corrupt a PNG.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

Json Merge(const std::filesystem::path& folder, int count, int rate = 15) {
    return {{"frame_rate", rate}, {"file_path", folder.string()}, {"file_count", count}};
}

// Frames are named from 0, so a count of 3 needs 0.png, 1.png and 2.png. Files beyond the count do
// no harm, but a count or rate of zero is refused.
TEST(CharacterHost, AMergeOpensEveryCountedFrameAndRefusesWhenOneIsNotAWholePng) {
    const std::string png = TinyPng();
    struct Case { const char* name; std::function<void(const std::filesystem::path&)> frames; int count; int rate; int result; };
    const Case cases[] = {
        {"all three whole", [&](const auto& f) { for (int i = 0; i < 3; ++i) WriteFile(f / (std::to_string(i) + ".png"), png); }, 3, 15, 0},
        {"more frames than counted", [&](const auto& f) { for (int i = 0; i < 4; ++i) WriteFile(f / (std::to_string(i) + ".png"), png); }, 3, 15, 0},
        {"the last missing", [&](const auto& f) { for (int i = 0; i < 2; ++i) WriteFile(f / (std::to_string(i) + ".png"), png); }, 3, 15,
         CharacterHost::MergeFailed},
        {"the last cut short", [&](const auto& f) {
             for (int i = 0; i < 2; ++i) WriteFile(f / (std::to_string(i) + ".png"), png);
             // The closing IEND chunk is 12 bytes long; losing 5 removes its checksum and the last
             // letter of its type. The picture data stays complete, so only a check that reads to
             // the end of the file notices.
             WriteFile(f / "2.png", png.substr(0, png.size() - 5));
         }, 3, 15, CharacterHost::MergeFailed},
        {"a flipped byte", [&](const auto& f) {
             std::string bad = png;
             // Byte 40 is the last letter of the IDAT type: 8 signature bytes, 25 for the IHDR
             // chunk, 4 for the length and 3 letters come before it. The change breaks the type
             // and its checksum while the file size stays the same.
             bad[40] = static_cast<char>(bad[40] ^ 0x55);
             WriteFile(f / "0.png", bad);
         }, 1, 15, CharacterHost::MergeFailed},
        {"no frames", [](const auto&) {}, 0, 15, CharacterHost::MergeFailed},
        {"no rate", [&](const auto& f) { WriteFile(f / "0.png", png); }, 1, 0, CharacterHost::MergeFailed},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = MakeHost();
        const auto folder = FrameFolder("merge" + std::to_string(n++));
        c.frames(folder);
        (void)Answered(owner->AnswerOperation("mergePNGsToVideoAnimate", Merge(folder, c.count, c.rate)), "onMergePNGsToVideoAnimate", c.result);
        // The request is recorded once whether the merge succeeds or fails.
        EXPECT_EQ(owner->Snapshot().Merges.size(), 1u);
    }
}

// Follows the pending clip: an upload or a merge supplies one, and syncProfileCharacterBg uses it
// up, so a second sync without a new clip gets NoClip.
TEST(CharacterHost, TheUploadedOrMergedClipBecomesTheProfileBackground) {
    auto owner = MakeHost();
    auto& host = *owner;
    (void)Answered(host.AnswerOperation("syncProfileCharacterBg", Json::object()), "onSyncProfileCharacterBg", CharacterHost::NoClip);

    // The folder starts empty, so the first upload names a file that does not exist and must fail;
    // the same request succeeds once the file is written.
    const auto folder = FrameFolder("upload");
    (void)Answered(host.AnswerOperation("uploadCharacterVideo", {{"file_path", (folder / "clip.tvc").string()}}), "onUploadCharacterVideo",
                   CharacterHost::UploadFailed);
    WriteFile(folder / "clip.tvc", "TVC1....");
    (void)Answered(host.AnswerOperation("uploadCharacterVideo", {{"file_path", (folder / "clip.tvc").string()}}), "onUploadCharacterVideo", 0);
    (void)Answered(host.AnswerOperation("syncProfileCharacterBg", Json::object()), "onSyncProfileCharacterBg", 0);
    const auto master = host.Snapshot().Users.front();
    EXPECT_EQ(master.CharacterFilename, "clip.tvc");
    // The card is asked for as well, to show that the new background reaches what is answered
    // about the user and not just the snapshot.
    const auto card = Answered(host.AnswerOperation("syncUserCard", {{"user_id", master.UserID}}), "onSyncUserCard", 0);
    EXPECT_EQ(card["character_filename"], "clip.tvc");
    // Each clip is made the background once.
    (void)Answered(host.AnswerOperation("syncProfileCharacterBg", Json::object()), "onSyncProfileCharacterBg", CharacterHost::NoClip);

    WriteFile(folder / "0.png", TinyPng());
    (void)Answered(host.AnswerOperation("mergePNGsToVideoAnimate", Merge(folder, 1)), "onMergePNGsToVideoAnimate", 0);
    (void)Answered(host.AnswerOperation("syncProfileCharacterBg", Json::object()), "onSyncProfileCharacterBg", 0);
    // The merged clip's name is the host's choice, so the test only requires that it replaced the
    // uploaded one.
    EXPECT_NE(host.Snapshot().Users.front().CharacterFilename, "clip.tvc");
}

TEST(CharacterHost, RefusesWhatItIsToldAndRecordsTheLogOperations) {
    auto owner = MakeHost();
    auto& host = *owner;
    const auto folder = FrameFolder("refuse");
    WriteFile(folder / "0.png", TinyPng());
    // The frame on disk is whole, so result 77 can come only from this setting. It holds until
    // Accept is called for the same name, and it works for operations and module requests alike.
    host.Refuse("mergePNGsToVideoAnimate", 77);
    host.Refuse("setCharacterOutfit", 78);
    (void)Answered(host.AnswerOperation("mergePNGsToVideoAnimate", Merge(folder, 1)), "onMergePNGsToVideoAnimate", 77);
    (void)Answered(host.Answer("setCharacterOutfit", {{"_list", Json::array()}}), "onSetCharacterOutfit", 78);
    EXPECT_EQ(host.Snapshot().PendingClip, "") << "a refused merge makes no clip";
    host.Accept("mergePNGsToVideoAnimate");
    (void)Answered(host.AnswerOperation("mergePNGsToVideoAnimate", Merge(folder, 1)), "onMergePNGsToVideoAnimate", 0);

    for (const char* op : {"logPubToCharacterSave", "OpenBuyGolds", "openWhisperWhenUnload"}) EXPECT_TRUE(host.AnswerOperation(op, Json::object()).empty());
    // Compares the whole list: order counts, and the merges made earlier on this host must not
    // appear in it.
    EXPECT_EQ(host.Snapshot().Recorded, (std::vector<std::string>{"logPubToCharacterSave", "OpenBuyGolds", "openWhisperWhenUnload"}));
}

} // namespace
} // namespace QuenTools::Host
