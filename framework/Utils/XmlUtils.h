// The one reader of XML attributes for configuration tables and scene configs: a required
// attribute must be present; present but empty means "use the default".
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace QuenFramework::Utils {

class XmlUtils final {
public:
    // The value of the element's attribute name; defaultValue when the value is empty.
    // XmlSyntaxException "Without <name> attribute" when the element has no such attribute.
    [[nodiscard]] static std::string GetAttributeValue(const pugi::xml_node& attributes, std::string_view name,
                                                       std::string_view defaultValue);
};

} // namespace QuenFramework::Utils
