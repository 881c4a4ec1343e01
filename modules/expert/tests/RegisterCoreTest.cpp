// The register's statements on the test database: the list's selection rules, the colour
// categories, the numbering of materials, the sample plan and the cost estimate's totals.

#include "ExpertFixture.h"

#include "modules/expert/core/ExpertColors.h"
#include "modules/expert/core/TaskString.h"

#include "shared/data/ColorSettings.h"

#include "platform/text/Exception.h"

#include <QDate>

namespace {

using namespace expert;

class RegisterCoreTest : public ExpertFixture
{
protected:
    static void SetUpTestSuite()
    {
        ExpertFixture::SetUpTestSuite();
        Exec({
            // 1: positive, complete, paid in full; 2: negative, COMPL_FLAG null, not paid; 3: negative,
            // incomplete, returned exactly on 01.01.1950 (no return), paid in part; 4: other enterprise
            "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, EDATE, TSUMM, KODP, CONCLUSION, COMPL_FLAG, NOTICEY_DATE) "
            "values (101, '1', 'Первое', '2024-02-01', '2024-05-01', 100, '0000001', 1, 1, '2024-02-05')",
            "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, TSUMM, KODP, CONCLUSION, NOTICEN_DATE, OKATO) "
            "values (102, '2', 'Второе', '2024-03-01', 200, '0000001', 2, '2024-03-10', '46401000000')",
            "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, TSUMM, KODP, CONCLUSION, COMPL_FLAG, NOTICEN_DATE) "
            "values (103, '3', 'Третье', '2024-12-31', 300, '0000001', 2, 0, '1950-01-01')",
            "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, TSUMM, KODP) values (104, '4', 'Чужое', '2024-06-01', 50, '0000002')",
            "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, KODP) values (105, '5', 'Прошлогоднее', '2023-06-01', '0000001')",
            "insert into EXPERT_PAYMENTS (ID, IDM, PDATE, AMOUNT) values (201, 101, '2024-02-10', 60)",
            "insert into EXPERT_PAYMENTS (ID, IDM, PDATE, AMOUNT) values (202, 101, '2024-03-10', 40)",
            "insert into EXPERT_PAYMENTS (ID, IDM, PDATE, AMOUNT) values (203, 103, '2024-12-31', 10)",
        });
    }

    QStringList listed(const TCaseListRequest& request)
    {
        CreateDM();
        TStatement statement = CaseListStatement(request);
        statement.Sql.replace(QStringLiteral("select *"), QStringLiteral("select NMB"));
        QStringList numbers;
        for (const QVariantList& row : DM->GetRows(statement.Sql, statement.Params))
            numbers << row.value(0).toString().trimmed();
        return numbers;
    }

    static TCaseListRequest year(const QString& kodp = QString(), const QString& order = QStringLiteral("NMB"))
    {
        TCaseListRequest request;
        request.First = QDate(2024, 1, 1);
        request.Last = QDate(2024, 12, 31);
        request.Kodp = kodp;
        request.OrderField = order;
        return request;
    }
};

TEST_F(RegisterCoreTest, TaskStringNeedsNumberAndVariant)
{
    EXPECT_EQ(ParseExpertTask(QStringLiteral("9200;0")).Number, 9200);
    EXPECT_EQ(ParseExpertTask(QStringLiteral("9201;2;лишнее")).Variant, 2);
    EXPECT_THROW(ParseExpertTask(QStringLiteral("9200")), EConvertError);
    EXPECT_THROW(ParseExpertTask(QStringLiteral("задача;0")), EConvertError);
}

TEST_F(RegisterCoreTest, ParametersReplaceByNameInAnyCase)
{
    SetParam(QStringLiteral("kodp"), QStringLiteral("X"));
    SetParam(QStringLiteral("KODP"), QStringLiteral("Y"));
    EXPECT_EQ(GetParamValue(QStringLiteral("Kodp")), QStringLiteral("Y"));
    EXPECT_EQ(Expert.Params.size(), 1);
    EXPECT_EQ(GetParamValue(QStringLiteral("REG")), QString());
    EXPECT_EQ(GetMonthName(12), QStringLiteral("Декабрь"));
    EXPECT_EQ(GetMonthName(13), QStringLiteral("???"));
}

TEST_F(RegisterCoreTest, ListFollowsPeriodEnterpriseAndRules)
{
    EXPECT_EQ(listed(year()), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(listed(year(QStringLiteral("0000001"))), (QStringList{"1", "2", "3"}));

    TCaseListRequest approved = year();
    approved.PeriodMode = 1;
    EXPECT_EQ(listed(approved), QStringList{"1"});

    const struct
    {
        TFilterRecord filter;
        QStringList expected;
    } cases[] = {
        {{0, -1, -1, -1, {}}, {"1"}},
        {{1, 1, -1, -1, {}}, {"2", "3"}},   // "Отрицательное" with "Нет": COMPL_FLAG 0 or null
        {{-1, 0, -1, -1, {}}, {"1"}},
        {{-1, -1, 0, -1, {}}, {"1"}},
        {{-1, -1, 1, -1, {}}, {"2"}},       // 01.01.1950 is no return
        {{-1, -1, -1, 0, {}}, {"1"}},
        {{-1, -1, -1, 1, {}}, {"3"}},
        {{-1, -1, -1, 2, {}}, {"2", "4"}},
        {{-1, -1, -1, -1, QStringLiteral("46401000000")}, {"2"}},
    };
    for (const auto& c : cases) {
        TCaseListRequest request = year();
        request.Filter = c.filter;
        EXPECT_EQ(listed(request), c.expected) << c.filter.Conclusion << c.filter.Completeness << c.filter.Materials
                                               << c.filter.Payment;
    }
    TCaseListRequest descending = year(QStringLiteral("0000001"));
    descending.Descending = true;
    EXPECT_EQ(listed(descending), (QStringList{"3", "2", "1"}));
}

TEST_F(RegisterCoreTest, PaidSumAndLastPaymentAreComputed)
{
    EXPECT_EQ(Value("select PSUMM from EXPERT_OBJECT where ID=101").toDouble(), 100.0);
    EXPECT_EQ(Value("select LPDATE from EXPERT_OBJECT where ID=101"), QStringLiteral("10.03.2024"));
    EXPECT_EQ(Value("select PSUMM from EXPERT_OBJECT where ID=102").toDouble(), 0.0);
    EXPECT_EQ(Value("select CONCL_WORDING_NAME from EXPERT_OBJECT where ID=101"), QString());
}

TEST_F(RegisterCoreTest, ColourCategoryReturnedWinsOverComplete)
{
    const QVariant later = QDate(1950, 1, 2);
    const QVariant exact = QDate(1950, 1, 1);
    EXPECT_EQ(CaseColorCategory(1, 1, later), QStringLiteral("0"));
    EXPECT_EQ(CaseColorCategory(1, 1, exact), QStringLiteral("1"));
    EXPECT_EQ(CaseColorCategory(1, QVariant(), QVariant()), QStringLiteral("2"));
    EXPECT_EQ(CaseColorCategory(1, 0, QVariant()), QStringLiteral("2"));
    EXPECT_EQ(CaseColorCategory(2, 1, later), QString());

    // "0=255|16777215|" red on white, "1=|65280|" green background, "2=255|65280" font only
    const QStringList list{QStringLiteral("0=255|16777215|"), QStringLiteral("1=|65280|"), QStringLiteral("2=255|65280")};
    EXPECT_EQ(FontColorOf(ColorValue(list, QStringLiteral("0"))), QColor(Qt::red));
    EXPECT_EQ(BackgroundColorOf(ColorValue(list, QStringLiteral("0"))), QColor(Qt::white));
    EXPECT_FALSE(FontColorOf(ColorValue(list, QStringLiteral("1"))).isValid());
    EXPECT_EQ(BackgroundColorOf(ColorValue(list, QStringLiteral("1"))), QColor(Qt::green));
    EXPECT_EQ(FontColorOf(ColorValue(list, QStringLiteral("2"))), QColor(Qt::red));
    EXPECT_FALSE(BackgroundColorOf(ColorValue(list, QStringLiteral("2"))).isValid());
}

TEST_F(RegisterCoreTest, ColoursStoredOnlyWhenTheListHasLines)
{
    CreateDM();
    CreateColorList();
    SaveColorSettings(ColorSettingsId, 1);
    EXPECT_EQ(Value("select count(*) from CONST where ID=9200"), QStringLiteral("0"));
    ColorList()->append(QStringLiteral("0=255|16777215|"));
    SaveColorSettings(ColorSettingsId, 1);
    ColorList()->clear();
    EXPECT_EQ(LoadColorSettings(ColorSettingsId), 1);
    EXPECT_EQ(*ColorList(), QStringList{QStringLiteral("0=255|16777215|")});
    ClearColorSettings(ColorSettingsId);
    EXPECT_TRUE(ColorList()->isEmpty());
    EXPECT_EQ(Value("select count(*) from CONST where ID=9200"), QStringLiteral("0"));
    FreeColorList();
}

TEST_F(RegisterCoreTest, MaterialsNumberedPerCaseAndMode)
{
    CreateDM();
    EXPECT_EQ(NextMaterialNumber(*DM, QStringLiteral("102"), 0), 1);
    Exec({"insert into EXPERT_MATERIALS (IDM, MODE, ID, DESCRIPTION) values (102, 0, 1, 'а')",
          "insert into EXPERT_MATERIALS (IDM, MODE, ID, DESCRIPTION) values (102, 0, 4, 'б')"});
    EXPECT_EQ(NextMaterialNumber(*DM, QStringLiteral("102"), 0), 5);
    EXPECT_EQ(NextMaterialNumber(*DM, QStringLiteral("102"), 1), 1);
    EXPECT_EQ(NextMaterialNumber(*DM, QStringLiteral("101"), 0), 1);
}

TEST_F(RegisterCoreTest, SamplePlanCopiesNumbersAndNamesWithoutDates)
{
    CreateDM();
    Exec({"insert into EXPERT_OPERATIONS (ID, IDM, NMB, NAME, PDATE1) values (301, 101, 1, 'Заседание', '2024-02-01')",
          "insert into EXPERT_OPERATIONS (ID, IDM, NMB, NAME, PDATE1) values (302, 101, 2, 'Отчет', '2024-02-02')",
          "insert into EXPERT_OPERATIONS (ID, IDM, NMB, NAME) values (303, 102, 9, 'Старое')"});
    SavePlanAsSample(*DM, QStringLiteral("101"));
    FillPlanFromSample(*DM, QStringLiteral("102"));
    const auto rows = DM->GetRows(QStringLiteral("select NMB, NAME, PDATE1 from EXPERT_OPERATIONS where IDM=102 order by NMB"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(1).toString(), QStringLiteral("Заседание"));
    EXPECT_TRUE(rows[0].value(2).isNull());
    EXPECT_EQ(rows[1].value(0).toInt(), 2);

    // an empty sample empties the plan
    DM->ExecSql(QStringLiteral("delete from EXPERT_OPERATIONS where IDM=0"));
    FillPlanFromSample(*DM, QStringLiteral("102"));
    EXPECT_EQ(Value("select count(*) from EXPERT_OPERATIONS where IDM=102"), QStringLiteral("0"));
}

TEST_F(RegisterCoreTest, EstimateTotalsComputedByTheDatabase)
{
    CreateDM();
    EXPECT_EQ(CostEstimateTotal(*DM, QStringLiteral("104"), 0), 0.0);
    Exec({"insert into EXPERT_TOTALTAX (ID, MODE, PFR_PROC, FOMS_PROC, FSS_PROC, ADD_PROC, TRAV_SUMM, NDS_PROC) "
          "values (104, 0, 20, 3.1, 2.9, 10, 590, 20)",
          "insert into EXPERT_COSTS (ID, IDM, MODE, ARTICLE, NMB, COST, USEESN) values (401, 104, 0, 'Эксперты', 10, 1000, 1)",
          "insert into EXPERT_COSTS (ID, IDM, MODE, ARTICLE, NMB, COST, USEESN) values (402, 104, 0, 'Бумага', 1, 500, 0)"});
    const auto row = DM->GetRows(QStringLiteral(
        "select ESN_SUMM, TOTALL_SUMM, TOTALL_EXPERT, TOTALL_ADD, TOTALL_TRAV, NDS_SUMM, TOTALL_COST, ESN_PROC, TOTALL_PROC "
        "from EXPERT_TOTALTAX where ID=104"));
    ASSERT_EQ(row.size(), 1u);
    const double expected[] = {2310, 2600, 13100, 14410, 15000, 3000, 18000, 23.1, 26};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(row[0].value(i).toDouble(), expected[i], 0.001) << i;
    EXPECT_EQ(CostEstimateTotal(*DM, QStringLiteral("104"), 0), 18000.0);
    EXPECT_FALSE(CostDiffers(18000.0005, 18000));
    EXPECT_TRUE(CostDiffers(18000.01, 18000));

    // deleting the article with charges recomputes: 500 + 590 travel, VAT 20 %
    DM->ExecSql(QStringLiteral("delete from EXPERT_COSTS where ID=401"));
    EXPECT_NEAR(CostEstimateTotal(*DM, QStringLiteral("104"), 0), (500 * 1.1 + 590) * 1.2, 0.001);
}

TEST_F(RegisterCoreTest, JournalRowCarriesTheModuleContext)
{
    CreateDM();
    Expert.Variant = 2;
    CurKODP.clear();
    DM->WriteJournalRecord(QStringLiteral("Экспертиза. Проверка"), JournalTask, QStringLiteral("EXPERT_OBJECT"),
                           QStringLiteral("101"), 1);
    CurKODP = QStringLiteral("0000001");
    const auto rows = DM->GetRows(QStringLiteral(
        "select PUSER, APPTYPE, ACTION_TYPE, TASK, coalesce(KODP, '') from RIZOZUR_UVURE where NOTE='Экспертиза. Проверка'"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("no name"));
    EXPECT_EQ(rows[0].value(1).toInt(), 2);
    EXPECT_EQ(rows[0].value(2).toInt(), 1);
    EXPECT_EQ(rows[0].value(3).toString(), QStringLiteral("9200"));
    EXPECT_EQ(rows[0].value(4).toString(), QString());
}

TEST_F(RegisterCoreTest, BookmarkTextsJoinTheRowsOfTheirSelect)
{
    CreateDM();
    Exec({"insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('EXPERT_NAMES', "
          "'select NMB from EXPERT_OBJECT where KODP=:KODP and ID<>:EXPERT_MAINID order by NMB')",
          "insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('EXPERT_NONE', '0')"});
    EXPECT_EQ(DM->RunBookmarkQuery(QStringLiteral("EXPERT_NAMES"), QStringLiteral("101"), QString()),
              QStringLiteral("2\r\n3\r\n5"));
    EXPECT_EQ(DM->RunBookmarkQuery(QStringLiteral("EXPERT_NONE"), QStringLiteral("101"), QString()), QString());
    EXPECT_EQ(DM->RunBookmarkQuery(QStringLiteral("EXPERT_MISSING"), QStringLiteral("101"), QString()), QString());
}

}   // namespace
