// The selects and sums behind the measures, composition, recycling and systematised-data windows,
// against the test database.

#include "WasteFixture.h"

#include "modules/waste/core/measures/CompositionSql.h"
#include "modules/waste/core/measures/MeasureSql.h"
#include "modules/waste/core/measures/RecycleSql.h"
#include "modules/waste/core/measures/SystematicSql.h"

#include "platform/db/IBSQL.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class MeasuresCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 90000",
                 // 2-TP facts of 0000002 in region 46: two yearly rows of 2023, a quarter row, another
                 // enterprise, another region; 2024 has one row
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, FACTOB, DRPREDHR, DRPREDZAH, OBRAZMHR, OBRAZMZAH) values "
                 "(801, '0000002', '46', 2023, null, 10.5, 1, 2, 3, 4)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, FACTOB, DRPREDHR, OBRAZMZAH) values "
                 "(802, '0000002', '46203', 2023, 0, 4.25, 0.5, 0.125)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, FACTOB) values (803, '0000002', '46', 2023, 2, 1000)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, FACTOB) values (804, '0000001', '46', 2023, 1000)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, FACTOB) values (805, '0000002', '45', 2023, 1000)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, FACTOB, DRPREDZAH) values (806, '0000002', '46', 2024, 7, 1)",
                 // issued limits: 810 covers mid-2022 to mid-2023, 811 only 2025, 812 is of another enterprise;
                 // project 813 has no issued limit
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2) values (810, '0000002', '46', '2022-07-01', '2023-06-30')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2) values (811, '0000002', '46', '2025-01-01', '2025-12-31')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2) values (812, '0000001', '46', '2020-01-01', '2030-12-31')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, NORM, NORMB, NORMM, NORML, NORMLS) values "
                 "(820, '0000002', '46', 3, 810, 5, 1, 2, 3, 4)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, NORM, NORML) values (821, '0000002', '46', 3, 810, 2.5, 0.5)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, NORM) values (822, '0000002', '46', 3, 811, 100)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, NORM) values (823, '0000002', '46', 3, 812, 100)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, NORM) values (824, '0000002', '46', 3, 813, 100)",
                 // payments: 830 counts, 831 another year, 832 another region, 833 another enterprise
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (830, '0000002', '46', 2023)",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (831, '0000002', '46', 2022)",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (832, '0000002', '45', 2023)",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (833, '0000001', '46', 2023)",
                 "insert into WASTE_FACT (ID, IDM, LIMPLATA, LIMPLATA_CP, LIMPLATAN, LIMPLATAN_CP, SVLIMPLATA, SVLIMPLATAN_CP) "
                 "values (840, 830, 100.5, 1, 2, 3, 10, 0.25)",
                 "insert into WASTE_FACT (ID, IDM, LIMPLATA, SVLIMPLATA) values (841, 831, 1000, 1000)",
                 "insert into WASTE_FACT (ID, IDM, LIMPLATA, SVLIMPLATA) values (842, 832, 1000, 1000)",
                 "insert into WASTE_FACT (ID, IDM, LIMPLATA, SVLIMPLATA) values (843, 833, 1000, 1000)",
                 // a project of 0000001 with waste 72 in two kinds and waste 71, measures of both kinds
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (850, '0000001', '46', 2023, 2028)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KEI1) values "
                 "(851, '0000001', '46', 0, 850, 1, 72, 168)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values (852, '0000001', '46', 0, 850, 2, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values (853, '0000001', '46', 0, 850, 2, 71)",
                 "insert into WASTE_SV (IDM, ID, MODE, ID_LIMIT, YEAR_, CHECKED, MEROPR) values (860, 72, 3, 850, 0, 1, 'Прессование')",
                 "insert into WASTE_SV (IDM, ID, MODE, ID_LIMIT, YEAR_, CHECKED, SV) values (861, 72, 1, 850, 0, 0, 'Обваловка')",
                 // steps and suppliers of both rows of waste 72, one of another project's row
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (870, 851, '0000001', '1')",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (871, 852, '0000001', '2')",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (872, 601, '0000001', '9')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT) values (873, 852, 850)",
                 // purposes: step 870 use, supplier 873 use; waste 71's step neutralisation
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (874, 853, '0000001', '3')",
                 "insert into WASTE_PURPOSES (IDM, KCP) values (870, 1)",
                 "insert into WASTE_PURPOSES (IDM, KCP) values (873, 1)",
                 "insert into WASTE_PURPOSES (IDM, KCP) values (874, 2)",
                 // the technical report of 0000002 for 2024 and a measure row of another enterprise
                 "insert into TO_OTX (ID, KODP, REG, YEAR_, KTV, MERY, EFFECT) values (880, '0000002', '46', 2024, "
                 "'73310001724', 'Сортировка', 'Снижение количества')",
                 "insert into TO_OTX (ID, KODP, REG, YEAR_, KTV, MERY) values (881, '0000002', '46203', 2024, '40211001624', 'Обезвоживание')",
                 "insert into TO_OTX (ID, KODP, REG, YEAR_, KTV, MERY) values (882, '0000001', '46', 2024, '40211001624', 'Чужое')",
                 "insert into WASTE_SV (IDM, ID, MODE, YEAR_, MEROPR) values (890, 880, 3, 2024, 'Старое')",
                 "insert into WASTE_SV (IDM, ID, MODE, YEAR_, MEROPR) values (891, 882, 3, 2024, 'Чужое старое')",
                 "insert into WASTE_SV (IDM, ID, MODE, YEAR_, SV) values (892, 880, 1, 2024, 'Аварийное')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    // The first row of the statement, its columns joined by "|" (empty values stay empty).
    static QString row(const TNamedSql& sql, const QStringList& columns)
    {
        return rows(sql, columns).value(0);
    }
    static QStringList rows(const TNamedSql& sql, const QStringList& columns)
    {
        TIBSQL& query = DM->ExecQuery;
        query.Close();
        DM->MainTR.EnsureStarted();
        query.SetSQL(sql.Sql);
        for (const auto& [name, value] : sql.Params) {
            if (value.typeId() == QMetaType::QDate)
                query.ParamByName(name).SetAsDate(DateFromQt(value.toDate()));
            else if (value.typeId() == QMetaType::Int)
                query.ParamByName(name).SetAsInteger(value.toInt());
            else
                query.ParamByName(name).SetAsString(value.toString());
        }
        QStringList found;
        for (query.ExecQuery(); !query.Eof(); query.Next()) {
            QStringList values;
            for (const QString& column : columns)
                values.append(query.FieldByName(column).IsNull() ? QString() : query.FieldByName(column).AsString());
            found.append(values.join(QLatin1Char('|')));
        }
        query.Close();
        return found;
    }
};

TEST_F(MeasuresCoreTest, SystematicSumsMatchHandSumsForTwoYears)
{
    const QStringList facts{QStringLiteral("OBR"), QStringLiteral("razm"), QStringLiteral("RAZM_H"), QStringLiteral("RAZM_Z")};
    const QStringList limits{QStringLiteral("NORM"), QStringLiteral("RAZM"), QStringLiteral("RAZM_H"), QStringLiteral("RAZM_Z")};
    const QStringList payments{QStringLiteral("LIMPLATA"), QStringLiteral("SVLIMPLATA")};
    const auto sums = [](const QString& line) {
        QList<double> values;
        for (const QString& item : line.split(QLatin1Char('|')))
            values.append(item.isEmpty() ? -1 : QString(item).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        return values;
    };
    const QString kodp = QStringLiteral("0000002");
    const QString region = QStringLiteral("46");
    // 2023: yearly rows only (PQ empty or 0), the region as a prefix, this enterprise only
    EXPECT_EQ(sums(row(SystematicSelect(TSystematicGroup::Facts, kodp, false, region, 2023), facts)),
              (QList<double>{14.75, 10.625, 4.5, 6.125}));
    // a limit of July 2022 to June 2023 counts for both years; project rows without issued limit and
    // limits of other enterprises or years do not
    EXPECT_EQ(sums(row(SystematicSelect(TSystematicGroup::Limits, kodp, false, region, 2023), limits)),
              (QList<double>{7.5, 10.5, 7.5, 3}));
    EXPECT_EQ(sums(row(SystematicSelect(TSystematicGroup::Limits, kodp, false, region, 2022), limits)),
              (QList<double>{7.5, 10.5, 7.5, 3}));
    EXPECT_EQ(sums(row(SystematicSelect(TSystematicGroup::Payments, kodp, false, region, 2023), payments)),
              (QList<double>{106.5, 10.25}));
    // 2024: facts only; no limit and no payment rows give empty values
    EXPECT_EQ(sums(row(SystematicSelect(TSystematicGroup::Facts, kodp, false, region, 2024), facts)),
              (QList<double>{7, 1, 0, 1}));
    EXPECT_EQ(row(SystematicSelect(TSystematicGroup::Limits, kodp, false, region, 2024), limits), QStringLiteral("|||"));
    EXPECT_EQ(row(SystematicSelect(TSystematicGroup::Payments, kodp, false, region, 2024), payments), QStringLiteral("|"));
    // a year without a report
    EXPECT_EQ(row(SystematicSelect(TSystematicGroup::Facts, kodp, false, region, 2019), facts), QStringLiteral("|||"));

    const TNamedSql docked = SystematicSelect(TSystematicGroup::Facts, kodp, true, region, 2023);
    EXPECT_TRUE(docked.Sql.contains(QStringLiteral("KODP=:KODP")));
    EXPECT_EQ(docked.Params.size(), 2);

    EXPECT_EQ(SystematicYear(QStringLiteral(" 2023 ")), 2023);
    for (const char* bad : {"", "20x3", "2023.5"})
        EXPECT_FALSE(SystematicYear(QString::fromLatin1(bad))) << bad;
}

TEST_F(MeasuresCoreTest, MeasureListsAndRowsBySlot)
{
    TInventoryScope project;
    project.ProjectId = QStringLiteral("850");
    const QStringList columns{QStringLiteral("ID_WASTE"), QStringLiteral("CHECKED")};
    // a waste in two rows of the project is listed once, with the page's mark
    EXPECT_EQ(rows(MeasureWasteList(project, ImpactPage), columns),
              (QStringList{QStringLiteral("72|1"), QStringLiteral("71|")}));
    EXPECT_EQ(rows(MeasureWasteList(project, AntiAccidentPage), columns),
              (QStringList{QStringLiteral("72|0"), QStringLiteral("71|")}));
    // the anti-accident window shows the same marks of the project
    EXPECT_EQ(rows(AntiAccidentWasteList(project), columns), (QStringList{QStringLiteral("72|0"), QStringLiteral("71|")}));

    // period mode: the technical report's wastes of the year, the region as a prefix, with the year's marks
    TInventoryScope period;
    period.Kodp = QStringLiteral("0000002");
    period.Region = QStringLiteral("46");
    period.Year = 2024;
    period.SetDefaultPeriod(QDate());
    ASSERT_EQ(period.Mode(), TSelectionMode::Period);
    EXPECT_EQ(rows(MeasureWasteList(period, PeriodImpactPage), {QStringLiteral("ID_WASTE"), QStringLiteral("MERY")}),
              (QStringList{QStringLiteral("881|Обезвоживание"), QStringLiteral("880|Сортировка")}));

    // rows of the current waste by slot; the master gives :ID_WASTE
    TNamedSql detail = MeasureRows(project, ImpactPage);
    detail.Params.append({QStringLiteral("ID_WASTE"), QStringLiteral("72")});
    EXPECT_EQ(rows(detail, {QStringLiteral("IDM")}), QStringList{QStringLiteral("860")});
    detail = MeasureRows(period, AntiAccidentPage);
    detail.Params.append({QStringLiteral("ID_WASTE"), QStringLiteral("880")});
    EXPECT_EQ(rows(detail, {QStringLiteral("IDM")}), QStringList{QStringLiteral("892")});

    EXPECT_EQ(ToggledMark(QVariant()), 1);
    EXPECT_EQ(ToggledMark(1), 0);
    EXPECT_EQ(ToggledMark(0), 1);
    EXPECT_EQ(MeasureProjectCaption(QString(), QStringLiteral("2023"), QStringLiteral("2028"), QStringLiteral("н"), true),
              QStringLiteral("ПНООЛР. Разработан: 2023, окончание: 2028, н"));
    EXPECT_EQ(MeasureProjectCaption(QString(), QStringLiteral("2023"), QStringLiteral("2028"), QStringLiteral("н"), false),
              QStringLiteral("Разработан: 2023, окончание: 2028, н"));
}

TEST_F(MeasuresCoreTest, TechnicalReportFillReplacesOnlyTheEnterprisesYearMeasures)
{
    EXPECT_EQ(FillMeasuresFromTechnicalReport(QStringLiteral("0000002"), QStringLiteral("46"), 2024), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(ID || ':' || MEROPR || ':' || coalesce(NKEFFECT, '-'), ';') "
                                             "from (select ID, MEROPR, NKEFFECT from WASTE_SV where MODE=3 and YEAR_=2024 "
                                             "and ID_LIMIT is null order by ID)")),
              QStringLiteral("880:Сортировка:Снижение количества;881:Обезвоживание:-;882:Чужое старое:-"));
    // the anti-accident row stays
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_SV where IDM=892")), QStringLiteral("1"));
}

TEST_F(MeasuresCoreTest, ProceduresCopyAndBuildTheMeasuresSection)
{
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG) values (855, '0000001', '46')"));
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, ID_WASTE) values (856, '0000001', '46', 855, 72)"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_COPYPROJECT(850, 855, 2600)")), QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(ID || ':' || MEROPR || ':' || YEAR_) from WASTE_SV where ID_LIMIT=855")),
              QStringLiteral("72:Прессование:0"));

    // a project's anti-accident measure goes to the technical-report waste of the same code
    DM->ExecSql(QStringLiteral("insert into TO_OTX (ID, KODP, REG, YEAR_, KTV) values (857, '0000001', '46', 2025, '40211001624')"));
    DM->ExecSql(QStringLiteral("update LIMIT_PHSV set KTV='40211001624' where ID in (851, 852)"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_MAKESTLIST('0000001', '46', '2025-01-01', "
                                             "'2025-12-31', '850', 4)")),
              QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(MODE || ':' || cast(SV as varchar(100))) from WASTE_SV where ID=857 and YEAR_=2025")),
              QStringLiteral("1:Обваловка"));
}

TEST_F(MeasuresCoreTest, RecycleListsByPurposeAndHandEntry)
{
    TInventoryScope project;
    project.ProjectId = QStringLiteral("850");
    const QStringList columns{QStringLiteral("ID_WASTE")};
    EXPECT_EQ(rows(RecycleWasteList(project, 1), columns), QStringList{QStringLiteral("72")});
    EXPECT_EQ(rows(RecycleWasteList(project, 2), columns), QStringList{QStringLiteral("71")});

    // year mode: hand-entered wastes whatever their purpose
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_WASTE, WKIND) values (858, '0000002', '46', 7, 71, 1)"));
    TInventoryScope year;
    year.Kodp = QStringLiteral("0000002");
    year.Region = QStringLiteral("46");
    year.Year = 2024;
    year.FixedMode = TSelectionMode::Year;
    EXPECT_EQ(rows(RecycleWasteList(year, 2), {QStringLiteral("ID_WASTE"), QStringLiteral("YEAR_")}),
              QStringList{QStringLiteral("71|7")});
    // hand entry: only without projects and outside the docked host
    EXPECT_TRUE(RecycleHandEntryAllowed(year, false));
    EXPECT_FALSE(RecycleHandEntryAllowed(year, true));
    year.Kodp = QStringLiteral("0000001");
    EXPECT_FALSE(RecycleHandEntryAllowed(year, false));
    DeleteHandEnteredWaste(QStringLiteral("0000002"), QStringLiteral("46"), QStringLiteral("71"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_PHSV where ID=858")), QStringLiteral("0"));
}

TEST_F(MeasuresCoreTest, CompositionListsEachWasteOnceWithAllItsRows)
{
    TInventoryScope project;
    project.ProjectId = QStringLiteral("850");
    EXPECT_EQ(rows(CompositionWasteList(project), {QStringLiteral("ID_WASTE")}),
              (QStringList{QStringLiteral("72"), QStringLiteral("71")}));
    TNamedSql steps = CompositionDetails(project, QStringLiteral("WASTE_TECHNO"), QStringLiteral("NZ"));
    steps.Params.append({QStringLiteral("ID_WASTE"), QStringLiteral("72")});
    EXPECT_EQ(rows(steps, {QStringLiteral("ID")}), (QStringList{QStringLiteral("870"), QStringLiteral("871")}));
    TNamedSql suppliers = CompositionDetails(project, QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("naim"));
    suppliers.Params.append({QStringLiteral("ID_WASTE"), QStringLiteral("72")});
    EXPECT_EQ(rows(suppliers, {QStringLiteral("ID")}), QStringList{QStringLiteral("873")});

    // year mode keeps to the enterprise, region and year
    TInventoryScope year;
    year.Kodp = QStringLiteral("0000001");
    year.Region = QStringLiteral("46");
    year.Year = 0;
    TNamedSql yearSteps = CompositionDetails(year, QStringLiteral("WASTE_TECHNO"), QStringLiteral("NZ"));
    yearSteps.Params.append({QStringLiteral("ID_WASTE"), QStringLiteral("72")});
    EXPECT_EQ(rows(yearSteps, {QStringLiteral("ID")}), (QStringList{QStringLiteral("870"), QStringLiteral("871")}));

    EXPECT_FALSE(CompositionConversion(168));
    EXPECT_EQ(CompositionConversion(796)->Caption, QStringLiteral("Вес одной штуки:"));
    EXPECT_EQ(CompositionConversion(796)->Unit, QStringLiteral("т"));
    EXPECT_EQ(CompositionConversion(113)->Field, QStringLiteral("WP"));
    EXPECT_TRUE(CompositionConversion(5)->Caption.isEmpty());
}

TEST_F(MeasuresCoreTest, TemplateQueriesPrepare)
{
    for (const char* name : {"Лимиты_Мероприятия703", "Лимиты_МероприятияПер703", "Лимиты_Авария703", "Лимиты_АварияПер",
                             "Лимиты_Авария2", "Лимиты_ФизХимГод", "Лимиты_ФизХим703", "Лимиты_ФизХим2020",
                             "Лимиты_ИспользованиеПерS703"}) {
        QFile file(SourcePath(QStringLiteral("modules/waste/templates/") + QString::fromUtf8(name) + QStringLiteral(".dbr")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QRegularExpressionMatch query =
            QRegularExpression(QStringLiteral("<!\\[CDATA\\[(.*)\\]\\]>")).match(FromWin1251(file.readAll()));
        ASSERT_TRUE(query.hasMatch()) << name;
        TIBSQL& statement = DM->ExecQuery;
        statement.Close();
        DM->MainTR.EnsureStarted();
        statement.SetSQL(query.captured(1));
        EXPECT_NO_THROW(statement.Prepare()) << name;
    }
}

}   // namespace
