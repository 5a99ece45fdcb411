// Folders of a run in the engine's editor: everything under the temporary cache path.
#pragma once

#include "framework/Storage/FileStorageDirectory.h"

namespace QuenFramework::Storage::Editor {

class EditorFileStorageDirectory final : public FileStorageDirectory {
public:
    EditorFileStorageDirectory() = default;

    [[nodiscard]] std::string Log() const override;
    [[nodiscard]] std::string AssetBundles() const override;
    [[nodiscard]] std::string CharacterPath() const override;
};

} // namespace QuenFramework::Storage::Editor
