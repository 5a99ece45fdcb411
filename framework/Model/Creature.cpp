/*
 * Keeps the placement in its own fields and passes each change on to the model if there is one;
 * LoadModel applies the stored values to the loaded instance. Attachments are kept by node name
 * and hang on the model by having one of their nodes moved below one of its nodes. Destroying
 * removes the instances but not the placement, so a model loaded afterwards appears where the
 * former one stood.
 */
#include "framework/Model/Creature.h"

namespace QuenFramework::Model {

using namespace TesselEngine;

Creature::Creature() : _model(std::make_unique<QuenFramework::Model::Model>()) {}

void Creature::LoadModel(const std::string& resPath, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle) {
    if (resPath.empty() || assetBundle == nullptr) return;
    _model->Load(resPath, assetBundle);
    // Loading the same path again returns early but leaves this flag set, which is how a repeated
    // call comes to re-apply the placement.
    if (_model->IsResLoaded()) ApplyPlacement();
}

void Creature::ApplyPlacement() {
    TesselEngine::Transform* transform = _model->Transform();
    if (transform == nullptr) return;
    transform->SetPositionAndRotation(_position, _rotation);
    if (_layer != 0) _model->SetLayer(_layer);
    // Re-parenting keeps the world pose and can therefore change the local scale (a scale of 1
    // under a parent scaled by 2 may become 0.5), so the stored scale has to be set after this
    // step.
    if (auto* parent = _parent.Get()) _model->SetParent(parent);
    // A scale set before the model existed would otherwise be lost.
    transform->SetLocalScale(_scale);
}

void Creature::SetPosition(Vector3 position) {
    _position = position;
    if (auto* transform = _model->Transform()) transform->SetPosition(position);
}

void Creature::SetRotation(Quaternion rotation) {
    _rotation = rotation;
    if (auto* transform = _model->Transform()) transform->SetRotation(rotation);
}

void Creature::SetScale(Vector3 scale) {
    _scale = scale;
    if (auto* transform = _model->Transform()) transform->SetLocalScale(scale);
}

void Creature::SetLayer(int layer) {
    if (layer < 0 || layer == _layer) return;
    _layer = layer;
    _model->SetLayer(layer);
}

void Creature::SetParent(TesselEngine::Transform* parent) {
    if (parent == nullptr || parent == _parent.Get()) return;
    _parent = parent;
    _model->SetParent(parent);
}

// attachNode is both the map key and the name of the node to move, so a second attachment with the
// same node name takes the place of the first.
void Creature::LoadAttach(const std::string& attachPath, const std::string& attachNode, const std::string& beAttachNode,
                          const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle) {
    if (attachPath.empty() || attachNode.empty() || beAttachNode.empty() || assetBundle == nullptr) return;
    // A new attachment enters the map only once it has loaded. If Load throws or does nothing,
    // fresh is simply released and no empty entry remains.
    std::unique_ptr<Attach> fresh;
    auto found = _attachs.find(attachNode);
    if (found == _attachs.end()) fresh = std::make_unique<Attach>();
    Attach& attach = fresh != nullptr ? *fresh : *found->second;
    attach.Load(attachPath, assetBundle);
    if (!attach.IsResLoaded()) return;
    // Moving the pointer does not move the object it owns, so attach stays valid below.
    if (fresh != nullptr) _attachs.emplace(attachNode, std::move(fresh));
    AttachToModel(attach, attachNode, *_model, beAttachNode);
}

bool Creature::AttachToModel(Attach& attach, const std::string& attachNode, QuenFramework::Model::Model& beAttach, const std::string& beAttachNode) {
    TesselEngine::Transform* node = GetAttachNode(attach.GameObject(), attachNode);
    TesselEngine::Transform* target = GetAttachNode(beAttach.GameObject(), beAttachNode);
    const bool attached = node != nullptr && target != nullptr;
    if (attached) node->SetParent(target, true);
    // Done even if one of the nodes was not found, so that the attachment still moves with the
    // model.
    if (auto* root = beAttach.Transform()) attach.SetParent(root);
    return attached;
}

TesselEngine::Transform* Creature::GetAttachNode(TesselEngine::GameObject* objSkeleton, const std::string& nodeName) const {
    if (objSkeleton == nullptr) return nullptr;
    for (auto* transform : objSkeleton->GetComponentsInChildren<TesselEngine::Transform>()) {
        if (transform->gameObject()->name() == nodeName) return transform;
    }
    return nullptr;
}

void Creature::Destroy() {
    _model->Destory();
    for (auto& [node, attach] : _attachs) attach->Destory();
    _attachs.clear();
}

void Creature::DestroyImmediate() {
    _model->DestroyImmediate();
    for (auto& [node, attach] : _attachs) attach->Destory();
    _attachs.clear();
}

} // namespace QuenFramework::Model
