#pragma once
// The text readers and the database writing of the territory classifiers: OKATO (KLOKATO) from a
// semicolon-separated file, OKTMO (KLOKTMO) from one, appended as a new generation of every code,
// and the commodity nomenclature TN VED (KLTNVED) from its four "|"-separated files. Readers are
// pure; writers run statement by statement, each committed at once.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tattler {

class TDM;

// ---- OKATO ----
struct TOkatoEntry
{
    QString Kod;    // 11 digits
    QString Name;
};
// Field 1 the code (its digits; a code of another length is skipped), field 2 the name, or field 3
// when field 2 is empty or a blank; none for a line without both.
std::optional<TOkatoEntry> ReadOkatoLine(const QString& line);
// KLOKATO holds the code.
bool OkatoHeld(TDM& dm, const QString& kod);
// A held code gets KOD1 and R3 rewritten; another is inserted with its parts. True for an insert.
bool WriteOkatoEntry(TDM& dm, const TOkatoEntry& entry);

// ---- OKTMO ----
struct TOktmoEntry
{
    QString Oktmo;      // the digits of fields 1 to 4
    QString Okato;      // KLOKATO's code of it, "0" without one
    QString Name, Centrum, Ter, Kod1, Kod2, Kod3;
    int Razdel = 0;
    QDate DateIn, DateUpd;   // invalid when the field reads as no date
};
// Reads the lines until the tenth line in a row without an OKTMO code; Okato answers the KLOKATO
// code of an OKTMO code. Progress is told the number of the line being read.
QList<TOktmoEntry> ReadOktmoLines(const QStringList& lines, const std::function<QString(const QString&)>& okato,
                                  const std::function<void(int line)>& progress = {});
// KLOKATO's code linked to the OKTMO code; "0" without one.
QString OkatoOfOktmo(TDM& dm, const QString& oktmo);
// Inserts the row as the next generation of its code (ORDER_NMB one above the count stored); a row
// without a date stores null.
void WriteOktmoEntry(TDM& dm, const TOktmoEntry& entry);

// ---- TN VED ----
// The four files, in the order of "Раздел:": sections, groups, positions, subpositions.
enum class TTnvedKind { Sections = 0, Groups = 1, Positions = 2, Subpositions = 3 };
struct TTnvedEntry
{
    QString Kod, Name, Prim, Razdel, Gruppa, TovPoz, SubPoz;
    int CodeLevel = 0;
};
// The entries of the file's lines (the first is a heading); lines of the same key fill one entry, the
// later one winning. RazdelOf answers the section of a group for positions and subpositions.
QList<TTnvedEntry> ReadTnvedLines(TTnvedKind kind, const QStringList& lines,
                                  const std::function<QString(const QString& group)>& razdelOf,
                                  const std::function<void(int line)>& progress = {});
// The section KLTNVED holds for the group; empty when no group row is loaded.
QString TnvedRazdelOf(TDM& dm, const QString& group);
// Inserts the entry when KLTNVED lacks its code; true when it did.
bool WriteTnvedEntry(TDM& dm, const TTnvedEntry& entry);

// The file's lines as Windows-1251 text; empty for a file that cannot be read.
QStringList ReadWin1251Lines(const QString& fileName);

}   // namespace tattler
