// Compute shaders and their buffers. The kernels are the scenes' assets: a compute shader knows
// its kernels by name, and a dispatch is written to the render system's frame log with the
// values bound at that moment. A kernel may be given a body that runs on dispatch (tests, or a
// device whose kernel misbehaves); without one a dispatch leaves the buffers as they were.
//
//   int k = compute->FindKernel("CSBright");
//   compute->SetTexture(k, "Result", rt);
//   compute->Dispatch(k, 27, 48, 1);
#pragma once

#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/ShaderProperties.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace TesselEngine {

class ComputeBuffer final {
public:
    // Throws std::invalid_argument for a count or stride below 1, or more than 64 MiB in all.
    ComputeBuffer(int count, int stride);

    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] int stride() const { return _stride; }
    [[nodiscard]] bool IsValid() const { return !_released; }
    // Copies min(size of data, size of buffer) bytes in or out.
    void SetData(std::span<const uint8_t> data);
    void GetData(std::span<uint8_t> data) const;
    [[nodiscard]] std::span<uint8_t> Bytes() { return _bytes; }
    void Release();

private:
    int _count;
    int _stride;
    bool _released = false;
    std::vector<uint8_t> _bytes;
};

class ComputeShader final {
public:
    struct Bindings {
        std::map<std::string, std::shared_ptr<RenderTexture>> textures;
        std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers;
    };
    using KernelBody = std::function<void(ComputeShader&, int kernel, std::array<int, 3> groups)>;

    ComputeShader(std::string name, std::vector<std::string> kernels);

    [[nodiscard]] const std::string& name() const { return _name; }
    // The kernel's index; throws std::invalid_argument for a name it does not have.
    [[nodiscard]] int FindKernel(const std::string& kernel) const;
    [[nodiscard]] bool HasKernel(const std::string& kernel) const;
    [[nodiscard]] std::string KernelName(int kernel) const;

    void SetTexture(int kernel, const std::string& name, std::shared_ptr<RenderTexture> texture);
    void SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer);
    void SetInt(const std::string& name, int value) { _values.Set(name, value); }
    void SetFloat(const std::string& name, float value) { _values.Set(name, value); }
    [[nodiscard]] const ShaderProperties& values() const { return _values; }
    [[nodiscard]] const Bindings& bindings(int kernel) const;

    // Throws std::invalid_argument for an unknown kernel or a group count below 0.
    void Dispatch(int kernel, int x, int y, int z);
    void SetKernelBody(const std::string& kernel, KernelBody body);

private:
    std::string _name;
    std::vector<std::string> _kernels;
    std::vector<Bindings> _bindings;
    std::vector<KernelBody> _bodies;
    ShaderProperties _values;
};

} // namespace TesselEngine
