// A scene's XML config read into its registered nodes: which node gets which element, the root
// check, load failures, and the registry of nodes by type.
#include "comm/Modules/Foundation/XmlConfigParser.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/XmlUtils.h"
#include "support/LogCapture.h"
#include "tests/comm/support/ConfigTableTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Modules::Foundation::XmlConfigNode;
using Modules::Foundation::XmlConfigParser;
using QuenFramework::XmlSyntaxException;
using QuenTest::MessageOf;

namespace XmlConfigTest {

// Records, in one shared list, which node read what.
struct Journal {
    std::vector<std::string> reads;
};

// Name picks the element and OnInitData stores its value attribute. The journal is borrowed and
// may be null, so tests that pass one declare it before the parser that owns the nodes.
class RecordingNode : public XmlConfigNode {
public:
    RecordingNode(std::string name, Journal* journal) : _name(std::move(name)), _journal(journal) {}
    [[nodiscard]] std::string Name() const override { return _name; }
    void OnInitData(const pugi::xml_node& node) override {
        // Throws when the attribute is missing, before value or the journal changes; the test of a
        // failing node relies on this.
        value = QuenFramework::Utils::XmlUtils::GetAttributeValue(node, "value", "");
        if (_journal != nullptr) _journal->reads.push_back(_name + "=" + value);
    }
    // A marker that differs from the values in the configs, so a node that was not fed can be told
    // from one that was.
    std::string value = "untouched";

private:
    std::string _name;
    Journal* _journal;
};

// Each element gets its own class because the parser keeps nodes by type; two plain RecordingNode
// objects would count as the same entry.
class SeatsNode final : public RecordingNode {
public:
    explicit SeatsNode(Journal* journal = nullptr) : RecordingNode("seats", journal) {}
};
class WinesNode final : public RecordingNode {
public:
    explicit WinesNode(Journal* journal = nullptr) : RecordingNode("wines", journal) {}
};
class DiceDotNode final : public RecordingNode {
public:
    explicit DiceDotNode(Journal* journal = nullptr) : RecordingNode("dice_dot", journal) {}
};
// Has a constructor without arguments, as AddNode is given just the type and has to create the
// node itself.
class AudiosNode final : public RecordingNode {
public:
    AudiosNode() : RecordingNode("audios", nullptr) {}
};
// Does not derive from XmlConfigNode. AddNode still compiles for it and reports the failure in the
// log.
class NotANode final {};

} // namespace XmlConfigTest

using namespace XmlConfigTest;

namespace {

const std::string ConfigPath = "Assets/Bundles/MaskedBall/Config/configs.xml";

// A bundle holding text assets by path.
XmlConfigParser::AssetSource Bundle(std::map<std::string, std::string> assets) {
    // The map is moved into the returned function, so the source stays usable after the argument
    // is gone.
    return [assets = std::move(assets)](const std::string& path) -> std::shared_ptr<const TesselEngine::TextAsset> {
        const auto found = assets.find(path);
        // A null asset is how a missing file looks to the parser; the "asset missing" case depends
        // on it.
        if (found == assets.end()) return nullptr;
        return std::make_shared<const TesselEngine::TextAsset>("configs", found->second);
    };
}

// Built by push_back because a braced list would have to copy its elements and unique_ptr cannot
// be copied. The fold runs left to right, so the argument order is the registration order.
template <typename... Nodes>
std::vector<std::unique_ptr<XmlConfigNode>> NodeList(std::unique_ptr<Nodes>... nodes) {
    std::vector<std::unique_ptr<XmlConfigNode>> list;
    (list.push_back(std::move(nodes)), ...);
    return list;
}

} // namespace

TEST(XmlConfigParser, FeedsEachNodeItsElementInRegistrationOrder) {
    Journal journal;
    XmlConfigParser parser(ConfigPath, Bundle({{ConfigPath, R"(<?xml version="1.0"?>
        <conifgs>
          <dice_dot value="dots"/>
          <seats value="first seats"/>
          <seats value="second seats"/>
          <other value="nobody reads this"/>
          <inner><wines value="not under the root"/></inner>
        </conifgs>)"}}),
                          NodeList(std::make_unique<SeatsNode>(&journal), std::make_unique<WinesNode>(&journal),
                                   std::make_unique<DiceDotNode>(&journal)));
    EXPECT_TRUE(journal.reads.empty());  // nothing is read before Start
    parser.Start();
    const std::vector<std::string> expected = {"seats=first seats", "dice_dot=dots"};
    // Seats come first although dice_dot leads in the document. Of the two seats elements the
    // first is used, and the wines element inside inner is not found.
    EXPECT_EQ(journal.reads, expected);
    // A registered node without an element under the root is skipped and is no error.
    EXPECT_EQ(parser.Get<WinesNode>().value, "untouched");
}

TEST(XmlConfigParser, WithoutTheRootTheStartIsASyntaxErrorNamingThePath) {
    // The logged flag tells whether loading itself fails. A wrong root name is well-formed XML and
    // logs no load error, while the other two cases log one; all three end in the same exception.
    struct Case { const char* name; std::map<std::string, std::string> assets; bool logged; };
    const Case cases[] = {
        {"root spelled configs", {{ConfigPath, "<configs><seats value=\"x\"/></configs>"}}, false},
        {"malformed", {{ConfigPath, "<conifgs><seats value=\"x\"></conifgs>"}}, true},
        {"asset missing", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        QuenTest::LogCapture log;
        XmlConfigParser parser(ConfigPath, Bundle(c.assets), NodeList(std::make_unique<SeatsNode>(&journal)));
        EXPECT_EQ(MessageOf<XmlSyntaxException>([&] { parser.Start(); }),
                  "==XmlConfig== without root node: <conifgs></conifgs> Path=" + ConfigPath);
        EXPECT_TRUE(journal.reads.empty());
        bool loggedError = false;
        for (const auto& line : log.Lines()) {
            // Searching backwards from position 0 matches only at the start, so this keeps the
            // load errors and skips other lines.
            if (line.message.rfind("==XmlConfig== load error: ", 0) != 0) continue;
            loggedError = true;
            EXPECT_EQ(line.level, QuenFramework::Log::LogLevel::Error);
            const std::string tail = ", stack:  Path=" + ConfigPath;
            // Without this check a shorter message would make the unsigned subtraction below wrap
            // around. Only the ending is compared, which leaves the loader's own error text open.
            ASSERT_GE(line.message.size(), tail.size());
            EXPECT_EQ(line.message.substr(line.message.size() - tail.size()), tail);
        }
        EXPECT_EQ(loggedError, c.logged);
    }
}

TEST(XmlConfigParser, ANodeThatFailsEndsTheStartBeforeTheNodesAfterIt) {
    Journal journal;
    XmlConfigParser parser(ConfigPath, Bundle({{ConfigPath, R"(<conifgs><seats value="s"/><wines/><dice_dot value="d"/></conifgs>)"}}),
                          NodeList(std::make_unique<SeatsNode>(&journal), std::make_unique<WinesNode>(&journal),
                                   std::make_unique<DiceDotNode>(&journal)));
    // The wines element has no value attribute. Seats were read before it and stay read, while
    // dice_dot, though valid, is not reached.
    EXPECT_EQ(MessageOf<XmlSyntaxException>([&] { parser.Start(); }), "Without value attribute");
    const std::vector<std::string> expected = {"seats=s"};
    EXPECT_EQ(journal.reads, expected);
}

TEST(XmlConfigParser, NodesAreKeptByTypeALaterOneReplacingTheEarlier) {
    Journal journal;
    auto replacement = std::make_unique<SeatsNode>(&journal);
    // Taken before the move below, which hands over ownership but leaves the object at the same
    // address.
    const SeatsNode* kept = replacement.get();
    XmlConfigParser parser(ConfigPath, Bundle({{ConfigPath, R"(<conifgs><wines value="w"/><seats value="s"/></conifgs>)"}}),
                          NodeList(std::make_unique<SeatsNode>(&journal), std::make_unique<WinesNode>(&journal), std::move(replacement)));
    parser.Start();
    EXPECT_EQ(&parser.Get<SeatsNode>(), kept);
    EXPECT_EQ(parser.Get<WinesNode>().value, "w");
    // The replacement takes the first one's place: seats are still fed before wines.
    const std::vector<std::string> expected = {"seats=s", "wines=w"};
    // A single seats entry shows that the replaced node was not fed as well.
    EXPECT_EQ(journal.reads, expected);
    EXPECT_THROW((void)parser.Get<DiceDotNode>(), QuenFramework::KeyNotFoundException);
}

TEST(XmlConfigParser, AddNodeRegistersANewTypeOnce) {
    XmlConfigParser parser(ConfigPath, Bundle({{ConfigPath, R"(<conifgs><audios value="a"/></conifgs>)"}}),
                          NodeList(std::make_unique<SeatsNode>()));
    // Starts after the parser is built, so the messages checked below come from the AddNode calls.
    QuenTest::LogCapture log;
    parser.AddNode<AudiosNode>();
    parser.AddNode<AudiosNode>();
    // Refused because the constructor's list already holds this type. Unlike a repeat within that
    // list, a repeat through AddNode does not replace the node.
    parser.AddNode<SeatsNode>();
    parser.AddNode<NotANode>();
    EXPECT_TRUE(log.Contains("==XmlConfig== AddNode Has Registered XmlConfigTest::AudiosNode"));
    EXPECT_TRUE(log.Contains("==XmlConfig== AddNode Has Registered XmlConfigTest::SeatsNode"));
    EXPECT_TRUE(log.Contains("==XmlConfig== AddNode obj Create Fail XmlConfigTest::NotANode"));
    parser.Start();
    // The refused second AddNode left the first AudiosNode in place, and a node added before Start
    // is fed like those given to the constructor.
    EXPECT_EQ(parser.Get<AudiosNode>().value, "a");
    EXPECT_EQ(parser.Get<SeatsNode>().value, "untouched");
}
