#include "engine/Web/DownloadHandler.h"

namespace TesselEngine {

const std::string& DownloadHandler::data() const {
    static const std::string none;
    return none;
}

bool DownloadHandler::Complete(bool, const std::string&) { return true; }

bool DownloadHandlerBuffer::ReceiveData(const char* bytes, std::size_t size) {
    _data.append(bytes, size);
    return true;
}

bool DownloadHandlerTexture::ReceiveData(const char* bytes, std::size_t size) {
    _data.append(bytes, size);
    return true;
}

bool DownloadHandlerTexture::Complete(bool, const std::string& contentType) {
    _contentType = contentType;
    return true;
}

} // namespace TesselEngine
