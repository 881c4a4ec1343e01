// The tests' .xls writer gives workbooks the reader takes: sheets in order with their names, texts
// in any script, gaps left empty, a sheet long enough to need more than one sector.

#include "platform/sheet/Workbook.h"
#include "platform/sheet/testing/XlsTestWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(XlsTestWriter, WorkbookReadsBackSheetBySheet)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("book.xls"));
    TXlsSheetRows longSheet;
    for (int row = 1; row <= 400; ++row)
        longSheet.push_back({QStringLiteral("строка %1").arg(row)});
    ASSERT_TRUE(WriteXlsWorkbook(file, {{QStringLiteral("Разрешения"), {{QStringLiteral("инн"), QString(), QStringLiteral("Ёж")}}},
                                        {QStringLiteral("Вещества"), longSheet}}));
    TWorkbook book;
    book.Open(file);
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.Worksheets(1).Name(), QStringLiteral("Разрешения"));
    EXPECT_EQ(book.Worksheets(1).CellText(1, 1), QStringLiteral("инн"));
    EXPECT_EQ(book.Worksheets(1).CellText(1, 2), QString());
    EXPECT_EQ(book.Worksheets(1).CellText(1, 3), QStringLiteral("Ёж"));
    EXPECT_EQ(book.Worksheets(2).Name(), QStringLiteral("Вещества"));
    EXPECT_EQ(book.Worksheets(2).LastRow(), 400);
    EXPECT_EQ(book.Worksheets(2).CellText(400, 1), QStringLiteral("строка 400"));
}
