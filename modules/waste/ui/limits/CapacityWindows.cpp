#include "modules/waste/ui/limits/CapacityWindows.h"

#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/limits/ListOfLimitWnd.h"
#include "modules/waste/ui/limits/StoreSelectorWnd.h"

namespace waste {

void RegisterCapacityWindows()
{
    RegisterOpener(QStringLiteral("ShowListOfLimitWnd"), [](const QVariantList& args) {
        ShowListOfLimitWnd(args.value(0).toInt());
        return QString();
    });
    // the docked host passes (empty, mode)
    RegisterWindowFactory(QStringLiteral("TStoreSelectorWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TStoreSelectorWnd(QString(), QString(), QString(), args.value(1).toInt());
    });
    RegisterWindowFactory(QStringLiteral("TListOfLimitWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TListOfLimitWnd(args.value(1).toInt());
    });
}

}   // namespace waste
