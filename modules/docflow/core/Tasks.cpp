/*
 * Maps task numbers to sections and to what opening them requires.
 */
#include "modules/docflow/core/Tasks.h"

namespace paperflow {

std::optional<int> TaskSection(int task)
{
    switch (task) {
    case 2001:
    case 2002:
        return 0;
    case 2003:
    case 2004:
    case 2005:
        // 2003 gives 1, 2004 gives 2, 2005 gives 3.
        return task - 2002;
    case 2006:
        return 4;
    default:
        return std::nullopt;
    }
}

bool TaskNeedsEnterprise(int task)
{
    return task == 2002;
}

bool TaskOpensCardForSingleEnterprise(int task)
{
    return task >= 2003 && task <= 2005;
}

}   // namespace paperflow
