/*
 * Reads the OKATO, OKTMO and TN VED classifier files and stores their entries in KLOKATO, KLOKTMO
 * and KLTNVED. File lines become entry structures first, and separate writers then store one entry
 * at a time. The readers reach the database only through the callbacks they are given, which
 * OkatoOfOktmo and TnvedRazdelOf can serve. Those two answer from rows already stored, so OKATO
 * belongs before OKTMO, and the TN VED groups before positions and subpositions. The tables treat
 * a known code differently: KLOKATO updates it, KLOKTMO adds another row and KLTNVED leaves it
 * alone.
 */
#include "modules/journal/core/TerritoryLoaders.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

#include "platform/text/Convert.h"
#include "platform/text/StringList.h"
#include "platform/text/TextRoutines.h"

#include <algorithm>

namespace tattler {

namespace {

// Fields count from 1; the added separator closes the last field of the line as well.
QString Field(const QString& line, const QString& separator, int n)
{
    return ExtractDelimitedItem(line + separator, separator, n);
}

QString Unquoted(const QString& text)
{
    // The size check keeps a lone quote from being taken for both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// Position counts from 1, as in the classifier's layout. A part that is missing or no number gives
// 0.
QVariant NumberAt(const QString& code, int position, int length)
{
    return code.mid(position - 1, length).toInt();
}

QVariant DateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// An unreadable date becomes an invalid QDate, which DateOrNull later stores as null.
QDate ReadDate(const QString& text)
{
    TDateTime value = 0;
    return TryStrToDate(text.trimmed(), value) ? DateToQt(value) : QDate();
}

}   // namespace

std::optional<TOkatoEntry> ReadOkatoLine(const QString& line)
{
    const QString separator = QStringLiteral(";");
    TOkatoEntry entry;
    // Only digits are kept, so a code written in groups, "45 263 564 000", still reaches the 11
    // digits required below.
    entry.Kod = ExtractDigits(Field(line, separator, 1));
    // Names come quoted or bare; the quotes are the file's, not the name's.
    const auto name = [&](int n) { return Unquoted(Field(line, separator, n)); };
    entry.Name = name(2);
    if (entry.Name.isEmpty() || entry.Name == QLatin1String(" "))
        entry.Name = name(3);
    if (entry.Kod.size() != 11 || entry.Name.isEmpty())
        return std::nullopt;
    return entry;
}

bool OkatoHeld(TDM& dm, const QString& kod)
{
    return dm.Holds(QStringLiteral("select KOD from KLOKATO where KOD = ?"), {kod});
}

bool WriteOkatoEntry(TDM& dm, const TOkatoEntry& entry)
{
    const QString& kod = entry.Kod;
    // Only KOD1 and R3 change for a held code; its name and other columns stay. They are cut from
    // the same places as in the insert, characters 3 to 5 and 4 to 5.
    if (OkatoHeld(dm, kod)) {
        dm.ExecSql(QStringLiteral("update KLOKATO set KOD1 = ?, R3 = ? where KOD = ?"),
                   {kod.mid(2, 3), kod.mid(3, 2), kod});
        return false;
    }
    // The parts are cut by position, so the code must have its 11 digits. 45263564000 gives TER
    // 45, KOD1 263, KOD2 564, KOD3 0, and R1 to R5 as 45, 2, 63, 56 and 4. STATUS is 0 when
    // characters 6 to 8 are "000", else 2, as here.
    dm.ExecSql(QStringLiteral("insert into KLOKATO (KOD, TER, KOD1, KOD2, KOD3, RAZDEL, NAME, STATUS, R1, R2, R3, R4, "
                              "R5) values (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
               {kod, QString::number(kod.left(2).toInt()), NumberAt(kod, 3, 3), NumberAt(kod, 6, 3),
                NumberAt(kod, 9, 3), entry.Name, kod.mid(5, 3) == QLatin1String("000") ? 0 : 2, NumberAt(kod, 1, 2),
                NumberAt(kod, 3, 1), NumberAt(kod, 4, 2), NumberAt(kod, 6, 2), NumberAt(kod, 8, 1)});
    return true;
}

QList<TOktmoEntry> ReadOktmoLines(const QStringList& lines, const std::function<QString(const QString&)>& okato,
                                  const std::function<void(int line)>& progress)
{
    constexpr int EmptyLinesThatEnd = 10;
    const QString separator = QStringLiteral(";");
    QList<TOktmoEntry> entries;
    int empty = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (progress)
            progress(i);
        // All double quotes go before the split, so the fields need no unquoting of their own.
        const QString line = QString(lines.at(i)).remove(QLatin1Char('"'));
        TOktmoEntry entry;
        entry.Ter = Field(line, separator, 1);
        entry.Kod1 = Field(line, separator, 2);
        entry.Kod2 = Field(line, separator, 3);
        entry.Kod3 = Field(line, separator, 4);
        // Fields "45", "382", "000" and an empty fourth one make the code "45382000".
        entry.Oktmo = ExtractDigits(entry.Ter + entry.Kod1 + entry.Kod2 + entry.Kod3);
        if (entry.Oktmo.trimmed().isEmpty()) {
            if (++empty == EmptyLinesThatEnd)
                break;
            continue;
        }
        // Only an unbroken run of lines without a code ends the reading, so the count starts again
        // after each line that has one.
        empty = 0;
        // Without a callback the entry gets "0", the same answer OkatoOfOktmo gives for a code
        // with no link.
        entry.Okato = okato ? okato(entry.Oktmo) : QStringLiteral("0");
        entry.Razdel = StrToIntDef(Field(line, separator, 6).trimmed(), 0);
        entry.Name = Field(line, separator, 7);
        entry.Centrum = Field(line, separator, 8);
        entry.DateIn = ReadDate(Field(line, separator, 12));
        entry.DateUpd = ReadDate(Field(line, separator, 13));
        entries.append(entry);
    }
    return entries;
}

QString OkatoOfOktmo(TDM& dm, const QString& oktmo)
{
    const QString kod = dm.GetSqlValue(QStringLiteral("select first 1 KOD from KLOKATO where OKTMO = ?"), {oktmo});
    return kod.isEmpty() ? QStringLiteral("0") : kod;
}

void WriteOktmoEntry(TDM& dm, const TOktmoEntry& e)
{
    // The count is taken before the insert, so a code stored twice gets order 3. Loading the same
    // file again therefore adds rows instead of replacing them.
    const int order =
        dm.GetSqlValue(QStringLiteral("select count(KOD) from KLOKTMO where KOD = ?"), {e.Oktmo}).toInt() + 1;
    const auto number = [](const QString& text) { return StrToIntDef(text.trimmed(), 0); };
    // The first digit of a part as a number: "382" gives 3, an empty part 0.
    const auto first = [&](const QString& text) { return number(text.trimmed().left(1)); };
    dm.ExecSql(QStringLiteral("insert into KLOKTMO (KOD, OKATO, NAME, CENTRUM, TER, KOD1, KOD2, KOD3, RAZDEL, R1, R2, "
                              "R3, ORDER_NMB, DATE_IN, DATE_UPD) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {e.Oktmo, e.Okato, e.Name, e.Centrum, number(e.Ter), number(e.Kod1), number(e.Kod2), number(e.Kod3),
                e.Razdel, first(e.Kod1), first(e.Kod2), first(e.Kod3), order, DateOrNull(e.DateIn),
                DateOrNull(e.DateUpd)});
}

QList<TTnvedEntry> ReadTnvedLines(TTnvedKind kind, const QStringList& lines,
                                  const std::function<QString(const QString& group)>& razdelOf,
                                  const std::function<void(int line)>& progress)
{
    const QString separator = QStringLiteral("|");
    const QString zero = QStringLiteral("0");
    QList<TTnvedEntry> entries;
    // Starts at 1 to pass over the heading line, so progress is never told 0.
    for (int i = 1; i < lines.size(); ++i) {
        if (progress)
            progress(i);
        const QString& line = lines.at(i);
        const auto field = [&](int n) { return ExtractDelimitedItem(line, separator, n); };
        TTnvedEntry entry;
        entry.CodeLevel = int(kind);
        switch (kind) {
        case TTnvedKind::Sections:
            entry.Razdel = field(1);
            // Six characters plus "9999" bring a short section code to the ten-character length
            // that the other kinds are padded to.
            entry.Kod = PadToLength(field(1), zero, 6, true) + QStringLiteral("9999");
            entry.Name = CapitalizeFirst(field(2));
            entry.Prim = CapitalizeFirst(field(3));
            break;
        case TTnvedKind::Groups:
            entry.Razdel = field(1);
            entry.Gruppa = field(2);
            entry.Kod = PadToLength(field(2), zero, 10, true);
            entry.Name = CapitalizeFirst(field(3));
            entry.Prim = CapitalizeFirst(field(4));
            break;
        case TTnvedKind::Positions:
            entry.Gruppa = field(1);
            entry.TovPoz = field(2);
            entry.Kod = PadToLength(field(1) + field(2), zero, 10, true);
            entry.Name = CapitalizeFirst(field(3));
            break;
        case TTnvedKind::Subpositions:
            entry.Gruppa = field(1);
            entry.TovPoz = field(2);
            entry.SubPoz = field(3);
            entry.Kod = PadToLength(field(1) + field(2) + field(3), zero, 10, true);
            entry.Name = CapitalizeFirst(field(4));
            break;
        }
        // Relies on the order of the enum values: sections and groups carry their section in the
        // file, while the two later kinds have to ask for it by group.
        if (kind >= TTnvedKind::Positions && razdelOf)
            entry.Razdel = razdelOf(entry.Gruppa);
        // The key is the set of fields that identifies an entry of this kind, not the padded Kod.
        const auto sameKey = [&](const TTnvedEntry& other) {
            switch (kind) {
            case TTnvedKind::Sections: return other.Razdel == entry.Razdel;
            case TTnvedKind::Groups: return other.Gruppa == entry.Gruppa;
            case TTnvedKind::Positions: return other.Gruppa == entry.Gruppa && other.TovPoz == entry.TovPoz;
            case TTnvedKind::Subpositions:
                return other.Gruppa == entry.Gruppa && other.TovPoz == entry.TovPoz && other.SubPoz == entry.SubPoz;
            }
            return false;
        };
        const auto found = std::find_if(entries.begin(), entries.end(), sameKey);
        // A repeated key overwrites the whole entry but keeps the place of the first one in the
        // list.
        if (found != entries.end())
            *found = entry;
        else
            entries.append(entry);
    }
    return entries;
}

QString TnvedRazdelOf(TDM& dm, const QString& group)
{
    // Any row of the group will do, whatever its level, and the first one found answers.
    return dm.GetSqlValue(QStringLiteral("select first 1 RAZDEL from KLTNVED where GRUPPA = ?"), {group});
}

bool WriteTnvedEntry(TDM& dm, const TTnvedEntry& e)
{
    // A stored code is never updated, so a changed name or note in a newer file does not reach the
    // table.
    if (dm.Holds(QStringLiteral("select KOD from KLTNVED where KOD = ?"), {e.Kod}))
        return false;
    // Apostrophes are taken out of the note only; the name is stored as read.
    dm.ExecSql(QStringLiteral("insert into KLTNVED (KOD, NAME, CODE_LEVEL, PRIM, RAZDEL, GRUPPA, TOV_POZ, SUB_POZ) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?)"),
               {e.Kod, e.Name, e.CodeLevel, ReplaceChar(e.Prim, QStringLiteral("'"), QString()), e.Razdel, e.Gruppa,
                e.TovPoz, e.SubPoz});
    return true;
}

QStringList ReadWin1251Lines(const QString& fileName)
{
    TStringList file;
    // A failed read and an empty file look the same to the caller: both give no lines.
    return file.LoadFromFile(fileName) ? file.ToQStringList() : QStringList();
}

}   // namespace tattler
