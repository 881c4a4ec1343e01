/*
 * Builds the common body of the chart windows and prints the chart with its data. The builder lays
 * out toolbar, heading, chart and grid, binds both series and the grid to the caller's data, and
 * returns the pieces in one struct. The caller fills the combos, connects the remaining actions
 * and uses the switching function to show either bars or the pie. Printing saves the chart as a
 * picture, places it in a report template and opens the report window.
 */
#include "modules/air/ui/ChartParts.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Column and row at which the report takes the chart picture; they have to agree with the layout
// of the templates.
constexpr int PictureCol = 2;
constexpr int PictureRow = 3;
constexpr int ChartReportMaximized = 2;
// The printed picture has this fixed size, whatever size the chart has in the window.
const QSize PictureSize(640, 400);

}   // namespace

// The widgets belong to their Qt parents and the struct only points to them, so it must not be
// used after the window is gone. Data and source stay the caller's. Only CloseAct is connected
// here; the other actions and the empty combos are left to the caller.
TChartParts BuildChartParts(QWidget* window, QVBoxLayout* content, TDataSet* data, TDataSource* source,
                            const QString& labelsField, const QString& bottomTitle,
                            const std::vector<TChartColumn>& columns)
{
    TChartParts parts{};
    auto* tools = new QToolBar(window);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    parts.BarAct = tools->addAction(QStringLiteral("Гистограмма"));
    parts.BarAct->setCheckable(true);
    parts.PieAct = tools->addAction(QStringLiteral("Круговая диаграмма"));
    parts.PieAct->setCheckable(true);
    parts.PrintAct = tools->addAction(QStringLiteral("Печать"));
    parts.CloseAct = tools->addAction(QStringLiteral("Выход"));
    // The toolbar wraps each widget in an action, and hiding a widget in a toolbar works through
    // that action. Label and combo of the region are therefore both returned as items, so a window
    // without a choice of region can hide them together.
    parts.RegionLabelItem = tools->addWidget(new QLabel(QStringLiteral(" Субъект РФ "), tools));
    parts.RegionCombo = new QComboBox(tools);
    parts.RegionCombo->setObjectName(QStringLiteral("RegionCombo"));
    parts.RegionCombo->setMinimumWidth(200);
    parts.RegionComboItem = tools->addWidget(parts.RegionCombo);
    tools->addWidget(new QLabel(QStringLiteral(" Год "), tools));
    parts.YearCombo = new QComboBox(tools);
    parts.YearCombo->setObjectName(QStringLiteral("YearCombo"));
    tools->addWidget(parts.YearCombo);
    content->addWidget(tools);
    parts.YearLabel = new QLabel(window);
    parts.YearLabel->setObjectName(QStringLiteral("YearLabel"));
    parts.YearLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(parts.YearLabel);

    auto* splitter = new QSplitter(Qt::Vertical, window);
    parts.Chart = new TDBChart(splitter);
    parts.Chart->setObjectName(QStringLiteral("DBChart1"));
    parts.Chart->setMinimumHeight(250);
    parts.Chart->BottomAxis.Title = bottomTitle;
    parts.Chart->LeftAxis.Title = QStringLiteral("Выброс, т/год");
    parts.Chart->LeftAxis.ValueFormat = QStringLiteral("#,##0.#####");
    parts.BarSeries = parts.Chart->AddSeries<TBarSeries>();
    parts.PieSeries = parts.Chart->AddSeries<TPieSeries>();
    // Both series read the same data set, which must have a MOG field and the given labels field.
    // The casts give the list one element type, without which the loop would not compile.
    for (TChartSeries* series : {static_cast<TChartSeries*>(parts.BarSeries), static_cast<TChartSeries*>(parts.PieSeries)}) {
        series->DataSource = data;
        series->YValuesSource = QStringLiteral("MOG");
        series->XLabelsSource = labelsField;
    }
    parts.BarSeries->ValueFormat = QStringLiteral("#,##0.#######");
    parts.PieSeries->PercentFormat = QStringLiteral(" | ##0.## %");
    parts.PieSeries->OtherSlice.Enabled = true;
    parts.PieSeries->OtherSlice.Percent = 5;
    parts.Grid = new TKVGrid(splitter);
    parts.Grid->setObjectName(QStringLiteral("KVGrid1"));
    parts.Grid->ReadOnly = true;
    for (const TChartColumn& spec : columns) {
        TColumn* column = parts.Grid->Columns().Add(QString::fromLatin1(spec.Field));
        column->SetTitle(QString::fromUtf8(spec.Title));
        column->SetWidth(spec.Width);
    }
    parts.Grid->SetDataSource(source);
    content->addWidget(splitter, 1);
    QObject::connect(parts.CloseAct, &QAction::triggered, window, &QWidget::close);
    return parts;
}

// Exactly one series is active after the call. The two actions are checkable independently, so
// clicking the checked one would clear it; setting both marks here restores the pair. setChecked
// does not emit triggered, so a handler of that signal may call this without calling itself again.
void ShowChartBars(const TChartParts& parts, bool bars)
{
    parts.BarSeries->Active = bars;
    parts.PieSeries->Active = !bars;
    parts.BarAct->setChecked(bars);
    parts.PieAct->setChecked(!bars);
    parts.Chart->update();
}

void PrintChartReport(TDBChart* chart, TDataSet* data, const QString& templateName)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    // The report library is loaded on the first print only; later prints find its handle set.
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    // Without a report form there is nothing to release, so only the wait message is taken down.
    if (NewReportForm() == 0) {
        FreeMessageWindow();
        return;
    }
    try {
        if (!CurRegion.isEmpty())
            DM->LoadEnterpriseName();
        // Variables and data set are registered with the new form before the template is loaded
        // into it.
        AddStandardReportVariables(nullptr);
        AddReportDataSet(data, 1, false);
        LoadReportTemplateFile(GetTemplatesFolder() + templateName, -1);
        {
            // The picture lives in a private folder of its own until the report has taken it.
            QTemporaryDir folder;
            const QString picture = folder.filePath(QStringLiteral("_chart.png"));
            // The picture is optional: if the folder could not be made, the chart was not saved or
            // the library lacks the function, the report opens without it. The order of the tests
            // matters, as each one guards the next.
            if (folder.isValid() && chart->SaveToFile(picture, PictureSize) && Repcore.SetGraphicFromFile)
                Repcore.SetGraphicFromFile(PictureCol, PictureRow, ToWin1251(picture).constData(), 1, 0);
        }
        // The wait message goes before the report window opens, so it does not lie over the
        // report.
        FreeMessageWindow();
        OpenReportWindow(true, ChartReportMaximized);
        ReleaseReportForm(true);
    } catch (...) {
        // A failure at any step after the form was made ends here: form and wait message are
        // cleared away and the error is shown. It is not thrown on, so the caller cannot tell a
        // failed print from a finished one.
        ReleaseReportForm(true);
        FreeMessageWindow();
        ShowError(ExceptionMessage(std::current_exception()));
    }
}
