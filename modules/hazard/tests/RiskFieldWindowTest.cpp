#include "RiskFieldFixture.h"
