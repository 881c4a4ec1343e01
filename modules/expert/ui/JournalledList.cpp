#include "modules/expert/ui/JournalledList.h"

#include "modules/expert/core/DM.h"

#include "shared/data/kvIBDataSet.h"

namespace expert {

void SetJournalledListEvents(TkvIBDataSet& data, std::function<void(TDataSet* d, int action)> journal,
                             std::function<void()> resizeColumns)
{
    data.AfterPost = [journal, resizeColumns](TDataSet* d) {
        journal(d, 0);
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            resizeColumns();
    };
    data.BeforeDelete = [journal](TDataSet* d) { journal(d, 1); };
    data.AfterDelete = [resizeColumns](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            resizeColumns();
    };
}

}   // namespace expert
