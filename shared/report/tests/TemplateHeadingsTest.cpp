// The column headings the print tests check a template's PDF by: the fixed texts of the row above
// its first detail row, fields and variables left out.

#include "shared/report/testing/ReadablePrint.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString WrittenTemplate(const QTemporaryDir& folder, const QString& rows)
{
    const QString file = folder.filePath(QStringLiteral("t.dbr"));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ToWin1251(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n<repcore Version=\"6\" Name=\"Т\">"
                                       "<DesignReport><Styles></Styles><Sheet><DesReportGrid><Rows>") +
                        rows + QStringLiteral("</Rows></DesReportGrid></Sheet></DesignReport></repcore>")));
    return file;
}

}   // namespace

TEST(TemplateHeadings, AreTheFixedTextsAboveTheFirstDetailRow)
{
    QTemporaryDir folder;
    const QString file = WrittenTemplate(
        folder, QStringLiteral(
                    "<row N=\"1\" H=\"20\"><cell c=\"1\" ID=\"-1\"><t>Заголовок</t></cell></row>"
                    "<row N=\"2\" H=\"40\"><item Type=\"PageHeader\"/><cell c=\"1\" ID=\"0\"><t>Код  отхода</t></cell>"
                    "<cell c=\"2\" ID=\"0\"><t>_Год</t><extProp><prop type=\"5\"/></extProp></cell>"
                    "<cell c=\"3\" ID=\"0\"><t>Масса, т</t></cell></row>"
                    "<row N=\"3\" H=\"20\"><item Type=\"Detail\"/><cell c=\"1\" ID=\"1\"><t>KOD</t><extProp><prop field=\"KOD\" "
                    "tableID=\"1\" type=\"6\"/></extProp></cell></row>"
                    "<row N=\"4\" H=\"20\"><cell c=\"1\" ID=\"1\"><t>Итого</t></cell></row>"));
    EXPECT_EQ(TemplateColumnHeadings(file), (QStringList{QStringLiteral("Код отхода"), QStringLiteral("Масса, т")}));
    // without a detail row there is no table to check
    EXPECT_EQ(TemplateColumnHeadings(WrittenTemplate(folder, QStringLiteral("<row N=\"1\" H=\"20\"><cell c=\"1\" ID=\"-1\">"
                                                                            "<t>Текст</t></cell></row>"))),
              QStringList());
    EXPECT_EQ(TemplateColumnHeadings(folder.filePath(QStringLiteral("none.dbr"))), QStringList());
}
