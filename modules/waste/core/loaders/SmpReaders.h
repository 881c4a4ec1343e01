#pragma once
// Readers of small and medium business waste reports into the loader's tables: a workbook (sheet 1
// the nature users and their wastes, sheet 2 the wastes handed over to receiving organisations) and
// the XML data packet DATA_PACKET_NI. Nothing is written into the database here.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace waste {

class TSmpTables;

// Position and maximum of the reader's progress through a sheet.
using TReadProgress = std::function<void(int position, int maximum)>;

// Reads one workbook; false when it could not be read whole (an unreadable file, no second sheet,
// a cell that does not convert): the rows read before stay.
bool LoadSmpFromWorkbook(TSmpTables& tables, const QString& fileName, const TReadProgress& progress = {});
// Reads one XML file; raises on a document that is not well-formed or a value that does not convert,
// with the rows read before kept.
void LoadSmpFromXml(TSmpTables& tables, const QString& fileName);

// The hazard class of a workbook cell: the number its digits form, else a roman numeral I to V as its
// first word; none for anything else.
std::optional<int> SmpHazardClass(const QString& text);
// Whether a cell holds an INN: at least 10 characters after trimming, the first a digit.
bool LooksLikeInn(const QString& text);
// A date given as dd.mm.yyyy or yyyy-mm-dd; an empty text gives a null date, anything else raises.
QDate ParseReportDate(const QString& text);

}   // namespace waste
