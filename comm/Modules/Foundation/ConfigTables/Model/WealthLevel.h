// One level of the "wealth-levels" table. The bounds are 64-bit, though the file holds them as
// 32-bit integers.
#pragma once

#include <cstdint>

namespace Modules::Foundation::ConfigTables::Model {

class WealthLevel final {
public:
    [[nodiscard]] int32_t Level() const { return _level; }
    void SetLevel(int32_t value) { _level = value; }
    // Inclusive.
    [[nodiscard]] int64_t StartInclude() const { return _startInclude; }
    void SetStartInclude(int64_t value) { _startInclude = value; }
    // Exclusive.
    [[nodiscard]] int64_t EndInclude() const { return _endInclude; }
    void SetEndInclude(int64_t value) { _endInclude = value; }

private:
    int32_t _level = 0;
    int64_t _startInclude = 0;
    int64_t _endInclude = 0;
};

} // namespace Modules::Foundation::ConfigTables::Model
