// The reading rules of the application loader on small documents: the activity codes, the address
// texts, the codes that become choices and columns, and the values that end the loading.

#include "modules/impact/core/ApplicationDocumentReading.h"
#include "modules/impact/core/ApplicationImpactRows.h"

#include "platform/text/Exception.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

using namespace impactreg;

namespace {

QDomElement Parsed(TXmlDocument& document, const QString& text)
{
    document.LoadFromBytes(text.toUtf8());
    return document.DocumentElement();
}

QString Okved(const char* code, bool main)
{
    return QStringLiteral("<OKVED><OKVED_CODE>%1</OKVED_CODE><IS_MAIN>%2</IS_MAIN></OKVED>")
        .arg(QString::fromLatin1(code), main ? QStringLiteral("true") : QStringLiteral("false"));
}

QString Parts(const TAddressParts& parts)
{
    QStringList shown;
    for (const auto& [column, value] : parts.Columns)
        shown.append(column + QLatin1Char('=') + value);
    return shown.join(QLatin1Char(';'));
}

}   // namespace

TEST(ApplicationDocumentReading, ActivityCodes)
{
    struct Case
    {
        QString Okveds;
        std::optional<QString> Main, Others;
    };
    const Case cases[] = {
        {Okved("20.14", false) + Okved("20.15", true) + Okved("20.13", false), QStringLiteral("20.15"),
         QStringLiteral("20.14,20.13")},
        {Okved("20.14", false) + Okved("20.13", false), QStringLiteral("20.14"), QStringLiteral("20.13")},
        {Okved("20.14", false), QStringLiteral("20.14"), std::nullopt},
        {QString(), std::nullopt, QString()},
        {Okved("20.15", true), QStringLiteral("20.15"), QString()},
        // a list ends at the first sibling of another name
        {Okved("20.14", false) + QStringLiteral("<X/>") + Okved("20.13", false), QStringLiteral("20.14"), std::nullopt},
    };
    for (const Case& c : cases) {
        TXmlDocument document;
        const TActivityCodes codes = ReadActivityCodes(Parsed(document, QStringLiteral("<O>") + c.Okveds + QStringLiteral("</O>")));
        EXPECT_EQ(codes.Main, c.Main) << qPrintable(c.Okveds);
        EXPECT_EQ(codes.Others, c.Others) << qPrintable(c.Okveds);
    }
}

TEST(ApplicationDocumentReading, AddressTexts)
{
    EXPECT_EQ(Parts(SplitStreet(QStringLiteral("ул. Заводская, д. 5, к. 2"))),
              QStringLiteral("STREET=ул. Заводская;HOUSE=д. 5;CORPUS=к. 2"));
    EXPECT_EQ(Parts(SplitStreet(QStringLiteral("Заводская"))), QStringLiteral("STREET=Заводская"));
    EXPECT_EQ(Parts(SplitStreet(QStringLiteral("a,b,c,d,e"))), QStringLiteral("STREET=a;HOUSE=b;CORPUS=c;APARTMENT=d"));
    // three items, the second empty: two non-empty, taken by position
    EXPECT_EQ(Parts(SplitLocality(QStringLiteral("Московская область, , г. Ногинск"))),
              QStringLiteral("REGION=Московская область;CITY="));
    EXPECT_EQ(Parts(SplitLocality(QStringLiteral("обл, р-н, с. Ивановка"))),
              QStringLiteral("REGION=обл;RAYON=р-н;VILLAGE=с. Ивановка"));
    EXPECT_EQ(Parts(SplitLocality(QStringLiteral("обл, р-н, г. Н, пос. М"))),
              QStringLiteral("REGION=обл;RAYON=р-н;CITY=г. Н;VILLAGE=пос. М"));
    EXPECT_EQ(Parts(SplitLocality(QString())), QString());
}

TEST(ApplicationDocumentReading, ChoicesAndColumns)
{
    for (const auto& [scale, item] : {std::pair{"0", 0}, {"3", 1}, {"6", 4}, {"", 0}, {"2", 0}, {"7", 0}, {"x", 0}})
        EXPECT_EQ(EnterpriseScaleItem(QString::fromLatin1(scale)), item) << scale;
    EXPECT_EQ(SeaItem(QStringLiteral("М12")), 1);
    EXPECT_EQ(SeaItem(QStringLiteral("Ш")), 2);
    EXPECT_EQ(SeaItem(QStringLiteral("46")), 0);

    const auto tiz = [](const QString& source) {
        TXmlDocument s;
        return EmissionSourceType(Parsed(s, QStringLiteral("<S>") + source + QStringLiteral("</S>")));
    };
    EXPECT_EQ(tiz(QStringLiteral("<EO_TYPE>2</EO_TYPE><OBJ_AREA_TYPE>5</OBJ_AREA_TYPE>")), 3);
    EXPECT_EQ(tiz(QStringLiteral("<EO_TYPE>1</EO_TYPE><OBJ_AREA_TYPE>5</OBJ_AREA_TYPE>")), 4);
    EXPECT_EQ(tiz(QStringLiteral("<EO_TYPE>1</EO_TYPE><OBJ_AREA_TYPE>4</OBJ_AREA_TYPE>")), 2);
    EXPECT_EQ(tiz(QStringLiteral("<EO_TYPE>1</EO_TYPE><OBJ_AREA_TYPE>3</OBJ_AREA_TYPE>")), 1);
    EXPECT_EQ(tiz(QStringLiteral("<EO_TYPE>1</EO_TYPE>")), 1);
    EXPECT_EQ(tiz(QStringLiteral("<OBJ_AREA_TYPE>5</OBJ_AREA_TYPE>")), std::nullopt);

    EXPECT_EQ(WaterBodyUse(true, std::nullopt), 0);
    EXPECT_EQ(WaterBodyUse(false, 1), 1);
    EXPECT_EQ(WaterBodyUse(true, 2), 3);
    EXPECT_EQ(WaterBodyUse(true, 0), 2);
    EXPECT_EQ(OutletConcentration(0.5, 1000, 0), 500);
    EXPECT_EQ(OutletConcentration(0.5, 0, 0), std::nullopt);   // nothing to divide by
    EXPECT_EQ(OutletConcentration(0, 1000, 0), std::nullopt);
    EXPECT_EQ(ExploitationPosition(QStringLiteral("4")), 3);
    EXPECT_EQ(ExploitationPosition(QStringLiteral("3")), std::nullopt);
    EXPECT_EQ(DisposalObjectState(QStringLiteral("4")), 6);
    EXPECT_EQ(DisposalObjectState(QStringLiteral("3")), std::nullopt);
    EXPECT_EQ(OutletId(7), 71);
}

TEST(ApplicationDocumentReading, ValuesAndWhatEndsTheLoading)
{
    EXPECT_TRUE(DocumentBool(QStringLiteral("True")));
    EXPECT_FALSE(DocumentBool(QStringLiteral("1")));
    EXPECT_EQ(DocumentDate(QStringLiteral("2019-03-07")), QDate(2019, 3, 7));
    EXPECT_EQ(DocumentDate(QStringLiteral("2019-02-31")), std::nullopt);
    EXPECT_EQ(DocumentDecimal(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(DocumentDecimal(QStringLiteral("150")).value() / 100, 1.5);   // EO_DIAMETER 150 is di 1.5
    EXPECT_EQ(DocumentDecimal(QStringLiteral("-2")), std::nullopt);
    EXPECT_EQ(DocumentDecimal(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(LenientInteger(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(LenientInteger(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(StrictInteger(QStringLiteral("7"), QStringLiteral("OBJ_ORD_NUMB")), 7);
    EXPECT_THROW(StrictInteger(QStringLiteral("7a"), QStringLiteral("OBJ_ORD_NUMB")), Exception);
    const QStringList kinds{QStringLiteral("воздух"), QStringLiteral("вода"), QStringLiteral("отходы")};
    EXPECT_EQ(PickListText(QStringLiteral("2"), QStringLiteral("POL_KIND"), kinds), QStringLiteral("вода"));
    EXPECT_THROW(PickListText(QStringLiteral("4"), QStringLiteral("POL_KIND"), kinds), Exception);
}
