// The higher folder of the miniature tree; its own include downwards is allowed.
#pragma once

#include "comm/Network/Upward.h"
