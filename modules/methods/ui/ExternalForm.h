#pragma once
// Methods that another module library computes (the hazard module, or the library its method table
// names): the window is never shown; its creation prepares the calculation rows that module
// expects, runs that module's Show with a task string, and sends the pollutant results it wrote
// into CALC_POLLUTANT to the caller of the method call.

#include "modules/methods/ui/ZadezDDEForm.h"

namespace methodbook {

class TExternalForm final : public TZadezDDEForm
{
public:
    // The whole run happens here.
    TExternalForm(TListRastForm* list, int methodNumber, std::int64_t calculationId, int sourceNumber,
                  int calculationNumber);

    QString SourceNumber;
    QString CalculationNumber;
    QString FailureId;   // the HELDRA_FAILURE row's identifier, empty when there is none

    // The task string the other module's Show gets; LIB decides whether the source number goes in.
    QString TaskString(const QString& library, int task) const;

private:
    void prepareRows(int methodNumber, TListRastForm* list);
};

// Runs the method through the library HELDRA_METODICS names for it; false when the table has no
// row for the method.
bool RunExternalMethod(TListRastForm* list, int method, int sourceNumber, std::int64_t calculationId,
                       int calculationNumber);

// Lets the calculation lists run such methods where they have no window of their own.
void RegisterExternalMethods();

}   // namespace methodbook
