#pragma once
// The web build's test programs run under node: no processes, signals, file size limits, FIFOs,
// sound device or gamepads. A test of one of those skips there (it runs in the native build).
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define INK_SKIP_ON_WEB(why) GTEST_SKIP() << "web build: " << (why)
#else
#define INK_SKIP_ON_WEB(why) static_cast<void>(0)
#endif
