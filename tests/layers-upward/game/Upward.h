#pragma once

// A file of the game's layer that reaches into the shell: the layer check
// must find it (tests/CMakeLists.txt).
#include "app/App.h"
