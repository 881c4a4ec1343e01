#include "shared/data/SprObjPar.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/FormatSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <gtest/gtest.h>

namespace {

constexpr int Task = 3;
constexpr int Boiler = 50;   // object type
const QString Object = QStringLiteral("700");
const QString Parent = QStringLiteral("699");

class SprObjParTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        SetSqlDatabase(&db->Database());
        const char* fixture[] = {
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (699, null, 49, 'Котельная')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (700, 699, 50, 'Котёл')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC, DEFVAL) values (50, 1, 'Мощность', 2, 3, '12,5')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LISTSTR) values (50, 2, 'Топливо', 6, 'Газ\nМазут\nУголь')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (50, 4, 'Горелки', 11)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (50, 5, 'Марка горелки', 3)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LINKID, LINKTYP, DEFPROC) values (50, 6, 'Адрес', 3, 1, 49, 1)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, FORMULA) values (50, 7, 'Удельная', 2, '=1/!2*!4')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, FORMULA) values (50, 8, 'Режим', 2, '=?1>!10|!1|!0')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, FORMULA) values (50, 9, 'Из запроса', 3, "
            "'select ''№'' || NAME as VAL, 0 as RC from OBJSTR where ID = :OBJID')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, FORMULA) values (50, 10, 'Отказ', 3, "
            "'select ''x'' as VAL, 3 as RC from RDB$DATABASE')",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR) values (3, 50, -1, 'Общие\nГорелки', -1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR, IND) values (3, 50, 0, 'Значение=VAL', 0, 0)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (3, 50, 1, 1, 0, 1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, NAME, GR, IND) values (3, 50, 2, 2, 'Вид топлива', 0, 2)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (3, 50, 3, 4, 1, 1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND, BLK) values (3, 50, 4, 5, 1, 2, 3)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (4, 50, 1, 1, 0, 1)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (49, 1, 'Адрес', 3)",
            "insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (699, 1, 49, 0, 0, 'ул. Заводская, 1')",
            "insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (700, 5, 50, 0, 1, 'ГМГ-2')",
            "insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (700, 5, 50, 0, 2, 'ГМГ-4')",
            "insert into SPROBJMET (ID, TYP, IND, NAME) values (1, 50, 1, 'Расчёт мощности')",
            "insert into OBJ_PRINTPAR_SET (ID, TYP, LID) values (1, 50, 2)",
        };
        for (const char* sql : fixture)
            ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql))) << sql;
    }
    static void TearDownTestSuite()
    {
        SetSqlDatabase(nullptr);
        delete db;
    }

    static QStringList rowsOf(int task, int gr)
    {
        std::unique_ptr<TkvIBDataSet> rows;
        OpenTab(QStringLiteral("select SIND, LID, LLID, NAME, PARTYPE, BLKNUM, METCOUNT, PREXT from OBJ_PAR_DATA(:TASK, :OBJID, 0, 50, :GR)"),
                {}, rows, {task, Object, gr});
        QStringList lines;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList cells;
            for (int i = 0; i < rows->FieldCount(); ++i)
                cells << rows->Fields()[i]->AsString();
            lines << cells.join(QLatin1Char('|'));
        }
        CloseTab(rows);
        return lines;
    }

    static TempDatabase* db;
};

TempDatabase* SprObjParTest::db = nullptr;

TEST_F(SprObjParTest, SingleValuesAreReadAndWrittenByTheirKeyAndIndex)
{
    EXPECT_EQ(ValueColumnName(3), "Val2");
    EXPECT_EQ(ValueColumnName(0), "");
    EXPECT_EQ(GetObjParValue(Object, Boiler, 3, 0, 0, 1), "");

    SetObjParValue(Object, Boiler, 3, 0, 0, 2, QStringLiteral("O'Brien; 5"));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 3, 0, 0, 2), "O'Brien; 5");
    EXPECT_EQ(GetSQL(QStringLiteral("select coalesce(VAL, '<null>') || coalesce(VAL2, '<null>') from OBJ_PAR "
                                    "where ID = 700 and PARID = 3")),
              "<null><null>");

    SetObjParValue(Object, Boiler, 3, 0, 0, 1, QStringLiteral("7"));
    SetObjParValue(Object, Boiler, 3, 0, 0, 4, QStringLiteral("lost"));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 3, 0, 0, 1), "7");
    EXPECT_EQ(GetObjParValue(Object, Boiler, 3, 0, 0, 2), "O'Brien; 5");
    EXPECT_EQ(GetObjParValue(Object, Boiler, 3, 0, 0, 4), "");
    EXPECT_EQ(GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = 700 and PARID = 3"), -1), 1);
}

TEST_F(SprObjParTest, TypedTextIsStoredInTheFormOfItsKind)
{
    const QString list = QStringLiteral("Газ\r\nМазут\r\nУголь");
    struct Case { int kind; const char* typed; const char* stored; };
    const Case cases[] = {
        {ParKind::Integer, "-12,7", "-12"},   {ParKind::Integer, "1 500 т", "1500"},
        {ParKind::Real, "3,5", "3.5"},        {ParKind::Real, "12.", "12.0"},
        {ParKind::Real, ",", ""},             {ParKind::Real, "-0,25 кг", "-0.25"},
        {ParKind::LocalList, "мазут", "1"},   {ParKind::LocalList, "Дрова", "Дрова"},
        {ParKind::String, "a,b", "a.b"},      {ParKind::Date, "01.02.2026", "01.02.2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeParValue(c.kind, QString::fromUtf8(c.typed), list), QString::fromUtf8(c.stored))
            << c.kind << " " << c.typed;
}

TEST_F(SprObjParTest, StoredValuesAreShownByKindWithAPointWhateverTheSystemSeparator)
{
    TFormatSettingsScope restore;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    const QString list = QStringLiteral("Газ\nМазут\nУголь");
    struct Case { int kind; const char* stored; int prec; const char* shown; };
    const Case cases[] = {
        {ParKind::Real, "2.5", 3, "2.500"},  {ParKind::Real, "2.5", -1, "2.50"},
        {ParKind::Real, "", 1, "0.0"},       {ParKind::Real, "abc", 0, "0"},
        {ParKind::LocalList, "1", -1, "Мазут"},
        {ParKind::LocalList, "5", -1, "Неправильное значение, необходимо перевыбрать"},
        {ParKind::LocalList, "-1", -1, ""},  {ParKind::LocalList, "x", -1, "Газ"},
        {ParKind::Integer, "42", 3, "42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParDisplayText(c.kind, QString::fromUtf8(c.stored), c.prec, list), QString::fromUtf8(c.shown))
            << c.kind << " " << c.stored;
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
}

TEST_F(SprObjParTest, ANewParameterTakesTheLowestFreeNumber)
{
    EXPECT_EQ(NewParameterId(50), 3);    // 1, 2, 4 to 10 are taken
    EXPECT_EQ(NewParameterId(49), 2);
    EXPECT_EQ(NewParameterId(777), 1);   // no parameters yet
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into SPROBJPAR (TYP, ID) values (778, 2)")));
    EXPECT_EQ(NewParameterId(778), 1);   // 1 itself is free
}

TEST_F(SprObjParTest, TheTableRowsOfATypeComeInOrderWithBlockInstances)
{
    // Section 0, then the block header of section 1 with one 110 row per instance, each followed by
    // the block's members; the settings rows are no rows of the table.
    EXPECT_EQ(rowsOf(Task, -1), (QStringList{
        "1|1|1|Мощность|2|0|1|0",
        "2|2|2|Вид топлива|6|0|0|1",
        "3|3|4|Горелки|11|0|0|0",
        "4|3|4|Горелки|110|1|0|0",
        "5|4|5|Марка горелки|3|1|0|0",
        "6|3|4|Горелки|110|2|0|0",
        "7|4|5|Марка горелки|3|2|0|0",
    }));
    EXPECT_EQ(rowsOf(Task, 0).size(), 2);
    EXPECT_EQ(rowsOf(4, -1), QStringList{"1|1|1|Мощность|2|0|1|0"});
    EXPECT_TRUE(rowsOf(99, -1).isEmpty());
}

TEST_F(SprObjParTest, AcceptedCalculationsAreStoredWithTheirFlag)
{
    const auto key = [](int parId) { return TObjParKey{Object, Boiler, parId, 0, 0}; };
    // The standard procedure takes the linked value of the parent object.
    ASSERT_TRUE(CalcObjParValue(key(6), 1));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 6, 0, 0, 1), "ул. Заводская, 1");
    EXPECT_EQ(GetIntSQL(QStringLiteral("select ISCALC from OBJ_PAR where ID = 700 and PARID = 6"), -1), 7);

    // "=" formulas: left to right (12.5 / 2 * 4), and a condition on parameter 1.
    SetObjParValue(Object, Boiler, 1, 0, 0, 1, QStringLiteral("12.5"));
    ASSERT_TRUE(CalcObjParValue(key(7), 1));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 7, 0, 0, 1), "25");
    ASSERT_TRUE(CalcObjParValue(key(8), 1));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 8, 0, 0, 1), "1");
    SetObjParValue(Object, Boiler, 1, 0, 0, 1, QStringLiteral("9"));
    ASSERT_TRUE(CalcObjParValue(key(8), 1));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 8, 0, 0, 1), "0");

    // A select with named parameters; one refused by its RC stores nothing.
    ASSERT_TRUE(CalcObjParValue(key(9), 2));
    EXPECT_EQ(GetObjParValue(Object, Boiler, 9, 0, 0, 2), "№Котёл");
    EXPECT_FALSE(CalcObjParValue(key(10), 1));
    EXPECT_EQ(GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = 700 and PARID = 10"), -1), 0);
    EXPECT_FALSE(CalcObjParValue(key(5), 1));   // no calculation
}

TEST_F(SprObjParTest, AFormulaThatCannotBeEvaluatedIsRefused)
{
    const char* formulas[] = {"=1/!0", "=1+", "=1#2", "=?1|2"};
    for (const char* formula : formulas) {
        ASSERT_TRUE(ExecSQL(QStringLiteral("update or insert into SPROBJPAR (TYP, ID, FORMULA) values (60, 1, :F) matching (TYP, ID)"),
                            {QString::fromLatin1(formula)}));
        EXPECT_EQ(GetSQL(QStringLiteral("select RC from OBJ_CALC(700, 1, 60, 1, 0, 0, 0)")), "1") << formula;
    }
}

TEST_F(SprObjParTest, GnvReadsMissingValuesAsZero)
{
    EXPECT_EQ(GetIntSQL(QStringLiteral("select GNV(max(ID)) + 1 from SPROBJPAR where TYP = -5"), -1), 1);
    EXPECT_EQ(GetIntSQL(QStringLiteral("select GNV('12,5') * 2 from RDB$DATABASE"), -1), 25);
    EXPECT_EQ(GetIntSQL(QStringLiteral("select GNV(null) + GNV('') + GNV('abc') from RDB$DATABASE"), -1), 0);
}

}   // namespace
