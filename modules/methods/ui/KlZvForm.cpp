/*
 * Shows klzav in a grid closed to editing and sorts it by rewriting the query. A title click goes
 * to SortBy, which replaces the last line of the SQL and reopens the data set, so the order by
 * clause must stay alone on that last line.
 */
#include "modules/methods/ui/KlZvForm.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include <cstdlib>

namespace methodbook {

TKlZvForm::TKlZvForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Загрязняющие вещества"));
    IstInfCode = 1;
    kvDataSet = NewDataSet(QStringLiteral("select * from klzav\norder by kdzv"));
    // Fires on each reopening as well, so a sort loads the full list again.
    kvDataSet->AfterOpen = [](TDataSet* dataSet) { static_cast<TkvIBDataSet*>(dataSet)->FetchAll(); };
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")}, {QStringLiteral("NAMEK"), QStringLiteral("Наименование")}});
    KVGrid->SetOptions(KVGrid->Options() & ~TGridOptions(dgEditing));
    KVGrid->SortColumn = 1;
    // The grid reports the column object, while SortBy wants its position counted from 1.
    KVGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < KVGrid->Columns().Count(); ++i)
            if (KVGrid->Columns()[i] == column)
                SortBy(i + 1);
    };
    KVGrid->OnIncrementLocate = [this](TField* field, const QString& text, TLocateOptions options, bool& found,
                                       bool forward, bool skipCurrent) {
        found = kvDataSet->LocateByText(field, text, skipCurrent, forward, options);
    };
    Content->addWidget(KVGrid);
    kvDataSet->Open();
}

void TKlZvForm::SortBy(int column)
{
    // From 1, a click on column 1 gives -1, descending; a click on column 2 then gives 2,
    // ascending.
    SortColumn = std::abs(SortColumn) == column ? -SortColumn : column;
    TColumn* sorted = KVGrid->Columns()[std::abs(SortColumn) - 1];
    QStringList lines = kvDataSet->SelectSQL().Text().split(QLatin1Char('\n'));
    lines.last() = QStringLiteral("order by ") + sorted->FieldName() + (SortColumn < 0 ? QStringLiteral(" desc") : QString());
    // Read before Close, so that the same pollutant can be made current again after the reopening.
    const QString code = kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString();
    kvDataSet->Close();
    kvDataSet->SelectSQL().SetText(lines.join(QLatin1Char('\n')));
    kvDataSet->Open();
    kvDataSet->Locate(QStringLiteral("KDZV"), code, {});
    KVGrid->SortColumn = static_cast<qint16>(SortColumn);
    KVGrid->update();
}

void TKlZvForm::FindActExecute()
{
    KVGrid->ShowFindDialog();
}

void TKlZvForm::FitColumns()
{
    FitGridColumns(KVGrid, {0, 1});
}

}   // namespace methodbook
