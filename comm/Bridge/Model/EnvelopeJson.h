// The envelopes as JSON texts. Writing gives every key in its fixed order, an absent text as
// null. Reading ignores other keys, takes a missing "result" as 0 and a missing or null text as
// absent; a text that is no JSON object, nests deeper than the host's limit, or has a member of
// the wrong kind fails with an exception. Reading builds no tree: the members' texts are taken
// straight from the reader.
#pragma once

#include "comm/Bridge/Model/CppRequest.h"
#include "comm/Bridge/Model/CppResponse.h"
#include "comm/Bridge/Model/FromNativeOp.h"
#include "comm/Bridge/Model/ToNativeOp.h"

#include <string>
#include <string_view>

namespace QuenFramework::Bridge::Model {

[[nodiscard]] std::string ToJson(const CppRequest& envelope);
[[nodiscard]] std::string ToJson(const CppResponse& envelope);
[[nodiscard]] std::string ToJson(const FromNativeOp& envelope);
[[nodiscard]] std::string ToJson(const ToNativeOp& envelope);

[[nodiscard]] CppRequest CppRequestFromJson(std::string_view text);
[[nodiscard]] CppResponse CppResponseFromJson(std::string_view text);
[[nodiscard]] FromNativeOp FromNativeOpFromJson(std::string_view text);
[[nodiscard]] ToNativeOp ToNativeOpFromJson(std::string_view text);

} // namespace QuenFramework::Bridge::Model
