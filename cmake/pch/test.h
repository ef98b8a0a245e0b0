// The test programs' common headers (GoogleTest and the standard library), compiled once per
// build when BS_PCH is on.
#pragma once

#include <gtest/gtest.h>

#include "cmake/pch/std.h"
