/*
 * Wraps a single argument in a JSON body for each request; building is kept apart from sending, so
 * a request can be had without going out.
 */
#include "comm/API/CppRequest/CommonCppRequest.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;

HostCall CommonCppRequest::BuildCheckSensitiveWord(const std::string& word) { return {"checkSensitiveWord", Json{{"_checkStr", word}}}; }

// The body holds just the user being asked about.
HostCall CommonCppRequest::BuildQueryUserAccountState(int32_t userID) {
    return {"queryUserAccountState", Json{{"_beQueryID", userID}}};
}

void CommonCppRequest::CheckSensitiveWord(const std::string& word) { HostLink::SendCppRequest(BuildCheckSensitiveWord(word)); }
void CommonCppRequest::QueryUserAccountState(int32_t userID) { HostLink::SendCppRequest(BuildQueryUserAccountState(userID)); }

} // namespace QuenFramework::API::CppRequest
