#include "framework/Log/FlushJournal.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace QuenFramework::Log {

namespace {

// Layout: magic, state, file start, count, staying length, file name, staying bytes.
constexpr uint32_t Magic = 0x4A464C51;  // "QLFJ"
constexpr size_t MagicAt = 0;
constexpr size_t StateAt = 4;
constexpr size_t FileStartAt = 8;
constexpr size_t CountAt = 16;
constexpr size_t StayingLengthAt = 24;
constexpr size_t NameAt = 32;
constexpr size_t NameCapacity = 64;
constexpr size_t StayingAt = NameAt + NameCapacity;

template <typename T>
T Read(const uint8_t* data, size_t at) {
    T value;
    std::memcpy(&value, data + at, sizeof value);
    return value;
}

template <typename T>
void Write(uint8_t* data, size_t at, T value) {
    std::memcpy(data + at, &value, sizeof value);
}

} // namespace

std::unique_ptr<FlushJournal> FlushJournal::Open(const std::string& dir, size_t contentCapacity) {
    const auto path = (std::filesystem::path(dir) / FileName).string();
    auto file = TesselEngine::MemoryMappedFile::Open(path, StayingAt + contentCapacity);
    return std::unique_ptr<FlushJournal>(new FlushJournal(std::move(file), contentCapacity));
}

FlushJournal::FlushJournal(std::unique_ptr<TesselEngine::MemoryMappedFile> file, size_t contentCapacity)
    : _file(std::move(file)), _contentCapacity(contentCapacity) {
    if (Read<uint32_t>(_file->Data(), MagicAt) == Magic) return;
    std::memset(_file->Data(), 0, StayingAt);
    Write(_file->Data(), MagicAt, Magic);
}

FlushJournal::State FlushJournal::CurrentState() const {
    const auto state = Read<int32_t>(_file->Data(), StateAt);
    if (state == static_cast<int32_t>(State::Writing) || state == static_cast<int32_t>(State::Trimming)) return static_cast<State>(state);
    return State::Idle;
}

std::string FlushJournal::LogFileName() const {
    const auto* name = reinterpret_cast<const char*>(_file->Data() + NameAt);
    return std::string(name, strnlen(name, NameCapacity));
}

int64_t FlushJournal::FileStart() const { return Read<int64_t>(_file->Data(), FileStartAt); }

int64_t FlushJournal::Count() const { return Read<int64_t>(_file->Data(), CountAt); }

std::span<const uint8_t> FlushJournal::Staying() const {
    const auto length = Read<int64_t>(_file->Data(), StayingLengthAt);
    if (length < 0 || static_cast<uint64_t>(length) > _contentCapacity) return {};
    return {_file->Data() + StayingAt, static_cast<size_t>(length)};
}

void FlushJournal::BeginWrite(const std::string& logFileName, int64_t fileStart, int64_t count) {
    if (logFileName.size() >= NameCapacity) throw std::length_error("log file name too long for the flush record");
    uint8_t* data = _file->Data();
    std::memset(data + NameAt, 0, NameCapacity);
    std::memcpy(data + NameAt, logFileName.data(), logFileName.size());
    Write(data, FileStartAt, fileStart);
    Write(data, CountAt, count);
    SetState(State::Writing);
}

void FlushJournal::BeginTrim(std::span<const uint8_t> staying) {
    if (staying.size() > _contentCapacity) throw std::length_error("more staying bytes than the flush record holds");
    uint8_t* data = _file->Data();
    if (!staying.empty()) std::memcpy(data + StayingAt, staying.data(), staying.size());
    Write(data, StayingLengthAt, static_cast<int64_t>(staying.size()));
    SetState(State::Trimming);
}

void FlushJournal::End() { SetState(State::Idle); }

void FlushJournal::SetState(State state) {
    // The record's fields must be in the mapping before the state that makes them count: a
    // process that dies leaves the mapping as its stores left it, in program order.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    Write(_file->Data(), StateAt, static_cast<int32_t>(state));
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

} // namespace QuenFramework::Log
