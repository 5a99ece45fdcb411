// An adapter of one target component T1 on its own object, with a configuration T for each
// orientation. Set up, it registers with the scene's AdaptManager and applies the configuration
// of the screen's current shape; destroyed, it leaves the manager.
//
//   class CanvasAdapt final : public AdaptBase<CanvasAdaptConfig, CanvasScaler> {
//       void ApplyConfig(CanvasAdaptConfig& c) override { mComponent()->SetReferenceResolution(...); }
//   };
#pragma once

#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "uikit/adapt/AdaptBehaviour.h"
#include "uikit/adapt/AdaptManager.h"
#include "uikit/adapt/IAdaptBase.h"

#include <optional>
#include <typeindex>
#include <unordered_map>

namespace ScreenAdapt {

template <typename T, typename T1>
class AdaptBase : public AdaptBehaviour, public IAdaptBase {
public:
    std::optional<T> LandscapeConfig = T{};
    std::optional<T> PortraitConfig = T{};

    // The configuration of the screen's shape now (a fresh screen query).
    [[nodiscard]] T* CurrentConfig() {
        auto& config = IsLandscape() ? LandscapeConfig : PortraitConfig;
        return config ? &*config : nullptr;
    }
    // The target; looked up again once the cached one was destroyed.
    [[nodiscard]] T1* mComponent() {
        if (!_mComponent) _mComponent = GetBehaviour<T1>();
        return _mComponent.Get();
    }
    [[nodiscard]] bool IsLandscape() const { return AdaptManager::IsLandscape(); }

    void Copy2LandscapeConfig() {
        if (!LandscapeConfig) LandscapeConfig = T{};
        CopyProperty(*LandscapeConfig);
    }
    void Copy2PortraitConfig() {
        if (!PortraitConfig) PortraitConfig = T{};
        CopyProperty(*PortraitConfig);
    }

    // A component of type C on this object, looked up once per type (a missing one too).
    template <typename C>
    [[nodiscard]] C* GetBehaviour() {
        const std::type_index key(typeid(C));
        auto found = ComponentDict.find(key);
        if (found == ComponentDict.end()) {
            const TesselEngine::GameObject* owner = gameObject();
            TesselEngine::Component* component = owner != nullptr ? owner->GetComponent<C>() : nullptr;
            found = ComponentDict.emplace(key, TesselEngine::Ref<TesselEngine::Component>(component)).first;
        }
        return dynamic_cast<C*>(found->second.Get());
    }

    void OnChange() override {
        if (T* config = CurrentConfig()) ApplyConfig(*config);
    }
    void OnLandscape() override {}
    void OnPortrait() override {}
    virtual void Reset() {
        Copy2LandscapeConfig();
        Copy2PortraitConfig();
    }
    virtual void ApplyConfig(T& config) { (void)config; }
    virtual void CopyProperty(T& config) { (void)config; }

    void ApplyLandscapeConfig() override {
        if (LandscapeConfig) ApplyConfig(*LandscapeConfig);
    }
    void ApplyPortraitConfig() override {
        if (PortraitConfig) ApplyConfig(*PortraitConfig);
    }

protected:
    AdaptBase() = default;
    // A copy has the same configurations and its own look-up cache.
    AdaptBase(const AdaptBase& other) : AdaptBehaviour(other), IAdaptBase(other), LandscapeConfig(other.LandscapeConfig), PortraitConfig(other.PortraitConfig) {}

    void Awake() override {
        AdaptManager* manager = AdaptManager::Instance();
        if (manager == nullptr) {
            TesselEngine::Console::LogWarning(TypeName() + " on " + name() + ": no AdaptManager is set up; the adapter follows no turn");
            return;
        }
        _manager = manager;
        manager->Register(this);
    }
    // Leaves the manager it registered with (a later manager never listed it), if that one still exists.
    void OnDestroy() override {
        if (AdaptManager* manager = _manager.Get()) manager->Remove(this);
        _manager = nullptr;
    }

    std::unordered_map<std::type_index, TesselEngine::Ref<TesselEngine::Component>> ComponentDict;

private:
    TesselEngine::Ref<T1> _mComponent;
    TesselEngine::Ref<AdaptManager> _manager;  // the manager it registered with
};

} // namespace ScreenAdapt
