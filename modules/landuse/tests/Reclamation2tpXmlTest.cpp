// The form 2-TP (reclamation) for the authority: both formats of a complete enterprise against
// their golden bytes, the cases where a value decides an element or a stop, and the enterprise's
// rows read from the database.

#include "LanduseFixture.h"

#include "modules/landuse/core/Reclamation2tpXml.h"

#include "platform/testing/GoldenDocument.h"
#include "platform/text/FormatSettings.h"

using namespace landuse;

namespace {

TDocRow Row(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    TDocRow row;
    for (const auto& [name, value] : values)
        row.Set(QString::fromLatin1(name), value);
    return row;
}

// A quarry company reporting 2014 in March 2015: every column filled, the head, a separate
// division, the sizes 6 and 12, the figures of one cause and of the topsoil.
T2tpXmlInput Quarry()
{
    T2tpXmlInput in;
    in.Card = Row({{"KOD", QStringLiteral("1234567")},
                   {"PNAZ", QStringLiteral("ООО \"Карьер & Ко\"")},
                   {"SNAZ", QStringLiteral("\"Карьер\"")},
                   {"INN", QStringLiteral("5001000001")},
                   {"KPP", QStringLiteral("500101001")},
                   {"REGR", QStringLiteral("1025000000001")},
                   {"DATEREGINN", QDate(2002, 3, 7)},
                   {"KODRPN", QStringLiteral("077")},
                   {"NAMERPN", QStringLiteral("Департамент по ЦФО")},
                   {"RSCH", QStringLiteral("40702810000000000001")},
                   {"NAB", QStringLiteral("ПАО Банк")},
                   {"BIK", QStringLiteral("044525000")},
                   {"KOR", QStringLiteral("30101810000000000225")},
                   {"OKPO", QStringLiteral("00000001")},
                   {"KOPF", QStringLiteral("12300")},
                   {"ORGF", QStringLiteral("Общества с ограниченной ответственностью")},
                   {"NNSV", QStringLiteral("1025000000001")},
                   {"DATEINN", QDate(2002, 3, 8)},
                   {"OK29", QStringLiteral("08.12")},
                   {"OKVEDS", QStringLiteral(" 02.1, 02.2 ")},
                   {"TERRITORY", QStringLiteral("Участок <Северный>")}});
    in.LegalAddress = Row({{"OKATO", QStringLiteral("46204000000")}, {"OKTMO", QStringLiteral("46704000")},
                           {"POSTCODE", QStringLiteral("143900")}, {"REGION", QStringLiteral("Московская обл.")},
                           {"RAYON", QString()}, {"CITY", QStringLiteral("г. Балашиха")}, {"STREET", QStringLiteral("ул. Мира")},
                           {"HOUSE", QStringLiteral("1")}, {"CORPUS", QStringLiteral("2")}, {"APARTMENT", QString()},
                           {"ADDRESS", QStringLiteral("143900, г. Балашиха, ул. Мира, д. 1")}});
    in.ActualAddress = Row({{"OKATO", QStringLiteral("46206000000")}, {"OKTMO", QStringLiteral("46706000")},
                            {"POSTCODE", QStringLiteral("143901")}, {"RAYON", QStringLiteral("Ногинский р-н")},
                            {"VILLAGE", QStringLiteral("д. Горки")}, {"STREET", QStringLiteral("Карьерная")},
                            {"HOUSE", QStringLiteral("5")}, {"APARTMENT", QStringLiteral("3")},
                            {"ADDRESS", QStringLiteral("д. Горки, Карьерная, 5")}});
    in.ObjectAddress = Row({{"ADDRESS", QStringLiteral("Карьер \"Горки\", 12 км")}});
    in.Head = Row({{"FIO", QStringLiteral("Петров Пётр Петрович")}, {"NDOLJ", QStringLiteral("Директор")},
                   {"PHONE", QStringLiteral("+7 495 000-00-01")}, {"EMAIL", QStringLiteral("office@karier.example")}});
    in.Iski = QStringLiteral("ИСК-1");
    in.Attributes = {6, 12, 62, 63};
    in.Position = QStringLiteral("Эколог");
    in.FullName = QStringLiteral("Иванова Анна Алексеевна");
    in.Year = 2014;
    in.Now = QDateTime(QDate(2015, 3, 7), QTime(9, 5, 1));
    const long double lines[Section1Rows] = {11, 6, 0, 1, 2, 1.5, 0.5, 0, 0, 9, 5};
    for (int l = 0; l < Section1Rows; ++l)
        in.Figures.Section1[0][l] = in.Figures.Section1[1][l] = lines[l];
    const long double soil[Section2Rows] = {100, 0.125, 5, 3, 2, 1, 0, 0.25, 102};
    for (int k = 0; k < Section2Rows; ++k)
        in.Figures.Section2[k] = soil[k];
    return in;
}

struct TBuilt
{
    QByteArray Bytes;
    TDocumentResult Result;
    QStringList Messages;
    QString Text() const { return QString::fromUtf8(Bytes); }
};

TBuilt Build(const T2tpXmlInput& input, bool newFormat)
{
    TBuilt built;
    TXmlPieces pieces;
    const TDocumentInform inform = [&built](const QString& text) { built.Messages.append(text); };
    built.Result = newFormat ? BuildReclamation10(pieces, input, inform) : BuildReclamation18(pieces, input, inform);
    built.Bytes = AuthorityDocumentBytes(pieces, built.Result);
    return built;
}

void ExpectGoldenReclamation(const QByteArray& bytes, const char* name)
{
    ExpectGolden(bytes, QStringLiteral("modules/landuse/tests/golden"), name);
}

}   // namespace

TEST(Reclamation2tpXml, BothFormatsAreByteExact)
{
    // a machine set to a point: the documents keep the comma
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    const TBuilt older = Build(Quarry(), false);
    ExpectGoldenReclamation(older.Bytes, "reclamation-1.8.xml");
    EXPECT_FALSE(older.Result.Stopped);
    EXPECT_EQ(older.Messages, QStringList());
    const TBuilt newer = Build(Quarry(), true);
    ExpectGoldenReclamation(newer.Bytes, "reclamation-1.0.xml");
    EXPECT_FALSE(newer.Result.Stopped);
    EXPECT_EQ(newer.Messages, QStringList());
}

TEST(Reclamation2tpXml, ValuesDecideTheirElements)
{
    const struct
    {
        const char* Case;
        bool NewFormat;
        std::function<void(T2tpXmlInput&)> Change;
        std::vector<const char*> Present, Absent;
    } cases[] = {
        {"two commas give an empty code, a blank before a comma stays", false,
         [](T2tpXmlInput& in) { in.Card.Set(QStringLiteral("OKVEDS"), QStringLiteral("02.1 ,,02.2")); },
         {"<OKVED_CODE>02.1 </OKVED_CODE>", "<OKVED>\r\n<OKVED_CODE></OKVED_CODE>\r\n</OKVED>\r\n<OKVED>\r\n<OKVED_CODE>02.2</OKVED_CODE>"},
         {}},
        {"no further activities: the main one only", false,
         [](T2tpXmlInput& in) { in.Card.Set(QStringLiteral("OKVEDS"), QVariant()); },
         {"<IS_MAIN>true</IS_MAIN>\r\n</OKVED>\r\n<RPT_2TP_RECULT>"}, {}},
        {"all-zero cause columns give no facts", false, [](T2tpXmlInput& in) { in.Figures = T2tpFigures(); },
         {"<STORED_FERTILE_SOIL_END>0,000</STORED_FERTILE_SOIL_END>\r\n</RPT_2TP_RECULT>"}, {"RPT_2TP_RECULT_FACT"}},
        {"no sizes, no head, no eren row", false,
         [](T2tpXmlInput& in) {
             in.Attributes = {};
             in.Head = TDocRow();
             in.Iski.clear();
         },
         {"<ORG_SCALE>0</ORG_SCALE>\r\n<SEP_DIV>false</SEP_DIV>", "<FINDIVID>false</FINDIVID>", "<MANUFACTURER>false</MANUFACTURER>"},
         {"<CHIEF>", "<ISKI>"}},
        {"an individual entrepreneur importing", false, [](T2tpXmlInput& in) { in.Attributes = {8, 61, 64}; },
         {"<FINDIVID>true</FINDIVID>", "<ORG_SCALE>5</ORG_SCALE>", "<IMPORTER>true</IMPORTER>", "<SEP_DIV>false</SEP_DIV>"}, {}},
        {"no person: neither official element", false,
         [](T2tpXmlInput& in) {
             in.Position.clear();
             in.FullName.clear();
         },
         {"<ADDR_STR>Карьер \"Горки\", 12 км</ADDR_STR>\r\n<INN>"}, {"OFFICIAL"}},
        {"the new format keeps eleven violations of zeros", true, [](T2tpXmlInput& in) { in.Figures = T2tpFigures(); },
         {"<string_code>11</string_code>", "<total_hactare>0,00000</total_hactare>"}, {}},
        {"a name of two words: surname and name", true,
         [](T2tpXmlInput& in) { in.FullName = QStringLiteral("Иванова Анна"); },
         {"<surname>Иванова</surname>\r\n<name>Анна</name>\r\n<work_position>", "<is_ceo type=\"boolean\">false</is_ceo>"},
         {"<patronymic>"}},
        {"the head's own name exactly", true, [](T2tpXmlInput& in) { in.FullName = QStringLiteral("Петров Пётр Петрович"); },
         {"<is_ceo type=\"boolean\">true</is_ceo>"}, {}},
        {"the head's name with a second blank is another", true,
         [](T2tpXmlInput& in) { in.FullName = QStringLiteral("Петров  Пётр Петрович"); },
         {"<is_ceo type=\"boolean\">false</is_ceo>", "<surname>Петров</surname>\r\n<patronymic>Пётр</patronymic>"}, {"</surname>\r\n<name>"}},
        {"no person: no name words and no is_ceo", true, [](T2tpXmlInput& in) { in.FullName.clear(); },
         {"<email>office@karier.example</email>\r\n<work_position>Эколог</work_position>\r\n<is_non_resident"},
         {"<surname>", "is_ceo"}},
        {"no separate division, no dates", true,
         [](T2tpXmlInput& in) {
             in.Attributes = {};
             in.Card.Set(QStringLiteral("DATEREGINN"), QVariant()).Set(QStringLiteral("DATEINN"), QVariant());
         },
         {"<kpp>500101001</kpp>\r\n<code_okpo>", "<is_non_resident type=\"null\" />\r\n</applicant_information>"},
         {"is_separate", "branch_name", "register_date"}},
    };
    for (const auto& c : cases) {
        T2tpXmlInput in = Quarry();
        c.Change(in);
        const TBuilt built = Build(in, c.NewFormat);
        const QString text = built.Text();
        EXPECT_FALSE(built.Result.Stopped) << c.Case;
        for (const char* line : c.Present)
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << c.Case << ": " << line;
        for (const char* line : c.Absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(line))) << c.Case << ": " << line;
        ExpectWellFormed(built.Bytes, c.Case);
    }
}

TEST(Reclamation2tpXml, AFailingCheckClosesEveryOpenElement)
{
    const struct
    {
        const char* Case;
        bool NewFormat;
        std::function<void(T2tpXmlInput&)> Change;
        const char* Message;
        const char* End;
    } cases[] = {
        {"no object address", false, [](T2tpXmlInput& in) { in.ObjectAddress.reset(); }, "Не задан фактический адрес объекта",
         "<SNAME>\"Карьер\"</SNAME>\r\n</RPT_2TP_RECULT>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n"},
        {"an object address without its text", false,
         [](T2tpXmlInput& in) { in.ObjectAddress = Row({{"ADDRESS", QVariant()}}); }, "Не задан фактический адрес объекта",
         "</RPT_2TP_RECULT>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n"},
        {"no main activity", false, [](T2tpXmlInput& in) { in.Card.Set(QStringLiteral("OK29"), QVariant()); }, "Не задан ОКВЭД",
         "<IMPORTER>false</IMPORTER>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n"},
        {"the legal locality is only the country", false,
         [](T2tpXmlInput& in) {
             in.LegalAddress.Set(QStringLiteral("REGION"), QStringLiteral("РФ")).Set(QStringLiteral("CITY"), QVariant());
         },
         "Не задано Район, населенный пункт юридического адреса природопользователя",
         "<ADDJ_INDEX>143900</ADDJ_INDEX>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n"},
        {"no registration date", false, [](T2tpXmlInput& in) { in.Card.Set(QStringLiteral("DATEREGINN"), QVariant()); },
         "Не задана Дата регистрации природопользователя", "<OGRN>1025000000001</OGRN>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n"},
        {"no actual postcode", true, [](T2tpXmlInput& in) { in.ActualAddress.Set(QStringLiteral("POSTCODE"), QVariant()); },
         "Не задан почтовый индекс фактического адреса природопользователя",
         "<post_address_street>д. Горки, Карьерная, 5</post_address_street>\r\n</applicant_information>\r\n</service_request>\r\n"
         "</data>\r\n</response>\r\n"},
        {"no actual OKTMO", true, [](T2tpXmlInput& in) { in.ActualAddress.Set(QStringLiteral("OKTMO"), QVariant()); },
         "Не задано ОКТМО фактического адреса природопользователя", "</applicant_information>\r\n</service_request>\r\n</data>\r\n</response>\r\n"},
        {"no INN", true, [](T2tpXmlInput& in) { in.Card.Set(QStringLiteral("INN"), QVariant()); }, "Не задано ИНН",
         "</post_address_municipality>\r\n</applicant_information>\r\n</service_request>\r\n</data>\r\n</response>\r\n"},
    };
    for (const auto& c : cases) {
        T2tpXmlInput in = Quarry();
        c.Change(in);
        const TBuilt built = Build(in, c.NewFormat);
        EXPECT_TRUE(built.Result.Stopped) << c.Case;
        EXPECT_EQ(built.Messages, QStringList{QString::fromUtf8(c.Message)}) << c.Case;
        EXPECT_TRUE(built.Text().endsWith(QString::fromUtf8(c.End))) << c.Case << "\n" << qPrintable(built.Text().right(300));
        ExpectWellFormed(built.Bytes, c.Case);
    }
}

TEST(Reclamation2tpXml, WithoutTheAuthorityCodeOnlyTheClosingLines)
{
    T2tpXmlInput in = Quarry();
    in.Card.Set(QStringLiteral("KODRPN"), QVariant());
    const TBuilt older = Build(in, false);
    EXPECT_EQ(older.Bytes, QByteArray("</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n"));
    EXPECT_EQ(older.Messages, QStringList{QStringLiteral("Не задан код Росприроднадзора")});
    const TBuilt newer = Build(in, true);
    EXPECT_EQ(newer.Bytes, QByteArray("</service_request>\r\n</data>\r\n</response>\r\n"));
    EXPECT_EQ(newer.Messages, QStringList{QStringLiteral("Не задан код Росприроднадзора")});
}

TEST(Reclamation2tpXml, NumbersKeepTheirDecimalsAndTheComma)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(Figure2tpText(5.15L, 5), QStringLiteral("5,15000"));
    EXPECT_EQ(Figure2tpText(0, 3), QStringLiteral("0,000"));
    EXPECT_EQ(Figure2tpText(1234567.5L, 3), QStringLiteral("1234567,500"));
}

class Reclamation2tpXmlRowsTest : public LanduseFixture
{
protected:
    void TearDown() override
    {
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }
};

TEST_F(Reclamation2tpXmlRowsTest, TheEnterpriseRowsAreReadWithTheSizesInIdOrder)
{
    const QString shop = QStringLiteral("0000001001");
    for (const char* sql : {"insert into ADDRESSES (NUCODE, ID, OKTMO, POSTCODE, ADDRESS) values (?, 0, '46704000', '143900', 'юр')",
                            "insert into ADDRESSES (NUCODE, ID, OKATO, ADDRESS) values (?, 2, '46206000000', 'факт')",
                            "insert into NU_ATTR (CODE, ID) values (?, 12)", "insert into NU_ATTR (CODE, ID) values (?, 6)",
                            "insert into NU_ATTR (CODE, ID) values (?, 62)",
                            "insert into SPRDOLJ (ID, KODP, KODD, FIO, NDOLJ, EMAIL) values (70, ?, 1, 'Петров П. П.', 'Директор', 'a@b')",
                            "insert into EREN (ID, KODP, REG, ISKI) values ('1', ?, '50', 'ИСК-7')"})
        DM->ExecQuerySQL(QString::fromUtf8(sql), {shop});
    const T2tpXmlRows rows = Read2tpXmlRows(*DM, shop);
    ASSERT_TRUE(rows.LegalAddress && rows.ActualAddress);
    EXPECT_EQ(rows.LegalAddress->Text(QStringLiteral("OKTMO")), QStringLiteral("46704000"));
    EXPECT_EQ(rows.ActualAddress->Text(QStringLiteral("ADDRESS")), QStringLiteral("факт"));
    EXPECT_FALSE(rows.ObjectAddress);
    EXPECT_EQ(rows.Attributes, (QList<int>{6, 12, 62}));
    EXPECT_EQ(rows.Head.Text(QStringLiteral("EMAIL")), QStringLiteral("a@b"));
    EXPECT_EQ(rows.Iski, QStringLiteral("ИСК-7"));
    T2tpXmlInput in = Quarry();
    in.Attributes = rows.Attributes;
    EXPECT_TRUE(Build(in, false).Text().contains(QStringLiteral("<ORG_SCALE>3</ORG_SCALE>")));

    const T2tpXmlRows none = Read2tpXmlRows(*DM, QStringLiteral("0000001002"));
    EXPECT_FALSE(none.LegalAddress || none.ActualAddress);
    EXPECT_TRUE(none.Head.Text(QStringLiteral("FIO")).isEmpty());
}
