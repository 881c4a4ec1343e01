// The declaration's XML document against its golden bytes, and the checks that stop an export: a
// nature user of region 86 with a waste limit whose supplier site has masses for the limit's first and
// third years, two licences, a quarter 2 advance and a name that needs escaping; and, for the year
// 2019, a fee in every block: stationary air emissions, associated gas flared, discharges of one outlet,
// three wastes placed (one of them municipal solid waste), advances of every kind and measures taken
// against air and waste. Every amount of the document is worked by hand in the table further down.

#include "modules/fees/core/declaration/DeclarationXml.h"
#include "modules/fees/core/declaration/TitleSheet.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/GoldenDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>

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
                 // the year's title row with the measures taken against air and waste
                 "insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, FORMTYPE, NKOR, RPN_CODE, VAL050_1, VAL050_4) values "
                 "(1, '0000086', '86', 2019, 5, 1, '3', '086', 200.26, 399)",
                 "insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, FORMTYPE, NKOR, RPN_CODE) values "
                 "(2, '0000086', '86', 2019, 2, 1, '3', '086')",
                 "insert into KLKBK (ID, KBK, NAME, PKIND, PTYPE, YEAR_) values (1, '04811201041016000120', 'Отходы', 0, 4, 2017)",
                 // stationary air emissions: the air fee's stored sums of two pollutants
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (900, '0000086', '86', 2019, 0)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, SUM_PDV, SUM_VSV, SUM_SLIM) values (900, 301, 1200.126, 340.5, 2500.004)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, SUM_PDV, SUM_VSV, SUM_SLIM) values (900, 337, 800.377, 59.25, 100.004)",
                 // associated gas: one metered flare burning 20 of the 100 units extracted, emitting 4 t of
                 // nitrogen dioxide and 10 t of carbon monoxide
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400112, 1, 301, 'Азота диоксид', 138.8)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400112, 2, 337, 'Углерода оксид', 1.6)",
                 "insert into KIND (DOCID, YEAR_, KIND) values (1020400112, 2019, 1.04)",
                 "insert into PNG_SOURCE (ID, KODP, REG, YEAR_, PQ, VPNG, TOTALL) values (950, '0000086', '86', 2019, 5, 20, 100)",
                 "insert into PNG_ZVFACT (IDM, KD, NAME, V2) values (950, 301, 'Азота диоксид', 4)",
                 "insert into PNG_ZVFACT (IDM, KD, NAME, V2) values (950, 337, 'Углерода оксид', 10)",
                 "insert into PNG_MAIN (KODP, REG, YEAR_, PQ, ISHAVEP) values ('0000086', '86', 2019, 5, 2)",
                 // discharges of outlet 1: the water fee's year sums and its two substances
                 "insert into PLATA_WATER_SUM (KODP, REG, YEAR_, QUART, PDC, WSS, SVER) values "
                 "('0000086', '86', 2019, 5, 1520.4, 310.25, 75.6)",
                 "insert into PLATA_WATER_DATA (ID, KODP, REG, YEAR_, QUART, WID, KZW, KZW_NAME, PDCG, LIMG, PSBG, PL_PDCG, "
                 "PL_LIMG, PL_PRESG, CPDS, CLIM, SPDC, SLIM, SPRES) values (1, '0000086', '86', 2019, 5, 1, '001', "
                 "'Взвешенные вещества', 12.5, 3.25, 0.75, 10.25, 2.5, 0.5, 976.8, 4884, 1000.4, 250.25, 60.6)",
                 "insert into PLATA_WATER_DATA (ID, KODP, REG, YEAR_, QUART, WID, KZW, KZW_NAME, PDCG, LIMG, PSBG, PL_PDCG, "
                 "PL_LIMG, PL_PRESG, CPDS, CLIM, SPDC, SLIM, SPRES) values (2, '0000086', '86', 2019, 5, 1, '002', "
                 "'Нефтепродукты', 0.8, 0.2, 0.05, 0.6, 0.15, 0.03, 15514.4, 77572, 520, 60, 15)",
                 "insert into WATER_OBJ_INFO (KODP, ID, YEAR_, KES) values ('0000086', 1, 2019, '1,5')",
                 // the waste limit, its supplier site and the sites of the nature user
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMD1, LIMD2, NOLIMIT, LIMN, KECW) values "
                 "(500, '0000086', '86', 2019, '2019-01-01', '2023-12-31', 0, '86-1', 1)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, KTV786, NKTV786, KL_OP, NORM) values "
                 "(1, 500, 600, '73310001724', 'Мусор от офисных помещений', 4, 1.5)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, GRORO, FACT, FACT02, FACT03, PLACE) values "
                 "(1, 600, 500, '86000123', 10, 0, 12.5, 1)",
                 "insert into KLGRORO (ID, GRORO, INN, NAME, OWNER, ADDJ_INDEX, ADDR_JUR, ADDJ_STREET, OKTMO, CITY) values "
                 "(1, '86000123', '8602000001', 'Полигон ТБО', 'ООО Полигон', '628000', 'Сургут', 'ул. Труда, 2', "
                 "'71100000', 'Сургут')",
                 "insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, GRORO, OKTMO, NAME, PLACE, OWNER, FL4, FL5, LIC_SER, "
                 "LIC_NMB) values (11, '0000086', '86', 2019, '86000123', '71100000', 'Полигон ТБО', 'Сургут, промзона', "
                 "'ООО Полигон', 1, 0, '086', '0001')",
                 "insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, GRORO, LIC_SER, LIC_NMB) values "
                 "(12, '0000086', '86', 2019, '86000124', '086', '0002')",
                 // three wastes placed in the year at the site of OKTMO 71100000: class 5 buried 2 t above
                 // its limit of 5 t; class 4 buried 0.48 t above its limit of 2.02 t and 3.01 t stored
                 // within its limit of 4 t; municipal solid waste, 6 t stored within its limit of 10 t
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, IDM, OKATO, KTV786, NAME786, KL_OP, WTYPE, LIMIT, PLATA) "
                 "values (700, '0000086', '86', 2019, 500, '71100000', '73310001724', 'Мусор', 5, 7, 5, 95)",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, IDM, OKATO, KTV786, NAME786, KL_OP, WTYPE, LIMIT, LIMITN, "
                 "PLATA) values (701, '0000086', '86', 2019, 500, '71100000', '91920402604', 'Обтирочный материал', 4, 1, "
                 "2.02, 4, 663.2)",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, IDM, OKATO, KTV786, NAME786, KL_OP, WTYPE, LIMITN, PLATA) "
                 "values (702, '0000086', '86', 2019, 500, '71100000', '73111001724', 'Отходы из жилищ', 4, 4, 10, 95)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING, ARRIVAL, ISPOTX, SOTX, RAZM, LIMIT, SVLIMIT) values "
                 "(800, 700, 17, 0, 8, 0.6, 0.4, 7, 5, 2)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING, ARRIVAL, ISPOTX, SOTX, DRPREDISP, DRPREDZAH, RAZM, ACCUMUL, "
                 "LIMIT, SVLIMIT, ACCUMUL_24) values (801, 701, 17, 5.5, 0.75, 0.3, 0.2, 0.1, 0.05, 2.5, 3.01, 2.02, 0.48, 0.4)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING, ACCUMUL, LIMIT) values (802, 702, 17, 6.25, 6, 0)",
                 "execute procedure WASTE_RECALC(700)",
                 "execute procedure WASTE_RECALC(701)",
                 "execute procedure WASTE_RECALC(702)",
                 // the year's totals of all wastes (PQ 17) and of the wastes other than municipal solid
                 // waste (PQ 2017)
                 "update or insert into CONST (ID, OUT) values (123845, 0) matching (ID)",
                 "execute procedure WASTE_PCALC('0000086', '86', 2019, 17, '71100000')",
                 "update CONST set OUT = 2000 where ID = 123845",
                 "execute procedure WASTE_PCALC('0000086', '86', 2019, 17, '71100000')",
                 "delete from CONST where ID = 123845",
             })
            Database->Exec(QString::fromUtf8(statement));
        // advances at the windows' edges (30 April in quarter 1, 1 May and 31 July in quarter 2,
        // 31 October in quarter 3) and three that count nowhere: after the windows, in the year before
        // and of another code
        const struct
        {
            const char* paid;
            const char* sum;
            const char* kbk;
        } advances[] = {
            {"2019-04-30", "100", "04811201010016000120"},
            {"2019-06-01", "25", "04811201010016000120"},
            {"2019-10-31", "50.5", "04811201010016000120"},
            {"2019-11-15", "999", "04811201010016000120"},
            {"2018-12-31", "999", "04811201010016000120"},
            {"2019-03-01", "999", "04811601000016000140"},
            {"2019-02-10", "500", "04811201070016000120"},
            {"2019-05-01", "1000", "04811201070016000120"},
            {"2019-08-01", "250", "04811201070016000120"},
            {"2019-03-01", "400", "04811201030016000120"},
            {"2019-07-31", "300", "04811201030016000120"},
            {"2019-09-30", "200", "04811201030016000120"},
            {"2019-01-15", "1500", "04811201041016000120"},
            {"2019-07-01", "1200", "04811201041016000120"},
            {"2019-08-15", "800", "04811201041016000120"},
        };
        for (const auto& advance : advances)
            Database->Exec(QStringLiteral("insert into PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK) values "
                                          "('0000086', '71100000', '%1', %2, '%3')")
                               .arg(QLatin1String(advance.paid), QLatin1String(advance.sum), QLatin1String(advance.kbk)));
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
        xml.Progress = [&](const QString& text, int position, int count) {
            progress << QStringLiteral("%1 %2/%3").arg(text).arg(position).arg(count);
        };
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

    const QDateTime Moment{QDate(2020, 3, 5), QTime(14, 7, 9)};
    TIBSQL query{&Database->Database(), &Database->Transaction()};
    QTemporaryDir folder;
    QStringList messages;
    QStringList requests;
    QStringList progress;
    static TempDatabase* Database;
};

TempDatabase* DeclarationXmlTest::Database = nullptr;

// An amount of the document: the element that holds it, inside its parent ("TOTAL_CALC/S_NOPRIV"), and
// its text.
using TAmount = std::pair<QString, QString>;

// Every decimal number of the document in order, but the coefficients the format fixes at 1.00.
QList<TAmount> Amounts(const QByteArray& bytes)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    QList<TAmount> amounts;
    QStringList path;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            path << reader.name().toString();
            break;
        case QXmlStreamReader::EndElement:
            path.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            const QString text = reader.text().toString();
            if (decimal.match(text).hasMatch() && !(path.last().startsWith(QStringLiteral("CF_")) && text == QStringLiteral("1.00")))
                amounts.append({path.value(path.size() - 2) + QLatin1Char('/') + path.last(), text});
            break;
        }
        default:
            break;
        }
    }
    return amounts;
}


TEST_F(DeclarationXmlTest, DeclarationOfTheYearIsByteExact)
{
    const QString path = Export();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("86_рсч_ООО Север2019_05-03-2020_14-07-09.xml"));
    const QByteArray bytes = Read(path);
    ExpectGolden(bytes, QStringLiteral("modules/fees/tests/golden"), "declaration-2019.xml");
    const QByteArray first = bytes.left(bytes.indexOf("\r\n"));
    EXPECT_TRUE(first.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><DATA_PACKET_NI Version=\"1.8\""));
    EXPECT_TRUE(first.endsWith("><ORG_INFO>"));
    EXPECT_TRUE(first.contains(" RPT_PERIOD=\"0\" CALC_TYPE=\"2\" NUMB_COR_RPT=\"3\" "));
    EXPECT_TRUE(bytes.contains(QStringLiteral("<FNAME>Смит &amp; Сын &lt;Север&gt;</FNAME>").toUtf8()));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Выгрузка произведена успешно")});
    // the steps the window over a production structure shows: the card, each pass over the one
    // subdivision, then the territories
    EXPECT_EQ(progress.mid(0, 5),
              QStringList({"Заполнение сведений о предприятии... 0/0", "Разрешения на выброс... 0/1",
                           "0000086 ООО Север Разрешение на выброс ЗВ... 0/0", "Разрешения на выброс... 1/1",
                           "Разрешения на сброс... 0/1"}));
    EXPECT_TRUE(progress.contains(QStringLiteral("Объекты размещения отходов ... 1/1"))) << qPrintable(progress.join('\n'));
    // each territory, and in it each nature user's air, gas and water parts
    const QStringList territory = progress.mid(progress.indexOf(QStringLiteral("Расчет платы ... 0/1")) + 1);
    ASSERT_EQ(territory.size(), 4) << qPrintable(progress.join('\n'));
    EXPECT_TRUE(territory[0].startsWith(QStringLiteral("Заполнение платежей по ОКТМО "))) << qPrintable(territory[0]);
    EXPECT_EQ(territory.mid(1), QStringList({"0000086 ООО Север Расчет платы за выбросы... 1/2",
                                             "0000086 ООО Север Расчет платы за сжигание ПНГ... 1/2",
                                             "Выгрузка расчета суммы платы за сбросы ЗВ в водные объекты 1/2"}));
    EXPECT_TRUE(requests.contains(QStringLiteral(
        "KODP=0000086;TASK=PNGCALC;YEAR=2019;PERIOD=0;REGION=86;BLOCK=INFO;SUFFICS=\\n")));
}

// Every amount of the year's document, worked by hand from the fixture, in the order of the document.
// Air 2019 (sums stored per pollutant, each rounded to kopecks by the declaration's procedure):
//   041 = 1200.13 + 800.38 = 2000.51, 042 = 340.50 + 59.25 = 399.75, 043 = 2500.00 + 100.00 = 2600.00;
//   021 = 5000.26; 131 = 021 - measures 200.26 = 4800.00.
// Gas: burning indicator 100 x 20 / 100 = 20 %, so 5 / 20 = 0.25 of the emission is within the level;
//   rates x indexation 1.04: 138.80 x 1.04 = 144.352 and 1.60 x 1.04 = 1.664;
//   061 = 4 x 0.25 x 144.352 + 10 x 0.25 x 1.664 = 148.512 -> 148.51;
//   063 = (4 x 0.75 x 144.352 + 10 x 0.75 x 1.664) x 25 (2019) = 10826.40 + 312.00 = 11138.40;
//   062 = 0 (no temporary limit for gas); 022 = 060 = 148.51 + 11138.40 = 11286.91 = 132.
// Water: 081 = 1000.40 + 520 = 1520.40, 082 = 250.25 + 60 = 310.25, 083 = 60.60 + 15 = 75.60;
//   023 = 1906.25 = 133.
// Waste (Kot 1, indexation 1, over-limit coefficient 5 in 2019):
//   class 5: within 5 x 95 = 475.00, above (7 - 5) x 95 x 5 = 950.00, fee 1425.00;
//   class 4: burial within 2.02 x 663.2 = 1339.664 -> 1339.66, above 0.48 x 663.2 x 5 = 1591.68,
//            storage within 3.01 x 663.2 = 1996.232 -> 1996.23, fee 4927.57;
//   solid municipal: storage within 6 x 95 = 570.00.
//   Line 024 leaves the municipal waste out: 024 = 1425 + 4927.57 = 6352.57; within the limits (burial
//   and storage, each fee rounded) 101 = 475 + 1339.66 + 1996.23 = 3810.89; 102 = 6352.57 - 3810.89 =
//   2541.68; 134 = 024 - measures 399 = 5953.57. The site's fee of all wastes (period code 17):
//   6352.57 + 570 = 6922.57, of it within 3810.89 + 570.00 = 4380.89 and above 2541.68.
// 020 = 5000.26 + 11286.91 + 1906.25 + 6352.57 = 24545.99 = 130.
// Advances (quarter 1 to 30 April, 2 from 1 May to 31 July, 3 from 1 August to 31 October):
//   air 100 + 25 + 50.50 = 175.50, gas 500 + 1000 + 250 = 1750, water 400 + 300 + 200 = 900,
//   waste 1500 + 1200 + 800 = 3500; to pay 151 = 4800 - 175.50 = 4624.50, 152 = 11286.91 - 1750 =
//   9536.91, 153 = 1906.25 - 900 = 1006.25, 154 = 5953.57 - 3500 = 2453.57.
const TAmount HandAmounts[] = {
    {QStringLiteral("OKVED/OKVED_CODE"), QStringLiteral("06.10")},   // a code of the same look
    {QStringLiteral("WASTE_POLLUTANT/WSNORMY"), QStringLiteral("1.500000")},
    {QStringLiteral("TRANSF_YLIMIT/LIMIT_TR"), QStringLiteral("10.000000")},   // 2019
    {QStringLiteral("TRANSF_YLIMIT/LIMIT_TR"), QStringLiteral("12.500000")},   // 2021
    {QStringLiteral("TOTAL_CALC/S_NOPRIV"), QStringLiteral("24545.99")},       // 020
    {QStringLiteral("TOTAL_CALC/S_AIRPDV"), QStringLiteral("2000.51")},        // 041
    {QStringLiteral("TOTAL_CALC/S_AIRVSV"), QStringLiteral("399.75")},         // 042
    {QStringLiteral("TOTAL_CALC/S_AIRLIM"), QStringLiteral("2600.00")},        // 043
    {QStringLiteral("TOTAL_CALC/S_WTPDS"), QStringLiteral("1520.40")},         // 081
    {QStringLiteral("TOTAL_CALC/S_WTVSS"), QStringLiteral("310.25")},          // 082
    {QStringLiteral("TOTAL_CALC/S_WTLIM"), QStringLiteral("75.60")},           // 083
    {QStringLiteral("TOTAL_CALC/S_WSINLIM"), QStringLiteral("3810.89")},       // 101
    {QStringLiteral("TOTAL_CALC/S_WSNOLIM"), QStringLiteral("2541.68")},       // 102
    {QStringLiteral("TOTAL_CALC/S_PAY"), QStringLiteral("24545.99")},          // 130
    {QStringLiteral("TOTAL_CALC/S_NOPRIV"), QStringLiteral("24545.99")},       // 130
    {QStringLiteral("TOTAL_CALC/S_AIRPDV_APG"), QStringLiteral("148.51")},     // 061
    {QStringLiteral("TOTAL_CALC/S_AIRVSV_APG"), QStringLiteral("0.00")},       // 062
    {QStringLiteral("TOTAL_CALC/S_AIRLIM_APG"), QStringLiteral("11138.40")},   // 063
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q1"), QStringLiteral("100.00")},       // air
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q2"), QStringLiteral("25.00")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q3"), QStringLiteral("50.50")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q1"), QStringLiteral("500.00")},       // gas
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q2"), QStringLiteral("1000.00")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q3"), QStringLiteral("250.00")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q1"), QStringLiteral("400.00")},       // water
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q2"), QStringLiteral("300.00")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q3"), QStringLiteral("200.00")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q1"), QStringLiteral("1500.00")},      // waste
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q2"), QStringLiteral("1200.00")},
    {QStringLiteral("CP_ADV_PAYMENTS/AP_Q3"), QStringLiteral("800.00")},
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("5000.26")},     // air: 021
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("4800.00")},     // 131
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("4624.50")},     // 151
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("11286.91")},    // gas: 022
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("11286.91")},    // 132
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("9536.91")},     // 152
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("1906.25")},     // water: 023
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("1906.25")},     // 133
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("1006.25")},     // 153
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("6352.57")},     // waste: 024
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("5953.57")},     // 134
    {QStringLiteral("CP_OKATO_SUM/SUM_TOTAL"), QStringLiteral("2453.57")},     // 154
    // outlet 1: its coefficient KES "1,5", the sums of both substances, then each substance
    {QStringLiteral("WATER_PAYMENT/CF_PA"), QStringLiteral("1.5")},
    {QStringLiteral("WATER_PAYMENT/SPDS"), QStringLiteral("1520.400000000000")},
    {QStringLiteral("WATER_PAYMENT/SLIM"), QStringLiteral("310.250000000000")},
    {QStringLiteral("WATER_PAYMENT/SSVLIM"), QStringLiteral("75.600000000000")},
    {QStringLiteral("WATER_PAYMENT/S_WATER"), QStringLiteral("1906.250000000000")},
    {QStringLiteral("WATER_FACT/PDS"), QStringLiteral("12.500000000000")},
    {QStringLiteral("WATER_FACT/VSS"), QStringLiteral("3.250000000000")},
    {QStringLiteral("WATER_FACT/SBG"), QStringLiteral("0.750000000000")},
    {QStringLiteral("WATER_FACT/PDSG"), QStringLiteral("10.250000000000")},
    {QStringLiteral("WATER_FACT/LIMG"), QStringLiteral("2.500000000000")},
    {QStringLiteral("WATER_FACT/SVLIMG"), QStringLiteral("0.500000000000")},
    {QStringLiteral("WATER_FACT/NPLATA_PDS"), QStringLiteral("976.80")},
    {QStringLiteral("WATER_FACT/NPLATA_VSS"), QStringLiteral("4884.00")},
    {QStringLiteral("WATER_FACT/SPDS"), QStringLiteral("1000.400000000000")},
    {QStringLiteral("WATER_FACT/SLIM"), QStringLiteral("250.250000000000")},
    {QStringLiteral("WATER_FACT/SSVLIM"), QStringLiteral("60.600000000000")},
    {QStringLiteral("WATER_FACT/S_WATER"), QStringLiteral("1311.250000000000")},   // 1000.40 + 250.25 + 60.60
    {QStringLiteral("WATER_FACT/PDS"), QStringLiteral("0.800000000000")},
    {QStringLiteral("WATER_FACT/VSS"), QStringLiteral("0.200000000000")},
    {QStringLiteral("WATER_FACT/SBG"), QStringLiteral("0.050000000000")},
    {QStringLiteral("WATER_FACT/PDSG"), QStringLiteral("0.600000000000")},
    {QStringLiteral("WATER_FACT/LIMG"), QStringLiteral("0.150000000000")},
    {QStringLiteral("WATER_FACT/SVLIMG"), QStringLiteral("0.030000000000")},
    {QStringLiteral("WATER_FACT/NPLATA_PDS"), QStringLiteral("15514.40")},
    {QStringLiteral("WATER_FACT/NPLATA_VSS"), QStringLiteral("77572.00")},
    {QStringLiteral("WATER_FACT/SPDS"), QStringLiteral("520.000000000000")},
    {QStringLiteral("WATER_FACT/SLIM"), QStringLiteral("60.000000000000")},
    {QStringLiteral("WATER_FACT/SSVLIM"), QStringLiteral("15.000000000000")},
    {QStringLiteral("WATER_FACT/S_WATER"), QStringLiteral("595.000000000000")},   // 520 + 60 + 15
    // the site's fee of all wastes
    {QStringLiteral("WASTE_PAYMENT/TOTALLCOST_LIM"), QStringLiteral("4380.89")},
    {QStringLiteral("WASTE_PAYMENT/TOTALLCOST_SVLIM"), QStringLiteral("2541.68")},
    {QStringLiteral("WASTE_PAYMENT/S_WASTE"), QStringLiteral("6922.57")},
    // class 5 (no formation: no FORMING)
    {QStringLiteral("WASTE_FACT/LIMIT"), QStringLiteral("5.000000")},
    {QStringLiteral("WASTE_FACT/ARRIVAL"), QStringLiteral("8.000000")},
    {QStringLiteral("WASTE_FACT/ISPOTX"), QStringLiteral("0.600000")},
    {QStringLiteral("WASTE_FACT/SOTX"), QStringLiteral("0.400000")},
    {QStringLiteral("WASTE_FACT/RAZM"), QStringLiteral("7.000000")},
    {QStringLiteral("WASTE_FACT/RAZM_LIMIT"), QStringLiteral("5.000000")},
    {QStringLiteral("WASTE_FACT/RAZM_SVLIMIT"), QStringLiteral("2.000000")},
    {QStringLiteral("WASTE_FACT/NPLATA_LIMIT"), QStringLiteral("95.000000")},
    {QStringLiteral("WASTE_FACT/CF_SL"), QStringLiteral("5.00")},   // the over-limit coefficient of 2019
    {QStringLiteral("WASTE_FACT/TOTALLCOST_LIM"), QStringLiteral("475.00")},
    {QStringLiteral("WASTE_FACT/TOTALLCOST_SVLIM"), QStringLiteral("950.00")},
    {QStringLiteral("WASTE_FACT/S_WASTE"), QStringLiteral("1425.00")},
    {QStringLiteral("DOC_WASTE_FACT/RAZM_LIMIT"), QStringLiteral("5.000000")},
    // class 4; handed over 0.1 for use and 0.05 for burial
    {QStringLiteral("WASTE_FACT/LIMIT"), QStringLiteral("2.020000")},
    {QStringLiteral("WASTE_FACT/FORMING"), QStringLiteral("5.500000")},
    {QStringLiteral("WASTE_FACT/ARRIVAL"), QStringLiteral("0.750000")},
    {QStringLiteral("WASTE_FACT/ISPOTX"), QStringLiteral("0.300000")},
    {QStringLiteral("WASTE_FACT/SOTX"), QStringLiteral("0.200000")},
    {QStringLiteral("WASTE_FACT/DRPRED"), QStringLiteral("0.150000")},
    {QStringLiteral("WASTE_FACT/DRPREDRAZ"), QStringLiteral("0.050000")},
    {QStringLiteral("WASTE_FACT/ACCUM_WASTE"), QStringLiteral("3.010000")},
    {QStringLiteral("WASTE_FACT/RAZM"), QStringLiteral("2.500000")},
    {QStringLiteral("WASTE_FACT/RAZM_LIMIT"), QStringLiteral("2.020000")},
    {QStringLiteral("WASTE_FACT/RAZM_SVLIMIT"), QStringLiteral("0.480000")},
    {QStringLiteral("WASTE_FACT/ACCUMUL_3Y"), QStringLiteral("0.400000")},
    {QStringLiteral("WASTE_FACT/NPLATA_LIMIT"), QStringLiteral("663.200000")},
    {QStringLiteral("WASTE_FACT/CF_SL"), QStringLiteral("5.00")},
    {QStringLiteral("WASTE_FACT/TOTALLCOST_LIM"), QStringLiteral("1339.66")},   // burial within only
    {QStringLiteral("WASTE_FACT/TOTALLCOST_SVLIM"), QStringLiteral("1591.68")},
    {QStringLiteral("WASTE_FACT/S_WASTE"), QStringLiteral("4927.57")},   // 1339.66 + 1591.68 + 1996.23
    {QStringLiteral("DOC_WASTE_FACT/RAZM_LIMIT"), QStringLiteral("2.020000")},
    // solid municipal waste: stored only, nothing buried within the limit (written all the same)
    {QStringLiteral("WASTE_FACT/FORMING"), QStringLiteral("6.250000")},
    {QStringLiteral("WASTE_FACT/ACCUM_WASTE"), QStringLiteral("6.000000")},
    {QStringLiteral("WASTE_FACT/NPLATA_LIMIT"), QStringLiteral("95.000000")},
    {QStringLiteral("WASTE_FACT/CF_SL"), QStringLiteral("5.00")},
    {QStringLiteral("WASTE_FACT/S_WASTE"), QStringLiteral("570.00")},
    {QStringLiteral("DOC_WASTE_FACT/RAZM_LIMIT"), QStringLiteral("0.000000")},
};

// The document's amounts one by one against the table.
void ExpectHandAmounts(const QByteArray& bytes, const char* name)
{
    const QList<TAmount> amounts = Amounts(bytes);
    EXPECT_EQ(amounts.size(), std::size(HandAmounts)) << name;
    for (qsizetype i = 0; i < std::min<qsizetype>(amounts.size(), std::size(HandAmounts)); ++i)
        EXPECT_EQ((amounts[i].first + QLatin1Char('=') + amounts[i].second).toStdString(),
                  (HandAmounts[i].first + QLatin1Char('=') + HandAmounts[i].second).toStdString())
            << name << ", amount " << i;
}

TEST_F(DeclarationXmlTest, EveryAmountOfTheYearIsTheHandWorkedOne)
{
    ExpectHandAmounts(Read(SourcePath(QStringLiteral("modules/fees/tests/golden/declaration-2019.xml"))), "golden");
    ExpectHandAmounts(Read(Export()), "export");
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
    // 1520.40 of 0000086 and 5 of its neighbour
    EXPECT_TRUE(lines.contains(QStringLiteral("<S_WTPDS>1525.40</S_WTPDS>")));
    EXPECT_EQ(lines.count(QStringLiteral("<WASTE_PAYMENT>")), 2);
    EXPECT_EQ(shown, QStringList{QStringLiteral("нет расчета")});
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("нет расчета")));
    Database->Exec(QStringLiteral("delete from PLATA_WATER_SUM where KODP = '0000087'"));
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
    // over a production structure only the water users listed there have outlets written
    const QStringList waterUsers{QStringLiteral("0000086")};
    xml.WaterUsers = &waterUsers;
    messages.clear();
    EXPECT_EQ(xml.Save_WATER_OBJECT(lines, QStringLiteral("0000099")), 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

}   // namespace
