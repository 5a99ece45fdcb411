#include "engine/Web/DownloadHandler.h"

#include "engine/Assets/ImageConversion.h"

#include <cstdint>
#include <span>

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

bool DownloadHandlerTexture::Complete(bool successful, const std::string& contentType) {
    _contentType = contentType;
    if (!successful) return true;
    const auto* bytes = reinterpret_cast<const uint8_t*>(_data.data());
    _texture = ImageConversion::Decode(std::span<const uint8_t>(bytes, _data.size()), _textureError);
    if (!_readable) std::string().swap(_data);
    return true;
}

} // namespace TesselEngine
