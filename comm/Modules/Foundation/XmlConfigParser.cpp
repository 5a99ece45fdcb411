/*
 * Loads an XML asset and passes its sections to the registered nodes. The constructor files the
 * nodes by concrete type, Start parses the text and feeds them, and Get finds a node by the same
 * type name. Nodes hold no config data from here until Start has run.
 */
#include "comm/Modules/Foundation/XmlConfigParser.h"

#include <algorithm>
#include <typeindex>

namespace Modules::Foundation {

using QuenFramework::Log::QuenLogger;

XmlConfigParser::XmlConfigParser(std::string path, AssetSource assetBundle, std::vector<std::unique_ptr<XmlConfigNode>> nodes)
    : _path(std::move(path)), _assetBundleProxy(std::move(assetBundle)) {
    for (auto& node : nodes) {
        if (node == nullptr) throw QuenFramework::ArgumentNullException("nodes");
        Register(std::move(node));
    }
}

void XmlConfigParser::Register(std::unique_ptr<XmlConfigNode> node) {
    // typeid on a reference to a polymorphic object yields the concrete class, so the name matches
    // what Get builds from T.
    const XmlConfigNode& registered = *node;
    std::string name = QuenFramework::Core::FullTypeName(std::type_index(typeid(registered)));
    const auto same = std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& entry) { return entry.first == name; });
    if (same != _nodes.end()) {
        same->second = std::move(node);
        return;
    }
    _nodes.emplace_back(std::move(name), std::move(node));
}

XmlConfigParser::NodeList::const_iterator XmlConfigParser::Find(const std::string& fullTypeName) const {
    return std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& entry) { return entry.first == fullTypeName; });
}

void XmlConfigParser::Start() {
    pugi::xml_document document;
    try {
        if (!_assetBundleProxy) throw QuenFramework::ArgumentNullException("assetBundle");
        const auto asset = _assetBundleProxy(_path);
        if (asset == nullptr) throw QuenFramework::IOException("Asset not found: " + _path);
        const std::string& text = asset->Text();
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            throw QuenFramework::XmlSyntaxException(std::string(result.description()) + " at offset " + std::to_string(result.offset));
        }
    } catch (const std::exception& error) {
        QuenLogger::Error(std::string("==XmlConfig== load error: ") + error.what() + ", stack:  Path=" + _path);
        // pugixml can keep a partly parsed tree after an error. Emptying it makes each failure
        // caught here end in the missing-root exception below, instead of feeding nodes half a
        // config.
        document.reset();
    }

    const pugi::xml_node root = document.child("conifgs");
    if (!root) throw QuenFramework::XmlSyntaxException("==XmlConfig== without root node: <conifgs></conifgs> Path=" + _path);

    for (const auto& [name, node] : _nodes) {
        // child returns the first match, so a repeated element of that name is ignored.
        const pugi::xml_node element = root.child(node->Name().c_str());
        if (!element) continue;
        // The element points into the local document, so a node must copy what it wants to keep
        // after Start.
        node->OnInitData(element);
    }
}

} // namespace Modules::Foundation
