#include "modules/air/ui/RegionStatements.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/ChartParts.h"
#include "modules/air/ui/StatementPrint.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBGridColumns.h"

#include <QLabel>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The statement is read only; CHECK is the selection flag.
void MakeStatement(TKvForm* form, int check, const QString& select)
{
    form->kvDataSet->SelectSQL().SetText(select);
    MakeListReadOnly(form);
    form->kvDataSet->BeforeOpen = [form, check](TDataSet* d) {
        form->BeforeOpen(d);
        form->kvDataSet->Params().ParamByName(QStringLiteral("CHECK")).SetAsInteger(check);
    };
}

QAction* AddStatementAction(TKvForm* form, const char* name, const QString& caption)
{
    QAction* action = AddFormAction(form, name, caption);
    form->ToolBar2->addAction(action);
    return action;
}

void SetColumns(TKVGrid* grid, const std::vector<std::pair<const char*, const char*>>& columns)
{
    for (const auto& [field, title] : columns)
        AddGridColumn(grid, QLatin1String(field), QString::fromUtf8(title), QString(), true)->SetWidth(100);
}

}   // namespace

// ---- emissions by pollutant ----

TGraphZVCityForm::TGraphZVCityForm(QObject* owner, int check) : TKvForm(owner), Check(check)
{
    setObjectName(QStringLiteral("GraphZVCityForm"));
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по кодам ЗВ)"));
    MakeStatement(this, check, QStringLiteral("select * from getlistzvcity(:REG,:CHECK) order by mogall desc"));
    SetColumns(DBGrid, {{"KDZV", "Код ЗВ"}, {"NAME", "Наименование ЗВ"}, {"MOSALL", "Всего"}, {"MOSS", "Предпр."},
                        {"MOSA", "Автомаг."}, {"MOGALL", "Всего"}, {"MOGS", "Предпр."}, {"MOGA", "Автомаг."}});
    DBGrid->Column(1)->SetWidth(300);
    TabControl1 = new QTabBar(DocPanel);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->addTab(QStringLiteral("Валовый выброс, т/год"));
    TabControl1->addTab(QStringLiteral("Максимальный выброс, г/с"));
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), TabControl1);
    DiagramAct = AddStatementAction(this, "DiagramAct", QStringLiteral("Диаграмма"));
    PrintAct = AddStatementAction(this, "PrintAct", QStringLiteral("Печать"));
    connect(DiagramAct, &QAction::triggered, this, [this] { DiagramActExecute(); });
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int tab) { TabChange(tab); });

    FormCreate();
    if (kvDataSet->Active()) {
        kvDataSet->First();
        for (int step = 0; step < 9 && !kvDataSet->Eof(); ++step)
            kvDataSet->Next();
        if (kvDataSet->Eof())
            kvDataSet->Last();
        MogThreshold = kvDataSet->FieldByName(QStringLiteral("MOGALL"))->AsFloat();
        MosThreshold = kvDataSet->FieldByName(QStringLiteral("MOSALL"))->AsFloat();
        kvDataSet->First();
    }
    TabChange(0);
}

void TGraphZVCityForm::TabChange(int tab)
{
    for (const char* field : {"MOSALL", "MOSS", "MOSA"})
        DBGrid->FindColumnByField(QLatin1String(field))->SetVisible(tab == 1);
    for (const char* field : {"MOGALL", "MOGS", "MOGA"})
        DBGrid->FindColumnByField(QLatin1String(field))->SetVisible(tab != 1);
}

void TGraphZVCityForm::DiagramActExecute()
{
    const bool grams = TabControl1->currentIndex() == 1;
    TGraphZVForm chart(this, grams ? MosThreshold : MogThreshold, grams);
    chart.exec();
}

void TGraphZVCityForm::PrintActExecute()
{
    if (!CurRegion.isEmpty())
        DM->LoadEnterpriseName();
    kvDataSet->DisableControls();
    kvDataSet->First();
    PrintStatement(QStringLiteral("ZVCity.dbr"), {{kvDataSet, 1}}, {}, QStringLiteral("Подождите, идет обработка данных..."));
    kvDataSet->First();
    kvDataSet->EnableControls();
}

void TGraphZVCityForm::DockedModeChanged(bool docked)
{
    TKvForm::DockedModeChanged(docked);
    CloseAct->setVisible(!docked);
}

// ---- contributions of enterprises and industries ----

TSvT52Form::TSvT52Form(QObject* owner, int check) : TSvT52Form(owner, check, false) {}

TSvT52Form::TSvT52Form(QObject* owner, int check, bool industries) : TKvForm(owner), Check(check), industries_(industries)
{
    setObjectName(industries ? QStringLiteral("SvT54Form") : QStringLiteral("SvT52Form"));
    setWindowTitle(industries ? QStringLiteral("Оценка вклада отраслей промышленности в загрязнение воздуха")
                              : QStringLiteral("Оценка вклада предприятий в загрязнение воздуха"));
    const QString from = QStringLiteral(
        "from ((b0304 a join b0302 s on s.kodp=a.kodp and s.year_=a.year_ and s.niz=a.niz) left join b0002 b on "
        "a.kodp=b.kod) left join spisokcheck c on a.kodp=c.kodp where a.year_=0 and coalesce(s.reg,'') starting :REG and "
        "(:CHECK=0 or c.prizn=:CHECK) ");
    if (industries) {
        MakeStatement(this, check, QStringLiteral("select b.okoh1, b.obd, sum(a.mos) mos, sum(a.mog) mog ") + from +
                                       QStringLiteral("group by b.okoh1, b.obd order by 4 desc"));
        SetColumns(DBGrid, {{"OKOH1", "Код ОКВЭД"}, {"OBD", "Наименование отрасли"}, {"MOS", "Выброс, г/с"},
                            {"MOG", "Выброс, т/год"}});
    } else {
        MakeStatement(this, check, QStringLiteral("select a.kodp, b.okoh1, b.snaz, sum(a.mos) mos, sum(a.mog) mog ") + from +
                                       QStringLiteral("group by a.kodp, b.okoh1, b.snaz order by 5 desc"));
        SetColumns(DBGrid, {{"KODP", "Код"}, {"SNAZ", "Наименование"}, {"MOS", "Выброс, г/с"}, {"MOG", "Выброс, т/год"}});
    }
    DBGrid->Column(1)->SetWidth(300);
    DiagramAct = AddStatementAction(this, "DiagramAct", QStringLiteral("Диаграмма"));
    PrintAct = AddStatementAction(this, "PrintAct", QStringLiteral("Печать"));
    connect(DiagramAct, &QAction::triggered, this, [this] { DiagramActExecute(); });
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    FormCreate();
}

void TSvT52Form::DiagramActExecute()
{
    if (industries_) {
        TGraphZV54Form chart(static_cast<TSvT54Form*>(this));
        chart.exec();
    } else {
        TGraphZV52Form chart(this);
        chart.exec();
    }
}

void TSvT52Form::PrintActExecute()
{
    if (!CurRegion.isEmpty())
        DM->LoadEnterpriseName();
    PrintTemplate(PrintTemplateName(), nullptr, QStringLiteral("CHECK=%1").arg(Check));
}

void TSvT52Form::DockedModeChanged(bool docked)
{
    TKvForm::DockedModeChanged(docked);
    CloseAct->setVisible(!docked);
}

// ---- charts ----

TStatementChartForm::TStatementChartForm(QWidget* owner, TDataSet* data, const QString& caption, const QString& title,
                                         const QString& barLabels, const QString& pieLabels, const QString& values,
                                         const QString& unit)
    : TVestraForm(owner), data_(data)
{
    setObjectName(QStringLiteral("GraphZVForm"));
    setWindowTitle(caption);
    QVBoxLayout* layout = CreateDocPanel();
    auto* tools = new QToolBar(DocPanel);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BarAct = tools->addAction(QStringLiteral("Гистограмма"));
    BarAct->setCheckable(true);
    PieAct = tools->addAction(QStringLiteral("Круговая диаграмма"));
    PieAct->setCheckable(true);
    PrintAct = tools->addAction(QStringLiteral("Печать"));
    QAction* close = tools->addAction(QStringLiteral("Выход"));
    layout->addWidget(tools);
    YearLabel = new QLabel(CurRegionName, DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    layout->addWidget(YearLabel);
    DBChart1 = new TDBChart(DocPanel);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setMinimumSize(400, 300);
    DBChart1->Title = QStringList{title};
    DBChart1->LeftAxis.Title = QStringLiteral("Выброс, ") + unit;
    DBChart1->LeftAxis.ValueFormat = QStringLiteral("#,##0.#####");
    DBChart1->BottomAxis.Title = QStringLiteral("Код ЗВ");
    DBChart1->BottomAxis.Visible = false;
    DBChart1->Legend.Alignment = TLegendAlignment::laBottom;
    DBChart1->Legend.TextStyle = TLegendTextStyle::ltsRightValue;
    BarSeries = DBChart1->AddSeries<TBarSeries>();
    PieSeries = DBChart1->AddSeries<TPieSeries>();
    BarSeries->XLabelsSource = barLabels;
    PieSeries->XLabelsSource = pieLabels;
    for (TChartSeries* series : {static_cast<TChartSeries*>(BarSeries), static_cast<TChartSeries*>(PieSeries)}) {
        series->YValuesSource = values;
        series->Marks.Visible = true;
    }
    BarSeries->ColorEachPoint = true;
    BarSeries->Gradient = true;
    BarSeries->Marks.Style = TSeriesMarksStyle::smsPercent;
    BarSeries->ValueFormat = QStringLiteral("#,##0.#######");
    PieSeries->Marks.Style = TSeriesMarksStyle::smsLabelPercent;
    PieSeries->PercentFormat = QStringLiteral(" | ##0.## %");
    PieSeries->ExplodeBiggest = 15;
    PieSeries->OtherSlice.Enabled = true;
    PieSeries->OtherSlice.Percent = 5;
    BarSeries->Active = false;
    PieSeries->Active = false;
    layout->addWidget(DBChart1, 1);
    connect(BarAct, &QAction::triggered, this, [this] { ShowBars(true); });
    connect(PieAct, &QAction::triggered, this, [this] { ShowBars(false); });
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(close, &QAction::triggered, this, &QWidget::close);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TStatementChartForm::ShowBars(bool bars)
{
    if (BarSeries->DataSource != data_) {
        BarSeries->DataSource = data_;
        PieSeries->DataSource = data_;
        DBChart1->RefreshData();
    }
    BarSeries->Active = bars;
    PieSeries->Active = !bars;
    BarAct->setChecked(bars);
    PieAct->setChecked(!bars);
    DBChart1->update();
}

void TStatementChartForm::PrintActExecute()
{
    PrintChartReport(DBChart1, data_, QStringLiteral("GraphZVCity.dbr"));
}

TGraphZVForm::TGraphZVForm(TGraphZVCityForm* owner, double threshold, bool gramsPerSecond)
    : TStatementChartForm(owner, owner->kvDataSet, QStringLiteral("Выбросы загрязняющих веществ в атмосферу"),
                          QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по кодам ЗВ), ") +
                              (gramsPerSecond ? QStringLiteral("г/с") : QStringLiteral("т/год")),
                          QStringLiteral("NAME"), QStringLiteral("KDZV"),
                          gramsPerSecond ? QStringLiteral("MOSALL") : QStringLiteral("MOGALL"),
                          gramsPerSecond ? QStringLiteral("г/с") : QStringLiteral("т/год"))
{
    BarSeries->ValueThreshold = threshold;
    ShowBars(true);
}

TGraphZV52Form::TGraphZV52Form(TSvT52Form* owner)
    : TGraphZV52Form(owner, QStringLiteral("Выбросы загрязняющих веществ в атмосферу"),
                     QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по предприятиям), т/год"), QStringLiteral("SNAZ"))
{
}

TGraphZV52Form::TGraphZV52Form(TSvT52Form* owner, const QString& caption, const QString& title, const QString& labels)
    : TStatementChartForm(owner, owner->kvDataSet, caption, title, labels, labels, QStringLiteral("MOG"), QStringLiteral("т/год"))
{
    BarSeries->PointLimit = StatementChartBars;
    ShowBars(true);
}

TGraphZV54Form::TGraphZV54Form(TSvT54Form* owner)
    : TGraphZV52Form(owner, QStringLiteral("Оценка вклада отраслей промышленности в загрязнение воздуха"),
                     QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по отраслям промышленности), т/год"),
                     QStringLiteral("OKOH1"))
{
}
