#include "engine/Platform/PlayerPrefs.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Platform/Application.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <variant>

namespace TesselEngine {

namespace {

using Value = std::variant<std::string, int32_t, float>;
using json = nlohmann::json;

// File form: {"key": {"string": "text"} | {"int": 7} | {"float": 0.5}}. Non-finite floats are
// written as the texts "NaN", "Infinity" and "-Infinity", which JSON numbers cannot hold.
json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (!j.is_string()) return false;
    const auto& text = j.get_ref<const std::string&>();
    if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}

json ToJson(const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return {{"string", *s}};
    if (const auto* i = std::get_if<int32_t>(&value)) return {{"int", *i}};
    return {{"float", FloatToJson(std::get<float>(value))}};
}

bool FromJson(const json& entry, Value& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto it = entry.begin();
    const std::string& kind = it.key();
    const json& value = it.value();
    if (kind == "string" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (kind == "int" && value.is_number_integer()) {
        const auto wide = value.get<int64_t>();
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(wide);
        return true;
    }
    float f = 0;
    if (kind == "float" && FloatFromJson(value, f)) {
        out = f;
        return true;
    }
    return false;
}

// The store of one engine: loaded on first use, written on Save and when the engine shuts down
// with changes pending.
class Store final {
public:
    Store() : _path((std::filesystem::path(Application::PersistentDataPath()) / PlayerPrefs::FileName).string()) {}

    ~Store() {
        if (!_dirty) return;
        try {
            std::lock_guard lock(_mutex);
            WriteFile();
        } catch (...) {
            // Shutting down: nothing can be done beyond what WriteFile reported.
        }
    }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void Set(const std::string& key, Value value) {
        std::lock_guard lock(_mutex);
        EnsureLoaded();
        _values[key] = std::move(value);
        _dirty = true;
    }

    template <typename T>
    T Get(const std::string& key, const T& defaultValue) {
        std::lock_guard lock(_mutex);
        EnsureLoaded();
        const auto it = _values.find(key);
        if (it == _values.end()) return defaultValue;
        const auto* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    }

    bool Has(const std::string& key) {
        std::lock_guard lock(_mutex);
        EnsureLoaded();
        return _values.contains(key);
    }

    void Delete(const std::string& key) {
        std::lock_guard lock(_mutex);
        EnsureLoaded();
        if (_values.erase(key) > 0) _dirty = true;
    }

    void Save() {
        std::lock_guard lock(_mutex);
        EnsureLoaded();  // saving before any read must not wipe what the file holds
        WriteFile();
    }

    [[nodiscard]] const std::string& Path() const { return _path; }

private:
    void EnsureLoaded() {
        if (_loaded) return;
        _loaded = true;
        std::ifstream in(_path, std::ios::binary);
        if (!in) return;  // no file yet: an empty store
        std::stringstream text;
        text << in.rdbuf();
        const json root = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
        if (!root.is_object()) {
            Console::LogWarning("PlayerPrefs: " + _path + " is damaged; starting with empty preferences");
            return;
        }
        int skipped = 0;
        for (const auto& [key, entry] : root.items()) {
            Value value;
            if (!FromJson(entry, value)) {
                ++skipped;
                continue;
            }
            _values.emplace(key, std::move(value));
        }
        if (skipped > 0) {
            Console::LogWarning("PlayerPrefs: skipped " + std::to_string(skipped) + " damaged entries of " + _path);
        }
    }

    void WriteFile() {
        json root = json::object();
        for (const auto& [key, value] : _values) root[key] = ToJson(value);
        const std::string text = root.dump(-1, ' ', false, json::error_handler_t::replace);

        const std::string temp = _path + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            out.flush();
            if (!out) {
                Console::LogError("PlayerPrefs: could not write " + temp);
                std::error_code ignored;
                std::filesystem::remove(temp, ignored);
                return;
            }
        }
        std::error_code error;
        std::filesystem::rename(temp, _path, error);
        if (error) {
            Console::LogError("PlayerPrefs: could not replace " + _path + ": " + error.message());
            std::filesystem::remove(temp, error);
            return;
        }
        _dirty = false;
    }

    std::mutex _mutex;
    std::string _path;
    std::map<std::string, Value> _values;
    bool _loaded = false;
    bool _dirty = false;
};

Store& Current() { return Engine::Current().Service<Store>(); }

} // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current().Set(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Current().Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Current().Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Current().Get<std::string>(key, defaultValue);
}
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Current().Get<int32_t>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Current().Get<float>(key, defaultValue); }

bool PlayerPrefs::HasKey(const std::string& key) { return Current().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Current().Delete(key); }
void PlayerPrefs::Save() { Current().Save(); }
std::string PlayerPrefs::FilePath() { return Current().Path(); }

} // namespace TesselEngine
