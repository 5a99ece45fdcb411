#include "framework/Storage/FileStorageDirectory.h"

#include "engine/Platform/Application.h"

namespace QuenFramework::Storage {

FileStorageDirectory::FileStorageDirectory()
    : _dataPath(TesselEngine::Application::DataPath()),
      _persistentDataPath(TesselEngine::Application::PersistentDataPath()),
      _streamingAssetsPath(TesselEngine::Application::StreamingAssetsPath()),
      _temporaryCachePath(TesselEngine::Application::TemporaryCachePath()) {}

} // namespace QuenFramework::Storage
