#include "modules/impact/ui/ImpactRoutines.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/DBLocateGrid.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/DataSource.h"

#include <QMessageBox>
#include <QScrollBar>

namespace impactreg {

namespace {

// The shared report routines read the context of ModuleSettings.
void ShareReportContext()
{
    CurKODP = IR.Factory;
    CurRegion = IR.Region;
    CurYear = IR.Year;
}

}   // namespace

void ConfirmAndDeleteRecord(TDataSet& dataSet)
{
    if (dataSet.State() == dsInsert) {
        dataSet.Cancel();
        return;
    }
    if (dataSet.IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel);
    box.setButtonText(QMessageBox::Cancel, QStringLiteral("Отмена"));
    if (box.exec() != QMessageBox::Ok)
        return;
    dataSet.Delete();
    if (DM && DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

void TellWarning(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ModuleCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool ConfirmCancellation(QWidget* parent, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, QStringLiteral("Вы уверены, что желаете отменить регистрацию ?"),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setButtonText(QMessageBox::Cancel, QStringLiteral("Отмена"));
    return box.exec() == QMessageBox::Ok;
}

void FitGridColumnToWidth(TDBLocateGrid& grid, int columnIndex, int minWidth)
{
    int width = grid.viewport()->width() - 13;
    for (int i = 0; i < grid.Columns().Count(); ++i)
        if (i != columnIndex && grid.Columns()[i]->Visible())
            width -= grid.Columns()[i]->Width() + 1;
    grid.Columns()[columnIndex]->SetWidth(std::max(width, minWidth));
}

void FitGridAndCopyWidths(TDBLocateGrid& grid, TDBLocateGrid& twin, int columnIndex, int minWidth)
{
    FitGridColumnToWidth(grid, columnIndex, minWidth);
    for (int i = 0; i < twin.Columns().Count() && i < grid.Columns().Count(); ++i)
        twin.Columns()[i]->SetWidth(grid.Columns()[i]->Width());
}

TFilterText ExpandModuleFilter(const QString& text)
{
    TFilterText filter = ExpandFilterParameters(text, IR.Factory, IR.Region, IR.Year);
    if (!filter.Error.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, ModuleCaption, filter.Error, QMessageBox::Ok);
        box.exec();
    }
    return filter;
}

void ShowHelpTopic(const QString& helpName, const QString& topic)
{
    if (helpName.isEmpty())
        return;
    OpenHelpFile(ResolveHelpFile(IR.ModuleFolder + QStringLiteral("/help/") + helpName + QStringLiteral(".chm")), topic);
}

void SetReportVariables(const QStringList* variables)
{
    ShareReportContext();
    AddContextReportVariables(IR.Factory, variables);
}

void OpenReportQuery(const char* sql, std::int32_t linkId, std::int32_t crossTab)
{
    ShareReportContext();
    AddTemplateQuery(sql, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillTemplateParameter);
}

}   // namespace impactreg
