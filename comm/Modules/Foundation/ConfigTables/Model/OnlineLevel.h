// One level of the "grade-levels-new-new" table: a range of online time in hours.
#pragma once

#include <cstdint>

namespace Modules::Foundation::ConfigTables::Model {

class OnlineLevel final {
public:
    [[nodiscard]] int32_t Level() const { return _level; }
    void SetLevel(int32_t value) { _level = value; }
    // Hours, inclusive.
    [[nodiscard]] float StartInclude() const { return _startInclude; }
    void SetStartInclude(float value) { _startInclude = value; }
    // Hours, exclusive.
    [[nodiscard]] float EndInclude() const { return _endInclude; }
    void SetEndInclude(float value) { _endInclude = value; }

private:
    int32_t _level = 0;
    float _startInclude = 0;
    float _endInclude = 0;
};

} // namespace Modules::Foundation::ConfigTables::Model
