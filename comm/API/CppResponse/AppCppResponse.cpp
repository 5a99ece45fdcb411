/*
 * Receives the host's session notices and account answers and passes them to whichever manager is
 * registered for them. A missing record or an unregistered manager ends a handler without an
 * error. The session notices go through in any app state, while the two account answers are also
 * held back until the app has reached a late enough state. The Methods functions list the handlers
 * under their host names.
 */
#include "comm/API/CppResponse/AppCppResponse.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/FoundationHandlers.h"
#include "comm/Bridge/BridgeDataClasses.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::API::CppResponse {

using Log::QuenLogger;
using namespace API::Handlers;

namespace {

// True in just two states, BridgeInitialized and AllInitialized; a new state added after these
// must be listed here too, or the account answers would be dropped in it.
bool MasterDataArrived() {
    const auto state = App::Current().State();
    return state == App::AppState::BridgeInitialized || state == App::AppState::AllInitialized;
}

} // namespace

// The result is ignored: the reason and message inside the record are what counts.
void AppCppResponse::onKickOff(int32_t, const std::optional<Model::App::KickOffInfo>& info) {
    if (!info) return;
    if (auto* app = FeatureRegistry<AppManagerHandlers>::Get()) app->OnKickOff(info->Reason, info->message);
}

// The text is dropped and the result is passed on whatever its value, unlike onLogin, which stops
// on a nonzero one.
void AppCppResponse::onLogout(int32_t result, std::string) {
    if (auto* app = FeatureRegistry<AppManagerHandlers>::Get()) app->OnLogout(result);
}

void AppCppResponse::onLogin(int32_t result, const std::optional<Model::App::LoginInfo>& info) {
    // This test comes before the result is looked at, so an answer without a record is dropped
    // with no log line, whatever its result.
    if (!info) return;
    // A failed login carries no new session: the one in use stays.
    if (result != 0) {
        QuenLogger::Warn("onLogin failed, result={0}, session kept", result);
        return;
    }
    if (auto* app = FeatureRegistry<AppManagerHandlers>::Get()) app->OnLogin(result, *info);
}

// A nonzero result is still forwarded, so the manager has to look at it before using the record.
void CommonCppResponse::onCheckSensitiveWord(int32_t result, const std::optional<Model::App::SensitiveWordInfo>& info) {
    if (!info || !MasterDataArrived()) return;
    if (auto* words = FeatureRegistry<SensitiveWordManagerHandlers>::Get()) words->OnCheckSensitiveWord(result, *info);
}

void CommonCppResponse::onQueryUserAccountState(int32_t result, const std::optional<Model::App::UserAccountState>& state) {
    if (!state || !MasterDataArrived()) return;
    if (auto* users = FeatureRegistry<UserManagerHandlers>::Get()) users->OnQueryUserAccountState(result, *state);
}

// onLogout takes a plain string and is wrapped with MethodInfo::Of; the other two take an optional
// record and go through RecordMethod.
std::vector<Bridge::MethodInfo> AppCppResponse::Methods() {
    return {
        Bridge::RecordMethod("onKickOff", &onKickOff),
        Bridge::MethodInfo::Of("onLogout", &onLogout),
        Bridge::RecordMethod("onLogin", &onLogin),
    };
}

std::vector<Bridge::MethodInfo> CommonCppResponse::Methods() {
    return {
        Bridge::RecordMethod("onCheckSensitiveWord", &onCheckSensitiveWord),
        Bridge::RecordMethod("onQueryUserAccountState", &onQueryUserAccountState),
    };
}

} // namespace QuenFramework::API::CppResponse
