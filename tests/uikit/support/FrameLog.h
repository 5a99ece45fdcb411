// Reading back what the render system ran in the current frame.
#pragma once

#include "engine/Rendering/RenderSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace FrameLog {

using Entry = TesselEngine::RenderSystem::LogEntry;
using Kind = TesselEngine::RenderCommand::Kind;

// Entries whose source is `source` (every entry for an empty source), optionally of one kind.
inline std::vector<Entry> From(const std::string& source, std::optional<Kind> kind = std::nullopt) {
    std::vector<Entry> out;
    for (const auto& e : TesselEngine::RenderSystem::Current().FrameLog()) {
        if (!source.empty() && e.source != source) continue;
        if (kind && e.command.kind != *kind) continue;
        out.push_back(e);
    }
    return out;
}

inline std::vector<Entry> OfKind(Kind kind) { return From("", kind); }

inline int Count(const std::string& source, Kind kind) { return static_cast<int>(From(source, kind).size()); }

} // namespace FrameLog
