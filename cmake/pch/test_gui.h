// Precompiled for every GUI test.
#include "gui.h"

#include <gtest/gtest.h>
