// The host's script: answers to named requests, notices to send on cue, and the start-up
// operations sent when the module connects. The file format is in README.md.
#pragma once

#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/Wire.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuenTools::Host {

class ScenarioError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A CppResponse (Kind CppResponse: Name is "func", Text is "json") or a FromNativeOp (Kind
// FromNativeOp: Name is "op_name", Text is "data").
struct OutgoingEnvelope {
    BridgeType Kind = BridgeType::CppResponse;
    std::string Name;
    int Result = 0;
    std::string Text = "{}";

    [[nodiscard]] std::string EnvelopeText() const;
};

struct Notice {
    std::string Name;   // the key the test or the file calls it by
    std::string After;  // sent after a request "func" or module operation "op_name" of this name arrives; empty: only on demand
    OutgoingEnvelope Envelope;
};

struct Scenario {
    bool InitOnConnect = true;                       // send Init as soon as the module connects
    std::vector<OutgoingEnvelope> Init;              // FromNativeOps in order
    std::map<std::string, OutgoingEnvelope> Answers; // request func -> CppResponse
    std::vector<Notice> Notices;                     // in file order
    std::optional<Json> Farm;                        // the farm host's starting state (FarmHost.h); absent: no farm host
    std::optional<Json> Character;                   // the character host's starting state (CharacterHost.h); absent: none
    std::optional<Json> Ball;                        // the ball host's starting state (BallHost.h); absent: none

    // Throws ScenarioError naming the offending entry.
    [[nodiscard]] static Scenario Parse(std::string_view text);
    [[nodiscard]] static Scenario Load(const std::string& path);

    // The signed-in user of the start-up's "initMasterData"; 0 when there is none.
    [[nodiscard]] std::int32_t MasterID() const;
    // The data of the start-up's "initMasterData" (null when it has none).
    [[nodiscard]] Json MasterData() const;
    [[nodiscard]] const OutgoingEnvelope* AnswerFor(const std::string& func) const;
    [[nodiscard]] const Notice* FindNotice(const std::string& name) const;
    [[nodiscard]] std::vector<const Notice*> NoticesAfter(const std::string& name) const;
};

} // namespace QuenTools::Host
