// The room's chat: lines, chat bans and who is speaking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppResponse::Model {

struct MaskedBallSmsInfo final {
    int32_t SenderID = 0;
    int32_t PeerID = 0;
    int32_t MediaType = 0;
    std::optional<std::string> Content;
    // Signed, while MaskedBallSmsForbidInfo::EndDT is unsigned. Comparing the two directly
    // converts this side to unsigned, which turns -1 into 4294967295.
    int32_t SendDT = 0;
    uint64_t SeqID = 0;  // the sequence id the module sent the line with

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        // The sender's key is "_sendID", one syllable shorter than the member's name.
        v("SenderID", "_sendID", r.SenderID);
        v("PeerID", "_peerID", r.PeerID);
        v("MediaType", "_mediaType", r.MediaType);
        v("Content", "_content", r.Content);
        v("SendDT", "_sendDT", r.SendDT);
        v("SeqID", "_seqID", r.SeqID);
    }
};

// Gives the ban both as an end and as a remaining length. Both are unsigned, so reducing the
// remainder below zero would wrap to a very large number.
struct MaskedBallSmsForbidInfo final {
    uint32_t EndDT = 0;
    uint32_t LeftForbidDur = 0;  // remaining chat ban

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("EndDT", "_endDT", r.EndDT);
        v("LeftForbidDur", "_leftForbidDur", r.LeftForbidDur);
    }
};

// The rows hold only an id, under the bare key "uid". An absent list is not the same value as an
// empty one, so test the optional first.
struct MaskedBallSpeakingInfo final {
    struct SpeakingMember final {
        int32_t Uid = 0;

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            v("Uid", "uid", r.Uid);
        }
    };

    std::optional<std::vector<SpeakingMember>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_list", r.List);
    }
};

} // namespace QuenFramework::API::CppResponse::Model
