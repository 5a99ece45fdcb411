// The registry of process-wide managers: start-up registers their types once; each load of the
// module creates fresh instances from the host's master data and destroys them at teardown, in
// reverse order.
//
//   GlobalManagerCenter::Register<MasterManager>();     // start-up, once per process
//   GlobalManagerCenter::CreateManagers();               // master data, every load
//   auto& master = GlobalManagerCenter::Get<MasterManager>();
#pragma once

#include "framework/Core/EventMessageHandler.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/Core/TypeName.h"
#include "framework/Log/QuenLogger.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace QuenFramework {

class GlobalManagerCenter final {
public:
    class GlobalManager : public Core::EventMessageHandler {
    public:
        ~GlobalManager() override = default;
        virtual void OnInitData() {}
        // Lets go of every event id the manager registered.
        virtual void OnDestroy() { UnRegisterAllEventMessage(); }

    protected:
        GlobalManager() = default;
    };

    struct ManagerType {
        std::type_index type;
        std::string name;
        std::function<std::unique_ptr<GlobalManager>()> create;
    };

    GlobalManagerCenter() = delete;

    template <typename T>
        requires std::derived_from<T, GlobalManager>
    static void Register() {
        const std::string name = Core::TypeName<T>();
        Log::QuenLogger::Info("GlobalManagerCenter.Register: " + name);
        ManagerTypes.push_back({typeid(T), name, [] { return std::unique_ptr<GlobalManager>(std::make_unique<T>()); }});
    }

    static void CreateManagers();
    static void InitManagerData();
    static void DestroyManagers();

    // Raises KeyNotFoundException before CreateManagers and after DestroyManagers.
    template <typename T>
        requires std::derived_from<T, GlobalManager>
    [[nodiscard]] static T& Get() {
        return static_cast<T&>(Managers.Get(typeid(T)));
    }

    static std::vector<ManagerType> ManagerTypes;
    static Core::ServiceLocator<GlobalManager> Managers;
};

} // namespace QuenFramework
