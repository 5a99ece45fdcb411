// The system clipboard: one text shared by the whole device. Any thread may use it.
#pragma once

#include <string>

namespace TesselEngine {

class Clipboard final {
public:
    [[nodiscard]] static std::string Text();
    static void SetText(std::string text);
};

} // namespace TesselEngine
