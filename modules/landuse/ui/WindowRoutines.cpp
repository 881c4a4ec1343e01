#include "modules/landuse/ui/WindowRoutines.h"

#include "modules/landuse/core/LanduseDM.h"

#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridSort.h"
#include "shared/grids/HeaderPanels.h"

#include "platform/data/DataSet.h"

#include <QMessageBox>
#include <QPushButton>

namespace landuse {

void SortGridByColumn(TDBLocateGrid& grid, int columnIndex)
{
    ::SortGridByColumn(grid, columnIndex, [](TkvIBDataSet& dataSet) {
        if (DM)
            DM->PostAndCommit(dataSet, true);
    });
}

void FitGridColumnToWidth(TDBLocateGrid& grid, int columnIndex, int minWidth)
{
    FitColumnToGrid(&grid, columnIndex, minWidth);
}

void ConfirmAndDeleteRecord(TDataSet& dataSet)
{
    if (dataSet.State() == dsInsert) {
        dataSet.Cancel();
        return;
    }
    if (!dataSet.Active() || dataSet.IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setWindowModality(Qt::ApplicationModal);
    if (box.exec() != QMessageBox::Ok)
        return;
    dataSet.Delete();
    if (DM && DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

void ShowHelpLink(const QString& link)
{
    if (link.isEmpty())
        return;
    const qsizetype mark = link.indexOf(QLatin1Char('`'));
    const QString file = mark < 0 ? link : link.left(mark);
    OpenHelpFile(ResolveHelpFile(file), mark < 0 ? QString() : link.mid(mark + 1));
}

}   // namespace landuse
