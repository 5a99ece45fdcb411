// Records a usage tag with the maker's log server ("/trace/temp"), without a callback. The HTTP
// log API registers itself in API::Handlers::FeatureRegistry<IUsageTagRecorder>.
#pragma once

#include <cstdint>

namespace QuenFramework::API::ToNative {

class IUsageTagRecorder {
public:
    virtual ~IUsageTagRecorder() = default;

    virtual void TempWithTagID(int32_t tagID) = 0;  // a LogType value

protected:
    IUsageTagRecorder() = default;
    IUsageTagRecorder(const IUsageTagRecorder&) = default;
    IUsageTagRecorder& operator=(const IUsageTagRecorder&) = default;
};

} // namespace QuenFramework::API::ToNative
