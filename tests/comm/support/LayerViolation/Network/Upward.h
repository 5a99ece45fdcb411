// A comm tree in miniature whose lowest folder includes a higher one: the layer check must fail on it.
#pragma once

#include "comm/API/Downward.h"
