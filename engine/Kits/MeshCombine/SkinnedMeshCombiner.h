// The skinned-mesh combine kit: merges the skinned meshes under one object into one skinned
// mesh bound to the same skeleton. Headless, a mesh is its renderer and material: the combined
// renderer is a SkinnedMeshRenderer added to the root, its CombinedSkinnedMesh lists the merged
// renderers (switched off, their objects kept) and their materials in order, and the bones it
// is bound to: the skeleton's transforms (under the root's parent, outside the root itself),
// which stay where they are. The kit keeps a count of its combines per engine; tests can make
// the next combine fail.
//
//   auto* body = GameObject::Create("CombineBody");            // the parts moved under it
//   Kits::SkinnedMeshCombiner::Combine(*body, {.skipInactive = true, .skinnedOnly = true});
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Objects/Object.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
class Material;
class Renderer;
class SkinnedMeshRenderer;
class Transform;
} // namespace TesselEngine

namespace TesselEngine::Kits {

// What a combine made, on the root that was combined.
class CombinedSkinnedMesh final : public Component {
public:
    CombinedSkinnedMesh() = default;
    CombinedSkinnedMesh(const CombinedSkinnedMesh&) = default;

    std::vector<Ref<Renderer>> sources;                 // merged, in hierarchy order
    std::vector<std::shared_ptr<Material>> materials;   // one per source
    std::vector<Ref<Transform>> bones;                  // the skeleton the mesh is bound to

    // A copied avatar's combined mesh is bound to the copy's parts and bones.
    void RemapReferences(const ObjectMap& map) override;
};

// Thrown by a combine that fails without an error callback.
class MeshCombineException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SkinnedMeshCombiner final {
public:
    struct Options {
        bool skipInactive = true;  // leave out renderers that are switched off or on inactive objects
        bool skinnedOnly = true;   // leave out plain mesh renderers
    };

    [[nodiscard]] static SkinnedMeshCombiner& Current();

    // Merges the renderers under root (root included) into one. With nothing to merge, nothing
    // is made and null is the answer. A failure goes to onError when given, else it is thrown.
    static SkinnedMeshRenderer* Combine(GameObject& root, Options options, const std::function<void(const std::string&)>& onError = {});

    // The kit's component types in the registry (a combined avatar can be copied).
    static void Register(ComponentRegistry& registry);

    // Tests: the next combine fails with this message.
    void FailNextCombine(std::string message) { _failNext = std::move(message); }
    [[nodiscard]] int CombineCount() const { return _combineCount; }

private:
    std::string _failNext;
    int _combineCount = 0;
};

} // namespace TesselEngine::Kits
