// The demo's masked-ball run: the module boots against our host peer (its ball host keeps the
// room, its character host the users' outfits), our web peer (bundles, outfit catalogue and
// bundles, the bar's wine list) and our room peer (the room server of the room's channel, with a
// member it walks by itself) into the party room. The members of the join answer appear dressed
// on their seats, the own avatar walks by scripted drags of the joystick and its walk packets are
// printed as the room peer decodes them, the room peer's walker is replayed on the module's room
// (printed as poses), and the module unloads. One room description (ball_walk.json) feeds the
// host peer's ball host and, under "room", the room peer, so their seats agree.
#pragma once

#include <string>

namespace QuenDemo {

// The packed folders of this build.
struct BallWalkFolders {
    std::string remoteBundles;     // the web peer's bundles and bundle list
    std::string streamingAssets;   // the shipped bundles
    std::string characterOutfits;  // the outfit catalogue and outfit bundles
};

// Whether the command line asks for the masked-ball scene.
[[nodiscard]] bool IsBallWalk(int argc, char** argv);
// The whole run; the exit status (0 after a clean unload).
int RunBallWalk(int argc, char** argv, const BallWalkFolders& folders);

} // namespace QuenDemo
