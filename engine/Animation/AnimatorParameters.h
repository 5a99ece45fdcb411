// An animator's parameters by name: bools, integers, floats and triggers (a trigger stays set
// until a transition consumes it or it is reset). A parameter is made by its first write.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace TesselEngine {

class AnimatorParameters final {
public:
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    void SetInteger(std::string_view name, int value) { _ints[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetTrigger(std::string_view name) { _triggers[std::string(name)] = true; }
    void ResetTrigger(std::string_view name) { _triggers[std::string(name)] = false; }

    // 0 / false for a parameter never written.
    [[nodiscard]] bool GetBool(std::string_view name) const { return Read(_bools, name); }
    [[nodiscard]] int GetInteger(std::string_view name) const { return Read(_ints, name); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return Read(_floats, name); }
    [[nodiscard]] bool GetTrigger(std::string_view name) const { return Read(_triggers, name); }

private:
    template <typename T>
    static T Read(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
        auto it = table.find(name);
        return it == table.end() ? T{} : it->second;
    }

    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, bool, std::less<>> _triggers;
};

} // namespace TesselEngine
