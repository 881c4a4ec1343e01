#include "modules/fees/ui/analysis/Charter3.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/FinEcoArgs.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "shared/forms/FormControls.h"
#include "shared/grids/StringGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/chart/DBChart.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

TPaymentFigures PaymentFigures;

namespace {

constexpr int ChartMaximized = 2;
const QColor FigureColors[] = {Qt::red, Qt::yellow, QColor(0, 128, 128)};

}   // namespace

TChart3Wnd::TChart3Wnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("Chart3Wnd"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint, const QKeySequence& key) {
        return AddFormAction(this, name, caption, hint, key);
    };
    PrintAct = action("PrintAct", QStringLiteral("Печать"), QStringLiteral("Печать диаграммы"), QKeySequence(Qt::CTRL | Qt::Key_P));
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить в графическом файле"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    CopyAct = action("CopyAct", QStringLiteral("Копировать"), QStringLiteral("Скопировать в буфер обмена"),
                     QKeySequence(Qt::CTRL | Qt::Key_Insert));
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QStringLiteral("Закрыть"), QKeySequence(Qt::Key_Escape));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({PrintAct, SaveAct, CopyAct, CloseAct});
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->addActions({PrintAct, SaveAct, CopyAct, HelpAct, CloseAct});
    layout->addWidget(bar);
    HeadingLabel = Named(new QLabel(this), "HeadingLabel");
    HeadingLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: navy"));
    layout->addWidget(HeadingLabel);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Расчетный период:"), this));
    PeriodBox = Named(new QComboBox(this), "PeriodBox");
    PeriodBox->addItems(FinEcoPeriodItems());
    choice->addWidget(PeriodBox);
    YearEdit = Named(new QLineEdit(this), "YearEdit");
    YearEdit->setMaxLength(4);
    YearEdit->setValidator(new QIntValidator(0, 9999, YearEdit));
    YearEdit->setFixedWidth(60);
    choice->addWidget(YearEdit);
    choice->addWidget(new QLabel(QStringLiteral("Единица измерения:"), this));
    UnitBox = Named(new QComboBox(this), "UnitBox");
    UnitBox->addItems(FinEcoUnitItems());
    choice->addWidget(UnitBox);
    choice->addStretch();
    layout->addLayout(choice);

    Chart = Named(new TDBChart(this), "Chart");
    Chart->Legend.Visible = false;
    Chart->BackColor = QColor(235, 240, 250);
    Chart->BottomAxis.Visible = true;
    for (TBarSeries** series : {&PlanSeries, &AccruedSeries, &PaidSeries}) {
        *series = Chart->AddSeries<TBarSeries>();
        (*series)->Marks.Visible = true;
        (*series)->Gradient = true;
    }
    PlanSeries->SeriesColor = FigureColors[0];
    AccruedSeries->SeriesColor = FigureColors[1];
    PaidSeries->SeriesColor = FigureColors[2];
    layout->addWidget(Chart, 1);

    Grid = Named(new TStringGrid(3, 4, this), "Grid");
    Grid->setFixedHeight(110);
    Grid->SetColWidth(0, 80);
    Grid->SetColWidth(2, 130);
    for (int row = 0; row < 4; ++row)
        Grid->SetRowHeight(row, 25);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->OnDrawCell = [this](QPainter& painter, int column, int row, const QRect& rect, TGridDrawState) {
        if (column == 0 && row >= 1 && row <= 3) {
            painter.fillRect(rect, FigureColors[row - 1]);
            return;
        }
        painter.fillRect(rect, row == 0 ? palette().button() : palette().base());
        painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Grid->Cells(column, row));
    };
    layout->addWidget(Grid);
    auto* status = new QStatusBar(this);
    auto* countCaption = new QLabel(QStringLiteral("Всего записей: "), this);
    countCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status->addWidget(countCaption, 1);
    CountLabel = Named(new QLabel(QStringLiteral("3"), this), "CountLabel");
    status->addWidget(CountLabel);
    layout->addWidget(status);

    connect(PrintAct, &QAction::triggered, this, [this] { PrintChart(); });
    connect(SaveAct, &QAction::triggered, this, [this] { SaveChart(); });
    connect(CopyAct, &QAction::triggered, this, [this] { CopyChart(); });
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    connect(PeriodBox, &QComboBox::activated, this, [this] { QBoxChange(); });
    connect(YearEdit, &QLineEdit::editingFinished, this, [this] { YearEditExit(); });
    connect(UnitBox, &QComboBox::activated, this, [this] { EdBoxChange(); });
}

QSize TChart3Wnd::PictureSize()
{
    return {720, 360};
}

void TChart3Wnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // the legend grid: 80, the rest and 130 pixels
    Grid->SetColWidth(1, qMax(100, Grid->viewport()->width() - 130 - 85));
}

void TChart3Wnd::PrepareChart()
{
    const QString period = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)).trimmed();
    HeadingLabel->setText(RegionName + QStringLiteral(", ") + period);
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    setWindowTitle(RegionName + QStringLiteral(". Динамика платежей"));
    Chart->Title = QStringList{RegionName, QStringLiteral("Динамика платежей, ") + period};
    PaymentFigures = {};
    for (TBarSeries* series : {PlanSeries, AccruedSeries, PaidSeries})
        series->Clear();
    Grid->SetCells(0, 0, QStringLiteral("Обозначение"));
    Grid->SetCells(1, 0, QStringLiteral("Наименование"));
    Grid->SetCells(2, 0, QStringLiteral("Всего"));
    const QString names[] = {QStringLiteral("Плановые показатели, "), QStringLiteral("Начислено по данным отчетов плательщика, "),
                             QStringLiteral("Уплачено (по данным органов федерального казначейства), ")};
    for (int row = 0; row < 3; ++row) {
        Grid->SetCells(1, row + 1, names[row] + UnitText);
        Grid->SetCells(2, row + 1, QString());
    }
    Chart->LeftAxis.Title = QStringLiteral("Сумма, ") + UnitText;
    const int unit = FinEcoUnitItems().indexOf(UnitText);
    const int decimals = unit == 0 ? 2 : 3;
    for (TBarSeries* series : {PlanSeries, AccruedSeries, PaidSeries})
        series->ValueFormat = unit == 0 ? QStringLiteral("#0.00") : QStringLiteral("#0.000");
    try {
        const std::vector<QVariantList> rows = DM->QueryRows(
            QStringLiteral("select B0101, B0301, B0701 from PAYMENT_FINECO(:pREG,:pQ,:pBDATE,:pEDATE,:pDIVISOR)"),
            {ChartFinecoArgument(FilterText, FS.Region), PeriodBox->currentIndex(), PeriodStart, PeriodEnd,
             FinEcoDivisor(unit)});
        if (!rows.empty())
            PaymentFigures = {rows[0].value(0).toDouble(), rows[0].value(1).toDouble(), rows[0].value(2).toDouble()};
        const double values[] = {PaymentFigures.Plan, PaymentFigures.Accrued, PaymentFigures.Paid};
        TBarSeries* series[] = {PlanSeries, AccruedSeries, PaidSeries};
        for (int i = 0; i < 3; ++i) {
            Grid->SetCells(2, i + 1, FloatToStrF(values[i], TFloatFormat::ffFixed, 15, decimals));
            series[i]->Add(values[i], QStringLiteral("1"), FigureColors[i]);
        }
    } catch (const Exception& error) {
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Динамика платежей..."), QStringLiteral("Ошибка: ") + error.Message);
    }
    Chart->update();
}

void TChart3Wnd::PrintChart()
{
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    if (NewReportForm() == 0)
        return;
    try {
        LoadReportTemplateFile(FS.ModuleFolder + QStringLiteral("шаблоны/PaymentChart1.dbr"), -1);
        for (int line = 0; line < Chart->Title.size() && Repcore.SetText; ++line)
            Repcore.SetText(1, line + 1, ToWin1251(Chart->Title[line]).constData());
        {
            // the picture lives in a private folder of its own until the report has taken it
            QTemporaryDir folder;
            const QString picture = folder.filePath(QStringLiteral("_chart.svg"));
            if (folder.isValid() && Chart->SaveToFile(picture, PictureSize()) && Repcore.SetGraphicFromFile)
                Repcore.SetGraphicFromFile(1, 4, ToWin1251(picture).constData(), 1, 1);
        }
        for (int row = 1; row <= 3 && Repcore.SetText; ++row) {
            Repcore.SetText(2, row + 19, ToWin1251(Grid->Cells(1, row)).constData());
            Repcore.SetText(5, row + 19, ToWin1251(Grid->Cells(2, row)).constData());
        }
        OpenReportWindow(true, ChartMaximized);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);   // a failing print leaves no message
    }
}

void TChart3Wnd::SaveChart()
{
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить"), Chart->Title.value(0) + QStringLiteral(".bmp"),
                                                      QStringLiteral("BMP (*.bmp);;SVG (*.svg);;PNG (*.png)"), &chosen);
    if (name.isEmpty())
        return;
    Chart->SaveToFile(name, Chart->size().isEmpty() ? PictureSize() : Chart->size());
}

void TChart3Wnd::CopyChart()
{
    Chart->CopyToClipboard(Chart->size().isEmpty() ? PictureSize() : Chart->size());
}

void TChart3Wnd::EdBoxChange()
{
    UnitText = UnitBox->currentText();
    PrepareChart();
}

void TChart3Wnd::QBoxChange()
{
    const int year = YearEdit->text().toInt();
    PeriodStart = QuarterBoundaryDate(PeriodBox->currentIndex(), year, 1);
    PeriodEnd = QuarterBoundaryDate(PeriodBox->currentIndex(), year, 2);
    PrepareChart();
}

void TChart3Wnd::YearEditExit()
{
    QBoxChange();
}

void TChart3Wnd::Prepare(int periodIndex, const QString& filterText, const QDate& endDate, const QDate& startDate)
{
    FilterText = filterText;
    RegionName = RegionChosen() ? DM->GetRegionFullName(FS.Region).trimmed() : QStringLiteral("Российская федерация");
    UnitText = RegionChosen() ? QStringLiteral("тыс. руб.") : QStringLiteral("млн. руб.");
    UnitBox->setCurrentIndex(FinEcoUnitItems().indexOf(UnitText));
    PeriodStart = startDate;
    PeriodEnd = endDate;
    PeriodBox->setCurrentIndex(periodIndex);
    YearEdit->setText(QString::number(endDate.year()));
    PrepareChart();
}

void ShowChart3Window(int periodIndex, const QString& filterText, const QDate& endDate, const QDate& startDate)
{
    ShowWaitWindow();
    TChart3Wnd window;
    window.Prepare(periodIndex, filterText, endDate, startDate);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
}

}   // namespace feecalc
