/*
 * Asks for the signed-in user's currency, so asker and queried user carry the same id, read when
 * the request is built.
 */
#include "comm/API/CppRequest/CurrencyCppRequest.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;

HostCall CurrencyCppRequest::BuildGetCurrencyInfo() {
    const int32_t self = HostLink::Master().UserID;
    return {"getCurrencyInfo", Json{{"_userID", self}, {"_queryUserID", self}}};
}

void CurrencyCppRequest::GetCurrencyInfo() { HostLink::SendCppRequest(BuildGetCurrencyInfo()); }

} // namespace QuenFramework::API::CppRequest
