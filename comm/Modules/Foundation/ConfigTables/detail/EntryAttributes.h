// Typed reads of a table entry's attributes: the attribute must be present; an empty value takes
// the default; a value that is not a number of the type fails the parse.
#pragma once

#include "framework/Extension/StringExtension.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Modules::Foundation::ConfigTables::detail {

[[nodiscard]] inline std::string ReadText(const pugi::xml_node& entry, std::string_view name, std::string_view defaultValue = {}) {
    return QuenFramework::Utils::XmlUtils::GetAttributeValue(entry, name, defaultValue);
}

[[nodiscard]] inline int32_t ReadInt32(const pugi::xml_node& entry, std::string_view name, std::string_view defaultValue = {}) {
    return QuenFramework::Extension::StringExtension::ToInt32(ReadText(entry, name, defaultValue));
}

[[nodiscard]] inline float ReadSingle(const pugi::xml_node& entry, std::string_view name, std::string_view defaultValue = {}) {
    return QuenFramework::Extension::StringExtension::ToSingle(ReadText(entry, name, defaultValue));
}

// The entry elements of a table's element, in document order.
template <typename Visit>
void ForEachEntry(const pugi::xml_node& table, Visit&& visit) {
    for (const pugi::xml_node entry : table.children()) {
        if (entry.type() != pugi::node_element) continue;
        visit(entry);
    }
}

} // namespace Modules::Foundation::ConfigTables::detail
