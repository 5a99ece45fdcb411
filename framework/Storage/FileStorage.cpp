#include "framework/Storage/FileStorage.h"

#include "framework/Core/Exceptions.h"
#include "framework/Storage/Android/AndroidFileStorageDirectory.h"
#include "framework/Storage/Editor/EditorFileStorageDirectory.h"
#include "framework/Storage/iOS/IOSFileStorageDirectory.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::Storage {

std::unique_ptr<FileStorageDirectory> FileStorage::_storageDirectory;

void FileStorage::Init() { _storageDirectory = InitDirectory(); }

std::unique_ptr<FileStorageDirectory> FileStorage::InitDirectory() {
    using Utils::Platform;
    switch (Utils::EnvUtils::GetPlatform()) {
    case Platform::Android: return std::make_unique<Android::AndroidFileStorageDirectory>();
    case Platform::IOS: return std::make_unique<iOS::IOSFileStorageDirectory>();
    case Platform::TesselEditor: return std::make_unique<Editor::EditorFileStorageDirectory>();
    default: throw Exception("Unknown platform");
    }
}

FileStorageDirectory* FileStorage::GetDirectory() { return _storageDirectory.get(); }

} // namespace QuenFramework::Storage
