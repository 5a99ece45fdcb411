// The folders the module keeps its files in, for one platform: the engine's four paths, read
// once at construction, and the module's own folders built on them.
//
// Folder texts are joined by plain concatenation and nothing is created here; the writers
// create their folders when they write.
#pragma once

#include <string>

namespace QuenFramework::Storage {

class FileStorageDirectory {
public:
    virtual ~FileStorageDirectory() = default;
    FileStorageDirectory(const FileStorageDirectory&) = delete;
    FileStorageDirectory& operator=(const FileStorageDirectory&) = delete;

    [[nodiscard]] const std::string& DataPath() const { return _dataPath; }
    // On Android: the app's external files folder.
    [[nodiscard]] const std::string& PersistentDataPath() const { return _persistentDataPath; }
    [[nodiscard]] const std::string& StreamingAssetsPath() const { return _streamingAssetsPath; }
    [[nodiscard]] const std::string& TemporaryCachePath() const { return _temporaryCachePath; }

    // The log files and the log buffer file.
    [[nodiscard]] virtual std::string Log() const = 0;
    // Downloaded and recompressed asset bundles.
    [[nodiscard]] virtual std::string AssetBundles() const = 0;
    // The character feature's files.
    [[nodiscard]] virtual std::string CharacterPath() const = 0;

protected:
    // Reads the engine's paths; needs a live engine.
    FileStorageDirectory();

private:
    std::string _dataPath;
    std::string _persistentDataPath;
    std::string _streamingAssetsPath;
    std::string _temporaryCachePath;
};

} // namespace QuenFramework::Storage
