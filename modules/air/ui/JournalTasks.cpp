// The dispatch entries of the accounting journals.

#include "modules/air/ui/Pod3Form.h"
#include "modules/air/ui/TaskDispatch.h"

void AddJournalTasks(TTaskTable& table)
{
    const TTaskEntry gasCleaningJournal = [](int) {
        CurrentTaskWindow = new TPod3Form;
        return true;
    };
    table[303] = gasCleaningJournal;
    table[347] = gasCleaningJournal;
}
