// iOS folders: logs and character files in the temporary cache, asset bundles in the
// persistent data path.
#pragma once

#include "framework/Storage/FileStorageDirectory.h"

namespace QuenFramework::Storage::iOS {

class IOSFileStorageDirectory final : public FileStorageDirectory {
public:
    IOSFileStorageDirectory() = default;

    [[nodiscard]] std::string Log() const override;
    [[nodiscard]] std::string AssetBundles() const override;
    [[nodiscard]] std::string CharacterPath() const override;
};

} // namespace QuenFramework::Storage::iOS
