// How start-up starts the crash-report service.
#pragma once

#include <string>

namespace QuenFramework {

struct CrashReportSettings {
    std::string appId = "quen-module-3d";
};

} // namespace QuenFramework
