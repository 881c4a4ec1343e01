// The spreadsheet exchange: the export hands a workbook of the report to the desktop's program, and
// cells copied in a spreadsheet program come in at the current cell, quoted cells whole.

#include "ViewerFixture.h"

#include "report/form/ExcelExchange.h"
#include "report/form/RepFormCommands.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

TEST(ExcelExchange, ClipboardRowsKeepQuotedCellsWhole)
{
    const auto rows = SpreadsheetClipboardRows(QStringLiteral("a\t\"b\tc\"\r\n\"x\"\"y\nz\"\t\r\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("a"), QStringLiteral("b\tc")}));
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("x\"y\nz"), QString()}));
    EXPECT_TRUE(SpreadsheetClipboardRows(QString()).empty());
}

TEST_F(ViewerFixture, ExportHandsAWorkbookToTheProgramAndPasteFillsFromTheCurrentCell)
{
    FillSampleReport(Grid());
    QString opened;
    QByteArray content;
    OpenSpreadsheetFile = [&](const QString& fileName) {
        opened = fileName;
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            content = file.readAll();
        return true;
    };
    form->Commands()->Action(QStringLiteral("ExcelExportAct"))->trigger();
    EXPECT_TRUE(opened.endsWith(QStringLiteral(".xml")));
    EXPECT_TRUE(content.contains("<Workbook "));
    QFile::remove(opened);

    Grid().CurrentCol = 2;
    Grid().CurrentRow = Grid().RowCount() - 1;
    const int rows = Grid().RowCount();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t\"4\n5\"\n"));
    form->Commands()->Action(QStringLiteral("ExcelPasteAct"))->trigger();
    EXPECT_EQ(Grid().RowCount(), rows + 1);   // the sheet grew
    EXPECT_EQ(Grid().GetCellText(3, rows - 1), QStringLiteral("2"));
    EXPECT_EQ(Grid().GetCellText(3, rows), QStringLiteral("4\n5"));
    EXPECT_TRUE(Grid().Modify);
}

}   // namespace
