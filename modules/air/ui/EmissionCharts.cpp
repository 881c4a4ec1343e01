/*
 * Serves two chart windows, by source and by pollutant, from one query builder and one form.
 * Whether CurKODP is empty at construction fixes the scope, and with it the SQL text and its
 * parameters. The region and year lists write the module-wide current values; openChartData then
 * binds those values, reopens the data set and refreshes the chart. Grid and chart share that one
 * data set, so they show the same rows.
 */
#include "modules/air/ui/EmissionCharts.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/GetRegForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The planned emissions (KV -1) of the enterprise and its subdivisions in one region, or of every
// enterprise of regions starting with REG.
QString ChartSelect(bool bySources, bool enterprise)
{
    // KODP occurs in the enterprise variant alone, so openChartData binds it under the same
    // condition. The region must match exactly there, while the other variant takes a prefix: REG
    // 36 also covers 3601. The conditions in where are on joined tables too, so rows the outer
    // joins fill with nulls drop out.
    const QString from = enterprise ? QStringLiteral("from (b0304 a right join spisokpr(:KODP) b on a.kodp=b.kodp ) "
                                                     "left join b0302 c on a.year_=c.year_ and a.kodp=c.kodp and "
                                                     "a.niz=c.niz where a.year_=:YEAR_ and a.kv=-1 and c.reg=:REG ")
                                    : QStringLiteral("from b0304 a left join b0302 c on a.year_=c.year_ and "
                                                     "a.kodp=c.kodp and a.niz=c.niz where a.year_=:YEAR_ and "
                                                     "a.kv=-1 and c.reg starting :REG ");
    // Sources with the same nkiz share a row, and CIST counts their different niz values: 4, 4 and
    // 7 give 2. Column 2 is the sum here, so the largest emission comes first.
    if (bySources)
        return QStringLiteral("select c.nkiz, sum(a.mog) mog, count(distinct c.niz) cist ") + from +
               QStringLiteral("group by c.nkiz having sum(a.mog)>0 order by 2 desc");
    // Column 2 is kdzv here, so the same ordinal sorts by code. The subquery takes one name even
    // if klzav holds several rows for a code; a join would multiply the sums.
    return QStringLiteral("select sum(a.mog) mog, a.kdzv, (select first 1 k.namek from klzav k where k.kdzv=a.kdzv) nzv ") +
           from + QStringLiteral("group by a.kdzv having sum(a.mog)>0 order by 2");
}

}   // namespace

TEmissionChartForm::TEmissionChartForm(QObject* caller, bool bySources)
    : TVestraForm(caller), bySources_(bySources), enterprise_(!CurKODP.isEmpty())
{
    const QString title = bySources ? QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по источникам выбросов)")
                                    : QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по кодам ЗВ)");
    setObjectName(bySources ? QStringLiteral("ZVbyIstForm") : QStringLiteral("GraphForm"));
    setWindowTitle(title);
    QVBoxLayout* content = CreateDocPanel();
    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    kvDataSet->SelectSQL().SetText(ChartSelect(bySources, enterprise_));
    kvDataSet->CanEdit = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    source_ = new TDataSource(kvDataSet);
    Parts = bySources ? BuildChartParts(this, content, kvDataSet, source_, QStringLiteral("NKIZ"),
                                        QStringLiteral("Источник выброса"),
                                        {{"NKIZ", "Источник выброса", 320}, {"CIST", "Кол-во", 70},
                                         {"MOG", "Выброс, т/год", 110}})
                      : BuildChartParts(this, content, kvDataSet, source_, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"),
                                        {{"KDZV", "Код ЗВ", 80}, {"NZV", "Наименование ЗВ", 320},
                                         {"MOG", "Выброс, т/год", 110}});
    Parts.Chart->Title = QStringList{title + QStringLiteral(", т/год")};
    Parts.Chart->Legend.Visible = bySources;
    connect(Parts.BarAct, &QAction::triggered, this, [this] { ShowBars(true); });
    connect(Parts.PieAct, &QAction::triggered, this, [this] { ShowBars(false); });
    connect(Parts.PrintAct, &QAction::triggered, this, &TEmissionChartForm::PrintActExecute);

    if (enterprise_) {
        FillEnterpriseRegions(Parts.RegionCombo, CurKODP);
        const int own = Parts.RegionCombo->findData(CurRegion);
        if (own >= 0) {
            // When the current region is not in the enterprise's list, the first listed one
            // becomes current for the whole module. With an empty list CurRegion stays as it was.
            Parts.RegionCombo->setCurrentIndex(own);
        } else if (Parts.RegionCombo->count() > 0) {
            Parts.RegionCombo->setCurrentIndex(0);
            SetCurrentRegion(Parts.RegionCombo->currentData().toString());
        }
        DM->LoadEnterpriseName();
        Parts.YearLabel->setText(bySources ? GetModuleCaption() : CurKODP + QLatin1Char(' ') + PredprName);
    } else {
        Parts.RegionLabelItem->setVisible(false);
        Parts.RegionComboItem->setVisible(false);
        Parts.YearLabel->setText(CurRegionName);
    }
    // Runs after the region is settled, because the year query binds CurRegion.
    fillYears();
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the lists in code does not reopen the data.
    connect(Parts.RegionCombo, &QComboBox::activated, this, &TEmissionChartForm::ChooseRegion);
    connect(Parts.YearCombo, &QComboBox::activated, this, &TEmissionChartForm::ChooseYear);
    setWindowState(windowState() | Qt::WindowMaximized);
    openChartData();
    ShowBars(true);
}

TEmissionChartForm::~TEmissionChartForm()
{
    // The series and the grid are child objects that outlive this body, so they are unbound before
    // the source and the data set go.
    for (int i = 0; i < Parts.Chart->SeriesCount(); ++i)
        Parts.Chart->Series(i)->DataSource = nullptr;
    Parts.Grid->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
}

void TEmissionChartForm::fillYears()
{
    Parts.YearCombo->clear();
    TIBSQL years(&DM->MainDB, &DM->MainTR);
    // Years come from b0302 and not from b0304, which holds the emissions, so a listed year can
    // still give an empty chart.
    years.SetSQL(enterprise_ ? QStringLiteral("select distinct a.year_ from b0302 a right join spisokpr(:KODP) b on "
                                              "a.kodp=b.kodp where a.reg=:REG order by 1")
                             : QStringLiteral("select distinct a.year_ from b0302 a where a.reg starting :REG order by 1"));
    if (enterprise_)
        years.ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    years.ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    years.ExecQuery();
    for (; !years.Eof(); years.Next())
        if (!years.Fields(0).IsNull())
            Parts.YearCombo->addItem(years.Fields(0).AsString());
    years.Close();
    // If CurYear is not listed, findText gives -1 and the box shows no choice, though the data are
    // still opened for CurYear.
    Parts.YearCombo->setCurrentIndex(Parts.YearCombo->findText(QString::number(CurYear)));
}

void TEmissionChartForm::openChartData()
{
    kvDataSet->Close();
    if (enterprise_)
        kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    kvDataSet->Open();
    if (TField* mog = kvDataSet->FindField(QStringLiteral("MOG")))
        mog->DisplayFormat = QStringLiteral("0.00000");
    Parts.Chart->RefreshData();
}

void TEmissionChartForm::ChooseRegion(int index)
{
    // The year is kept when the region changes. The list is refilled for the new region, where
    // that year may be absent.
    SetCurrentRegion(Parts.RegionCombo->itemData(index).toString());
    openChartData();
    fillYears();
}

void TEmissionChartForm::ChooseYear(int index)
{
    SetYearPR(Parts.YearCombo->itemText(index).toInt());
    openChartData();
    Parts.YearLabel->setText(GetModuleCaption());
}

void TEmissionChartForm::PrintActExecute()
{
    PrintChartReport(Parts.Chart, kvDataSet,
                     bySources_ ? QStringLiteral("Graph_vByIst.dbr") : QStringLiteral("Graph_v.dbr"));
}
