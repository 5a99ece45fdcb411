// Usage log lines for the log server; every caller drops the reply.
#pragma once

#include "comm/Network/Http/HttpCallbacks.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

// Tag of a usage log line.
enum class LogType : int32_t {
    MagicBox = 212,
    Trading = 213,
    EnterMasterFarm = 214,
    CancelPlant = 216,
    EditCharacter = 225,
    ChangeCharacter = 229,
    ToLandscape = 230,
    ToPortrait = 231,
};

// The masked-ball setting that was changed.
enum class RecordSettingType : int32_t { Sound = 1, FrameRate = 2, ImageQuality = 3 };

class LogHttpAPI final {
public:
    LogHttpAPI() = delete;

    static void TempWithTagID(LogType tagID, HttpResponseCallback<std::string> callback);
    static void RecordSetting(RecordSettingType type, int32_t value, HttpResponseCallback<std::string> callback);
};

} // namespace QuenFramework::API::Http
