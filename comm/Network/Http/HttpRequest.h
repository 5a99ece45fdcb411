// One HTTP request as the HTTP service takes it: address, headers, parameters and how they travel.
//
//   auto request = std::make_shared<HttpRequest>(Server.Ws() + "/farm/shop", ParamsBuilder::Build());
//   App::Current().Http()->Get<ShopListModel>(request, onShop, CallbackSchedule::MainThread);
//
// Parameters are a JSON value, usually an object in insertion order; the encodings that need a
// string-to-string map take an object whose values are all texts.
#pragma once

#include "comm/Network/Http/HttpRequestParamType.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuenFramework {

using HttpParams = nlohmann::ordered_json;
// Request headers in the order they are set.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpRequest final {
public:
    HttpRequest() = default;
    HttpRequest(std::string uri, std::optional<HttpParams> reqParams)
        : _uri(std::move(uri)), _params(std::move(reqParams)) {}
    HttpRequest(std::string uri, std::optional<HttpHeaders> headers, std::optional<HttpParams> reqParams)
        : _uri(std::move(uri)), _headers(std::move(headers)), _params(std::move(reqParams)) {}
    HttpRequest(std::string uri, std::optional<HttpHeaders> headers, std::optional<HttpParams> reqParams,
                HttpRequestParamType paramType)
        : _uri(std::move(uri)), _headers(std::move(headers)), _params(std::move(reqParams)), _paramType(paramType) {}

    [[nodiscard]] const std::string& Uri() const { return _uri; }
    void SetUri(std::string value) { _uri = std::move(value); }
    [[nodiscard]] const std::optional<HttpHeaders>& Headers() const { return _headers; }
    void SetHeaders(std::optional<HttpHeaders> value) { _headers = std::move(value); }
    [[nodiscard]] const std::optional<HttpParams>& Params() const { return _params; }
    void SetParams(std::optional<HttpParams> value) { _params = std::move(value); }
    [[nodiscard]] HttpRequestParamType ParamType() const { return _paramType; }
    void SetParamType(HttpRequestParamType value) { _paramType = value; }

private:
    std::string _uri;
    std::optional<HttpHeaders> _headers;
    std::optional<HttpParams> _params;
    HttpRequestParamType _paramType = HttpRequestParamType::JsonWrappedInQueryString;
};

} // namespace QuenFramework
