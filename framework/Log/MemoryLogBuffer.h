// The log buffer kept in process memory: used when the mapped file cannot be made, so its
// content does not survive a crash.
#pragma once

#include "framework/Log/LogBuffer.h"

#include <vector>

namespace QuenFramework::Log {

class MemoryLogBuffer final : public LogBuffer {
public:
    // Throws ArgumentException "bufferSize invalid" when bufferSize < 5.
    explicit MemoryLogBuffer(int bufferSize);

    [[nodiscard]] int32_t ContentLength() const override;
    void SetContentLength(int32_t value) override;
    [[nodiscard]] std::span<uint8_t> Stream() override { return _stream; }
    void Close() override;

private:
    std::vector<uint8_t> _stream;
};

} // namespace QuenFramework::Log
