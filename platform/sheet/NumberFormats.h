#pragma once
// Which number formats of a workbook show a cell's number as a date or a time: the cell then holds
// a date, as the spreadsheet program hands it out.

#include <QStringView>

// The formats that workbooks do not spell out but refer to by number.
bool IsBuiltInDateFormat(int formatId);
// A format code such as "dd.mm.yyyy", "[h]:mm" or "0.00": true when it shows days, months, years,
// hours or seconds (quoted texts, escaped characters and colour or condition brackets aside).
bool IsDateFormatCode(QStringView code);
