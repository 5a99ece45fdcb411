// Android folders: under the host app's internal files folder in release builds, under the
// external files folder (the persistent data path) in debug builds, where they can be pulled
// off the device. The build flag is read on every access.
#pragma once

#include "framework/Storage/FileStorageDirectory.h"

namespace QuenFramework::Storage::Android {

class AndroidFileStorageDirectory final : public FileStorageDirectory {
public:
    // Reads the host activity's internal files folder; the activity must be present.
    AndroidFileStorageDirectory();

    [[nodiscard]] std::string Log() const override;
    [[nodiscard]] std::string AssetBundles() const override;
    [[nodiscard]] std::string CharacterPath() const override;

private:
    [[nodiscard]] const std::string& Base() const;

    std::string _filesDir;          // the host app's internal files folder
    std::string _externalFilesDir;  // the persistent data path
};

} // namespace QuenFramework::Storage::Android
