#include "modules/air/ui/Graph2tpForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/GetRegForm.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/db/IBSQL.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int PictureCol = 2;
constexpr int PictureRow = 3;
constexpr int GraphReportMaximized = 2;
const QSize PictureSize(640, 400);

}   // namespace

TGraph2tpForm::TGraph2tpForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("Graph2tpForm"));
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ (форма 2-тп (воздух), 1 раздел)"));
    QVBoxLayout* content = CreateDocPanel();
    auto* tools = new QToolBar(DocPanel);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BarAct = tools->addAction(QStringLiteral("Гистограмма"));
    BarAct->setCheckable(true);
    PieAct = tools->addAction(QStringLiteral("Круговая диаграмма"));
    PieAct->setCheckable(true);
    PrintAct = tools->addAction(QStringLiteral("Печать"));
    CloseAct = tools->addAction(QStringLiteral("Выход"));
    tools->addWidget(new QLabel(QStringLiteral(" Субъект РФ "), tools));
    RegionCombo = new QComboBox(tools);
    RegionCombo->setObjectName(QStringLiteral("RegionCombo"));
    RegionCombo->setMinimumWidth(200);
    tools->addWidget(RegionCombo);
    tools->addWidget(new QLabel(QStringLiteral(" Год "), tools));
    YearCombo = new QComboBox(tools);
    YearCombo->setObjectName(QStringLiteral("YearCombo"));
    tools->addWidget(YearCombo);
    content->addWidget(tools);
    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    YearLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(YearLabel);

    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    // The name and code of a row come from the rows of section 1 (a row without a code shows its number).
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select sum(a.c2) mog, a.ca, max(t.name) nzv, coalesce(max(t.kdzv), cast(a.ca as varchar(4))) kdzv "
        "from f2tpr1 a join spisokpr(:KODP) b on a.kodp=b.kodp left join templr t on t.nrow=a.ca "
        "where a.year_=:YEAR_ and a.reg=:REG group by a.ca having sum(a.c2)>0 order by 2"));
    kvDataSet->CanEdit = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    source_ = new TDataSource(kvDataSet);

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    DBChart1 = new TDBChart(splitter);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setMinimumHeight(250);
    DBChart1->BottomAxis.Title = QStringLiteral("Код ЗВ");
    DBChart1->LeftAxis.Title = QStringLiteral("Выброс, т/год");
    DBChart1->LeftAxis.ValueFormat = QStringLiteral("#,##0.#####");
    DBChart1->Legend.Visible = false;
    BarSeries = DBChart1->AddSeries<TBarSeries>();
    PieSeries = DBChart1->AddSeries<TPieSeries>();
    for (TChartSeries* series : {static_cast<TChartSeries*>(BarSeries), static_cast<TChartSeries*>(PieSeries)}) {
        series->DataSource = kvDataSet;
        series->YValuesSource = QStringLiteral("MOG");
        series->XLabelsSource = QStringLiteral("KDZV");
    }
    BarSeries->ValueFormat = QStringLiteral("#,##0.#######");
    PieSeries->PercentFormat = QStringLiteral(" | ##0.## %");
    PieSeries->OtherSlice.Enabled = true;
    PieSeries->OtherSlice.Percent = 5;
    KVGrid1 = new TKVGrid(splitter);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    const std::pair<const char*, const char*> columns[] = {
        {"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"MOG", "Выброс, т/год"}};
    for (const auto& [field, title] : columns) {
        TColumn* column = KVGrid1->Columns().Add(QString::fromLatin1(field));
        column->SetTitle(QString::fromUtf8(title));
        column->SetWidth(field == std::string_view("NZV") ? 320 : 110);
    }
    KVGrid1->SetDataSource(source_);
    content->addWidget(splitter, 1);

    connect(BarAct, &QAction::triggered, this, [this] { ShowBars(true); });
    connect(PieAct, &QAction::triggered, this, [this] { ShowBars(false); });
    connect(PrintAct, &QAction::triggered, this, &TGraph2tpForm::PrintActExecute);
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);

    fillYears();
    FillEnterpriseRegions(RegionCombo, CurKODP);
    const int own = RegionCombo->findData(CurRegion);
    if (own >= 0) {
        RegionCombo->setCurrentIndex(own);
    } else if (RegionCombo->count() > 0) {
        RegionCombo->setCurrentIndex(0);
        SetCurrentRegion(RegionCombo->currentData().toString());
        fillYears();
    }
    DM->LoadEnterpriseName();
    YearLabel->setText(CurKODP + QStringLiteral("  ") + PredprName);
    connect(RegionCombo, &QComboBox::activated, this, &TGraph2tpForm::ChooseRegion);
    connect(YearCombo, &QComboBox::activated, this, &TGraph2tpForm::ChooseYear);
    setWindowState(windowState() | Qt::WindowMaximized);
    openChartData();
    ShowBars(true);
}

TGraph2tpForm::~TGraph2tpForm()
{
    for (int i = 0; i < DBChart1->SeriesCount(); ++i)
        DBChart1->Series(i)->DataSource = nullptr;
    KVGrid1->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
}

void TGraph2tpForm::fillYears()
{
    YearCombo->clear();
    TIBSQL years(&DM->MainDB, &DM->MainTR);
    years.SetSQL(QStringLiteral("select distinct a.year_ from f2tpr1 a join spisokpr(:KODP) b on a.kodp=b.kodp "
                                "where a.reg=:REG and a.c2>0 order by 1"));
    years.ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    years.ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    years.ExecQuery();
    for (; !years.Eof(); years.Next())
        YearCombo->addItem(years.Fields(0).AsString());
    years.Close();
    const int own = YearCombo->findText(QString::number(CurYear));
    if (own >= 0) {
        YearCombo->setCurrentIndex(own);
    } else if (YearCombo->count() > 0) {
        YearCombo->setCurrentIndex(0);
        SetYearPR(YearCombo->currentText().toInt());
    }
}

void TGraph2tpForm::openChartData()
{
    kvDataSet->Close();
    kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    kvDataSet->Open();
    DBChart1->RefreshData();
}

void TGraph2tpForm::ChooseRegion(int index)
{
    SetCurrentRegion(RegionCombo->itemData(index).toString());
    fillYears();
    openChartData();
}

void TGraph2tpForm::ChooseYear(int index)
{
    SetYearPR(YearCombo->itemText(index).toInt());
    openChartData();
    YearLabel->setText(GetModuleCaption());
}

void TGraph2tpForm::ShowBars(bool bars)
{
    BarSeries->Active = bars;
    PieSeries->Active = !bars;
    BarAct->setChecked(bars);
    PieAct->setChecked(!bars);
    DBChart1->update();
}

void TGraph2tpForm::PrintActExecute()
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    try {
        if (!CurRegion.isEmpty())
            DM->LoadEnterpriseName();
        AddStandardReportVariables(nullptr);
        AddReportDataSet(kvDataSet, 1, false);
        LoadReportTemplateFile(GetTemplatesFolder() + Graph2tpTemplate, -1);
        {
            // The picture lives in a private folder of its own until the report has taken it.
            QTemporaryDir folder;
            const QString picture = folder.filePath(QStringLiteral("_chart.png"));
            if (folder.isValid() && DBChart1->SaveToFile(picture, PictureSize) && Repcore.SetGraphicFromFile)
                Repcore.SetGraphicFromFile(PictureCol, PictureRow, ToWin1251(picture).constData(), 1, 0);
        }
        FreeMessageWindow();
        OpenReportWindow(true, GraphReportMaximized);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
        ShowError(ExceptionMessage(std::current_exception()));
    }
}
