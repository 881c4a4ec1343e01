// The indicator table engine on a fresh database: the grid's data set, the checks and value rows
// of a post, own rows, key references of filters and the rows the tables print.

#include "CoreFixture.h"

#include "modules/tables/core/IndicatorEngine.h"
#include "modules/tables/core/ReportRows.h"
#include "modules/tables/core/TablesState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tables;

namespace {

const QString Kodp = QStringLiteral("0000077");

class IndicatorEngine : public TablesCoreFixture
{
protected:
    void TearDown() override
    {
        DM->ExecQuerySQL(QStringLiteral("delete from econsheetzn"));
        DM->ExecQuerySQL(QStringLiteral("delete from econsheet where kodp <> '0'"));
        DM->MainTR.CommitRetaining();
    }
    static TKeyValues keys(const QString& region = QStringLiteral("50"), int year = 2024)
    {
        TKeyValues k;
        k.Kodp = Kodp;
        k.Region = region;
        k.Year = year;
        return k;
    }
    // The grid's data set posting through the engine; Error keeps what a refused post said.
    void open(TIndicatorKind kind, const QString& table, const TKeyValues& k, int per = 0)
    {
        SetUpIndicatorDataSet(ds, kind);
        ds.BeforePost = [this, kind, k, per](TDataSet*) {
            Error = PrepareIndicatorPost(ds, kind, k, per);
            if (!Error.isEmpty())
                throw EAbort();
        };
        OpenIndicatorDataSet(ds, table, k, per);
    }
    void post(int np, int nr, const char* field, const QString& text)
    {
        ASSERT_TRUE(ds.Locate(QStringLiteral("NP;NR"), QVariantList{np, nr}, {}));
        ds.Edit();
        ds.FieldByName(QLatin1String(field))->SetAsString(text);
        try {
            ds.Post();
        } catch (const EAbort&) {
        }
    }
    QString stored(const char* column, const QString& table, int np, int nr)
    {
        return DM->GetSQL(QStringLiteral("select %1 from econsheetzn where nt = :NT and np = :NP and nr = :NR")
                              .arg(QLatin1String(column)),
                          {table, np, nr});
    }
    void value(const QString& table, int np, int nr, const QString& region, int year, int per, const QString& zn,
               const QString& pzn = QString(), const QString& fsum = QString(), const QString& psum = QString())
    {
        DM->ExecQuerySQL(QStringLiteral("insert into econsheetzn (nt, np, nr, kodp, reg, year_, per, zn, pzn, fsum, psum) "
                                        "values (:NT, :NP, :NR, :KODP, :REG, :YEAR_, :PER, :ZN, :PZN, :FSUM, :PSUM)"),
                         {table, np, nr, Kodp, region, year, per, orNull(zn), orNull(pzn), orNull(fsum), orNull(psum)});
    }

    static QVariant orNull(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }

    TkvIBDataSet ds{&DM->MainDB, &DM->MainTR};
    QString Error;
};

TEST(IndicatorValues, FormatsOfTheRow)
{
    const struct
    {
        const char* text;
        int typ;
        const char* stored;
        const char* error;
    } cases[] = {{"12,5", 0, "12.5", ""},  {"12.5", 0, "12.5", ""},  {"-", 0, "0", ""},   {"", 0, "0", ""},
                 {"12а", 0, "12а", "Не числовой формат!"},          {"7", 1, "7", ""},    {"-", 1, "0", ""},
                 {"7.5", 1, "7.5", "Неверный формат!"},             {"сорт А", 2, "сорт А", ""}};
    for (const auto& c : cases) {
        const TCheckedValue checked = CheckIndicatorValue(QString::fromUtf8(c.text), c.typ);
        EXPECT_EQ(checked.Stored, QString::fromUtf8(c.stored)) << c.text;
        EXPECT_EQ(checked.Error, QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(IndicatorValues, KeyReferencesOfAFilter)
{
    TKeyValues k;
    k.Kodp = QStringLiteral("00'7");
    k.Region = QStringLiteral("50");
    k.Year = 2024;
    const struct
    {
        const char* filter;
        const char* substituted;
    } cases[] = {{"OWNERID = :KODP", "OWNERID = '00''7'"},
                 {"reg=:reg and god=:Year", "reg='50' and god='2024'"},
                 {"name = 'a:KODP' and kod=:KODP", "name = 'a:KODP' and kod='00''7'"},
                 {"god = :YEAR_", "god = ''"},
                 {"x = :OTHER", "x = ''"},
                 {"no keys", "no keys"}};
    for (const auto& c : cases)
        EXPECT_EQ(SubstituteKeyParams(QString::fromUtf8(c.filter), k), QString::fromUtf8(c.substituted)) << c.filter;
}

// The value cell of a number's row refuses a letter as it is typed; a text row's takes it.
TEST_F(IndicatorEngine, ValueCellsTakeAsTypedWhatTheRowsTypeAsks)
{
    for (int typ : {0, 1, 2})
        InsertRowDefinition({QStringLiteral("9.9"), 1, typ + 1, Kodp, QString(), QStringLiteral("Показатель"),
                             QStringLiteral("т"), typ, 0});
    open(TIndicatorKind::Passport, QStringLiteral("9.9"), keys());
    const struct
    {
        int row;
        bool letter, point, minus;
    } cases[] = {{1, false, true, true}, {2, false, false, true}, {3, true, true, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ds.Locate(QStringLiteral("NP;NR"), QVariantList{1, c.row}, {}));
        ApplyIndicatorValueChars(ds);
        const TField* zn = ds.FieldByName(QStringLiteral("ZN"));
        EXPECT_EQ(zn->IsValidChar(QLatin1Char('o')), c.letter) << c.row;
        EXPECT_EQ(zn->IsValidChar(QLatin1Char(',')), c.point) << c.row;
        EXPECT_EQ(zn->IsValidChar(QLatin1Char('-')), c.minus) << c.row;
        EXPECT_TRUE(zn->IsValidChar(QLatin1Char('7')));
    }
}

TEST_F(IndicatorEngine, TheFirstPostMakesTheValueRowAndLaterPostsUpdateIt)
{
    open(TIndicatorKind::Passport, QStringLiteral("2.2"), keys());
    int rows = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
        ++rows;
    EXPECT_EQ(rows, 3);
    post(1, 1, "ZN", QStringLiteral("12,5"));
    EXPECT_EQ(Error, QString());
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select kodp || '|' || reg || '|' || year_ || '|' || per || '|' || zn "
                                        "from econsheetzn where nt = '2.2' and np = 1 and nr = 1")),
              QStringLiteral("0000077|50|2024|0|12.5"));
    post(1, 1, "ZN", QStringLiteral("-"));
    EXPECT_EQ(stored("zn", QStringLiteral("2.2"), 1, 1), QStringLiteral("0"));
    post(1, 1, "ZN", QStringLiteral("12а"));
    EXPECT_EQ(Error, QStringLiteral("Не числовой формат!"));
    EXPECT_EQ(ds.State(), dsEdit);
    ds.Cancel();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from econsheetzn")), QStringLiteral("1"));

    open(TIndicatorKind::Passport, QStringLiteral("6.1.1"), keys());
    post(1, 2, "ZN", QStringLiteral("7.5"));
    EXPECT_EQ(Error, QStringLiteral("Неверный формат!"));
    ds.Cancel();
}

TEST_F(IndicatorEngine, APlanReportStoresUnderTheExactRegionAndPeriod)
{
    value(QStringLiteral("Б2"), 1, 1, QStringLiteral("50202"), 2024, 13, QStringLiteral("4"));
    open(TIndicatorKind::PlanReport, QStringLiteral("Б2"), keys(), 13);
    ASSERT_TRUE(ds.Locate(QStringLiteral("NP;NR"), QVariantList{1, 1}, {}));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ZN"))->AsString(), QStringLiteral("4"));   // a subregion's value shows
    post(1, 2, "PZN", QStringLiteral("3,25"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select reg || '|' || per || '|' || pzn from econsheetzn where np = 1 and nr = 2")),
              QStringLiteral("50|13|3.25"));
}

TEST_F(IndicatorEngine, OwnRowsFollowEveryRowOfTheirSection)
{
    EXPECT_EQ(NextRowNumber(QStringLiteral("2.1"), 2, Kodp), 1);
    EXPECT_EQ(NextRowNumber(QStringLiteral("2.1"), 1, Kodp), 3);   // after the common rows 1 and 2
    InsertRowDefinition({QStringLiteral("2.1"), 1, 3, Kodp, QString(), QStringLiteral("Очистные"), QStringLiteral("тыс.руб."), 0, 0});
    EXPECT_EQ(NextRowNumber(QStringLiteral("2.1"), 1, Kodp), 4);
    EXPECT_EQ(NextRowNumber(QStringLiteral("2.1"), 1, QStringLiteral("0000078")), 3);

    open(TIndicatorKind::Passport, QStringLiteral("2.1"), keys());
    post(1, 3, "ZN", QStringLiteral("5"));
    post(1, 1, "NAME", QStringLiteral("чужое"));   // a common row's definition does not change
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select name from econsheet where nt = '2.1' and np = 1 and nr = 1")),
              QStringLiteral("собственные средства"));
    DeleteRowDefinition(QStringLiteral("2.1"), 1, 1, Kodp);
    DeleteRowDefinition(QStringLiteral("2.1"), 1, 3, Kodp);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from econsheet where nt = '2.1' and np = 1")), QStringLiteral("3"));
    EXPECT_EQ(stored("zn", QStringLiteral("2.1"), 1, 3), QStringLiteral("5"));   // the values stay
}

TEST_F(IndicatorEngine, CellRulesOfTheRowKinds)
{
    InsertRowDefinition({QStringLiteral("2.1"), 2, 1, Kodp, QString(), QStringLiteral("Своя"), QString(), 0, 1});
    open(TIndicatorKind::Passport, QStringLiteral("2.1"), keys());
    const auto rules = [this](int np, int nr) {
        ds.Locate(QStringLiteral("NP;NR"), QVariantList{np, nr}, {});
        return IndicatorCellRules(ds);
    };
    const TCellRules common = rules(1, 1);
    EXPECT_FALSE(common.NameEditable);
    EXPECT_FALSE(common.UnitEditable);
    EXPECT_TRUE(common.ValuesEditable);
    const TCellRules head = rules(2, 0);   // pr1 3: bold, grey, no values
    EXPECT_TRUE(head.Bold);
    EXPECT_TRUE(head.ValuesGrey);
    EXPECT_FALSE(head.ValuesEditable);
    const TCellRules own = rules(2, 1);
    EXPECT_TRUE(own.NameEditable);
    EXPECT_TRUE(own.UnitEditable);
}

TEST_F(IndicatorEngine, StatementsRunWithTheKeysTheyHave)
{
    EXPECT_EQ(SplitStatements(QStringLiteral("select 1 from rdb$database`select 2 from rdb$database")).second,
              QStringLiteral("select 2 from rdb$database"));
    EXPECT_EQ(SplitStatements(QStringLiteral("select 1")).second, QString());
    value(QStringLiteral("Б2"), 1, 1, QStringLiteral("50"), 2024, 14, QStringLiteral("2.5"));
    TKeyValues k = keys();
    k.Per = 14;
    k.Nkv = 2;
    EXPECT_EQ(StatementNumber(QStringLiteral("select sum(cast(zn as numeric(15,4))) * cast(:NKV as integer) from econsheetzn "
                                             "where kodp = :KODP and reg = :REG and year_ = :YEAR_ and per = :PER"),
                              k),
              QStringLiteral("5"));
    EXPECT_EQ(StatementNumber(QStringLiteral("select sum(cast(zn as numeric(15,4))) from econsheetzn where kodp = 'x'"), k),
              QStringLiteral("0"));
    EXPECT_FALSE(StatementNumber(QStringLiteral("select zn from econsheetzn where kodp = 'x'"), k));
}

TEST_F(IndicatorEngine, APassportTablePrintsFiveYears)
{
    for (int year = 2005; year <= 2010; ++year)
        value(QStringLiteral("2.2"), 1, 1, QStringLiteral("50"), year, 0, QString::number(year - 2000));
    const TReportRows rows = PassportReportRows(QStringLiteral("2.2"), keys(QStringLiteral("50"), 2010));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1), (QStringList{QStringLiteral("на охрану атмосферного воздуха"), QStringLiteral("6"),
                                       QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("тыс.руб.")}));
    // 2.1: the head row of the list section is left out, the total comes from its own statement.
    value(QStringLiteral("2.1"), 1, 1, QStringLiteral("50"), 2010, 0, QStringLiteral("3"));
    value(QStringLiteral("2.1"), 1, 2, QStringLiteral("50"), 2010, 0, QStringLiteral("4.5"));
    const TReportRows capital = PassportReportRows(QStringLiteral("2.1"), keys(QStringLiteral("50"), 2010));
    ASSERT_EQ(capital.size(), 3);
    EXPECT_EQ(capital.at(0).at(5), QStringLiteral("7,5"));
    EXPECT_EQ(capital.at(0).at(1), QString());
}

TEST_F(IndicatorEngine, PlanReportsPrintTheirSums)
{
    const QString b2 = QStringLiteral("Б2");
    value(b2, 1, 1, QStringLiteral("50"), 2024, 0, QString(), QStringLiteral("100"));
    value(b2, 1, 1, QStringLiteral("50"), 2024, 13, QStringLiteral("10"), QStringLiteral("20"));
    value(b2, 1, 1, QStringLiteral("50"), 2024, 14, QStringLiteral("11"), QStringLiteral("21"));
    value(b2, 1, 2, QStringLiteral("50"), 2024, 13, QStringLiteral("30"));
    value(b2, 1, 2, QStringLiteral("50"), 2024, 14, QStringLiteral("31"));
    const TReportRows rows = IndicatorsReportRows(keys(), 14);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.at(1), (QStringList{QStringLiteral("1.1"), QStringLiteral("Образовано нефтешламов за период"),
                                       QStringLiteral("т"), QStringLiteral("100"), QStringLiteral("41"), QStringLiteral("21")}));
    EXPECT_EQ(rows.at(2).at(5), QStringLiteral("31"));   // an odd pr: the current period alone

    const QString b9 = QStringLiteral("Б9");
    value(b9, 1, 1, QStringLiteral("50"), 2024, 0, QString(), QStringLiteral("5"), QString(), QStringLiteral("2375"));
    value(b9, 1, 1, QStringLiteral("50"), 2024, 13, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("30000000.125"),
          QStringLiteral("1250"));
    const TReportRows measures = MeasuresReportRows(keys(), 13);
    ASSERT_EQ(measures.size(), 3);   // the head of section 1 (pr 1) is left out
    EXPECT_EQ(measures.at(0).mid(1), (QStringList{QStringLiteral("Переработка нефтешламов на установке, т"),
                                                  QStringLiteral("5"), QStringLiteral("2,375"), QStringLiteral("2"),
                                                  QStringLiteral("1,250"), QStringLiteral("1"), QStringLiteral("30000,000")}));
}

}   // namespace
