#pragma once
// The 2-TP (waste) reports an outside processing complex exports, staged in O2TPR_TITLETMP (the
// enterprises' titles), O2TPR_WASTETMP (the complex's waste list) and O2TPR_2TPTMP (the waste lines)
// and transferred from there into the enterprises' cards and reports. The complex's text files are
// UTF-8 lines of fields each ended by ";"; its workbook has a row per waste with "ГОД" in A1.

#include <QString>

#include <functional>

namespace waste {

// Line (or row) number and count while a file is read, title number and count while transferring.
using TPtkProgress = std::function<void(int position, int count)>;

void EmptyPtkStaging();
void EmptyPtkTitles();
void EmptyPtkLines();

// The text files; each returns the number of rows staged. The first line is a header.
int ReadPtkTitles(const QString& fileName, const TPtkProgress& progress = {});
int ReadPtkWasteList(const QString& fileName, const TPtkProgress& progress = {});
int ReadPtkLines(const QString& fileName, const TPtkProgress& progress = {});
// The complex's territory codes into KLOKATO.PTK_CODE (no header); returns the lines read.
int ReadPtkOkatoCodes(const QString& fileName, const TPtkProgress& progress = {});
// The territory (KLOKATO.KOD) of the complex's code: by RAZDEL from the highest; empty when none.
QString DecodePtkOkato(const QString& ptkCode);

// The workbook: false when A1 is not "ГОД" (nothing is staged then); a row that does not convert raises.
bool ReadPtkWorkbook(const QString& fileName, const TPtkProgress& progress = {});

// Transfers every staged title in staging order: a card for an INN that has none, and the report
// (mode 0 codes from the waste list, mode 1 from the workbook) unless the database has it already
// and Reload is off. Each report is written as one unit; a database error raises.
void TransferPtkReports(int mode, bool reload, const TPtkProgress& progress = {});

}   // namespace waste
