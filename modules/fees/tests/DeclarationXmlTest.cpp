// The declaration's XML document against its golden bytes, and the checks that stop an export: a
// nature user of region 86 with a waste limit whose supplier site has masses for the limit's first and
// third years, two licences, a class 5 waste row, a quarter 2 advance and a name that needs escaping.

#include "modules/fees/core/declaration/DeclarationXml.h"
#include "modules/fees/core/declaration/TitleSheet.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class DeclarationXmlTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, PNAZ, INN, KPP, REGR, DATEREGINN, OK29) values ('0000086', 'ООО Север', "
                 "'Смит & Сын <Север>', '8601000086', '860101001', '1028600000001', '2002-08-01', '06.10')",
                 "insert into B0002 (KOD, SNAZ, INN, KPP, REGR) values ('0000087', 'ООО Сосед', '8601000087', '860101001', '1')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO, POSTCODE, RAYON, CITY, STREET, HOUSE, CORPUS, ADDRESS) values "
                 "('0000086', 0, '71100000', '628400', '', 'Сургут', 'ул. Мира', '1', '', 'Сургут, ул. Мира, 1')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO, POSTCODE, CITY, STREET, HOUSE, ADDRESS) values "
                 "('0000086', 2, '71100000', '628400', 'Сургут', 'ул. Мира', '1', 'Сургут, ул. Мира, 1')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO, ADDRESS) values ('0000087', 2, '71100000', 'Сургут')",
                 "insert into SPRDOLJ (ID, KODP, KODD, FIO, NDOLJ, PHONE) values (1, '0000086', 1, 'Иванов И.И.', "
                 "'Директор', '(3462) 00-00-00')",
                 "insert into KLRPN (ID, RPN_CODE, SNAME, FNAME) values (86, '086', 'Югра', 'Управление по Югре')",
                 "insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, FORMTYPE, NKOR, RPN_CODE) values "
                 "(1, '0000086', '86', 2019, 5, 1, '3', '086')",
                 "insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, FORMTYPE, NKOR, RPN_CODE) values "
                 "(2, '0000086', '86', 2019, 2, 1, '3', '086')",
                 "insert into KLKBK (ID, KBK, NAME, PKIND, PTYPE, YEAR_) values (1, '04811201041016000120', 'Отходы', 0, 4, 2017)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMD1, LIMD2, NOLIMIT, LIMN, KECW) values "
                 "(500, '0000086', '86', 2019, '2019-01-01', '2023-12-31', 0, '86-1', 1)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, KTV786, NKTV786, KL_OP, NORM) values "
                 "(1, 500, 600, '73310001724', 'Мусор от офисных помещений', 4, 1.5)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, GRORO, FACT, FACT02, FACT03, PLACE) values "
                 "(1, 600, 500, '86000123', 10, 0, 12.5, 1)",
                 "insert into KLGRORO (ID, GRORO, INN, NAME, OWNER, ADDJ_INDEX, ADDR_JUR, ADDJ_STREET, OKTMO, CITY) values "
                 "(1, '86000123', '8602000001', 'Полигон ТБО', 'ООО Полигон', '628000', 'Сургут', 'ул. Труда, 2', "
                 "'71100000', 'Сургут')",
                 "insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, GRORO, OKTMO, LIC_SER, LIC_NMB) values "
                 "(11, '0000086', '86', 2019, '86000123', '71100000', '086', '0001')",
                 "insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, GRORO, LIC_SER, LIC_NMB) values "
                 "(12, '0000086', '86', 2019, '86000124', '086', '0002')",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, IDM, KTV786, NAME786, KL_OP, WTYPE, LIMIT, PLATA) values "
                 "(700, '0000086', '86', 2019, 500, '73310001724', 'Мусор', 5, 7, 5, 95)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING, RAZM, LIMIT) values (800, 700, 17, 0, 3, 0)",
                 "insert into PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK) values "
                 "('0000086', '71100000', '2019-06-01', 25, '04811201010016000120')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

    static TDeclarationContext Context(int period = 5)
    {
        TDeclarationContext context;
        context.Kodp = QStringLiteral("0000086");
        context.Region = QStringLiteral("86");
        context.YearText = QStringLiteral("2019");
        context.Period = period;
        return context;
    }

    // Exports the declaration of 0000086 into the folder; the messages and bridge requests are kept.
    QString Export(int period = 5)
    {
        TTitleSheet sheet(query, Context(period));
        TDeclarationXml xml(query, sheet);
        xml.Message = [&](const QString& text, const QString&) { messages << text; };
        xml.Bridge = [&](const QString& request) {
            requests << request;
            return request.contains(QStringLiteral("TASK=EMISS;")) ? QStringLiteral("<EMISS_OBJECT></EMISS_OBJECT>")
                                                                   : QString();
        };
        return xml.TotallDownload(QStringLiteral("0000086"), {QStringLiteral("0000086")}, folder.path(), Moment);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        return file.readAll();
    }

    static void ExpectGolden(const QByteArray& bytes, const char* name)
    {
        const QByteArray golden = Read(SourcePath(QStringLiteral("modules/fees/tests/golden/")) + QString::fromLatin1(name));
        if (bytes != golden) {
            QFile out(QDir::temp().filePath(QString::fromLatin1(name)));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
        }
        EXPECT_EQ(bytes, golden) << name;
    }

    const QDateTime Moment{QDate(2020, 3, 5), QTime(14, 7, 9)};
    TIBSQL query{&Database->Database(), &Database->Transaction()};
    QTemporaryDir folder;
    QStringList messages;
    QStringList requests;
    static TempDatabase* Database;
};

TempDatabase* DeclarationXmlTest::Database = nullptr;

TEST_F(DeclarationXmlTest, DeclarationOfTheYearIsByteExact)
{
    const QString path = Export();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("86_рсч_ООО Север2019_05-03-2020_14-07-09.xml"));
    const QByteArray bytes = Read(path);
    ExpectGolden(bytes, "declaration-2019.xml");
    const QByteArray first = bytes.left(bytes.indexOf("\r\n"));
    EXPECT_TRUE(first.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><DATA_PACKET_NI Version=\"1.8\""));
    EXPECT_TRUE(first.endsWith("><ORG_INFO>"));
    EXPECT_TRUE(first.contains(" RPT_PERIOD=\"0\" CALC_TYPE=\"2\" NUMB_COR_RPT=\"3\" "));
    EXPECT_TRUE(bytes.contains(QStringLiteral("<FNAME>Смит &amp; Сын &lt;Север&gt;</FNAME>").toUtf8()));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Выгрузка произведена успешно")});
    EXPECT_TRUE(requests.contains(QStringLiteral(
        "KODP=0000086;TASK=PNGCALC;YEAR=2019;PERIOD=0;REGION=86;BLOCK=INFO;SUFFICS=\\n")));
}

TEST_F(DeclarationXmlTest, QuarterPeriodCarriesItsNumberAndNoCorrection)
{
    const QByteArray bytes = Read(Export(2));
    EXPECT_TRUE(bytes.left(400).contains(" RPT_PERIOD=\"2\" CALC_TYPE=\"2\" NUMB_COR_RPT=\"0\" "));
}

TEST_F(DeclarationXmlTest, MissingCodesStopTheExportWithoutAFile)
{
    Database->Exec(QStringLiteral("update PAYMENT_TITLE set RPN_CODE = null"));
    EXPECT_EQ(Export(), QString());
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Не указан код РПН для ООО Север"),
                                     QStringLiteral("Выгрузка не сформирована")}));
    Database->Exec(QStringLiteral("update PAYMENT_TITLE set RPN_CODE = '086'"));
    Database->Exec(QStringLiteral("update B0002 set REGR = null where KOD = '0000086'"));
    messages.clear();
    EXPECT_EQ(Export(), QString());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Не указан код ОГРН для ООО Север")});
    Database->Exec(QStringLiteral("update B0002 set REGR = '1028600000001' where KOD = '0000086'"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(DeclarationXmlTest, ErrorInAnOktmoBlockStopsTheExportWithoutAFile)
{
    // the waste sums of the block overflow a double: the engine raises while the block is half built
    Database->Exec(QStringLiteral("insert into WASTE_PAY_OKATO (ID, KODP, REG, YEAR_, PQ, OKATO, KLIMPLATA) values "
                                  "(901, '0000086', '86', 2019, 17, '71100000', 1e308)"));
    Database->Exec(QStringLiteral("insert into WASTE_PAY_OKATO (ID, KODP, REG, YEAR_, PQ, OKATO, KLIMPLATA) values "
                                  "(902, '0000086', '86', 2019, 17, '71100000', 1e308)"));
    EXPECT_EQ(Export(), QString());
    Database->Exec(QStringLiteral("delete from WASTE_PAY_OKATO where ID in (901, 902)"));
    const QString head = QStringLiteral("Выгрузка не сформирована: ошибка в расчете платы по ОКТМО 71100000 (блок TOTAL_CALC):\n");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(head)) << qPrintable(messages.first());
    EXPECT_GT(messages.first().size(), head.size());   // the engine's reason follows
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(DeclarationXmlTest, TwoNatureUsersOfOneOktmoShareOneTotal)
{
    Database->Exec(QStringLiteral("insert into PLATA_WATER_SUM (KODP, REG, YEAR_, QUART, PDC) values ('0000086', '86', 2019, 5, 10)"));
    Database->Exec(QStringLiteral("insert into PLATA_WATER_SUM (KODP, REG, YEAR_, QUART, PDC) values ('0000087', '86', 2019, 5, 5)"));
    TTitleSheet sheet(query, Context());
    sheet.Context.Oktmo = QStringLiteral("71100000");
    sheet.KodpOktmo = {{QStringLiteral("0000086"), QStringLiteral("71100000")},
                       {QStringLiteral("0000087"), QStringLiteral("71100000")}};
    TDeclarationXml xml(query, sheet);
    xml.Bridge = [](const QString& request) {
        return request.contains(QStringLiteral("0000087;TASK=AIRCALC")) ? QStringLiteral("Eнет расчета") : QString();
    };
    QStringList shown;
    xml.Message = [&](const QString& text, const QString&) { shown << text; };
    QStringList lines;
    xml.Save_CALC_PAYMENT(lines, QStringLiteral("71100000"));
    EXPECT_EQ(lines.count(QStringLiteral("<TOTAL_CALC>")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("<S_WTPDS>15.00</S_WTPDS>")));
    EXPECT_EQ(lines.count(QStringLiteral("<WASTE_PAYMENT>")), 2);
    EXPECT_EQ(shown, QStringList{QStringLiteral("нет расчета")});
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("нет расчета")));
    Database->Exec(QStringLiteral("delete from PLATA_WATER_SUM"));
}

TEST_F(DeclarationXmlTest, ReportWithoutDateLeavesTheDateOutAndNoAddressOktmoFails)
{
    Database->Exec(QStringLiteral("insert into TO_TIT (ID, KODP, REG, YEAR_, NPN) values (1, '0000086', '86', 2019, '71-0101-000001-П')"));
    TTitleSheet sheet(query, Context());
    TDeclarationXml xml(query, sheet);
    xml.Message = [&](const QString& text, const QString&) { messages << text; };
    QStringList lines;
    EXPECT_EQ(xml.Save_DOC_TECH_RPT(lines, QStringLiteral("0000086")), 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("<DOC_YEAR>2019</DOC_YEAR>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<ROSPRIR>Управление по Югре</ROSPRIR>")));
    EXPECT_TRUE(lines.filter(QStringLiteral("DOC_DATE")).isEmpty());
    Database->Exec(QStringLiteral("delete from TO_TIT"));
    lines.clear();
    EXPECT_EQ(xml.Save_WATER_OBJECT(lines, QStringLiteral("0000099")), 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Необходимо ОКТМО в разделе \"Фактический адрес\" в карточке 0000099 неизвестное предприятие")});
    EXPECT_TRUE(lines.isEmpty());
}

}   // namespace
