// Precompiled for every non-GUI test.
#include "core.h"

#include <gtest/gtest.h>
