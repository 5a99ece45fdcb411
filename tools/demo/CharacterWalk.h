// The demo's character run: the module boots against our host peer (its character host keeps
// the user's outfits, cards and coins) and web peer (bundles, outfit catalogue, outfit bundles)
// into the real character scene opened from the profile, and a user walks its pages by taps: the
// show page turned by a drag, its edit button, the face and clothing tabs, a tops and a suit, undo
// and redo, a background, a save that records a clip as PNG frames for the host to merge, an
// unowned outfit bought through the bag, and the close button that leaves and unloads. It prints
// each screen, the worn slots, the frames written and the host's requests and operations.
// Outfit bundles land in the outfit cache under --out, so a second run dresses from the cache.
#pragma once

#include <string>

namespace QuenDemo {

// The packed folders of this build.
struct CharacterWalkFolders {
    std::string remoteBundles;     // the web peer's bundles and bundle list
    std::string streamingAssets;   // the shipped bundles
    std::string characterOutfits;  // the outfit catalogue and outfit bundles
};

// Whether the command line asks for the character scene.
[[nodiscard]] bool IsCharacterWalk(int argc, char** argv);
// The whole run; the exit status (0 after a clean unload).
int RunCharacterWalk(int argc, char** argv, const CharacterWalkFolders& folders);

} // namespace QuenDemo
