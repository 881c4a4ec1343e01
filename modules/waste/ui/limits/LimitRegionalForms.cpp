#include "modules/waste/ui/limits/LimitRegionalForms.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitDocuments.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "platform/ui/MessageBoxes.h"

#include <QMenu>

namespace waste {

void RebuildRegionalFormItems(QMenu* menu, const std::function<void(int num)>& print)
{
    const QList<QAction*> items = menu->actions();
    for (auto item = items.crbegin(); item != items.crend(); ++item) {
        if ((*item)->property("tag").toInt() < 1)
            break;
        menu->removeAction(*item);
        delete *item;
    }
    const QList<TRegionalForm> forms = RegionalLimitForms();
    if (forms.isEmpty())
        return;
    menu->addSeparator()->setProperty("tag", 1);
    for (const TRegionalForm& form : forms) {
        QAction* item = menu->addAction(form.Name);
        item->setProperty("tag", form.Num);
        const int num = form.Num;
        QObject::connect(item, &QAction::triggered, menu, ShowingErrors(menu, [print, num] { print(num); }));
    }
}

void EditRegionalLimitForms()
{
    if (Siblings.CatSetParam) {
        Siblings.CatSetParam("TASK", "7777");
        Siblings.CatSetParam("ID", "5");
    }
    PickCatalogue(QStringLiteral("LISTREPORT"), 1, 0, QStringLiteral("TASK=7777 and ID=5"), QString());
}

void PrintRegionalLimitForm(int num, const QString& limitId, const QDate& start, const QDate& end)
{
    WS.PeriodStart = start;
    WS.PeriodEnd = end;
    WS.ReportId = limitId;
    ShowEngineReport(RegionalFormTemplate(num));
}

}   // namespace waste
