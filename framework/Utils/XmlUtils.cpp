/*
 * Looks up one attribute of an XML element by exact name, telling an empty value from a missing
 * attribute.
 */
#include "framework/Utils/XmlUtils.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework::Utils {

std::string XmlUtils::GetAttributeValue(const pugi::xml_node& attributes, std::string_view name, std::string_view defaultValue) {
    for (const pugi::xml_attribute attribute : attributes.attributes()) {
        // Names compare case-sensitively, and the first match decides if a name is repeated.
        if (std::string_view(attribute.name()) != name) continue;
        const std::string_view value = attribute.value();
        return std::string(value.empty() ? defaultValue : value);
    }
    throw XmlSyntaxException("Without " + std::string(name) + " attribute");
}

} // namespace QuenFramework::Utils
