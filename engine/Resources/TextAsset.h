// A text resource as loaded: its name (the file stem) and its bytes, read as UTF-8 text.
#pragma once

#include <string>

namespace TesselEngine {

class TextAsset final {
public:
    TextAsset(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

} // namespace TesselEngine
