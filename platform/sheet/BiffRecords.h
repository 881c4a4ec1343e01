#pragma once
// A scan of the records of an .xls workbook stream (BIFF5 and BIFF8) for what the cell reader
// leaves out: the values formulas last calculated, logical and error cells, merged cells, the
// sheets' kinds and the active sheet.

#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// Raised on a damaged record; the message (Russian) tells what is wrong, not the file.
class EBiffError : public Exception
{
public:
    using Exception::Exception;
};

struct TBiffCell
{
    int row;      // from 1
    int column;   // from 1
    TSheetCell cell;
};

struct TBiffSheet
{
    QString name;
    bool worksheet = true;          // false for chart, macro and module sheets
    std::vector<TBiffCell> cells;   // formula results, logical values and errors
    QList<TCellRange> merged;
};

struct TBiffWorkbook
{
    std::vector<TBiffSheet> sheets;   // in the workbook's order
    int activeSheet = 0;              // index into Sheets
    bool date1904 = false;
};

TBiffWorkbook ScanBiffWorkbook(const QByteArray& stream);
