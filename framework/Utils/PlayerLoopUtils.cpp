#include "framework/Utils/PlayerLoopUtils.h"

#include "engine/Debug/Console.h"
#include "framework/Core/TypeName.h"

#include <optional>
#include <string>

namespace QuenFramework::Utils {

using TesselEngine::PlayerLoopSystem;

namespace {

using Function = void (*)();

bool SameFunction(const PlayerLoopUtils::UpdateFunction& a, const PlayerLoopUtils::UpdateFunction& b) {
    const auto* left = a.target<Function>();
    const auto* right = b.target<Function>();
    return left != nullptr && right != nullptr && *left == *right;
}

// nullopt: no phase of the type in this subtree; otherwise the answer of the first one found.
std::optional<int> FindIn(const PlayerLoopUtils::UpdateFunction& function, const PlayerLoopSystem& node, std::type_index type) {
    if (node.type == type) {
        for (size_t i = 0; i < node.subSystemList.size(); ++i) {
            if (SameFunction(node.subSystemList[i].updateDelegate, function)) return static_cast<int>(i);
        }
        return -1;
    }
    for (const auto& child : node.subSystemList) {
        if (auto found = FindIn(function, child, type)) return found;
    }
    return std::nullopt;
}

void PrintNode(const PlayerLoopSystem& node, int depth, std::string& out) {
    if (node.type != typeid(void)) {
        out += '\n';
        out.append(static_cast<size_t>(depth), '\t');
        out += node.typeName;
    }
    for (const auto& child : node.subSystemList) PrintNode(child, depth + 1, out);
}

} // namespace

bool PlayerLoopUtils::AddToPlayerLoop(UpdateFunction function, std::type_index ownerType, PlayerLoopSystem& playerLoop,
                                      std::type_index playerLoopSystemType, AddMode addMode) {
    if (playerLoop.type == playerLoopSystemType) {
        PlayerLoopSystem system;
        system.type = ownerType;
        system.typeName = Core::TypeName(ownerType);
        system.updateDelegate = std::move(function);
        auto& list = playerLoop.subSystemList;
        if (addMode == AddMode::Beginning) {
            list.insert(list.begin(), std::move(system));
        } else {
            list.push_back(std::move(system));
        }
        return true;
    }
    for (auto& child : playerLoop.subSystemList) {
        if (AddToPlayerLoop(function, ownerType, child, playerLoopSystemType, addMode)) return true;
    }
    return false;
}

int PlayerLoopUtils::FindPlayerLoopEntryIndex(const UpdateFunction& function, const PlayerLoopSystem& playerLoop,
                                              std::type_index playerLoopSystemType) {
    return FindIn(function, playerLoop, playerLoopSystemType).value_or(-1);
}

void PlayerLoopUtils::PrintPlayerLoopForDebug() {
    std::string text = "ROOT NODE";
    const auto loop = TesselEngine::PlayerLoop::GetCurrentPlayerLoop();
    for (const auto& child : loop.subSystemList) PrintNode(child, 1, text);
    TesselEngine::Console::Log(text);
}

} // namespace QuenFramework::Utils
