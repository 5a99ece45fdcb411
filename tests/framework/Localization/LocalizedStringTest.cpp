// Localized strings: the shipped table, lookups in any device language, and the checks that
// reject a malformed table.
#include "engine/Engine.h"
#include "engine/Platform/SystemInfo.h"
#include "framework/Core/Exceptions.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/Format.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

using QuenFramework::ArgumentException;
using QuenFramework::KeyNotFoundException;
using QuenFramework::LocalizedString;
using QuenFramework::XmlSyntaxException;
using TesselEngine::SystemLanguage;

namespace {

// Every key the module looks up.
const char* const RequiredKeys[] = {
    "add_friend_remark", "buy_success", "character_buy", "character_buy_outfit_success", "character_cancel",
    "character_go_buy", "character_goto_masked_ball_scene", "character_not_buy_exit", "character_not_save_exit",
    "character_part_repel", "character_reset_face", "character_reset_to_last_save",
    "character_reset_to_last_save_face", "character_reset_ware", "character_save", "character_save_and_exit",
    "character_save_outfit_fail", "character_save_outfit_success", "character_shop_bag_item_count",
    "character_tab_all", "charm", "coin_not_enough", "common_ok", "content_violation_unable_send", "copy",
    "copy_success", "farm_Pesticides_Title", "farm_Turntable_cont_lotterytime", "farm_Turntable_fofree",
    "farm_Turntable_hint_pay", "farm_Turntable_lotterytime", "farm_Turntable_pay", "farm_Turntable_time",
    "farm_all_land_has_plant", "farm_back_gift_des", "farm_buy_fer_first", "farm_cancel_plant_alert_tip",
    "farm_exit_remove_veg", "farm_fer_intro_tip", "farm_first_feed_pet_tips", "farm_first_help_feed_pet_tips",
    "farm_friend_list_empty", "farm_gift_shared", "farm_gift_shared_click_tip", "farm_gold_total_reward",
    "farm_grow_times", "farm_harvest_late", "farm_has_steal_tip", "farm_help_to_collect_success",
    "farm_info_cur_level", "farm_info_upgrade_next_level", "farm_land_lock_tip",
    "farm_lease_error_device_duplicated", "farm_lease_error_low_version", "farm_lease_error_maximun_land_aquired",
    "farm_lease_error_planted", "farm_lease_protect_minute_toast", "farm_lease_protect_second_toast",
    "farm_lottery1_hint", "farm_lottery_hint", "farm_not_has_remove_veg", "farm_notice_Title", "farm_notice_grow",
    "farm_notice_grow_bug", "farm_notice_grow_reap", "farm_notice_help_fertilizer", "farm_notice_help_harvest",
    "farm_notice_help_kill_insect", "farm_notice_ratappear", "farm_notice_ratdisappear", "farm_notice_ratleavel",
    "farm_notice_steal_crop", "farm_pest_eat_star", "farm_pet_feed_in_travel", "farm_pet_not_has", "farm_plant_fail",
    "farm_plant_has_harvest", "farm_plant_not_unlock", "farm_props_Pesticides_tip",
    "farm_props_fertilizer_count_down_tip", "farm_props_fertilizer_not_enough_tip",
    "farm_props_fertilizer_version_tip", "farm_shop_buy_gift_success", "farm_shop_gift_intro_tip",
    "farm_shop_timeunit_day", "farm_shop_title", "farm_stamp_not_enough", "farm_star_not_enough", "farm_start_cost",
    "farm_start_detail_remain", "farm_start_detail_title", "farm_steal_protect_tip", "farm_task_finished",
    "farm_task_intask", "farm_task_reward", "farm_task_tip", "farm_task_title", "farm_text_icon_coin",
    "farm_text_icon_star", "farm_unlock", "farm_unlock_confirm", "farm_unlock_land_tip",
    "farm_unlock_level_star_not_enough", "farm_veg_eff_exp", "farm_veg_eff_star", "farm_veg_locked",
    "farm_veg_plant", "farm_veg_reward_exp", "farm_veg_reward_star", "friends_relation_stanger",
    "gold_not_enough_and_topup", "hundred_million", "local_asset_bundle_checking",
    "local_asset_bundle_recompress_failure", "local_asset_bundle_recompress_success",
    "local_asset_bundle_recompressing", "masked_ball_action_embrace", "masked_ball_action_hands",
    "masked_ball_action_has_cancel", "masked_ball_action_invite_be_refused", "masked_ball_action_invite_msg",
    "masked_ball_action_invite_timeout", "masked_ball_action_user_busy", "masked_ball_buy_wine",
    "masked_ball_buy_wine_member_leave", "masked_ball_buy_wine_success", "masked_ball_cancel_like_alert_tip",
    "masked_ball_cancel_like_msg", "masked_ball_change_scene_tips", "masked_ball_chat_Like_Bird",
    "masked_ball_chat_agree", "masked_ball_chat_eloping_request", "masked_ball_chat_initiator",
    "masked_ball_chat_refuse", "masked_ball_chat_welcome", "masked_ball_connect_failure",
    "masked_ball_dice_game_exit_tip", "masked_ball_dice_game_is_started", "masked_ball_dice_game_no_start_toast",
    "masked_ball_dice_game_start_toast", "masked_ball_dice_kick_out", "masked_ball_dice_kick_out_time_out",
    "masked_ball_dice_kicked_out_tip", "masked_ball_dice_open_comfirm", "masked_ball_dice_sit_cool_tip",
    "masked_ball_distance_too_large", "masked_ball_drink_master", "masked_ball_drink_other",
    "masked_ball_editingmaterials", "masked_ball_exit_reason_for_kicked_out", "masked_ball_exit_tips",
    "masked_ball_forbid_kickout", "masked_ball_free_cnt_0", "masked_ball_give", "masked_ball_give_wine_success",
    "masked_ball_has_shield", "masked_ball_has_shield_cancel", "masked_ball_invite_wine_sms",
    "masked_ball_join_failure", "masked_ball_kick_out_failure_reason_of_timeout", "masked_ball_loading",
    "masked_ball_member_leave_tip", "masked_ball_next_game_cool", "masked_ball_ngumberofedits",
    "masked_ball_op_fail", "masked_ball_person_unit", "masked_ball_please_sel_embrace_member",
    "masked_ball_please_sel_hand_member", "masked_ball_please_sel_user", "masked_ball_report_tips",
    "masked_ball_request_agree", "masked_ball_request_cooldown", "masked_ball_request_out",
    "masked_ball_send_dislike", "masked_ball_set_not_idle", "masked_ball_shield", "masked_ball_shield_alert_tip",
    "masked_ball_shield_op_cancel", "masked_ball_start_game_sms", "masked_ball_unable_exc",
    "masked_ball_wine_not_drink_on_cut", "masked_ball_wine_not_drink_on_exit", "masked_card_save_success",
    "mic_close", "mic_open", "myriad", "myself", "net_work_disconnect", "net_work_not_reachable",
    "pet_feed_not_hungry", "pet_feed_other_success_tips", "pet_feed_success_tips", "pet_has_new_moment", "point",
    "profile_upload_avatar_illegal", "profile_upload_name_illegal", "remote_asset_bundle_check_config_code_error",
    "remote_asset_bundle_check_config_error", "remote_asset_bundle_check_insufficient_disk_space",
    "remote_asset_bundle_checking", "remote_asset_bundle_connect_failure", "remote_asset_bundle_download_failure",
    "remote_asset_bundle_download_request_size", "remote_asset_bundle_downloading", "report",
    "speak_kindly_communicate_kindly", "speaker_close", "speaker_open", "time_days", "time_foever", "time_hours",
    "time_minutes", "time_seconds", "upload_failed", "user_account_has_delete", "user_account_has_forbid",
    "user_limit_function",
};

// A resources folder of the test's own, named in the engine's launch settings.
class OwnResources {
public:
    // The folder name joins the process id and the running test's name, so test processes running
    // side by side and tests within one process stay apart. current_test_info() is null outside a
    // running test, so build this object inside a test body, and one per test: two in the same
    // test would share a folder.
    OwnResources() {
        _folder = std::filesystem::temp_directory_path() /
                  ("quen-strings-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write opens files in this subfolder and an ofstream creates no folders, so without this
        // step its files would silently not appear.
        std::filesystem::create_directories(_folder / "Strings");
        TesselEngine::LaunchSettings settings;
        settings.builtinResourcesFolder = _folder.string();
        // The engine starts after the folder exists and takes its path from the settings. It is
        // held by pointer so that the destructor can end it at a chosen moment.
        _engine = std::make_unique<TesselEngine::Engine>(settings);
    }
    ~OwnResources() {
        // Members are destroyed after the destructor body, so without this reset the engine would
        // still be running while its resources folder is deleted.
        _engine.reset();
        std::filesystem::remove_all(_folder);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file when Write returns. An existing file of that name is replaced, and a failed open is not
    // reported.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(_folder / "Strings" / name) << text; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<TesselEngine::Engine> _engine;
};

// Runs the action and returns the message of the E it throws, so one comparison checks both the
// type and the text. An exception of an unrelated type is not caught here and fails the test by
// itself.
template <typename E>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    // Reached when the action returns normally. The text matches none of the expected messages, so
    // a missing exception shows up as an ordinary mismatch.
    return "(no error)";
}

} // namespace

TEST(LocalizedString, ShippedTableDefinesEveryKeyTheModuleUses) {
    // Launched with default settings, so Init reads the shipped resources and not a folder made by
    // the test.
    TesselEngine::Engine engine;
    // The capture has to exist before Init runs, because the expectations below look for lines
    // logged during that call.
    QuenTest::LogCapture log;
    LocalizedString::Init();
    EXPECT_TRUE(log.Contains("LocalizedString.Init"));
    EXPECT_TRUE(log.Contains("LoadLanguageFile, lang=ChineseSimplified, fileName=Strings"));
    EXPECT_TRUE(log.Contains("SetDefaultLanguage, lang=ChineseSimplified"));
    for (const char* key : RequiredKeys) {
        SCOPED_TRACE(key);
        // A missing key makes Get throw, which ends the test at that key; the trace above names
        // it. The keys after it are then not checked in that run.
        const std::string text = LocalizedString::Get(key);
        EXPECT_FALSE(text.empty());
        // Three arguments of different types give {0}, {1} and {2} a value. The result is thrown
        // away because the check is just that formatting does not throw.
        EXPECT_NO_THROW((void)QuenFramework::Utils::Format(text, 1.5, "b", 3));  // a well-formed pattern
    }
    // The format patterns carry the placeholders their callers fill.
    EXPECT_NE(LocalizedString::Get("local_asset_bundle_recompressing").find("{0"), std::string::npos);
    // This search includes the closing brace. The one for "{0" leaves it out, so an index followed
    // by a format specifier, such as {0:F1}, is accepted there too.
    EXPECT_NE(LocalizedString::Get("remote_asset_bundle_download_failure").find("{1}"), std::string::npos);
    EXPECT_NE(LocalizedString::Get("masked_ball_invite_wine_sms").find("{2}"), std::string::npos);
}

TEST(LocalizedString, AnswersFromTheDefaultTableInAnyDeviceLanguage) {
    // Init loads a table for ChineseSimplified, so the list pairs the language that has a table
    // with one that has none and with an unknown device language. The expectations are the same
    // for all three.
    for (const auto language : {SystemLanguage::English, SystemLanguage::ChineseSimplified, SystemLanguage::Unknown}) {
        SCOPED_TRACE(TesselEngine::ToString(language));
        TesselEngine::LaunchSettings settings;
        settings.systemLanguage = language;
        TesselEngine::Engine engine(settings);
        // Init runs once per pass in the same process. It has to drop the table of the pass
        // before, or loading ChineseSimplified a second time would fail as a duplicate language.
        LocalizedString::Init();
        // The lookup by explicit language supplies the reference value, so the test does not
        // depend on the wording of the shipped text.
        const std::string copy = LocalizedString::Get(SystemLanguage::ChineseSimplified, "copy");
        EXPECT_EQ(LocalizedString::Get("copy"), copy);
        // No Japanese table is loaded, so this lookup is answered from the default table and does
        // not throw.
        EXPECT_EQ(LocalizedString::Get(SystemLanguage::Japanese, "copy"), copy);
        EXPECT_EQ(MessageOf<KeyNotFoundException>([] { (void)LocalizedString::Get("no_such_key"); }),
                  "The given key 'no_such_key' was not present in the dictionary.");
        EXPECT_THROW((void)LocalizedString::Get("Copy"), KeyNotFoundException);  // keys are case-sensitive
    }
}

TEST(LocalizedString, ReadsTextContentAndKeysAsWritten) {
    // ParseLanguageFile returns the table without registering it, and this test starts no engine.
    // The XML declaration must directly follow the opening parenthesis of the raw string, since
    // XML allows nothing before it. One child is named item to show that the name attribute
    // supplies the key, whatever the element is called.
    const auto table = LocalizedString::ParseLanguageFile(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a comment outside the root is fine -->
<strings>
    <string name="plain">Hello</string>
    <item name="entities">a &amp; b &lt;c&gt; &#x4E2D;</item>
    <string name="nested">one <b>two</b> <![CDATA[<three>]]></string>
    <string name="empty"></string>
    <string name="">empty key</string>
    <string name="spaced">  padded  </string>
    <string name="pattern">{0}%</string>
</strings>)");
    // &#x4E2D; is U+4E2D, which is E4 B8 AD in UTF-8. For "nested", the pieces "one ", "two" and
    // "<three>" are joined: the space after "one" stays because it shares a node with text, while
    // the node holding a single space is dropped. The padding of "spaced" stays for the same
    // reason, and the pattern is stored unformatted.
    const LocalizedString::StringTable want = {
        {"plain", "Hello"}, {"entities", "a & b <c> \xE4\xB8\xAD"}, {"nested", "one two<three>"}  /* white space alone between nodes is not kept */, {"empty", ""},
        {"", "empty key"}, {"spaced", "  padded  "}, {"pattern", "{0}%"},
    };
    // Compares whole tables, so an extra entry fails the test as well as a missing or altered one.
    EXPECT_EQ(table, want);
    EXPECT_TRUE(LocalizedString::ParseLanguageFile("<strings></strings>").empty());
    // A root without children is a valid table with no entries, and white space between the root
    // tags does not count as loose text.
    EXPECT_TRUE(LocalizedString::ParseLanguageFile("<strings>\n\t \n</strings>").empty());
}

TEST(LocalizedString, RejectsMalformedTables) {
    struct Case { const char* name; const char* text; const char* error; };
    // A child of the root that is not an element gives "Without attributes", while an element
    // lacking a name attribute gives the message with its zero-based position. In "no name" the
    // first child is fine and the second has key instead of name, hence index 1. XML that cannot
    // be parsed ends in the same message as a wrong root.
    const Case cases[] = {
        {"wrong root", "<table><s name=\"a\">x</s></table>", "Without root node: <strings></strings>"},
        {"comment under the root", "<strings><s name=\"a\">x</s><!-- note --></strings>", "Without attributes"},
        {"loose text", "<strings>text<s name=\"a\">x</s></strings>", "Without attributes"},
        {"processing instruction", "<strings><?pi data?></strings>", "Without attributes"},
        {"cdata under the root", "<strings><![CDATA[x]]></strings>", "Without attributes"},
        {"no name", "<strings><s name=\"a\">x</s><s key=\"b\">y</s></strings>", "Without name attribute, index: 1"},
        {"no attributes", "<strings><s>x</s></strings>", "Without name attribute, index: 0"},
        {"malformed XML", "<strings><s name=\"a\">x</strings>", "Without root node: <strings></strings>"},
        {"empty text", "", "Without root node: <strings></strings>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda may capture the case by reference because MessageOf calls it before
        // returning.
        EXPECT_EQ(MessageOf<XmlSyntaxException>([&] { (void)LocalizedString::ParseLanguageFile(c.text); }), c.error);
    }
    // A repeated name is an error, not an overwrite, and it is reported as ArgumentException where
    // the cases above give XmlSyntaxException.
    EXPECT_EQ(MessageOf<ArgumentException>([] {
                  (void)LocalizedString::ParseLanguageFile("<strings><s name=\"a\">x</s><s name=\"a\">y</s></strings>");
              }),
              "An item with the same key has already been added. Key: a");
}

TEST(LocalizedString, LogsAFileThatCannotBeParsedBeforeFailing) {
    QuenTest::LogCapture log;
    // The closing tag does not match the open element, so parsing fails. That failure is logged
    // first, and the caller then gets the exception for the missing root.
    EXPECT_THROW((void)LocalizedString::ParseLanguageFile("<strings><unclosed></strings>"), XmlSyntaxException);
    // The loop skips lines that do not match and would pass on an empty log, so this flag proves
    // that the error line was written.
    bool logged = false;
    for (const auto& line : log.Lines()) {
        // Searching backwards from position 0 can match just at the start, which makes this a test
        // for the prefix.
        if (line.message.rfind("LoadLanguageFile load error: ", 0) != 0) continue;
        logged = true;
        EXPECT_EQ(line.level, QuenFramework::Log::LogLevel::Error);
        EXPECT_NE(line.message.find(", stack: "), std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST(LocalizedString, AFailingFileAddsNoTable) {
    // No Strings.xml is written yet, so the first Init in this test has nothing to load.
    OwnResources resources;
    resources.Write("Good.xml", "<strings><s name=\"k\">good</s></strings>");
    // The entry for "k" is valid and comes before the comment that is refused, so the load fails
    // after an entry has been read. That is the case where a half-filled table could be left
    // behind.
    resources.Write("Broken.xml", "<strings><s name=\"k\">one</s><!-- c --></strings>");
    {
        QuenTest::LogCapture log;
        // This folder has no Strings/Strings: logged, then read as an empty document.
        EXPECT_EQ(MessageOf<XmlSyntaxException>([] { LocalizedString::Init(); }), "Without root node: <strings></strings>");
        EXPECT_TRUE(log.Contains("LoadLanguageFile load error: Resource not found: Strings/Strings, stack: "));
    }
    EXPECT_EQ(MessageOf<XmlSyntaxException>([] { LocalizedString::LoadLanguageFile(SystemLanguage::English, "Broken"); }),
              "Without attributes");
    // A language without a table cannot become the default. The refusal also shows that the failed
    // load of Broken left no English table.
    EXPECT_EQ(MessageOf<ArgumentException>([] { LocalizedString::SetDefaultLanguage(SystemLanguage::English); }),
              "Error default language, lang: English");

    // Loading English now succeeds because the failed attempt did not occupy the language; had it
    // done so, this call would throw the duplicate error expected further down.
    LocalizedString::LoadLanguageFile(SystemLanguage::English, "Good");
    // Must follow the load, since the default language needs an existing table.
    LocalizedString::SetDefaultLanguage(SystemLanguage::English);
    EXPECT_EQ(LocalizedString::Get(SystemLanguage::English, "k"), "good");
    EXPECT_EQ(LocalizedString::Get(SystemLanguage::Japanese, "k"), "good");
    // A second table for a loaded language is refused, even from the same file. The lookup after
    // it checks that the first table is still in place.
    EXPECT_EQ(MessageOf<ArgumentException>([] { LocalizedString::LoadLanguageFile(SystemLanguage::English, "Good"); }),
              "An item with the same key has already been added. Key: English");
    EXPECT_EQ(LocalizedString::Get(SystemLanguage::English, "k"), "good");

    // Init starts again from no tables.
    resources.Write("Strings.xml", "<strings><s name=\"k\">shipped</s></strings>");
    // This time Strings.xml exists, so Init succeeds. It has to remove the English table as well
    // as reset the default.
    LocalizedString::Init();
    // English has no table any more, so the answer comes from the new default. "good" here would
    // mean that the old table had survived.
    EXPECT_EQ(LocalizedString::Get(SystemLanguage::English, "k"), "shipped");
}

TEST(LocalizedString, GivesSpriteTagsForCurrencyWords) {
    struct Case { const char* word; const char* tag; };
    // Five words have a tag of their own. A word outside that set gets the lock tag instead of an
    // error, and the match is case-sensitive, so "Coin" ends there too.
    const Case cases[] = {
        {"coin", "<sprite=myEmojiOne name=coin>"}, {"star", "<sprite=myEmojiOne name=star>"},
        {"exp", "<sprite=myEmojiOne name=exp>"}, {"voucher", "<sprite=myEmojiOne name=voucher>"},
        {"fertilizer", "<sprite=myEmojiOne name=fertilizer>"}, {"Coin", "<sprite=myEmojiOne name=lock>"},
        {"", "<sprite=myEmojiOne name=lock>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // GetFace needs neither an engine nor a loaded table, so this test sets up none.
        EXPECT_EQ(LocalizedString::GetFace(c.word), c.tag);
    }
}
