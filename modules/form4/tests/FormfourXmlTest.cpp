// Form 4-OS as the statistics authority's XML file, against golden files.

#include "FormfourFixture.h"

#include "modules/form4/core/FormfourXml.h"

#include <QDir>
#include <QFile>

using namespace formfour;

namespace {

class FormfourXml : public FormfourFixture
{
protected:
    static void ExpectGolden(const QByteArray& bytes, const char* name)
    {
        QFile file(SourcePath(QStringLiteral("modules/form4/tests/golden/")) + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray golden = file.readAll();
        if (bytes != golden) {   // beside the golden file's name, for a look
            QFile out(QDir::temp().filePath(QString::fromLatin1(name)));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
        }
        EXPECT_EQ(bytes, golden) << name;
    }
    void seedEnterprise()
    {
        seed({"INSERT INTO B0002 (KOD, SNAZ, OKPO, OKOH1, TELR) VALUES ('123', 'ООО \"Тест & Ко\"', '01234567', "
              "'90.01', '+7 495 000-00-00')",
              "INSERT INTO SPRDOLJ (ID, KODP, KODD, FIO) VALUES (1, '123', 1, 'Иванов И. И.')",
              "INSERT INTO SPRDOLJ (ID, KODP, KODD, FIO) VALUES (2, '123', 2, 'Петров П. П.')"});
    }
};

TEST(FormfourXmlNames, SectorAndFileNames)
{
    const std::pair<const char*, const char*> sectors[] = {{"90.01", "2"}, {"15.11", "1"}, {"", "0"}, {"9", "1"},
                                                           {"ab", "0"}};
    for (const auto& [okoh, sector] : sectors)
        EXPECT_EQ(SectorOfOkoh(QString::fromLatin1(okoh)), QString::fromLatin1(sector)) << okoh;
    EXPECT_EQ(FormXmlFileName(QStringLiteral("123"), 2017, GeneralXml), QStringLiteral("0609030_1_1_0_2017_12.xml"));
    EXPECT_EQ(FormXmlFileName(QStringLiteral("123"), 2017, Order545Xml), QStringLiteral("0609030_001_001_123_2017_12.xml"));
}

TEST_F(FormfourXml, GeneralVariantLeavesEmptyColumnsRowsAndSectionsOut)
{
    seedEnterprise();
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1, VAL3, VAL7) VALUES ('123', 2017, 100, 1250.5, 3, 0)");
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('123', 2017, 101, 8)");   // not exported
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL2) VALUES ('123', 2017, 104, 12)");
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND) VALUES ('123', 2017, 105)");             // all empty
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('123', 2017, 200, 40)");
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('123', 2017, 211, 0.25)");
    db->Transaction().Commit();
    ExpectGolden(FormXml(QStringLiteral("123"), 2017, GeneralXml), "0609030_1_1_0_2017_12.xml");
}

TEST_F(FormfourXml, Order545SplitsTheColumnsOverTwoSections)
{
    seedEnterprise();
    db->Exec("INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL5) VALUES ('123', 2017, 105, 7.5)");
    db->Transaction().Commit();
    ExpectGolden(FormXml(QStringLiteral("123"), 2017, Order545Xml), "0609030_001_001_123_2017_12.xml");
}

TEST_F(FormfourXml, AYearWithoutRowsHasAnEmptySectionsElement)
{
    seed({});
    const QString text = QString::fromUtf8(FormXml(QStringLiteral("555"), 2018, GeneralXml));
    EXPECT_TRUE(text.contains(QStringLiteral("<item name=\"okpo\" value=\"\"/>"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<item name=\"sekek\" value=\"0\"/>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("  <sections/>\r\n</report>\r\n"))) << qPrintable(text);
}

}   // namespace
