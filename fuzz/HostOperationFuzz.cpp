// What the host sends, through the module's handler tables to the handlers: operation and answer
// envelopes of any content are decoded, gated and handled on the main thread without crashing,
// and a handler's own failure is not hidden.
#include "comm/API/ModuleBridgeDataClasses.h"
#include "comm/Bridge/BridgeDispatcher.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "framework/Main.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace QuenFramework;

namespace {

// The module loaded once into a headless engine, fully started, with the real handler table.
struct LoadedModule {
    LoadedModule() {
        TesselEngine::LaunchSettings settings;
        settings.rootFolder = (std::filesystem::temp_directory_path() / "quen-fuzz-host-operation").string();
        engine = std::make_unique<TesselEngine::Engine>(settings);
        Main::Load();
        Modules::Foundation::RegisterCommGlobalManagers();
        App::Current().SetState(App::AppState::AllInitialized);
    }

    std::unique_ptr<TesselEngine::Engine> engine;
    Bridge::BridgeDispatcher dispatcher{API::ModuleBridgeDataClasses()};
};

LoadedModule& Module() {
    static LoadedModule module;
    return module;
}

// Only the envelope's own decoding may fail here (the codec loop logs that); what the handlers
// do with the payload runs unguarded, at once, since this is the main thread.
template <typename Envelope, typename Decode>
std::optional<Envelope> Read(std::string_view text, Decode decode) {
    try {
        return decode(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& module = Module();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto op = Read<Bridge::Model::FromNativeOp>(text, Bridge::Model::FromNativeOpFromJson); op && op->OpName) {
        module.dispatcher.DispatchFromNativeOp(*op);
    }
    if (auto answer = Read<Bridge::Model::CppResponse>(text, Bridge::Model::CppResponseFromJson); answer && answer->Func) {
        module.dispatcher.DispatchCppResponse(*answer);
    }
    module.engine->Step();
    // Operations may move the state back behind the gate; every input starts fully started.
    App::Current().SetState(App::AppState::AllInitialized);
    return 0;
}
