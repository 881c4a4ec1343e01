// The dispatch entries of the emission source card and the windows it links.

#include "modules/air/ui/B302Form.h"
#include "modules/air/ui/TaskDispatch.h"

void AddSourceCardTasks(TTaskTable& table)
{
    for (int group : {302, 3020, 3021, 312})
        table[group] = [](int) {
            OpenSourcesWindow();
            return true;
        };
}
