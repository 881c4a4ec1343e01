// The application's XML documents on a small fixture application: the whole DATA_PACKET_NI of
// both versions and the service request of every kind against their golden bytes, and the cases
// where a value decides an element, a stop or a message.

#include "ApplicationDocumentFixture.h"

#include "modules/impact/core/DataPacketNiDocument.h"
#include "modules/impact/core/ServiceRequestDocument.h"

namespace {

struct TBuilt
{
    QByteArray Bytes;
    TDocumentResult Result;
    QStringList Messages;
    QString Text() const { return QString::fromUtf8(Bytes); }
};

TBuilt Packet(const TApplicationInput& input, bool v18, bool longitudeFirst = true, bool answer = true)
{
    TFixtureContext fixture;
    fixture.Answer = answer;
    TDocumentContext context = fixture.Make();
    TXmlPieces pieces;
    const TDocumentResult result = BuildDataPacketNi(pieces, input, context, {v18, longitudeFirst});
    return {AuthorityDocumentBytes(pieces, result), result, fixture.Messages};
}

TBuilt Request(const TApplicationInput& input)
{
    TFixtureContext fixture;
    TDocumentContext context = fixture.Make();
    TXmlPieces pieces;
    const TDocumentResult result = BuildServiceRequest(pieces, input, context);
    return {AuthorityDocumentBytes(pieces, result), result, fixture.Messages};
}

// The fixture's flare with the coordinates and technology a complete source has.
TDocSource CompleteSource(int niz, int tiz)
{
    TDocSource source = FixtureApplication().Sources.first();
    source.Row.Set(QStringLiteral("NIZ"), niz).Set(QStringLiteral("TIZ"), tiz);
    return source;
}

}   // namespace

TEST(DataPacketNiDocument, BothVersionsAreByteExact)
{
    const TBuilt v16 = Packet(FixtureApplication(), false);
    ExpectGoldenDocument(v16.Bytes, "data-packet-1.6.xml");
    EXPECT_FALSE(v16.Result.Stopped);
    // the flare has neither coordinates nor a technology
    EXPECT_EQ(v16.Messages, QStringList{QStringLiteral(
                                "Для источника 6001 не задан обязательный параметр (наименование, технология или координата)!")});
    const TBuilt longitude = Packet(FixtureApplication(), true, true);
    ExpectGoldenDocument(longitude.Bytes, "data-packet-1.8-longitude.xml");
    EXPECT_EQ(longitude.Messages,
              QStringList{QStringLiteral("Для источника 6001 не задан обязательный параметр (наименование, ОКТМО, адрес, "
                                         "технология или координата)!\r\nПродолжить проверку?")});
    ExpectGoldenDocument(Packet(FixtureApplication(), true, false).Bytes, "data-packet-1.8-latitude.xml");
}

TEST(DataPacketNiDocument, ValuesDecideTheirElements)
{
    const QString okveds = Packet(FixtureApplication(), true).Text();
    EXPECT_TRUE(okveds.contains(QStringLiteral("<OKVED>\r\n<OKVED_CODE>01.1</OKVED_CODE>\r\n</OKVED>\r\n<OKVED>\r\n"
                                               "<OKVED_CODE>02.2</OKVED_CODE>\r\n</OKVED>")));
    EXPECT_TRUE(okveds.contains(QStringLiteral("<ID_WSO>77777777777777777777777777777777</ID_WSO>")));
    EXPECT_TRUE(okveds.contains(QStringLiteral("<ORA_PLAN_DATE_BEGIN>2026-03-01</ORA_PLAN_DATE_BEGIN>")));
    for (const char* date : {"31.02.2026", "06.05.1957"}) {
        TApplicationInput in = FixtureApplication();
        in.Measures.first().Set(QStringLiteral("P14"), QString::fromLatin1(date));
        const QString text = Packet(in, true).Text();
        EXPECT_FALSE(text.contains(QStringLiteral("ORA_PLAN_DATE_BEGIN"))) << date;
        EXPECT_TRUE(text.contains(QStringLiteral("<ORA_PLAN_DATE_END>2026-11-30</ORA_PLAN_DATE_END>")));
    }

    const struct { int Scale; const char* Line; } scales[] = {{0, "<ORG_SCALE>0</ORG_SCALE>"}, {1, "<ORG_SCALE>3</ORG_SCALE>"},
                                                              {-1, "<ORG_SCALE>1</ORG_SCALE>"}};
    for (const auto& s : scales) {
        TApplicationInput in = FixtureApplication();
        in.OrgScale = s.Scale;
        EXPECT_TRUE(Packet(in, true).Text().contains(QString::fromLatin1(s.Line))) << s.Line;
    }

    const struct { bool V18; int Niz; int Tiz; const char* Present; const char* Absent; } sources[] = {
        {true, 6000, 1, "<EO_TYPE>1</EO_TYPE>", "<EO_TYPE>2</EO_TYPE>"},
        {true, 6001, 1, "<EO_TYPE>2</EO_TYPE>", "<EO_TYPE>1</EO_TYPE>"},
        {true, 7, 5, "<EO_TYPE>1</EO_TYPE>", "<OBJ_AREA_TYPE>"},
        {false, 7, 5, "<OBJ_ORD_NUMB>7</OBJ_ORD_NUMB>", "<EO_TYPE>"},
        {false, 7, 4, "<EO_TYPE>1</EO_TYPE>\r\n<EO_HEIGHT>45</EO_HEIGHT>", "<EO_TYPE>2"},
    };
    for (const auto& s : sources) {
        TApplicationInput in = FixtureApplication();
        in.Sources = {CompleteSource(s.Niz, s.Tiz)};
        const QString text = Packet(in, s.V18).Text();
        const int source = text.indexOf(QStringLiteral("<EMISS_DEP_OBJECT>"));
        const QString block = text.mid(source, text.indexOf(QStringLiteral("</EMISS_DEP_OBJECT>")) - source);
        EXPECT_TRUE(block.contains(QString::fromLatin1(s.Present))) << s.Niz << ' ' << s.Tiz;
        EXPECT_FALSE(block.contains(QString::fromLatin1(s.Absent))) << s.Niz << ' ' << s.Tiz;
    }
}

TEST(DataPacketNiDocument, AMissingValueEndsTheDocumentWithEveryElementClosed)
{
    TApplicationInput russia = FixtureApplication();
    russia.LegalAddress = Row({{"REGION", QStringLiteral("РФ")}, {"OKTMO", QStringLiteral("46709000")},
                               {"OKATO", QStringLiteral("46409000000")}, {"POSTCODE", QStringLiteral("140090")}});
    const TBuilt stopped = Packet(russia, false);
    EXPECT_EQ(stopped.Messages,
              QStringList{QStringLiteral("Не задано Район, населенный пункт юридического адреса природопользователя")});
    EXPECT_TRUE(stopped.Text().endsWith(QStringLiteral("<ADDJ_INDEX>140090</ADDJ_INDEX>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n")));
    ExpectWellFormed(stopped.Bytes, "РФ");

    TApplicationInput noPoints = FixtureApplication();
    noPoints.Points.clear();
    const TBuilt pointless = Packet(noPoints, true);
    EXPECT_EQ(pointless.Messages, QStringList{QStringLiteral("Не заданы координаты объекта!")});
    EXPECT_TRUE(pointless.Text().endsWith(QStringLiteral(
        "</OBJCAT_CLASSIF_CRITERIA>\r\n</EMISS_OBJECT>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n")));
    // 1.6 goes on without points
    EXPECT_FALSE(Packet(noPoints, false).Result.Stopped);

    // a cancelled question on an incomplete source stops without a further message
    const TBuilt cancelled = Packet(FixtureApplication(), true, true, false);
    EXPECT_TRUE(cancelled.Result.Stopped);
    EXPECT_EQ(cancelled.Messages.size(), 1);
    EXPECT_TRUE(cancelled.Text().endsWith(QStringLiteral("</EMISS_DEP_OBJECT>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n")));

    // 1.8 without the authority's code leaves the file empty
    TApplicationInput noBody = FixtureApplication();
    noBody.Object.Set(QStringLiteral("KODRPN"), QString());
    const TBuilt empty = Packet(noBody, true);
    EXPECT_TRUE(empty.Bytes.isEmpty());
    EXPECT_EQ(empty.Messages, QStringList{QStringLiteral("Не задано код Росприроднадзора")});
}

TEST(ServiceRequestDocument, EveryKindIsByteExact)
{
    const TBuilt adding = Request(FixtureApplication());
    ExpectGoldenDocument(adding.Bytes, "service-request-add.xml");
    EXPECT_EQ(adding.Messages, (QStringList{QStringLiteral("Не задан тип источника выброса 6001"),
                                           QStringLiteral("Не заданы координаты источника выброса 6001")}));
    TApplicationInput updating = FixtureApplication();
    updating.Kind = 1;
    ExpectGoldenDocument(Request(updating).Bytes, "service-request-update.xml");
    TApplicationInput excluding = FixtureApplication();
    excluding.Kind = 2;
    excluding.Application.Set(QStringLiteral("PRICI"), QStringLiteral("Ликвидация объекта"));
    const TBuilt excluded = Request(excluding);
    ExpectGoldenDocument(excluded.Bytes, "service-request-exclude.xml");
    EXPECT_FALSE(excluded.Text().contains(QStringLiteral("has_stationary_sources")));
    EXPECT_FALSE(excluded.Text().contains(QStringLiteral("applied_technologies")));
}

TEST(ServiceRequestDocument, ApplicantAndObjectCases)
{
    TApplicationInput noBody = FixtureApplication();
    noBody.Object.Set(QStringLiteral("KODRPN"), QString());
    EXPECT_EQ(Request(noBody).Bytes, QByteArray("</service_request>\r\n</data>\r\n</response>\r\n"));

    const QString adding = Request(FixtureApplication()).Text();
    EXPECT_TRUE(adding.contains(QStringLiteral("<name>Пётр</name>\r\n<surname>Петров</surname>\r\n<work_position>")));
    EXPECT_TRUE(adding.contains(QStringLiteral("<is_ceo type=\"boolean\">false</is_ceo>\r\n<email>")));
    EXPECT_TRUE(adding.contains(QStringLiteral("<full_name_organization>АО \"Север &amp; &lt;Юг&gt;\"</full_name_organization>")));
    TApplicationInput unsigned_ = FixtureApplication();
    unsigned_.Application.Set(QStringLiteral("PODPIS"), QStringLiteral("404"));
    const QString noSigner = Request(unsigned_).Text();
    for (const char* element : {"<name>Пётр", "<surname>", "<patronymic>", "<work_position>", "<is_ceo", "<phone>", "<email>"})
        EXPECT_FALSE(noSigner.contains(QString::fromUtf8(element))) << element;

    // the ring closes with the first point unless the last is the first
    EXPECT_EQ(adding.count(QStringLiteral("<longitude type=\"double\">38.443100</longitude>")), 2);
    TApplicationInput ring = FixtureApplication();
    ring.Points.append(ring.Points.first());
    EXPECT_EQ(Request(ring).Text().count(QStringLiteral("<longitude type=\"double\">38.443100</longitude>")), 2);

    TApplicationInput twelve = FixtureApplication();
    twelve.Kind = 1;
    QStringList items;
    for (int i = 1; i <= 12; ++i)
        items << QStringLiteral(" Основание %1 ").arg(i);
    twelve.Application.Set(QStringLiteral("PRICI"), items.join(QLatin1Char(';')));
    const QString basis = Request(twelve).Text();
    EXPECT_EQ(basis.count(QStringLiteral("<basis_for_changes_id type=\"collection\">")), 11);
    EXPECT_TRUE(basis.contains(QStringLiteral("<name>Основание 11</name>")));
    twelve.Application.Set(QStringLiteral("PRICI"), QStringLiteral("Первое;;Третье"));
    EXPECT_EQ(Request(twelve).Text().count(QStringLiteral("<basis_for_changes_id type=\"collection\">")), 1);
}

TEST(ServiceRequestDocument, ImpactSectionCases)
{
    const struct { int Niz; int Tiz; const char* Kind; const char* Shape; } sources[] = {
        {6001, 1, "Не организованный", "Точечный"}, {6000, 6, "Организованный", "Точечный"},
        {1, 9, "Организованный", "Точечный"},       {1, 10, "Организованный", "Точечный"},
        {1, 2, "Организованный", "Линейный"},       {1, 8, "Организованный", "Линейный"},
        {1, 3, "Организованный", "Площадной"},      {1, 11, "Организованный", "Площадной"},
    };
    for (const auto& s : sources) {
        TApplicationInput in = FixtureApplication();
        in.Sources = {CompleteSource(s.Niz, s.Tiz)};
        const QString text = Request(in).Text();
        EXPECT_TRUE(text.contains(QStringLiteral("Rpn.Services.Nsi.Models.EmissionSourceType\">\r\n<name>") +
                                  QString::fromUtf8(s.Kind) + QStringLiteral("</name>")))
            << s.Niz;
        EXPECT_TRUE(text.contains(QStringLiteral("<oktmo>46759000</oktmo>\r\n<emission_object_type type=\"object\" "
                                                 "ref=\"Rpn.Services.Nsi.Models.EmissionObjectType\">\r\n<name>") +
                                  QString::fromUtf8(s.Shape) + QStringLiteral("</name>")))
            << s.Tiz;
    }

    TApplicationInput six = FixtureApplication();
    six.Sources.first().Pollutants.first().Set(QStringLiteral("KDZV"), QStringLiteral("6"));
    const QString pollutant = Request(six).Text();
    EXPECT_TRUE(pollutant.contains(QStringLiteral("<air_pollutant_code>0006</air_pollutant_code>")));
    EXPECT_TRUE(pollutant.contains(QStringLiteral("<code>0006</code>")));
    EXPECT_EQ(GroupedWasteCode(QStringLiteral("12345678901")), QStringLiteral("1 23 456 78 90 1"));

    TApplicationInput empty = FixtureApplication();
    empty.Sources.clear();
    empty.Outlets.clear();
    empty.Facilities.clear();
    empty.AirPermits.clear();
    empty.WaterPermits.clear();
    empty.WasteDocuments.clear();
    const QString bare = Request(empty).Text();
    for (const char* line : {"<has_stationary_sources type=\"boolean\">false</has_stationary_sources>",
                             "<has_discharges_sources type=\"boolean\">false</has_discharges_sources>",
                             "<has_waste_disposal_facilities type=\"boolean\">false</has_waste_disposal_facilities>",
                             "<discharges_source_facts_annual_value_sum>0.000000000000</discharges_source_facts_annual_value_sum>",
                             "<waste_facts_annual_value_sum>0.000000000000</waste_facts_annual_value_sum>",
                             "<permitting_documents type=\"collection\">\r\n</permitting_documents>"})
        EXPECT_TRUE(bare.contains(QString::fromLatin1(line))) << line;

    TApplicationInput wrongDate = FixtureApplication();
    wrongDate.Technologies.first().Set(QStringLiteral("P7"), QString());
    const TBuilt stopped = Request(wrongDate);
    EXPECT_TRUE(stopped.Messages.contains(QStringLiteral("Неверная дата начала применения технологии")));
    EXPECT_TRUE(stopped.Text().endsWith(QStringLiteral("<start_date>1998-01-01</start_date>\r\n</service_request>\r\n</data>\r\n"
                                                       "</response>\r\n")));
}

TEST(ApplicationDocumentFile, NameLosesWhatAFileNameCannotHold)
{
    const QDateTime now(QDate(2026, 3, 7), QTime(9, 5, 1));
    EXPECT_EQ(AuthorityDocumentFileName(QStringLiteral("46709000"), QStringLiteral("АО \"Север\" 'Юг' a/b\\c:d*e?f<g>h|"), now),
              QStringLiteral("46_онв_АО Север Юг abcdefgh_2026-03-07_9-5-1.xml"));
}
