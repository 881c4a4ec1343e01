#pragma once
// Loading 2-TP (waste) reports that enterprises send as packages (".vestra": one XML data packet
// per table in the package archive): what a package tells before it is loaded, the packet writer
// that brings one packet into one table under key and replacement rules, and the loading of one
// report as a unit that is rolled back when any of its steps fails.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace waste {

// What the list shows of one package.
struct TPackageReport
{
    QString Kodp;       // b0002.xml KOD
    QString Inn;
    QString Snaz;       // b0002.xml PNAZ
    QString Okcm;
    QString Adr;
    QString Reg;        // of the first o2tpr1.xml row
    int Year = 0;
    QString Years;      // distinct values in the order met, each followed by ";"
    QString Regs;
    double Endotx = 0;  // sum of FACTOB
    int Kolotx = 0;     // rows of o2tpr1.xml
    QString FileName;
};

// The package's report; none when b0002.xml holds other than one row. An archive that cannot be
// read or lacks b0002.xml or o2tpr1.xml raises.
std::optional<TPackageReport> ReadPackageReport(const QString& fileName);
// The package files (".vestra", any letter case) of the folder in name order.
QStringList PackageFiles(const QString& folder);
// The list with the item and ";" appended unless it holds that very item already.
QString AppendListItem(const QString& list, const QString& item);
// The next subdivision counter, padded with zeros to the length of the previous text: "009" -> "010".
QString NextCounter(const QString& counter);

// Writes the rows of a packet into a table. Keys: "COLUMN" (the row's value) or "COLUMN=value";
// replacements "COLUMN=value" stand in for the packet's value where it has one. Only data columns of
// the table that the row does not leave null are written, bound by the column's type. Deleting first
// clears the rows matching the first row's keys, then inserts every row; otherwise a row found by its
// keys is updated (when allowed, else counted without writing) and a missing one inserted. Returns
// the number of statements that changed a row (at least 1 for a row left standing). Nothing is
// committed here.
int WritePacketRows(const QByteArray& packet, const QStringList& keys, bool deleteFirst, bool updateExisting,
                    const QString& tableName, const QStringList& replacements);
// The same for a packet file, committed at the end (rolled back on failure); 0 for a missing file.
int LoadFromXMLFile(const QString& fileName, const QStringList& keys, bool deleteFirst, bool updateExisting,
                    const QString& tableName, const QStringList& replacements);

// The rules of the page "Загрузка": values set for every report, and whether existing cards stay.
struct TLoadRules
{
    bool SetYear = false;
    int Year = 0;
    bool SetRegion = false;
    QString Region;
    bool SetOkato = false;
    QString Okato;
    bool KeepCards = false;   // "Не изменять сведения о природопользователе"
};

// One report of the list as it is loaded.
struct TReportToLoad
{
    QString Kodp;
    QString Reg;
    QString Okcm;
    int Year = 0;
    QString FileName;
};

// Loads the report's card, region list, lines and, for mode 1, the report row (O2TPR2) or, for
// mode 2, the transfers (O2TPR4); the report's old lines of KODP, YEAR_ and REG (any PQ) are replaced.
// True when the lines were written; otherwise (or on an error, which is raised) nothing stays.
bool LoadOne2tp(const TReportToLoad& report, int mode, const TLoadRules& rules);

// After loading: the card's short name when it has none, and its owner when that is another card.
void WriteFactoryNames(const QString& kodp, const QString& snaz, const QString& ownerKodp);

}   // namespace waste
