// The dispatch entries of the release-source part of the module: the emission norms, the
// correction cards and the print of the norms by pollutant and source kind.

#include "modules/air/ui/B305Form.h"
#include "modules/air/ui/DateKorForm.h"
#include "modules/air/ui/NormSPKPrint.h"
#include "modules/air/ui/TaskDispatch.h"

void AddSourceTasks(TTaskTable& table)
{
    table[305] = [](int) {
        ShowEmissionNorms();
        return true;
    };
    table[321] = [](int) {
        ShowCorrectionCards();
        return true;
    };
    table[333] = [](int) {
        PrintNormsByPollutantAndSourceKind();
        return true;
    };
}
