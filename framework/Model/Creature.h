// A scene creature: a model (an entity with a click event), attachments by node name, an id,
// and a world placement (position, rotation, local scale, layer, parent) that may be set before
// or after the model loads: what was set before is applied as soon as the model exists.
// The base of the farm's crops, pests, moles and stars and of the pets.
//
//   class Crop final : public Creature {};
//   Crop crop;
//   crop.SetPosition({1, 0, 2});
//   crop.LoadModel("Assets/Bundles/Farm/Crop/Prefab/Carrot.prefab", bundle);   // placed at (1, 0, 2)
//   crop.AddClickEventListener<Crop>([](Crop* tapped) { ... });
#pragma once

#include "framework/Model/Model.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace QuenFramework::Model {

class Creature {
public:
    Creature(const Creature&) = delete;
    Creature& operator=(const Creature&) = delete;
    virtual ~Creature() = default;

    [[nodiscard]] QuenFramework::Model::Model& Model() const { return *_model; }
    [[nodiscard]] uint32_t ID() const { return _id; }
    void SetID(uint32_t id) { _id = id; }

    // Loads the model and applies the placement; the same path again only re-applies it.
    void LoadModel(const std::string& resPath, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle);

    [[nodiscard]] TesselEngine::Vector3 Position() const { return _position; }
    void SetPosition(TesselEngine::Vector3 position);
    [[nodiscard]] TesselEngine::Quaternion Rotation() const { return _rotation; }
    void SetRotation(TesselEngine::Quaternion rotation);
    [[nodiscard]] TesselEngine::Vector3 Scale() const { return _scale; }
    void SetScale(TesselEngine::Vector3 scale);
    [[nodiscard]] int Layer() const { return _layer; }
    // Ignored when negative or unchanged; 0 leaves the template's own layers on load.
    void SetLayer(int layer);
    // Ignored when absent or unchanged; keeps the world pose.
    void SetParent(TesselEngine::Transform* parent);

    // Loads the attachment at attachPath (kept under attachNode) and hangs its node attachNode
    // on the model's node beAttachNode.
    void LoadAttach(const std::string& attachPath, const std::string& attachNode, const std::string& beAttachNode,
                    const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle);
    // Re-parents attach's node attachNode under beAttach's node beAttachNode (world pose kept)
    // when both exist, answering whether it did; then puts attach's root under beAttach's root.
    bool AttachToModel(Attach& attach, const std::string& attachNode, QuenFramework::Model::Model& beAttach, const std::string& beAttachNode);
    // The first transform named nodeName in the hierarchy (active objects, the root included).
    [[nodiscard]] TesselEngine::Transform* GetAttachNode(TesselEngine::GameObject* objSkeleton, const std::string& nodeName) const;

    // Destroys the model and the attachments at the end of the frame.
    virtual void Destroy();
    // Destroys the model at once, the attachments at the end of the frame.
    virtual void DestroyImmediate();

    // Makes action the model's only click listener, called with this creature as a T (null when
    // it is not one).
    template <typename T>
    void AddClickEventListener(std::function<void(T*)> action) {
        _model->AddClickEventListener([this, action = std::move(action)](QuenFramework::Model::Model&) {
            if (action) action(dynamic_cast<T*>(this));
        });
    }

protected:
    Creature();

private:
    void ApplyPlacement();

    std::unique_ptr<QuenFramework::Model::Model> _model;
    std::map<std::string, std::unique_ptr<Attach>> _attachs;  // by node name
    TesselEngine::Ref<TesselEngine::Transform> _parent;
    TesselEngine::Vector3 _position;
    TesselEngine::Quaternion _rotation;
    TesselEngine::Vector3 _scale = TesselEngine::Vector3::one();
    int _layer = 0;
    uint32_t _id = 0;
};

} // namespace QuenFramework::Model
