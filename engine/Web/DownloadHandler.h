// Where a web request's reply body goes: kept in memory (the default), kept with its content
// type for a texture, or written into a file (DownloadHandlerFile.h).
#pragma once

#include "engine/Assets/Texture2D.h"

#include <cstddef>
#include <memory>
#include <string>

namespace TesselEngine {

class WebRequest;

class DownloadHandler {
public:
    DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;
    virtual ~DownloadHandler() = default;

    // The body kept in memory; empty for handlers that keep none.
    [[nodiscard]] virtual const std::string& data() const;
    [[nodiscard]] const std::string& text() const { return data(); }
    // Why the handler refused the body, empty while it has not.
    [[nodiscard]] const std::string& error() const { return _error; }

protected:
    friend class WebRequest;

    // A piece of the body, in order. False stops the transfer (set the error first).
    virtual bool ReceiveData(const char* bytes, std::size_t size) = 0;
    // The exchange ended. False when the handler could not finish a successful body.
    virtual bool Complete(bool successful, const std::string& contentType);

    void SetError(std::string error) { _error = std::move(error); }

private:
    std::string _error;
};

// Keeps the body in memory.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    [[nodiscard]] const std::string& data() const override { return _data; }

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override;

private:
    std::string _data;
};

// Keeps the bytes of an image and the content type they came with, and decodes them into a
// texture once a successful exchange ends. A handler that is not readable lets go of the bytes
// after decoding, so only the texture remains.
class DownloadHandlerTexture final : public DownloadHandler {
public:
    explicit DownloadHandlerTexture(bool readable = true) : _readable(readable) {}

    [[nodiscard]] const std::string& data() const override { return _data; }
    [[nodiscard]] const std::string& contentType() const { return _contentType; }
    // The decoded texture after a successful exchange; null while there is none or when the
    // bytes do not decode (textureError says why).
    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    [[nodiscard]] const std::string& textureError() const { return _textureError; }

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override;
    bool Complete(bool successful, const std::string& contentType) override;

private:
    bool _readable;
    std::string _data;
    std::string _contentType;
    std::shared_ptr<Texture2D> _texture;
    std::string _textureError;
};

} // namespace TesselEngine
