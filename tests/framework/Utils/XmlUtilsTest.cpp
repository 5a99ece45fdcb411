// Reading required XML attributes: present, empty (the default) and missing (an error).
#include "framework/Core/Exceptions.h"
#include "framework/Utils/XmlUtils.h"

#include <gtest/gtest.h>

using QuenFramework::XmlSyntaxException;
using QuenFramework::Utils::XmlUtils;

TEST(XmlUtils, ReadsAttributesWithDefaultsForEmptyValues) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<row id="7" name="" pos="1.5,0,-2" note="a &amp; b"/>)"));
    const pugi::xml_node row = doc.child("row");
    struct Case { const char* name; const char* fallback; const char* want; };
    // Only name="" takes its fallback, giving "nobody"; the other values are present, so "7" wins
    // over "0", and the parser has already turned &amp; into a plain &.
    const Case cases[] = {
        {"id", "0", "7"}, {"name", "nobody", "nobody"}, {"pos", "", "1.5,0,-2"}, {"note", "", "a & b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XmlUtils::GetAttributeValue(row, c.name, c.fallback), c.want);
    }
}

TEST(XmlUtils, MissingAttributeIsASyntaxErrorNamingIt) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<row ID="7"/>)"));
    // XML names are case-sensitive, so neither "id" nor "Id" may match ID; the empty name leaves
    // two spaces in the message, "Without  attribute".
    for (const char* name : {"id", "Id", ""}) {
        SCOPED_TRACE(name);
        try {
            (void)XmlUtils::GetAttributeValue(doc.child("row"), name, "default");
            FAIL() << "no error";
        } catch (const XmlSyntaxException& e) {
            EXPECT_EQ(e.Message(), "Without " + std::string(name) + " attribute");
        }
    }
    // A null node, which child() also returns for an element it can't find, must throw too instead
    // of yielding the fallback "0".
    EXPECT_THROW((void)XmlUtils::GetAttributeValue(pugi::xml_node(), "id", "0"), XmlSyntaxException);
}
