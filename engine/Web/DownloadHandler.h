// Where a web request's reply body goes: kept in memory (the default), kept with its content
// type for a texture, or written into a file (DownloadHandlerFile.h).
#pragma once

#include <cstddef>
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

// Keeps the bytes of an image and the content type they came with; decoding them into a
// texture is the renderer's business.
class DownloadHandlerTexture final : public DownloadHandler {
public:
    [[nodiscard]] const std::string& data() const override { return _data; }
    [[nodiscard]] const std::string& contentType() const { return _contentType; }

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override;
    bool Complete(bool successful, const std::string& contentType) override;

private:
    std::string _data;
    std::string _contentType;
};

} // namespace TesselEngine
