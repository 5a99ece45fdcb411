/*
 * Combines the renderers under a root by switching them off and recording them, with their
 * materials and the skeleton's transforms, on a component of the root, whose own skinned renderer
 * stands for the result. The per-engine service holds just the combine count and the failure that
 * a test has asked for.
 */
#include "engine/Kits/MeshCombine/SkinnedMeshCombiner.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/ComponentRegistry.h"

namespace TesselEngine::Kits {

namespace {

// Walks depth first, parents before children. The skipped transform is left out with its whole
// subtree, while an object with a renderer is left out alone: its children are still visited.
void CollectBones(Transform& at, const Transform& skip, std::vector<Ref<Transform>>& bones) {
    if (&at == &skip) return;
    GameObject* object = at.gameObject();
    if (object->GetComponent<Renderer>() == nullptr) bones.emplace_back(&at);
    for (const auto& child : object->children()) CollectBones(*child->transform(), skip, bones);
}

} // namespace

void CombinedSkinnedMesh::RemapReferences(const ObjectMap& map) {
    // Both lists must be remapped, or a copy would still point at the original's renderers and
    // bones.
    for (auto& source : sources) source = map.Remap(source);
    for (auto& bone : bones) bone = map.Remap(bone);
}

void SkinnedMeshCombiner::Register(ComponentRegistry& registry) { registry.Register<CombinedSkinnedMesh>("CombinedSkinnedMesh"); }

SkinnedMeshCombiner& SkinnedMeshCombiner::Current() { return Engine::Current().Service<SkinnedMeshCombiner>(); }

SkinnedMeshRenderer* SkinnedMeshCombiner::Combine(GameObject& root, Options options, const std::function<void(const std::string&)>& onError) {
    SkinnedMeshCombiner& kit = Current();
    if (!kit._failNext.empty()) {
        // The message is taken and cleared before it is reported, so it fails one combine, even if
        // the callback starts another.
        const std::string message = std::move(kit._failNext);
        kit._failNext.clear();
        if (onError) {
            onError(message);
            return nullptr;
        }
        throw MeshCombineException(message);
    }
    std::vector<Renderer*> sources;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(!options.skipInactive)) {
        const bool skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer) != nullptr;
        const bool mesh = dynamic_cast<MeshRenderer*>(renderer) != nullptr;
        // Skinned renderers pass under either setting, plain mesh renderers when skinnedOnly is
        // off, and other renderer types never.
        if (!skinned && (options.skinnedOnly || !mesh)) continue;
        if (options.skipInactive && !renderer->enabled()) continue;
        sources.push_back(renderer);
    }
    // Leaving before any component is added keeps the root unchanged when there is nothing to
    // merge.
    if (sources.empty()) return nullptr;

    auto* combined = root.GetComponent<CombinedSkinnedMesh>();
    if (combined == nullptr) combined = root.AddComponent<CombinedSkinnedMesh>();
    auto* renderer = root.GetComponent<SkinnedMeshRenderer>();
    if (renderer == nullptr) renderer = root.AddComponent<SkinnedMeshRenderer>();
    combined->sources.clear();
    combined->materials.clear();
    for (Renderer* source : sources) {
        if (source == renderer) continue;  // a root combined before: its own renderer is the result
        // Source and material are added in pairs, so the same index in both lists belongs to the
        // same renderer.
        combined->sources.emplace_back(source);
        combined->materials.push_back(source->sharedMaterial());
        source->SetEnabled(false);
    }
    renderer->SetSharedMaterial(combined->materials.empty() ? nullptr : combined->materials.front());
    renderer->SetEnabled(true);
    combined->bones.clear();
    Transform* skeleton = root.transform()->parent();
    // A root without a parent has no skeleton to search, and its bone list stays empty.
    if (skeleton != nullptr) CollectBones(*skeleton, *root.transform(), combined->bones);
    ++kit._combineCount;
    return renderer;
}

} // namespace TesselEngine::Kits
