// Field readers for the JSON of components: each reads an optional field and throws
// TemplateException when it is there with the wrong shape.
//
//   image.SetRaycastTarget(TemplateJson::Bool(json, "raycastTarget", image.raycastTarget()));
#pragma once

#include "engine/Objects/Vector.h"

#include <nlohmann/json.hpp>

#include <string>

namespace TesselEngine::TemplateJson {

using Json = nlohmann::json;

[[nodiscard]] bool Bool(const Json& object, const char* key, bool fallback);
[[nodiscard]] int Int(const Json& object, const char* key, int fallback);
[[nodiscard]] float Float(const Json& object, const char* key, float fallback);
[[nodiscard]] std::string String(const Json& object, const char* key, const std::string& fallback);
// [x, y]
[[nodiscard]] Vector2 Vec2(const Json& object, const char* key, Vector2 fallback);
// [x, y, z]
[[nodiscard]] Vector3 Vec3(const Json& object, const char* key, Vector3 fallback);
// [x, y, z, w]
[[nodiscard]] Quaternion Quat(const Json& object, const char* key, Quaternion fallback);
// [n0, n1, ...] of exactly count numbers.
[[nodiscard]] std::vector<float> Numbers(const Json& object, const char* key, size_t count);

} // namespace TesselEngine::TemplateJson
