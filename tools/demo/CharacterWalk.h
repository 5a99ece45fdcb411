// The demo's character run: the module boots against our host peer (its character host keeps
// the user's outfits, cards and coins) and web peer (bundles, outfit catalogue, outfit bundles)
// into the real dress-up scene, dresses the avatar from the host's current outfits, puts outfits
// on and takes them off with undo and redo through the scene's managers, prints the worn slots
// after each step, and unloads. Outfit bundles land in the outfit cache under --out, so a second
// run dresses from the cache.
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
