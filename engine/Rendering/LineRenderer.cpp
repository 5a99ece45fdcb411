/*
 * Stores a polyline's points, checks the indices used to reach them and turns them into
 * world-space points on request. Positions are kept exactly as given; whether they are local or
 * world is decided only when WorldPolyline reads them. Register lets a JSON template fill the same
 * fields through the setters.
 */
#include "engine/Rendering/LineRenderer.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <string>

namespace TesselEngine {

void LineRenderer::SetPositionCount(int count) { _positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Console::LogError("SetPosition index out of bounds!");
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged and yields a default vector.
    if (index < 0 || index >= positionCount()) return {};
    return _positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPolyline() const {
    std::vector<Vector3> points;
    // The extra slot is for the closing point of a loop.
    points.reserve(_positions.size() + 1);
    // Without a transform there is nothing to convert by, so the points pass through as stored.
    for (const Vector3& p : _positions) points.push_back(_useWorldSpace || transform() == nullptr ? p : transform()->TransformPoint(p));
    // Two points would only retrace their single segment, so closing starts at three: a, b, c
    // becomes a, b, c, a.
    if (_loop && points.size() > 2) points.push_back(points.front());
    return points;
}

void LineRenderer::Register(ComponentRegistry& registry) {
    registry.Register<LineRenderer>("LineRenderer", [](LineRenderer& line, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        line.SetStartWidth(TJ::Float(j, "startWidth", line.startWidth()));
        line.SetEndWidth(TJ::Float(j, "endWidth", line.endWidth()));
        line.SetLoop(TJ::Bool(j, "loop", line.loop()));
        line.SetUseWorldSpace(TJ::Bool(j, "useWorldSpace", line.useWorldSpace()));
        const auto positions = j.find("positions");
        // A template without positions leaves the line's points alone.
        if (positions == j.end()) return;
        if (!positions->is_array()) throw TemplateException("field \"positions\" must be an array of [x, y, z]");
        // Points are gathered aside first, so a malformed entry throws before any stored position
        // is replaced.
        std::vector<Vector3> read;
        for (const auto& p : *positions) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
                throw TemplateException("a line position must be [x, y, z]");
            }
            read.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        }
        line.SetPositions(std::move(read));
    });
}

} // namespace TesselEngine
