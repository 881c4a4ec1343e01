/*
 * Charts the section 1 emissions of an enterprise and its subdivisions by pollutant, as bars or a
 * pie, with the same rows in a grid. The region and year are the module's own current settings,
 * not private to the window: choosing either one changes them and reopens the query. The list of
 * years depends on the region, so the region has to be settled before the years are filled and the
 * data opened.
 */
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

TGraph2tpForm::TGraph2tpForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("Graph2tpForm"));
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ (форма 2-тп (воздух), 1 раздел)"));
    QVBoxLayout* content = CreateDocPanel();
    // Each row adds up c2 for one value of ca over the enterprises spisokpr returns: 1.5 in one
    // form and 2.5 in another give one bar of 4. Rows whose total is not above zero are dropped.
    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    // The name and code of a row come from the rows of section 1 (a row without a code shows its number).
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select sum(a.c2) mog, a.ca, max(t.name) nzv, coalesce(max(t.kdzv), cast(a.ca as varchar(4))) kdzv "
        "from f2tpr1 a join spisokpr(:KODP) b on a.kodp=b.kodp left join templr t on t.nrow=a.ca "
        "where a.year_=:YEAR_ and a.reg=:REG group by a.ca having sum(a.c2)>0 order by 2"));
    // The rows are group totals with no single stored record behind them, so editing, inserting
    // and deleting are all switched off.
    kvDataSet->CanEdit = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    source_ = new TDataSource(kvDataSet);

    const TChartParts parts = BuildChartParts(this, content, kvDataSet, source_, QStringLiteral("KDZV"),
                                              QStringLiteral("Код ЗВ"),
                                              {{"KDZV", "Код ЗВ", 110}, {"NZV", "Наименование ЗВ", 320},
                                               {"MOG", "Выброс, т/год", 110}});
    parts_ = parts;
    BarAct = parts.BarAct;
    PieAct = parts.PieAct;
    PrintAct = parts.PrintAct;
    CloseAct = parts.CloseAct;
    RegionCombo = parts.RegionCombo;
    YearCombo = parts.YearCombo;
    YearLabel = parts.YearLabel;
    DBChart1 = parts.Chart;
    BarSeries = parts.BarSeries;
    PieSeries = parts.PieSeries;
    KVGrid1 = parts.Grid;
    DBChart1->Legend.Visible = false;
    connect(BarAct, &QAction::triggered, this, [this] { ShowBars(true); });
    connect(PieAct, &QAction::triggered, this, [this] { ShowBars(false); });
    connect(PrintAct, &QAction::triggered, this, &TGraph2tpForm::PrintActExecute);

    // The years are filled for the current region first. If that region turns out not to be in the
    // enterprise's list, the first listed one becomes current and the years are filled again for
    // it.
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
    // The activated signal comes only from a choice by the user, so setting an index from code, as
    // fillYears does, does not reopen the data.
    connect(RegionCombo, &QComboBox::activated, this, &TGraph2tpForm::ChooseRegion);
    connect(YearCombo, &QComboBox::activated, this, &TGraph2tpForm::ChooseYear);
    setWindowState(windowState() | Qt::WindowMaximized);
    openChartData();
    ShowBars(true);
}

TGraph2tpForm::~TGraph2tpForm()
{
    // The series and the grid must drop their data sources before these are deleted, because the
    // chart and grid are child widgets that live on until the base class is destroyed.
    for (int i = 0; i < DBChart1->SeriesCount(); ++i)
        DBChart1->Series(i)->DataSource = nullptr;
    KVGrid1->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
}

// Lists the years with emissions above zero in the current region and selects the module's year if
// it is there. Otherwise the earliest year becomes the module's year: with 2018 and 2019 listed
// and 2021 current, it turns to 2018. With an empty list the year stays unchanged.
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

// Reopens the totals for the current enterprise, year and region. The parameters are set while the
// data set is closed, and the chart is refreshed last so that it draws the new rows.
void TGraph2tpForm::openChartData()
{
    kvDataSet->Close();
    kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    kvDataSet->Open();
    DBChart1->RefreshData();
}

// The order matters: fillYears queries by the current region and may change the current year, and
// openChartData then uses both.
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
    ShowChartBars(parts_, bars);
}

void TGraph2tpForm::PrintActExecute()
{
    PrintChartReport(DBChart1, kvDataSet, Graph2tpTemplate);
}
