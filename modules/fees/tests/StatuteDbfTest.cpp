// The statute of limitations on accruals and the federal DBF export, on the embedded database.

#include "FeeFixture.h"

#include "modules/fees/core/analysis/FederalDbf.h"
#include "modules/fees/core/analysis/StatuteOfLimitations.h"

#include "platform/dbf/DbfTable.h"

#include <QDir>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class StatuteTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        DM->ExecSqlText(QStringLiteral("delete from RIZOZUR_UVURE"));
    }

    // ID, INN, PDATE, AMOUNT, DTURNS, PQ, PYEAR; KPP and OKATO alike for all
    static void Add(const char* values)
    {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, PDATE, AMOUNT, DTURNS, PQ, PYEAR, KPP, OKATO, "
                                       "APPTYPE) values (") +
                        QLatin1String(values) + QStringLiteral(", '770101001', '46204000000', 1)"));
    }

    static QStringList Listed(bool compareQuarter, const QString& okato = {})
    {
        const TAccountStatements s = OldAccrualStatements(3, 2024, okato, compareQuarter);
        QStringList ids;
        for (const QVariantList& row : DM->QueryRows(s.Select, s.ValueList()))
            ids << row[0].toString();
        EXPECT_EQ(DM->QueryFirstValue(s.Count, s.ValueList()).toInt(), ids.size());
        return ids;
    }
};

TEST_F(StatuteTest, OldUncoveredAccrualsAreListed)
{
    Add("'A21', '7701000001', '2021-12-31', 500, 1, 4, 2021");
    Add("'A22', '7701000001', '2022-01-01', 500, 1, 1, 2022");
    // 1000 covered by one arrival of 1000, not by two of 500
    Add("'B', '7701000002', '2020-03-01', 1000, 1, 1, 2020");
    Add("'B1', '7701000002', '2020-04-01', 1000, 2, 1, 2020");
    Add("'C', '7701000003', '2020-03-01', 1000, 1, 1, 2020");
    Add("'C1', '7701000003', '2020-04-01', 500, 2, 1, 2020");
    Add("'C2', '7701000003', '2020-05-01', 500, 2, 1, 2020");
    // an arrival of another quarter covers only without the quarter check
    Add("'D', '7701000004', '2019-03-01', 200, 1, 1, 2019");
    Add("'D1', '7701000004', '2019-06-01', 200, 2, 2, 2019");
    // already marked, and of no amount
    Add("'E', '7701000005', '2019-03-01', 200, 1, 1, 2019");
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = 18 where ID = 'E'"));
    Add("'F', '7701000005', '2019-03-01', 0, 1, 1, 2019");
    EXPECT_EQ(Listed(true), QStringList({"D", "C", "A21"}));
    EXPECT_EQ(Listed(false), QStringList({"C", "A21"}));
    EXPECT_EQ(Listed(true, QStringLiteral("45")), QStringList());
    EXPECT_EQ(Listed(false, QStringLiteral("46000000000")), QStringList({"C", "A21"}));
    EXPECT_EQ(StatuteYears(QString()), 3);
    EXPECT_EQ(StatuteYears(QStringLiteral("0")), 3);
    EXPECT_EQ(StatuteYears(QStringLiteral("5")), 5);
    EXPECT_EQ(AccrualPeriodName(2), QStringLiteral("2 квартал"));
    EXPECT_EQ(AccrualPeriodName(5), QStringLiteral("год"));
    EXPECT_EQ(AccrualPeriodName(0), QStringLiteral("год"));
}

TEST_F(StatuteTest, SettingAndTakingBackWriteTheStatusAndTheJournal)
{
    Add("'A', '7701000002', '2020-03-01', 1000, 1, 1, 2020");
    Add("'B', '7701000002', '2020-03-01', 10, 1, 1, 2020");
    FS.Kodp = QStringLiteral("0000001");
    const auto find = [](const QString& id) -> std::optional<TStatuteRow> {
        if (id != QLatin1String("A"))
            return std::nullopt;   // no longer among the window's rows
        return TStatuteRow{id, QStringLiteral("7701000002"), QStringLiteral("770101001"), QStringLiteral("ООО \"Полигон\""),
                           QStringLiteral("01.03.2020"), QStringLiteral("1000")};
    };
    ApplyStatuteSign({QStringLiteral("A"), QStringLiteral("B")}, true, find);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where RETREC = 18")), QStringLiteral("2"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE")), QStringLiteral("1"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select TASK || '|' || TABLE_NAME || '|' || WID || '|' || ACTION_TYPE "
                                                 "|| '|' || KODP from RIZOZUR_UVURE")),
              QStringLiteral("5004|PAYMENT_ARRIVAL|A|7|0000002"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NOTE from RIZOZUR_UVURE")),
              QStringLiteral("Установлен признак \"Истек срок исковой давности\" для начисления ИНН=7701000002 "
                             "КПП=770101001 ООО \"Полигон\" от 01.03.2020 на сумму 1000"));
    EXPECT_EQ(FS.Kodp, QStringLiteral("0000001"));
    ApplyStatuteSign({QStringLiteral("A")}, false, find);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RETREC from PAYMENT_ARRIVAL where ID = 'A'")), QStringLiteral("0"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select ACTION_TYPE from RIZOZUR_UVURE where NOTE starting with 'Снят'")),
              QStringLiteral("8"));
}

class FederalDbfTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        CreateDbfTemplates(Templates.path());
        DM->ExecSqlText(QStringLiteral("update B0002 set PNAZ = 'Акционерное общество', ADR = 'Москва', DATEINN = "
                                       "'1950-01-01', OKOH1 = '20.15' where KOD = '0000002'"));
        DM->ExecSqlText(QStringLiteral("update B0002 set ADR = '', DATEINN = '2001-02-03' where KOD = '0000003'"));
        DM->ExecSqlText(QStringLiteral("delete from ADDRESSES where NUCODE in ('0000002', '0000003')"));
    }

    static TDbfSourceRow Row(const char* id, const char* kodp, const char* quarter, const char* year, double amount)
    {
        TDbfSourceRow row;
        row.Id = QLatin1String(id);
        row.Kodp = QLatin1String(kodp);
        row.Kbk = QStringLiteral("04811201000011000120");
        row.Okato = QStringLiteral("46204000000");
        row.Quarter = QLatin1String(quarter);
        row.Year = QLatin1String(year);
        row.Sums = {{"AMOUNT", amount}, {"AN1", 1}, {"AL2", 2}, {"AS3", 3}, {"AN5", 4}, {"AS5", 5}};
        return row;
    }

    TDbfExport Export(bool all)
    {
        TDbfExport e;
        e.TemplateFolder = Templates.path();
        e.Folder = Output.path();
        e.Rospriroda = QStringLiteral("Управление");
        e.All = all;
        return e;
    }

    // The records of an output table: the columns asked, joined by '|'.
    QStringList Records(const char* file, const QStringList& columns)
    {
        TDbfTable table;
        table.Open(QDir(Output.path()).filePath(QLatin1String(file)), true);
        QStringList records;
        for (table.First(); !table.Eof(); table.Next()) {
            QStringList values;
            for (const QString& column : columns)
                values << table.AsString(column);
            records << values.join(QLatin1Char('|'));
        }
        return records;
    }

    QTemporaryDir Templates, Output;
};

TEST_F(FederalDbfTest, OnePayerAndCalculationForTheRowsOfAPeriod)
{
    std::vector<TDbfSourceRow> rows = {Row("123", "0000002", "1", "2015", 100), Row("9", "0000002", "5", "2015", 7),
                                       Row("124", "0000002", "1", "2015", 200), Row("8", "0000002", "0", "2015", 1)};
    rows[2].Sums.insert(QStringLiteral("SUMMFB2"), 150);
    const TDbfExportResult result = ExportFederalDbf(Export(true), rows);
    ASSERT_EQ(result.Error, QString());
    EXPECT_EQ(result.Exported, 4);
    const QString idOrg = QString(25, QLatin1Char('0')) + QStringLiteral("0000002");
    EXPECT_EQ(Records("R_RPN_ORG.dbf", {"ID_ORG", "FNAME", "REG_DATE", "ADDR_JUR", "FINDIVID"}),
              QStringList({idOrg + QStringLiteral("|Акционерное общество||Москва|0")}));
    EXPECT_EQ(Records("ORGOKVLIST.dbf", {"ID_ORG", "OKVED_CODE"}), QStringList({idOrg + QStringLiteral("|20.15")}));
    const QString first = QString(23, QLatin1Char('0')) + QStringLiteral("012015123");
    EXPECT_EQ(Records("CALC_PAYM.dbf", {"CPM_ID", "YEAR", "RPT_PERIOD", "TYPE_DOC", "ROSPRIR"}),
              QStringList({first + QStringLiteral("|2015|1|1|Управление"),
                           QString(25, QLatin1Char('0')) + QStringLiteral("0520159|2015|0|1|Управление"),
                           QString(25, QLatin1Char('0')) + QStringLiteral("0020158|2015|5|1|Управление")}));
    const QStringList amounts = Records("CPTOTOKATO.dbf", {"CPM_ID", "S_NOPRIV", "S_TRANSP", "S_PAY"});
    ASSERT_EQ(amounts.size(), 4);
    EXPECT_EQ(amounts[0], first + QStringLiteral("|6|9|100"));
    EXPECT_EQ(amounts[2], first + QStringLiteral("|6|9|150"));
    EXPECT_EQ(FederalId(QString(40, QLatin1Char('7'))).size(), 32);
    EXPECT_EQ(ReportingPeriod(5), 0);
    EXPECT_EQ(ReportingPeriod(0), 5);
    EXPECT_EQ(ReportingPeriod(3), 3);
}

TEST_F(FederalDbfTest, RowsThatCannotGoAndPayersWithoutAddress)
{
    TDbfSourceRow error = Row("1", "0000002", "1", "2015", 10);
    error.IsError = true;
    std::vector<TDbfSourceRow> rows = {error, Row("2", "", "1", "2015", 10), Row("3", "0000002", "12", "2015", 10),
                                       Row("4", "0000002", "1", "20155", 10), Row("5", "0000003", "1", "2015", 10)};
    rows.push_back(Row("6", "0000002", "2", "2015", 10));
    rows.back().Kbk.clear();
    // "Все доступные" takes the row with an error, the address control drops the payer without one
    TDbfExportResult result = ExportFederalDbf(Export(true), rows);
    ASSERT_EQ(result.Error, QString());
    EXPECT_EQ(Records("CPTOTOKATO.dbf", {"TOK_ID"}), QStringList({QString(31, QLatin1Char('0')) + QLatin1Char('1')}));
    // marked rows only, the control off: the payer without address goes with its DATEINN
    TDbfExport marked = Export(false);
    marked.Marks = {QStringLiteral("5")};
    marked.NoAddressControl = true;
    result = ExportFederalDbf(marked, rows);
    ASSERT_EQ(result.Error, QString());
    EXPECT_EQ(Records("R_RPN_ORG.dbf", {"REG_DATE", "ADDR_JUR"}), QStringList({QStringLiteral("03.02.2001|")}));
    EXPECT_TRUE(HasLegalAddress(QStringLiteral("0000002"), false));
    EXPECT_FALSE(HasLegalAddress(QStringLiteral("0000003"), false));
    EXPECT_FALSE(HasLegalAddress(QString(), false));
    EXPECT_TRUE(HasLegalAddress(QStringLiteral("0000003"), true));
}

TEST_F(FederalDbfTest, AFailedOrImpossibleExportKeepsTheEarlierFiles)
{
    ASSERT_EQ(ExportFederalDbf(Export(true), {Row("1", "0000002", "1", "2015", 10)}).Error, QString());
    TDbfSourceRow tooLong = Row("2", "0000002", "1", "2015", 1e20);   // no room in S_PAY
    const TDbfExportResult failed = ExportFederalDbf(Export(true), {Row("3", "0000002", "1", "2015", 5), tooLong});
    EXPECT_TRUE(failed.Error.startsWith(QStringLiteral("Слишком большая выборка, попробуйте изменить значения отбора "
                                                       "(период, ОКАТО). Возможна другая причина: ")))
        << failed.Error.toStdString();
    EXPECT_EQ(failed.Caption, QStringLiteral("Предупреждение..."));
    EXPECT_EQ(Records("CPTOTOKATO.dbf", {"TOK_ID"}).size(), 1);
    EXPECT_EQ(QDir(Output.path()).entryList(QDir::Files).size(), 4);
    QFile::remove(QDir(Templates.path()).filePath(QStringLiteral("p3table.DBF")));
    const TDbfExportResult missing = ExportFederalDbf(Export(true), {});
    EXPECT_EQ(missing.Error, QStringLiteral("Отсутствуют шаблоны выгрузки"));
    EXPECT_EQ(missing.Caption, QStringLiteral("Ошибка..."));
}

TEST_F(FederalDbfTest, SelectionOfTheLedgerAndOfTheProcedure)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
    DM->ExecSqlText(QStringLiteral("delete from KLKBK"));
    DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND, YEAR_) values (1, '04811201010016000120', 0, 2016)"));
    DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND, YEAR_) values (2, '04811201000011000120', 0, 2010)"));
    for (const char* row : {"'1', '7701000002', '', 1, 1, 1, 2015, null", "'2', '7701000002', 'K2', 1, 1, 1, 2015, 11",
                            "'3', '', 'K3', 1, 1, 1, 2015, null", "'4', '7701000002', 'K4', 2, 1, 1, 2015, null",
                            "'5', '7701000002', 'K5', 1, 1, 2, 2015, null"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KBK, DTURNS, APPTYPE, PQ, PYEAR, RETREC, "
                                       "OKATO, PDATE) values (") +
                        QLatin1String(row) + QStringLiteral(", '46204000000', '2015-02-01')"));
    TDbfSelection s;
    s.Quarter = 1;
    s.Year = 2015;
    s.Okato = QStringLiteral("46");
    TAccountStatements rows = DbfSelectionStatements(s, QStringLiteral("PDATE; drop"), false);
    EXPECT_TRUE(rows.Select.endsWith(QStringLiteral(" order by INN")));
    const std::vector<QVariantList> plain = DM->QueryRows(rows.Select, rows.ValueList());
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0][5].toString(), QString());
    EXPECT_EQ(CountDbfSelection(s), 1);
    s.AutoKbk = true;
    rows = DbfSelectionStatements(s, QStringLiteral("KBK"), true);
    const std::vector<QVariantList> auto_ = DM->QueryRows(rows.Select, rows.ValueList());
    ASSERT_EQ(auto_.size(), 1u);
    EXPECT_EQ(auto_[0][5].toString().trimmed(), QStringLiteral("04811201000011000120"));
    s.ByDates = true;
    s.Begin = QDate(2015, 1, 1);
    s.End = QDate(2015, 3, 31);
    rows = DbfSelectionStatements(s, QStringLiteral("INN"), false);
    EXPECT_EQ(DM->QueryRows(rows.Select, rows.ValueList()).size(), 2u);
    EXPECT_EQ(CountDbfSelection(s), 2);
}

// VESTRA_WRITE_DBF_TEMPLATES=1 makes the shipped templates anew.
TEST(FederalDbfTemplates, TheShippedTemplatesHoldTheFieldsTheExportWrites)
{
    if (qEnvironmentVariableIsSet("VESTRA_WRITE_DBF_TEMPLATES"))
        CreateDbfTemplates(SourcePath(QStringLiteral("modules/fees/dbf")));
    for (int table = 0; table < 4; ++table) {
        TDbfTable shipped;
        shipped.Open(SourcePath(QStringLiteral("modules/fees/dbf/")) + DbfTemplateNames()[table], true);
        EXPECT_EQ(shipped.CodePage(), TDbfCodePage::Windows1251);
        EXPECT_EQ(shipped.Fields(), DbfTemplateFields(table)) << table;
        EXPECT_EQ(shipped.RecordCount(), 0);
    }
}

}   // namespace
