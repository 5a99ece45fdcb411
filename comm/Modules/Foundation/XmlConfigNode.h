// One section of a scene's XML config: the element under the root "conifgs" that carries the
// node's name, and what the node reads from it.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace Modules::Foundation {

class XmlConfigNode {
public:
    virtual ~XmlConfigNode() = default;

    // The name of the element under the root that this node reads.
    [[nodiscard]] virtual std::string Name() const = 0;
    virtual void OnInitData(const pugi::xml_node& node) = 0;

protected:
    XmlConfigNode() = default;
    XmlConfigNode(const XmlConfigNode&) = default;
    XmlConfigNode& operator=(const XmlConfigNode&) = default;
};

} // namespace Modules::Foundation
