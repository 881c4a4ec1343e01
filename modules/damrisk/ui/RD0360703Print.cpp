// The printed forms of the dam-breach window through the Java report bridge.
#include "modules/damrisk/ui/RD0360703Unit.h"

#include "modules/damrisk/core/BreachReports.h"
#include "modules/damrisk/ui/PrintGraphForm.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"

#include <QMessageBox>

namespace damrisk {

// Form 0 prints the brief report, 1 the extended one and 3 opens the chart dialog; any other value
// falls through to the table template. The extended and table forms send the same variables and
// data sets and differ only in the template file.
void TRD0360703::Print(int form)
{
    if (!Run.Stage3.Done) {
        ShowMessageBox(QStringLiteral("Расчет не выполнен, печать невозможна"), QString(), QMessageBox::Ok);
        return;
    }
    // Charts go through their own dialog, so this path leaves before the section cursor is moved
    // or a table refilled.
    if (form == 3) {
        ShowChartSelection(this);
        return;
    }
    const QString folder = ProgramPath + TemplatesFolderName;
    QList<mdm::TReportDataSet> items;
    const auto addVariables = [&items](const QStringList& variables) {
        for (const QString& variable : variables)
            items.append({variable, nullptr});
    };
    DAMRISK_Part->First();
    if (form == 0) {
        addVariables(BriefReportVariables(AccidentId, Run));
        items.append({QStringLiteral("TAB2"), DAMRISK_Part});
        mdm::JReportShowList(folder + QStringLiteral("DamriskView.jdbr"), items);
        return;
    }
    // The extended and table forms are prepared with a decimal point.
    TFormatSettingsScope scope;
    // Has to come before the variables and tables are built, since numbers formatted earlier would
    // keep the previous separator. The brief form has already returned by now.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    addVariables(ExtendedReportVariables(AccidentId, Run, DAMRISK_VAR->FieldByName(QStringLiteral("NOTK"))->AsFloat()));
    // The member tables are refilled from Run on each such print; items only carries plain
    // pointers, and ownership stays with the members.
    FillStepTable(*steps_, Run.Steps);
    FillSearchTable(*search1_, Run.Stage2.Calc[0]);
    FillSearchTable(*search2_, Run.Stage2.Calc[1]);
    FillSectionTable(*sections_, Run.Stage3);
    items.append({QStringLiteral("TAB2"), DAMRISK_Part});
    items.append({QStringLiteral("DS1"), steps_.get()});
    items.append({QStringLiteral("DS21"), search1_.get()});
    items.append({QStringLiteral("DS22"), search2_.get()});
    items.append({QStringLiteral("DS3"), sections_.get()});
    mdm::JReportShowList(folder + (form == 1 ? QStringLiteral("DamriskFull.jdbr") : QStringLiteral("DamriskTab.jdbr")), items);
}

}   // namespace damrisk
