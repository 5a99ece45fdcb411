// The process's storage folders: chosen once by platform at start-up, before the logger starts
// (its folder is FileStorage::GetDirectory()->Log()), and kept for the life of the process.
#pragma once

#include "framework/Storage/FileStorageDirectory.h"

#include <memory>

namespace QuenFramework::Storage {

class FileStorage final {
public:
    FileStorage() = delete;

    // Chooses the directory for this platform and keeps it. Start-up calls it once.
    static void Init();
    // A new directory for the engine's platform; raises "Unknown platform" for any platform
    // other than Android, iOS and the editor.
    [[nodiscard]] static std::unique_ptr<FileStorageDirectory> InitDirectory();
    // The directory kept by Init; null before it.
    [[nodiscard]] static FileStorageDirectory* GetDirectory();

private:
    static std::unique_ptr<FileStorageDirectory> _storageDirectory;
};

} // namespace QuenFramework::Storage
