/*
 * Runs the managers' life for each load: creation, data initialisation, then destruction. The type
 * list outlives DestroyManagers, so the next CreateManagers can build a fresh set from it.
 */
#include "framework/GlobalManagerCenter.h"

namespace QuenFramework {

using Log::QuenLogger;

std::vector<GlobalManagerCenter::ManagerType> GlobalManagerCenter::ManagerTypes;
Core::ServiceLocator<GlobalManagerCenter::GlobalManager> GlobalManagerCenter::Managers;

void GlobalManagerCenter::CreateManagers() {
    QuenLogger::Info("GlobalManagerCenter.CreateManagers");
    for (const auto& managerType : ManagerTypes) {
        QuenLogger::Info("GlobalManagerCenter.CreateManagers -> " + managerType.name + " Created");
        Managers.Add(managerType.type, managerType.create());
    }
}

void GlobalManagerCenter::InitManagerData() {
    QuenLogger::Info("GlobalManagerCenter.InitManagerData");
    // Being a pass apart from creation, this lets an OnInitData look up other managers whatever
    // their order.
    Managers.ForEach([](GlobalManager& manager) {
        QuenLogger::Info("GlobalManagerCenter.InitManagerData -> " + Core::TypeName(typeid(manager)) + ".OnInitData");
        manager.OnInitData();
    });
}

void GlobalManagerCenter::DestroyManagers() {
    Managers.ReverseForEach([](GlobalManager& manager) {
        QuenLogger::Info("GlobalManagerCenter.ClearManagerData -> " + Core::TypeName(typeid(manager)) + ".OnDestroy");
        manager.OnDestroy();
    });
    // Instances go only after the OnDestroy pass has finished, so a manager can still reach the
    // others there.
    Managers.Clear();
}

} // namespace QuenFramework
