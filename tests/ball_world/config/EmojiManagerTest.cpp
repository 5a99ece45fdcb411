// The chat's emoji table read from the emoji file's text.
#include "ball/world/config/EmojiManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Modules::MaskedBall::EmojiManager;

namespace {

// Feeds small XML texts straight to the emoji loader and checks the list it builds and what it
// logs. A good file gives its entries in file order, so id 3 stays ahead of id 1. A faulty row
// ends the reading but keeps the entries before it, while text that is not well-formed XML yields
// none. In neither failing case may the loader throw.
TEST(EmojiManagerTest, ReadsEveryEmojiInFileOrder) {
    EmojiManager manager;
    manager.LoadEmojis(R"(<conifgs><e id="3" key="[smile]" image="e_smile"/><e id="1" key="[cry]" image="e_cry"/></conifgs>)");
    const auto& emojis = manager.GetEmojis();
    ASSERT_EQ(emojis.size(), 2u);
    EXPECT_EQ(emojis[0].ID, 3);
    EXPECT_EQ(emojis[0].Name, "[smile]");
    EXPECT_EQ(emojis[1].Image, "e_cry");
}

// A broken emoji file is logged and keeps what was read; the room goes on without the rest.
TEST(EmojiManagerTest, ABrokenFileIsLoggedAndKeepsTheEmojisBeforeItsFault) {
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
        size_t kept;
    };
    // In the first case row 1 is complete and row 2 has no key, so one emoji is kept; in the other
    // two the fault comes before any complete row, so none is.
    const Case cases[] = {
        {"missing key", R"(<conifgs><e id="1" key="a" image="a"/><e id="2" image="b"/></conifgs>)", "EmojiManager load error: Without key attribute", 1},
        {"bad id", R"(<conifgs><e id="x" key="a" image="a"/></conifgs>)", "EmojiManager load error: Input string was not in a correct format.", 0},
        {"no root", R"(<emojis/>)", "EmojiManager load error: EmojiManager without root node: <conifgs></conifgs>", 0},
    };
    for (const auto& c : cases) {
        // A new manager for each case, so the kept count cannot include emojis from the case
        // before.
        EmojiManager manager;
        QuenTest::LogCapture log;
        EXPECT_NO_THROW(manager.LoadEmojis(c.text)) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(manager.GetEmojis().size(), c.kept) << c.what;
    }
}

TEST(EmojiManagerTest, AFileThatDoesNotParseIsLoggedAndLeavesNoEmojis) {
    EmojiManager manager;
    QuenTest::LogCapture log;
    EXPECT_NO_THROW(manager.LoadEmojis("<conifgs><e"));
    EXPECT_TRUE(manager.GetEmojis().empty());
    const auto messages = log.Messages();
    // Matches the prefix alone, which leaves the parser's own wording after it free to change.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) { return m.starts_with("EmojiManager load error: "); }));
}

} // namespace
