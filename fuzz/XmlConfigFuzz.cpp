// The XML config readers on arbitrary text: the configuration-table file and a scene config
// read into nodes. Each reads or raises one of the module's errors; nothing else may escape, and
// a table file that fails leaves the tables as they were.
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/OnlineLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/WealthLevelTable.h"
#include "comm/Modules/Foundation/XmlConfigParser.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/XmlUtils.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Modules::Foundation;
using namespace Modules::Foundation::ConfigTables;

// A node that reads a few attributes of its element and of the element's children.
class AttributeNode : public XmlConfigNode {
public:
    explicit AttributeNode(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::string Name() const override { return _name; }
    void OnInitData(const pugi::xml_node& node) override {
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            (void)QuenFramework::Utils::XmlUtils::GetAttributeValue(child, "id", "0");
        }
    }

private:
    std::string _name;
};

class SeatsNode final : public AttributeNode {
public:
    SeatsNode() : AttributeNode("seats") {}
};
class WinesNode final : public AttributeNode {
public:
    WinesNode() : AttributeNode("wines") {}
};

size_t RowCount(const ConfigTableManager& manager) {
    return manager.Get<NobleLevelTable>().NobleLevels().size() + manager.Get<OnlineLevelTable>().OnlineLevels().size() +
           manager.Get<WealthLevelTable>().WealthLevels().size() + manager.Get<PetConfigTable>().PetConfigs().size();
}

void ParseTables(std::string_view text) {
    ConfigTableManager manager;
    try {
        manager.ParseConfigTables(text);
        return;
    } catch (const QuenFramework::Exception&) {
    }
    if (RowCount(manager) != 0 || manager.LocalToken() != 0) std::abort();  // a failed read left rows behind
}

void ParseSceneConfig(std::string_view text) {
    const std::string path = "Assets/Bundles/Fuzz/Config/configs.xml";
    std::vector<std::unique_ptr<XmlConfigNode>> nodes;
    nodes.push_back(std::make_unique<SeatsNode>());
    nodes.push_back(std::make_unique<WinesNode>());
    XmlConfigParser parser(
        path, [content = std::string(text)](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", content); },
        std::move(nodes));
    try {
        parser.Start();
    } catch (const QuenFramework::Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseTables(text);
    ParseSceneConfig(text);
    return 0;
}
