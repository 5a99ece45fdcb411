// A configuration table: reads its own element of the table file and holds the rows.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace Modules::Foundation::ConfigTables {

class BaseConfigTable {
public:
    virtual ~BaseConfigTable() = default;

    // The name of the element under "tables" that this table reads.
    [[nodiscard]] virtual std::string GetNodeName() const = 0;
    // Reads the table's element; raises the parse errors of the entries' attributes.
    virtual void OnInitData(const pugi::xml_node& node) = 0;
    virtual void Clear() = 0;

protected:
    BaseConfigTable() = default;
    BaseConfigTable(const BaseConfigTable&) = default;
    BaseConfigTable& operator=(const BaseConfigTable&) = default;
    BaseConfigTable(BaseConfigTable&&) = default;
    BaseConfigTable& operator=(BaseConfigTable&&) = default;
};

} // namespace Modules::Foundation::ConfigTables
