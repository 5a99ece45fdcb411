/*
 * Holds the bytes of compute buffers and the kernels of compute shaders, with what is bound to
 * each kernel. A kernel's index, as FindKernel returns it, selects its entry in the name, binding
 * and body lists alike. Dispatch checks its arguments, logs the command and then runs the kernel's
 * body if one was set.
 */
#include "engine/Rendering/ComputeShader.h"

#include "engine/Rendering/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace TesselEngine {

ComputeBuffer::ComputeBuffer(int count, int stride) : _count(count), _stride(stride) {
    constexpr int64_t MaxBytes = 64 << 20;
    // The product is taken in 64 bits because 65536 * 65536 would overflow an int. Exactly 64 MiB,
    // such as 1024 * 65536, still passes. Checking first also keeps a negative count from becoming
    // a huge size below.
    if (count < 1 || stride < 1 || static_cast<int64_t>(count) * stride > MaxBytes) {
        throw std::invalid_argument("compute buffer count and stride must be positive and within 64 MiB");
    }
    _bytes.assign(static_cast<size_t>(count) * static_cast<size_t>(stride), 0);
}

void ComputeBuffer::SetData(std::span<const uint8_t> data) {
    // A shorter input overwrites just the front of the buffer and leaves the remaining bytes as
    // they were; a longer one is cut off.
    std::memcpy(_bytes.data(), data.data(), std::min(data.size(), _bytes.size()));
}

void ComputeBuffer::GetData(std::span<uint8_t> data) const {
    std::memcpy(data.data(), _bytes.data(), std::min(data.size(), _bytes.size()));
}

void ComputeBuffer::Release() { _released = true; }

// The two sizes are read from _kernels, not from the moved-from parameter, which relies on
// _kernels being declared before both lists.
ComputeShader::ComputeShader(std::string name, std::vector<std::string> kernels)
    : _name(std::move(name)), _kernels(std::move(kernels)), _bindings(_kernels.size()), _bodies(_kernels.size()) {}

int ComputeShader::FindKernel(const std::string& kernel) const {
    const auto it = std::find(_kernels.begin(), _kernels.end(), kernel);
    if (it == _kernels.end()) throw std::invalid_argument("Kernel '" + kernel + "' not found in " + _name);
    return static_cast<int>(it - _kernels.begin());
}

bool ComputeShader::HasKernel(const std::string& kernel) const { return std::find(_kernels.begin(), _kernels.end(), kernel) != _kernels.end(); }

std::string ComputeShader::KernelName(int kernel) const {
    // Answers an empty string where bindings() throws, so a command list can record a bad index
    // without failing.
    return kernel >= 0 && kernel < static_cast<int>(_kernels.size()) ? _kernels[static_cast<size_t>(kernel)] : std::string();
}

const ComputeShader::Bindings& ComputeShader::bindings(int kernel) const {
    if (kernel < 0 || kernel >= static_cast<int>(_kernels.size())) throw std::invalid_argument("kernel index out of range");
    return _bindings[static_cast<size_t>(kernel)];
}

void ComputeShader::SetTexture(int kernel, const std::string& name, std::shared_ptr<RenderTexture> texture) {
    (void)bindings(kernel);
    // Binding the same name again replaces the earlier texture for this kernel alone.
    _bindings[static_cast<size_t>(kernel)].textures[name] = std::move(texture);
}

void ComputeShader::SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer) {
    (void)bindings(kernel);
    _bindings[static_cast<size_t>(kernel)].buffers[name] = std::move(buffer);
}

void ComputeShader::SetKernelBody(const std::string& kernel, KernelBody body) { _bodies[static_cast<size_t>(FindKernel(kernel))] = std::move(body); }

void ComputeShader::Dispatch(int kernel, int x, int y, int z) {
    (void)bindings(kernel);
    if (x < 0 || y < 0 || z < 0) throw std::invalid_argument("thread group counts must not be negative");
    RenderCommand c;
    c.kind = RenderCommand::Kind::Dispatch;
    c.name = KernelName(kernel);
    c.groups = {x, y, z};
    // Logged before the body runs, so commands the body itself logs come after this one.
    RenderSystem::Current().Log(_name, c);
    if (const auto& body = _bodies[static_cast<size_t>(kernel)]) body(*this, kernel, {x, y, z});
}

} // namespace TesselEngine
