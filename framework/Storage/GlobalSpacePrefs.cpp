#include "framework/Storage/GlobalSpacePrefs.h"

namespace QuenFramework::Storage {

GlobalSpacePrefs::GlobalSpacePrefs() : SpacePrefs("Global") {}

Core::SpacePrefs& GlobalSpacePrefs::Default() {
    static GlobalSpacePrefs _lazy;
    return _lazy;
}

} // namespace QuenFramework::Storage
