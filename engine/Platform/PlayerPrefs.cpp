/*
 * Holds preferences in a map and moves them to and from a JSON file. Apart from FilePath, the
 * static calls go to the current engine's Store, which locks its mutex, loads the file if that has
 * not been tried yet, and then works on the map. Setting or deleting only marks the store dirty;
 * Save or the destructor writes the file, and the mark is cleared once the new file is in place.
 */
#include "engine/Platform/PlayerPrefs.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/PlayerPrefsFile.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace TesselEngine {

namespace {

using Value = PlayerPrefsFile::Value;

// The store of one engine: loaded on first use, written on Save and when the engine shuts down
// with changes pending.
class Store final {
public:
    Store() : _path((std::filesystem::path(Application::PersistentDataPath()) / PlayerPrefs::FileName).string()) {}

    ~Store() {
        // A store that was only read leaves its file untouched.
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
        // Replaces a value of another kind too, so a key holds one kind at a time: after SetInt,
        // GetString on that key returns its default.
        _values[key] = std::move(value);
        _dirty = true;
    }

    template <typename T>
    T Get(const std::string& key, const T& defaultValue) {
        std::lock_guard lock(_mutex);
        EnsureLoaded();
        const auto it = _values.find(key);
        if (it == _values.end()) return defaultValue;
        // Kinds are not converted: a key stored as int 7 and read as a float gives the default.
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
        // Deleting an absent key changes nothing, so it causes no write at shutdown.
        if (_values.erase(key) > 0) _dirty = true;
    }

    void Save() {
        std::lock_guard lock(_mutex);
        EnsureLoaded();  // saving before any read must not wipe what the file holds
        WriteFile();
    }

    [[nodiscard]] const std::string& Path() const { return _path; }

private:
    // The caller must hold _mutex; it is not recursive, so locking it again here would hang.
    void EnsureLoaded() {
        if (_loaded) return;
        // Set before the read, so a missing or damaged file is tried once and not read and
        // reported again on each access.
        _loaded = true;
        std::ifstream in(_path, std::ios::binary);
        if (!in) return;  // no file yet: an empty store
        std::stringstream text;
        text << in.rdbuf();
        auto file = PlayerPrefsFile::Parse(text.str());
        if (!file) {
            Console::LogWarning("PlayerPrefs: " + _path + " is damaged; starting with empty preferences");
            return;
        }
        _values = std::move(file->Entries);
        if (file->Skipped > 0) {
            Console::LogWarning("PlayerPrefs: skipped " + std::to_string(file->Skipped) + " damaged entries of " + _path);
        }
    }

    // Call with _mutex held. The old file stays as it was until the rename, so a failed write
    // loses only the temporary file.
    void WriteFile() {
        const std::string text = PlayerPrefsFile::Write(_values);

        // Placed beside the target so that the rename stays within one folder and can replace the
        // old file in one step.
        const std::string temp = _path + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            // Pushes the buffered text out now, so that a full disk shows in the stream's state
            // before the rename.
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
        // The early returns above skip this, which leaves the changes pending for the next Save or
        // the destructor.
        _dirty = false;
    }

    std::mutex _mutex;
    std::string _path;
    PlayerPrefsFile::Values _values;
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
