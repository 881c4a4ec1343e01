// The 2-TP (air) data module's rules, the form filled from the inventory and the control relations.

#include "F2tpFixture.h"

#include "modules/air/core/F2tpChecks.h"

#include "platform/data/Params.h"
#include "platform/db/testing/TestDatabases.h"

namespace {

using F2tpDataTest = F2tpFixture;

TEST_F(F2tpDataTest, ReportYearOfZeroIsTheAverageYearOfTheFormsOr2001)
{
    SetYearPR(0);
    TDM2::InitReportYear();
    EXPECT_EQ(CurYear, 2001);
    for (int year : {2008, 2011})
        DM->ExecSQL(QStringLiteral("insert into F2TPR1 (YEAR_, REG, KODP, CA) values (:Y, '50', '0000077', 101)"), {year});
    SetYearPR(0);
    TDM2::InitReportYear();
    EXPECT_EQ(CurYear, 2009);
    TDM2::InitReportYear();   // a year already set stays
    EXPECT_EQ(CurYear, 2009);
}

TEST_F(F2tpDataTest, EnteringAnAmountRecalculatesRows101And103)
{
    ZeroForm();
    SetValue("F2TPR1", 102, "C3", 1);
    SetValue("F2TPR1", 101, "C2", 0);
    openSections();
    TDataSet& section1 = dm2->R1Table;
    GoToRow(section1, 104);
    section1.Edit();
    section1.FieldByName(QStringLiteral("C3"))->SetText(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(Value(section1, 103, "C3"), 5);
    EXPECT_DOUBLE_EQ(Value(section1, 101, "C3"), 6);
    EXPECT_DOUBLE_EQ(Value(section1, 104, "C3"), 5);
    // Letters are refused with the reason and the amounts stay as they were.
    for (const char* field : {"C3", "C9"}) {
        GoToRow(section1, 104);
        section1.Edit();
        const QString before = section1.FieldByName(QLatin1String(field))->AsString();
        try {
            section1.FieldByName(QLatin1String(field))->SetText(QStringLiteral("abc"));
            ADD_FAILURE() << field << " took the letters";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, QStringLiteral("«abc» не является числом: «%1»").arg(QLatin1String(field)));
        }
        EXPECT_EQ(section1.FieldByName(QLatin1String(field))->AsString(), before) << field;
        section1.Cancel();
    }
    EXPECT_DOUBLE_EQ(Value(section1, 101, "C3"), 6);
    // The totals are neither editable nor shown with norms.
    GoToRow(section1, 101);
    EXPECT_FALSE(dm2->R1Table.CanEdit);
    EXPECT_EQ(section1.FieldByName(QStringLiteral("C9"))->DisplayText(), QStringLiteral("    X    "));
    EXPECT_EQ(section1.FieldByName(QStringLiteral("C2"))->DisplayText(), QStringLiteral("-"));
}

TEST_F(F2tpDataTest, OnlyOneOfTheTwoNormsPerRow)
{
    ZeroForm();
    openSections();
    TDataSet& section1 = dm2->R1Table;
    struct
    {
        double agreed;
        const char* typed;
        double expected;
    } cases[] = {{0.00005, "12", 12}, {0.2, "12", 7}, {0.2, "0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        GoToRow(section1, 104);
        section1.Edit();
        section1.FieldByName(QStringLiteral("C9"))->SetAsFloat(7);
        section1.FieldByName(QStringLiteral("C10"))->SetAsFloat(c.agreed);
        section1.FieldByName(QStringLiteral("C9"))->SetText(QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(section1.FieldByName(QStringLiteral("C9"))->AsFloat(), c.expected);
        section1.Post();
    }
}

TEST_F(F2tpDataTest, ReductionsOfSection4AreStoredNegative)
{
    ZeroForm();
    openSections();
    TDataSet& section4 = dm2->R4Table;
    for (const char* typed : {"3.5", "-3,5"}) {
        GoToRow(section4, 401);
        section4.Edit();
        section4.FieldByName(QStringLiteral("C5"))->SetText(QString::fromLatin1(typed));
        section4.Post();
        EXPECT_DOUBLE_EQ(Value(section4, 401, "C5"), -3.5) << typed;
    }
}

TEST_F(F2tpDataTest, EmittedAmountBalancesTheSupplementColumns)
{
    ZeroForm();
    openSections();
    TDataSet& section2 = dm2->R2Table;
    GoToRow(section2, 201);
    section2.Edit();
    section2.FieldByName(QStringLiteral("C64"))->SetAsFloat(4);
    section2.FieldByName(QStringLiteral("C65"))->SetAsFloat(3);
    section2.FieldByName(QStringLiteral("C2"))->SetAsFloat(10);
    EXPECT_DOUBLE_EQ(section2.FieldByName(QStringLiteral("C62"))->AsFloat(), 9);
    section2.FieldByName(QStringLiteral("C2"))->SetAsFloat(0.5);
    EXPECT_DOUBLE_EQ(section2.FieldByName(QStringLiteral("C64"))->AsFloat(), 3.5);
    EXPECT_DOUBLE_EQ(section2.FieldByName(QStringLiteral("C65"))->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(section2.FieldByName(QStringLiteral("C62"))->AsFloat(), 0);
    section2.Post();
}

TEST_F(F2tpDataTest, DeletingASection2RowRenumbersTheRest)
{
    ZeroForm();
    for (int row = 204; row <= 207; ++row)
        SetSection2Row(row, row, 1);
    openSections();
    TDataSet& section2 = dm2->R2Table;
    GoToRow(section2, 203);
    EXPECT_FALSE(dm2->R2Table.CanDelete);
    GoToRow(section2, 205);
    EXPECT_TRUE(dm2->R2Table.CanDelete);
    section2.Delete();
    QList<int> rows;
    QList<int> codes;
    dm2->R2Table.Close();
    dm2->R2Table.Open();
    for (section2.First(); !section2.Eof(); section2.Next()) {
        rows << section2.FieldByName(QStringLiteral("CA"))->AsInteger();
        codes << section2.FieldByName(QStringLiteral("C1"))->AsInteger();
    }
    EXPECT_EQ(rows, QList<int>({201, 202, 203, 204, 205, 206}));
    EXPECT_EQ(codes, QList<int>({703, 322, 410, 204, 206, 207}));
}

// The inventory of the year fills a form that satisfies every control relation.
TEST_F(F2tpDataTest, FormFilledFromTheInventoryPasses)
{
    FillFromInventory();
    openSections();
    QStringList warnings;
    EXPECT_NO_THROW(ValidateF2tp(sections(), [&](const QString& text) { warnings << text; }));
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(QLatin1Char('\n')));
    EXPECT_DOUBLE_EQ(Value(dm2->R1Table, 101, "C7"), 27.123);
    EXPECT_DOUBLE_EQ(Value(dm2->R1Table, 102, "C5"), 8.5);      // captured by the cyclone
    EXPECT_DOUBLE_EQ(Value(dm2->R1Table, 104, "C9"), 4);        // permissible sulphur dioxide
    EXPECT_DOUBLE_EQ(Value(dm2->R3Table, 301, "C4"), 27.123);
    QList<int> codes;
    for (dm2->R2Table.First(); !dm2->R2Table.Eof(); dm2->R2Table.Next())
        codes << dm2->R2Table.FieldByName(QStringLiteral("C1"))->AsInteger();
    EXPECT_EQ(codes, QList<int>({703, 322, 410, 303, 2902}));
}

TEST_F(F2tpDataTest, DemoEnterpriseFormPasses)
{
    dm2.reset();
    while (ModuleDataUseCount > 0)
        CloseModuleData();
    const QString demo = folder.filePath(QStringLiteral("demo/demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    SetConnection(DBUser, DBPassword, demo);
    CurKODP = DemoEnterprise;
    FillFromInventory();
    dm2 = std::make_unique<TDM2>();
    openSections();
    EXPECT_NO_THROW(ValidateF2tp(sections(), [](const QString& text) { ADD_FAILURE() << qPrintable(text); }));
    EXPECT_DOUBLE_EQ(Value(dm2->R1Table, 101, "C7"), 27.123);
    dm2.reset();
    while (ModuleDataUseCount > 0)
        CloseModuleData();
}

TEST_F(F2tpDataTest, ValidationStopsAtTheFirstFailedCheck)
{
    struct
    {
        const char* name;
        std::function<void()> change;
        const char* failure;   // empty: passes
        bool warns = false;
    } cases[] = {
        {"no postal address", [] { DM->ExecSQL(QStringLiteral("update B0002 set ADRI = null where KOD = '0000077'")); },
         "Не заполнен почтовый адрес предприятия"},
        {"row 104 balanced",
         [] {
             SetValue("F2TPR1", 104, "C2", 1);
             SetValue("F2TPR1", 104, "C4", 3);
             SetValue("F2TPR1", 104, "C5", 2.5);
             SetValue("F2TPR1", 104, "C7", 1.5);
             SetValue("F2TPR5", 502, "C4", 1.5);
         },
         ""},
        {"row 104 unbalanced",
         [] {
             SetValue("F2TPR1", 104, "C2", 1);
             SetValue("F2TPR1", 104, "C4", 3);
             SetValue("F2TPR1", 104, "C5", 2.5);
             SetValue("F2TPR1", 104, "C7", 1.6);
         },
         "Графа 7 раздел 1 <> Графа 4 раздел 1 - графа 5 раздел 1 + графа 2 раздел 1 по строке 104"},
        {"check 5 within tolerance", [] { SetSection2Row(204, 303, 0.001); }, "", true},
        {"check 5 beyond tolerance", [] { SetSection2Row(204, 303, 0.002); },
         "Графа 7 сумма строк 102,107,108,109 раздел 1 <> Сумме всех строк графы 2 раздела 2"},
        {"check 8 exact",
         [] {
             SetValue("F2TPR1", 104, "C2", 0.001);
             SetValue("F2TPR1", 104, "C7", 0.001);
         },
         "Графа 7 строка 104 раздел 1 <> Суммы графы 3,4 строки 502 раздела 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"F2TPR1", "F2TPR2", "F2TPR3", "F2TPR4", "F2TPR5"})
            DM->ExecSQL(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
        DM->ExecSQL(QStringLiteral("update B0002 set ADRI = 'г. Северск' where KOD = '0000077'"));
        ZeroForm();
        c.change();
        openSections();
        QStringList warnings;
        QString failure;
        try {
            ValidateF2tp(sections(), [&](const QString& text) { warnings << text; });
        } catch (const T2tpException& failed) {
            failure = failed.Message;
        }
        EXPECT_EQ(failure, QString::fromUtf8(c.failure));
        EXPECT_EQ(warnings.size(), c.warns ? 1 : 0);
    }
}

TEST_F(F2tpDataTest, ControlLinesWithoutMethaneCompareWithZero)
{
    FillFromInventory();
    DM->ExecSQL(QStringLiteral("delete from F2TPR2 where C1 = 410"));
    openSections();
    const std::vector<TF2tpControlLine> lines = F2tpControlLines(sections(), false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().Heading, QStringLiteral("Если на предприятии все источники организованные"));
    const TF2tpControlLine& methane = lines.back();
    EXPECT_EQ(methane.Heading, QStringLiteral("Графа 7 сумма строк 107,108 раздел 1 >= Графа 2 строка 203 раздела 2"));
    EXPECT_EQ(methane.Relation, QStringLiteral(">="));
    EXPECT_DOUBLE_EQ(methane.Left, 12);
    EXPECT_DOUBLE_EQ(methane.Right, 0);
    EXPECT_FALSE(methane.Failed);
    // Without the methane row section 2 lost 12 t: check 5 fails in the report too.
    const auto failed = std::count_if(lines.begin(), lines.end(), [](const TF2tpControlLine& line) { return line.Failed; });
    EXPECT_EQ(failed, 1);
}

}   // namespace
