/*
 * Asks about one user's couple, with "_module" fixed at 0 next to the queried id.
 */
#include "comm/API/CppRequest/CoupleCppRequest.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;

HostCall CoupleCppRequest::BuildQueryCouple(int32_t userID) { return {"queryCouple", Json{{"_module", 0}, {"_beQueryID", userID}}}; }

void CoupleCppRequest::QueryCouple(int32_t userID) { HostLink::SendCppRequest(BuildQueryCouple(userID)); }

} // namespace QuenFramework::API::CppRequest
