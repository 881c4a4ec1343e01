#pragma once
// The regional authority's export of 2-TP (waste) reports to the federal level: the check of one
// report, and the three DBF files XP (nature users), XO (disposal objects) and XF (waste lines)
// filled from copies of the templates beside the module library.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;
struct TDbfFieldDef;

namespace waste {

// The nature users with report lines of the year (in the region unless REG is "" or "0"; without
// those whose lines all carry the export flag when grouped by INN), with their card values and the
// report's registration number, ordered by a list column (SNAZ, OKPO, INN, okoh1, okoh) or as the
// database returns them.
TNamedSql FederalListSelect(int year, const QString& region, bool groupByInn, const QString& order, bool descending);
// The report's waste lines (PQ 0) and its objects row of one nature user.
TNamedSql FederalLinesSelect(const QString& kodp, int year, const QString& region);
TNamedSql FederalObjectsSelect(const QString& kodp, int year, const QString& region);

// The check text of one report ("" when it is in order): card, the objects row (KOLOB, KOLOBNO) and
// the waste lines from first to last. Cut to 3000 characters as the check results keep it.
QString F2tpFederalCheck(TDataSet* card, TDataSet* objects, TDataSet* lines);
// The same check of the report of one nature user, read on the data module's connection.
QString F2tpFederalCheckOf(const QString& kodp, int year, const QString& region);

// The federal record's waste code: KTV, or its first twelve characters and the hazard class when
// the thirteenth is "0".
QString FederalWasteCode(const QString& ktv, const QString& klOp);
// OKOGU as a number written back (leading zeros dropped); "0" when it is not a number.
QString FederalOkogu(const QString& coog);

enum class TFederalTable { XP, XO, XF };
// The template's name and its fields (texts C, integers N, floating numbers F, dates D).
QString FederalTemplateName(TFederalTable table);
QList<TDbfFieldDef> FederalTemplateFields(TFederalTable table);
// Creates the three templates in Folder (the module ships them made this way).
void CreateFederalTemplates(const QString& folder);

struct TFederalExport
{
    QString Okato;          // the subject's OKATO as the field shows it, eleven digits
    QString YearText;       // the year field's text, for the file names
    int Year = 0;
    QString Region;         // REG: "" or "0" for every region
    QDate ExportDate;
    QString TemplateFolder; // the module folder
    QString Folder;         // where the files go
    QStringList Codes;      // the ticked nature users, in the list's order
};

// A message when the export cannot start ("Укажите код ОКАТО субъекта РФ", "Отсутствуют шаблоны
// выгрузки"); empty when it can.
QString FederalExportRefusal(const TFederalExport& e);
// The three file names in Folder: XP, XO and XF + four OKATO digits + "_" + year + ".dbf".
QString FederalFileName(const TFederalExport& e, TFederalTable table);
// Copies the templates and fills the files, then writes the journal row. A failed copy or a file
// that is not there answers its message ("Файл не найден"); DBF and database errors travel as
// exceptions, and records posted before them stay.
QString ExportFederalDbf(const TFederalExport& e);

}   // namespace waste
