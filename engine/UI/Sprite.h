// The sprite that UI images show is the asset type of the bundles.
#pragma once

#include "engine/Assets/Sprite.h"
