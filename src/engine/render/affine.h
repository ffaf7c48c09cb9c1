#pragma once
// The 2D affine transform lives with the engine's base types; drawing code includes it from here.
#include "engine/base/affine.h"
