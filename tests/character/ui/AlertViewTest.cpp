// The alert's text: escape sequences of a localized text stand for the characters they name.
#include "character/ui/AlertViewController.h"

#include <gtest/gtest.h>

namespace QuenCharacterTest {
namespace {

using QuenGame::Character::AlertView::AlertViewController;

TEST(CharacterAlertText, EscapeSequencesBecomeTheirCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"line break", R"(Saved.\nGo now?)", "Saved.\nGo now?"},
        {"tab and backslash", R"(a\tb\\c)", "a\tb\\c"},
        {"unicode", R"(\u4F60\u597D)", "\xE4\xBD\xA0\xE5\xA5\xBD"},
        {"hex", R"(\x41)", "A"},
        {"short unicode stays", R"(\u12)", "u12"},
        {"escaped punctuation", R"(\[1\])", "[1]"},
        {"trailing backslash", "end\\", "end\\"},
        {"plain", "no escapes", "no escapes"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since a failed EXPECT_EQ lets the loop go on.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlertViewController::Unescape(c.text), c.shown);
    }
}

} // namespace
} // namespace QuenCharacterTest
