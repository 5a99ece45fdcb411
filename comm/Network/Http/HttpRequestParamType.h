// How an HTTP request's parameters travel: in the URL's query or in the POST body.
#pragma once

#include <cstdint>

namespace QuenFramework {

enum class HttpRequestParamType : int32_t {
    JsonWrappedInQueryString = 0,  // "?json=" + the escaped JSON text (all the module's APIs)
    QueryString = 1,               // "?k=v&..." from a string-to-string map
    FormUrlEncode = 2,             // form-encoded POST body
    FormData = 3,                  // multipart POST body, one text section per entry
    JsonBody = 4,                  // the JSON text as an "application/json" POST body
};

} // namespace QuenFramework
