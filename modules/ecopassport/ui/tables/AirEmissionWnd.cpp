/*
 * Adds two actions to the year-table window: one opens the normative documents in the help, the
 * other posts any open edit, has the core fill the focused year column and queries the rows again
 * to show the result.
 */
#include "modules/ecopassport/ui/tables/AirEmissionWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/AirEmissionTable.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QMenu>
#include <QToolBar>

namespace naturecard {

TwT641::TwT641(QWidget* parent) : TYearTableWnd(Table641Spec(), parent)
{
    FillAct = AddFormAction(this, "FillAct", QStringLiteral("Заполнить"));
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillActExecute(); }));
    ToolBar1->insertAction(PrintAct, FillAct);
    NormDocAct = AddFormAction(this, "NormDocAct", QStringLiteral("Нормативная документация"));
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("ecopasp.htm")); });
    QMenu* help = AddMenuButton(this, TopToolBar, QStringLiteral("Помощь"));
    help->addAction(HelpAct);
    help->addAction(NormDocAct);
}

void TwT641::FillActExecute()
{
    // Column(index) is asked for only after the range check, because no column may be selected.
    const int index = DBGrid->SelectedIndex();
    if (index < 0 || index >= DBGrid->Columns().Count())
        return;
    TkvColumn* column = DBGrid->Column(index);
    // Upper case makes the comparison with NAME and EDIZM independent of how the grid spells the
    // field names.
    const QString field = column->FieldName().toUpper();
    if (field == QLatin1String("NAME") || field == QLatin1String("EDIZM"))
        return;
    // A half-typed row is stored first, since the requery below loads the rows anew.
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)
        kvDataSet->Post();
    FillTable641Column(*DM, field, column->Title(), CurKODP, CurRegion, CurYear);
    kvDataSet->ReQuery();
}

}   // namespace naturecard
