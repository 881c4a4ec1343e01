// The dispatch entries of the accounting journals.

#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/Pod3Form.h"
#include "modules/air/ui/TaskDispatch.h"

void AddJournalTasks(TTaskTable& table)
{
    // Both task numbers share this entry, which makes a new window on each call. The callback
    // captures the window pointer by value, so it holds no reference to the lambda's own local
    // variable.
    const TTaskEntry gasCleaningJournal = [](int) {
        auto* journal = new TPod3Form;
        RunDockedInNavigator(journal, [journal](const QString& enterprise) { journal->OpenEnterprise(enterprise); });
        return true;
    };
    table[303] = gasCleaningJournal;
    table[347] = gasCleaningJournal;
}
