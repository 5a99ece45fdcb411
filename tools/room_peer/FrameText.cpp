// Readable frame lines.
#include "tools/room_peer/FrameText.h"

#include <algorithm>

namespace QuenTools::Room {

namespace {

constexpr std::size_t HexShown = 48;

std::string Flag(bool value) { return value ? "1" : "0"; }

struct PayloadText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const RegisterRequest& r) const {
        return " UserID=" + std::to_string(r.UserID) + " SeatID=" + std::to_string(r.SeatID) + " ChannelID=" + std::to_string(r.ChannelID) +
               " Version=" + std::to_string(r.Version);
    }
    std::string operator()(const WalkUpdate& w) const {
        return " walking=" + Flag(w.IsWalking) + " hands=" + std::to_string(w.InHandsState) + " x=" + std::to_string(w.X) +
               " y=" + std::to_string(w.Y) + " z=" + std::to_string(w.Z) + " yaw=" + std::to_string(w.Yaw) + " sofa=" + Flag(w.IsInSofaArea);
    }
    std::string operator()(const SeatRequest& s) const {
        return " _actionType=" + std::to_string(s.ActionType) + " _objectID=" + std::to_string(s.ObjectID);
    }
    std::string operator()(const ActionRequest& a) const {
        return " _actionID=" + std::to_string(a.ActionID) + " _peerSeatID=" + std::to_string(a.PeerSeatID);
    }
};

} // namespace

std::string DescribeFrame(const ReceivedFrame& frame) {
    std::string line = frame.Code ? CodeText(*frame.Code) : "frame";
    if (frame.SessionId) line += " session=" + std::to_string(*frame.SessionId);
    line += std::visit(PayloadText{}, frame.Decoded);
    if (frame.IsClean()) return line;
    const Bytes shown(frame.Raw.begin(), frame.Raw.begin() + static_cast<std::ptrdiff_t>(std::min(frame.Raw.size(), HexShown)));
    return line + " !! " + frame.Error + " [" + ToHex(shown) + (frame.Raw.size() > HexShown ? " ..." : "") + "]";
}

} // namespace QuenTools::Room
