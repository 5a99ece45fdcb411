// Reads one XML config file of a scene (root "conifgs", spelled so) and hands each registered
// node the element named after it.
//
//   XmlConfigParser parser("Assets/Bundles/MaskedBall/Config/configs.xml", bundleText, std::move(nodes));
//   parser.Start();
//   const auto& seats = parser.Get<SeatsNode>();
#pragma once

#include "comm/Modules/Foundation/XmlConfigNode.h"
#include "engine/Resources/TextAsset.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"
#include "framework/Log/QuenLogger.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Foundation {

class XmlConfigParser final {
public:
    // The text asset at an asset path of the config's bundle; null when the bundle has none.
    using AssetSource = std::function<std::shared_ptr<const TesselEngine::TextAsset>(const std::string& assetPath)>;

    // Registers each node under its full type name (a later node of a type replaces an earlier
    // one, in the earlier one's place). Nothing is read yet.
    XmlConfigParser(std::string path, AssetSource assetBundle, std::vector<std::unique_ptr<XmlConfigNode>> nodes);

    // Reads the config and feeds the nodes in registration order; a node whose element is absent
    // is skipped. XmlSyntaxException when the root is missing (also after a failed load); a
    // node's own failure ends the run there.
    void Start();

    // KeyNotFoundException for a type never registered.
    template <typename T>
        requires std::derived_from<T, XmlConfigNode>
    [[nodiscard]] T& Get() const {
        const auto found = Find(QuenFramework::Core::FullTypeName<T>());
        if (found == _nodes.end()) throw QuenFramework::KeyNotFoundException();
        return dynamic_cast<T&>(*found->second);
    }

    template <typename T>
    void AddNode() {
        const std::string name = QuenFramework::Core::FullTypeName<T>();
        if (Find(name) != _nodes.end()) {
            QuenFramework::Log::QuenLogger::Info("==XmlConfig== AddNode Has Registered {0}", name);
            return;
        }
        if constexpr (!std::derived_from<T, XmlConfigNode>) {
            QuenFramework::Log::QuenLogger::Info("==XmlConfig== AddNode obj Create Fail {0}", name);
        } else {
            Register(std::make_unique<T>());
        }
    }

private:
    using NodeList = std::vector<std::pair<std::string, std::unique_ptr<XmlConfigNode>>>;

    void Register(std::unique_ptr<XmlConfigNode> node);
    [[nodiscard]] NodeList::const_iterator Find(const std::string& fullTypeName) const;

    std::string _path;               // the config's asset path inside the bundle
    AssetSource _assetBundleProxy;
    NodeList _nodes;                 // by full type name, in insertion order
};

} // namespace Modules::Foundation
