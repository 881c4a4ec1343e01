// Form 4-OS as the statistics authority's XML file, against golden files.

#include "FormfourFixture.h"

#include "modules/form4/core/FormfourXml.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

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

// The cells of a file's sections in order, each as "section/row/col=value".
QStringList SectionCells(const QByteArray& xml)
{
    QStringList cells;
    QString section, row, col;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString code = reader.attributes().value(QStringLiteral("code")).toString();
        if (reader.name() == QLatin1String("section"))
            section = code;
        else if (reader.name() == QLatin1String("row"))
            row = code;
        else if (reader.name() == QLatin1String("col"))
            cells << section + QLatin1Char('/') + row + QLatin1Char('/') + code + QLatin1Char('=') + reader.readElementText();
    }
    return cells;
}

// Every row IND 100 to 110 and 200 to 211 holds its named values, so each cell of the file shows
// the row and column it was taken from.
TEST_F(FormfourXml, EachCellComesFromItsOwnRowAndColumn)
{
    seedEnterprise();
    QList<int> inds;
    for (int ind = 100; ind <= 110; ++ind)
        inds << ind;
    for (int ind = 200; ind <= 211; ++ind)
        inds << ind;
    seedNamedValues(QStringLiteral("123"), 2017, inds);

    // Section 1: row 1 from IND 100, rows 2 to 10 from IND 102 to 110 (101 is a caption);
    // section 2 of the general file: row 20 from IND 200, rows 21 to 30 from IND 202 to 211.
    const QList<std::pair<int, int>> costs = {{1, 100}, {2, 102}, {3, 103}, {4, 104}, {5, 105},
                                              {6, 106}, {7, 107}, {8, 108}, {9, 109}, {10, 110}};
    const QList<std::pair<int, int>> payments = {{20, 200}, {21, 202}, {22, 203}, {23, 204}, {24, 205}, {25, 206},
                                                 {26, 207}, {27, 208}, {28, 209}, {29, 210}, {30, 211}};
    // The cells of a section: columns VAL(first) .. as col codes from firstCol.
    const auto cells = [](const char* section, const QList<std::pair<int, int>>& rows, int first, int count, int firstCol) {
        QStringList list;
        for (const auto& [code, ind] : rows)
            for (int i = 0; i < count; ++i)
                list << QStringLiteral("%1/%2/%3=%4").arg(QLatin1String(section)).arg(code).arg(firstCol + i).arg(ind * 100 + first + i);
        return list;
    };
    // general: VAL1..VAL7 as cols 3..9, and VAL1 of the payments as col 3
    EXPECT_EQ(SectionCells(FormXml(QStringLiteral("123"), 2017, GeneralXml)),
              cells("1", costs, 1, 7, 3) + cells("2", payments, 1, 1, 3));
    // order 545: part 1 VAL1..VAL4 as cols 3..6, part 2 VAL5..VAL7 as cols 7..9, both over section 1's rows
    EXPECT_EQ(SectionCells(FormXml(QStringLiteral("123"), 2017, Order545Xml)),
              cells("1", costs, 1, 4, 3) + cells("2", costs, 5, 3, 7));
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
