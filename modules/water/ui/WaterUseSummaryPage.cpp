// The summary section of the water-use window: the enterprise's water balance of the year by
// consumers, shops, systems, kinds of system and kinds of use, for consumption and for discharge,
// with the breakdowns of the current row. Read only.

#include "modules/water/core/NullableNumbers.h"
#include "modules/water/core/WaterUseSummary.h"
#include "modules/water/ui/WPrM.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

using TColumns = QList<std::pair<const char*, const char*>>;

const char* IntakeOfSourcesSelect =
    "select distinct b.num,b.naim \n  ,(Select fact/1000 from water_obj_volume c where c.id=b.id and c.kodp=b.kodp and "
    "c.year_=:year_ and c.monthid=0 and c.n_stat=0) fact \n  ,(Select fact/1000 from water_obj_volume d where d.id=b.id "
    "and d.kodp=b.kodp and d.year_=:year_ and d.monthid=-1 and d.n_stat=0) lim \n  from wp_sys11 a, water_obj b \n  where "
    "a.id1=:id and b.kodp=:kodp and b.klass=0 and b.num=a.niz order by niz";
const char* UsesOfSupplySelect =
    "select kwi,nkwi,sum(pfact) pfact,sum(pgfact) pgfact,sum(pnorm) pnorm,sum(pgnorm) pgnorm \n    from wp_potr a where "
    "year_=:year_ and pid=:id group by kwi,nkwi";
const char* UsesOfSupplyByDaysSelect =
    "select kwi,nkwi,sum(pfact) pfact,sum(pfact*vrg)/1000 pgfact,sum(pnorm) pnorm,sum(pnorm*vrg)/1000 pgnorm \n    from "
    "wp_potr a where year_=:year_ and pid=:id group by kwi,nkwi";
const char* UsesOfDischargeSelect =
    "select kwi,nkwi,sum(ofact) ofact,sum(ogfact) ogfact,sum(onorm) onorm,sum(ognorm) ognorm \n from wp_potr a where\n "
    "year_=:year_ and oid=:id group by kwi,nkwi";

using TGroups = std::vector<THeaderGroup>;

// The fact and permitted pairs of consumption (or discharge) from column First.
TGroups FactAndPermitted(int first, bool discharge)
{
    return {{discharge ? QStringLiteral("Фактическое водоотведение") : QStringLiteral("Фактическое водопотребление"), first, 2},
            {discharge ? QStringLiteral("Разрешенное водоотведение") : QStringLiteral("Разрешенное водопотребление"),
             first + 2, 2}};
}

TGroups operator+(TGroups groups, const TGroups& more)
{
    groups.insert(groups.end(), more.begin(), more.end());
    return groups;
}

struct TSummaryGrid
{
    TColumns Columns;
    TGroups Groups;
    int Stretched = -1;   // the column that takes the free width
    TGroups Outer = {};   // captions over whole groups
};

struct TSummaryPage
{
    int Mode;
    const char* Caption;
    TSummaryGrid Main;
    const char* Breakdown = "";   // svt1, none when empty ("kinds" the kinds of system)
    TSummaryGrid BreakdownGrid = {};
    TColumns Details = {};        // the current row's texts under the grid
};

const TColumns ConsumerDetails{{"NNZT", "Наименование цеха,потребителя"}, {"NKWIT", "Вид использования воды"}};
const TColumns UseFigures{{"KWI", "Код"}, {"NKWI", "Вид использования"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"},
                          {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}};
const TColumns UseDischarge{{"KWI", "Код"}, {"NKWI", "Вид использования"}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"},
                            {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}};

// The pages of consumption (0) and of discharge (1), in the order of their tabs.
const QList<TSummaryPage>& SummaryPages(int part)
{
    static const QList<TSummaryPage> pages[2] = {
        {{11, "По потребителям", {{{"NZ", "№ цеха"}, {"IN_", "Инв. №"}, {"N_POTR", "Наименование потребителя"}, {"PNAME", "№ системы"}, {"KWI", "Вид исп."}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}}, FactAndPermitted(5, false), 2}, "", {}, ConsumerDetails},
         {12, "По цехам и подразделениям", {{{"NZ", "№ цеха"}, {"NNZ", "Наименование потребителя"}, {"PNAME", "№ системы"}, {"KWI", "Вид исп."}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}}, FactAndPermitted(4, false), 1}, "", {}, ConsumerDetails},
         {13, "По № источника", {{{"N_POTR", "№ системы"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}}, FactAndPermitted(1, false), 0, TGroups{{QStringLiteral("Использовано воды на предприятии"), 0, 5}}}, IntakeOfSourcesSelect, {{{"NUM", "№ ист."}, {"NAIM", "Наименование источника"}, {"FACT", "тыс.м3/год"}, {"LIM", "тыс.м3/год"}}, {{QStringLiteral("Фактически"), 2, 1}, {QStringLiteral("Лимит"), 3, 1}}, 1, TGroups{{QStringLiteral("Забрано из источников водоснабжения"), 0, 4}}}},
         {14, "По видам систем", {{{"NNZT", "№ системы"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"}, {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}, {"NUM", "№ ист."}, {"N_POTR", "Наименование"}}, TGroups{{QStringLiteral("Фактическая"), 1, 2}, {QStringLiteral("Разрешенная"), 3, 2}, {QStringLiteral("Мощность системы"), 5, 4}, {QStringLiteral("Водный объект"), 9, 2}}, 10, TGroups{{QStringLiteral("Водоснабжение"), 1, 4}}}, UsesOfSupplyByDaysSelect, {UseFigures, FactAndPermitted(2, false), 1}},
         {15, "По видам использования", {{{"KWI", "Код"}, {"NKWIT", "Вид использования"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}}, FactAndPermitted(2, false), 1}, "kinds", {{{"NAME", "Тип системы"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}}, FactAndPermitted(1, false), 0}}},
        {{21, "По потребителям", {{{"NZ", "№ цеха"}, {"IN_", "Инв.№"}, {"N_POTR", "Наименование потребителя"}, {"ONAME", "№ системы"}, {"KWI", "Вид исп."}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"}, {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}, {"POTF", "Факт,%"}, {"POTP", "Разр.,%"}}, FactAndPermitted(5, true) + TGroups{{QStringLiteral("Потери"), 9, 2}}, 2}, "", {}, {{"NNZT", "Наименование потребителя"}, {"NKWIT", "Вид использования воды"}}},
         {22, "По цехам и подразделениям", {{{"NZ", "№ цеха"}, {"NNZ", "Наименование потребителя"}, {"ONAME", "№ системы"}, {"KWI", "Вид исп."}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"}, {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}, {"POTF", "Факт,%"}, {"POTP", "Разр.,%"}}, FactAndPermitted(4, true) + TGroups{{QStringLiteral("Потери"), 8, 2}}, 1}},
         {23, " По выпускам", {{{"NNZT", "№ системы"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}, {"N_POTR", "Наименование выпуска"}, {"OFACT", "тыс.м3/год"}, {"ONORM", "тыс.м3/год"}}, FactAndPermitted(1, true) + TGroups{{QStringLiteral("Фактически"), 6, 1}, {QStringLiteral("Лимит"), 7, 1}}, 5, TGroups{{QStringLiteral("Водоотведение на предприятии"), 0, 5}, {QStringLiteral("Сброс сточных вод"), 5, 3}}}, UsesOfDischargeSelect, {UseDischarge, FactAndPermitted(2, true), 1}},
         {24, "По видам систем", {{{"NNZT", "№ системы"}, {"PFACT", "м3/сут"}, {"PGFACT", "тыс.м3/год"}, {"PNORM", "м3/сут"}, {"PGNORM", "тыс.м3/год"}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"}, {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}, {"NUM", "№ вып."}, {"N_POTR", "Наименование"}}, TGroups{{QStringLiteral("Водоотведение"), 1, 4}, {QStringLiteral("Мощность системы"), 5, 4}, {QStringLiteral("Водный объект"), 9, 2}}, 10}, UsesOfDischargeSelect, {UseDischarge, FactAndPermitted(2, true), 1}},
         {25, "По видам использования", {{{"KWI", "Код"}, {"NKWIT", "Вид использования"}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"}, {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}}, FactAndPermitted(2, true), 1}, "kinds", {{{"NAME", "Вид системы"}, {"OFACT", "м3/сут"}, {"OGFACT", "тыс.м3/год"}, {"ONORM", "м3/сут"}, {"OGNORM", "тыс.м3/год"}}, FactAndPermitted(1, true), 0}}}};
    return pages[part];
}

// A read-only grid of the source with its grouped header above it, both added to the layout.
TKVGrid* AddSummaryGrid(QWidget* page, QVBoxLayout* layout, TDataSource* source, const TSummaryGrid& shape,
                        int stretch, const QString& name)
{
    auto* grid = new TKVGrid(page);
    grid->setObjectName(name);
    grid->SetDataSource(source);
    grid->ReadOnly = true;
    for (const auto& [field, title] : shape.Columns)
        AddGridColumn(grid, QString::fromLatin1(field), QString::fromUtf8(title), QString(), true)->SetWidth(90);
    layout->addWidget(NewGroupedHeaderOver(grid, shape.Groups, shape.Stretched, 100, 30, shape.Outer));
    layout->addWidget(grid, stretch);
    return grid;
}

}   // namespace

QWidget* TFWPrM::buildSummaryPage()
{
    svt = CreateDataSet();
    for (const char* name : {"POTF", "POTP"})
        svt->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 20;
    for (const char* name : {"NKWIT", "NNZT"})
        svt->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 100;
    svt->OnCalcFields = [](TDataSet* row) {
        const auto loss = [row](const char* in, const char* out) {
            return SummaryLossText(row->FieldByName(QLatin1String(in))->AsFloat(),
                                   OptionalNumber(row->FieldByName(QLatin1String(out))->AsVariant()));
        };
        row->FieldByName(QStringLiteral("POTF"))->SetAsString(loss("PFACT", "OFACT"));
        row->FieldByName(QStringLiteral("POTP"))->SetAsString(loss("PNORM", "ONORM"));
        row->FieldByName(QStringLiteral("NKWIT"))
            ->SetAsString(SummaryUseName(row->FieldByName(QStringLiteral("KWI"))->AsString(),
                                         row->FieldByName(QStringLiteral("NKWI"))->AsString()));
        row->FieldByName(QStringLiteral("NNZT"))->SetAsString(row->FieldByName(QStringLiteral("NNZ"))->AsString());
    };
    auto* svtSource = new TDataSource(svt);
    svt1 = CreateDataSet();
    svt1->SetDataSource(svtSource);
    svt2 = CreateDataSet();
    svt2->SetDataSource(svtSource);
    auto* svt1Source = new TDataSource(svt1);
    auto* svt2Source = new TDataSource(svt2);

    PageControl2 = new QTabWidget(Sections);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    for (int part = 0; part < 2; ++part) {
        auto* tabs = new QTabWidget(PageControl2);
        SummaryTabs[part] = tabs;
        for (const TSummaryPage& summary : SummaryPages(part)) {
            auto* page = new QWidget(tabs);
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            TKVGrid* grid = AddSummaryGrid(page, layout, svtSource, summary.Main, 2,
                                           QStringLiteral("SummaryGrid%1").arg(summary.Mode));
            // the total rows of the consumers and shops in bold
            if (SummaryShowsTotalsBold(summary.Mode))
                grid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor&, bool) {
                    if (TField* sum = svt->FindField(QStringLiteral("PSUM")); sum && sum->AsInteger() == 0)
                        font.setBold(true);
                };
            if (!summary.Details.isEmpty()) {
                auto* details = new QFormLayout;
                for (const auto& [field, title] : summary.Details)
                    details->addRow(QString::fromUtf8(title), BoundEdit(page, svtSource, QString::fromLatin1(field)));
                layout->addLayout(details);
            }
            if (*summary.Breakdown)
                AddSummaryGrid(page, layout, svt1Source, summary.BreakdownGrid, 1,
                               QStringLiteral("SummaryBreakdown%1").arg(summary.Mode));
            if (summary.Mode == 13) {
                SourcesTotal = new QLabel(page);
                SourcesTotal->setObjectName(QStringLiteral("SourcesTotal"));
                layout->addWidget(SourcesTotal);
                AddSummaryGrid(page, layout, svt2Source,
                               {UseFigures, FactAndPermitted(2, false), 1,
                                TGroups{{QStringLiteral("в том числе по видам использования"), 0, 6}}},
                               1, QStringLiteral("SummaryUses13"));
            }
            tabs->addTab(page, QString::fromUtf8(summary.Caption));
            summaryPages_ << TSummaryLoad{part, tabs->count() - 1, summary.Mode,
                                          QString::fromUtf8(summary.Breakdown)};
        }
        connect(tabs, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] { LoadSummary(); }));
    }
    PageControl2->addTab(SummaryTabs[0], QStringLiteral("Суммарные данные по водопотреблению"));
    PageControl2->addTab(SummaryTabs[1], QStringLiteral("Суммарные данные по водоотведению"));
    connect(PageControl2, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] { LoadSummary(); }));
    // the intake of the current supply system against its limits
    svt->AfterScroll = [this](TDataSet*) {
        if (SummaryMode() != 13 || !svt->Active() || svt->IsEmpty())
            return;
        const QVariantList params{Year(), KODP(), svt->FieldByName(QStringLiteral("ID"))->AsString()};
        const auto total = [&](int month) {
            return mdm::DM->GetSQL(QStringLiteral("select sum(v.FACT) / 1000 from WATER_OBJ_VOLUME v join WATER_OBJ b on "
                                                  "b.ID = v.ID and b.KODP = v.KODP where v.YEAR_ = :Y and v.MONTHID = %1 "
                                                  "and v.N_STAT = 0 and b.KODP = :KODP and b.KLASS = 0 and b.NUM in "
                                                  "(select NIZ from WP_SYS11 where ID1 = :ID)")
                                       .arg(month),
                                   params);
        };
        SourcesTotal->setText(QStringLiteral("Итого: %1   Лимит: %2").arg(total(0), total(-1)));
    };
    return PageControl2;
}

int TFWPrM::SummaryMode()
{
    const int part = PageControl2->currentIndex();
    for (const TSummaryLoad& load : summaryPages_)
        if (load.Part == part && load.Page == SummaryTabs[part]->currentIndex())
            return load.Mode;
    return 0;
}

void TFWPrM::LoadSummary()
{
    for (TkvIBDataSet* dataSet : {svt2, svt1, svt})
        dataSet->Close();
    if (KODP().isEmpty())
        return;
    const int mode = SummaryMode();
    QString breakdown;
    for (const TSummaryLoad& load : summaryPages_)
        if (load.Mode == mode)
            breakdown = load.Breakdown;
    svt->SelectSQL().SetText(QStringLiteral("select * from WP_SVOD(:kodp, :reg, :year_, %1)").arg(mode));
    svt->Params().ParamByName(QStringLiteral("kodp")).SetAsString(KODP());
    svt->Params().ParamByName(QStringLiteral("reg")).SetAsString(Reg());
    svt->Params().ParamByName(QStringLiteral("year_")).SetAsInteger(Year());
    svt->Open();
    if (breakdown.isEmpty())
        return;
    const auto openBreakdown = [this](TkvIBDataSet* dataSet, const QString& select) {
        dataSet->SelectSQL().SetText(select);
        for (const auto& [name, value] : {std::pair{"kodp", QVariant(KODP())}, {"year_", QVariant(Year())}})
            if (TParam* param = dataSet->Params().FindParam(QLatin1String(name)))
                param->SetValue(value);
        dataSet->Open();
    };
    if (breakdown == QLatin1String("kinds"))
        openBreakdown(svt1, KindsOfSystemSelect(mode == 25));
    else
        openBreakdown(svt1, breakdown);
    if (mode == 13)
        openBreakdown(svt2, QString::fromUtf8(UsesOfSupplySelect));
}

}   // namespace hydrouse
