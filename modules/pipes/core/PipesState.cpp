#include "modules/pipes/core/PipesState.h"

namespace pipes {

TPipesState Pipes;

}   // namespace pipes
