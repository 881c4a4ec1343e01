/*
 * Turns a register worksheet into staged objects and links, then writes them to KLGRORO and
 * KLGRORO_WASTES. ReadGroroSheet gives each object a fresh ID that its links carry in Idm.
 * WriteGroroRegister takes the same staging next, matches objects to stored rows and hands
 * InsertLinks a map from fresh IDs to stored ones. RebuildGroroLinks is a separate path: it starts
 * from the stored waste texts, replaces the staged links and ends in the same InsertLinks.
 */
#include "modules/journal/core/GroroLoading.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

#include "platform/sheet/Workbook.h"

#include <QHash>

namespace tattler {

namespace {

QString QuotesDoubled(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('\''), QLatin1Char('"'));
}

void AddLinks(TDM& dm, TGroroRegister& staging, const TGroroObject& object, const QString& wastes, bool loose)
{
    for (const QString& code : GroroWasteCodes(wastes, loose)) {
        TGroroLink link;
        link.Id = dm.NewId();
        link.Idm = object.Id;
        link.Groro = object.Groro.trimmed();
        link.Ktv786 = code;
        link.Name786 = dm.GetSqlValue(QStringLiteral("select NAME from KLO786 where KTV = ?"), {code});
        staging.Links.append(link);
    }
}

// The object and code pair is looked up right before each insert, so a code staged twice for one
// object gives one row and a repeated load adds none.
void InsertLinks(TDM& dm, const TGroroRegister& staging, const QHash<QString, QString>& storedIds,
                 const TLoaderProgress& progress)
{
    if (staging.Links.isEmpty())
        return;
    const int count = int(staging.Links.size());
    for (int n = 0; n < count; ++n) {
        const TGroroLink& link = staging.Links[n];
        if (!link.Id.isEmpty()) {
            // An object matched to a stored row keeps that row's ID, so its links must move to it.
            // IDs absent from the map stay as they are, which covers new objects and the empty map
            // from RebuildGroroLinks.
            const QString idm = storedIds.value(link.Idm, link.Idm);
            if (dm.GetSqlValue(QStringLiteral("select count(*) from KLGRORO_WASTES where IDM = ? and KTV786 = ?"),
                               {idm, link.Ktv786}).toInt() == 0)
                dm.ExecSql(QStringLiteral("insert into KLGRORO_WASTES (ID, IDM, GRORO, KTV786) values (?, ?, ?, ?)"),
                           {link.Id, idm, link.Groro, link.Ktv786});
        }
        if (progress)
            progress(QStringLiteral("Загружена строка %1 из %2").arg(n + 1).arg(count), n + 1, count + 1);
    }
    if (progress)
        progress(QStringLiteral("Загрузка классификатора отходоп по ГРОРО завершена"), 0, count + 1);
}

}   // namespace

int GroroPurposeKind(const QString& purpose)
{
    const QString upper = purpose.toUpper();
    if (upper.contains(QStringLiteral("ЗАХОРОНЕНИЕ")))
        return 3;
    return upper.contains(QStringLiteral("ХРАНЕНИЕ")) ? 8 : 3;
}

QString GroroObjectCode(const QString& name)
{
    // Order decides when a name fits several kinds: "Карьер для бытовых отходов" gives 01 through
    // "бытовых", though "карьер" stands under 08.
    static const std::pair<const char*, QStringList> kinds[] = {
        {"01", {"твердых", "коммунальн", "бытовых", "тбо", "тко"}},
        {"02", {"промышлен"}},
        {"03", {"шахта", "штольня"}},
        {"04", {"шламох"}},
        {"05", {"амба"}},
        {"06", {"хвостохра"}},
        {"07", {"отвал", "террикон"}},
        {"08", {"карьер"}},
        {"09", {"золо"}},
        {"10", {"навоз"}},
        {"11", {"помет"}},
        {"12", {"грунтов"}},
        {"13", {"водонеп"}},
    };
    const QString lower = name.toLower();
    for (const auto& [code, words] : kinds)
        for (const QString& word : words)
            if (lower.contains(word))
                return QString::fromLatin1(code);
    return {};
}

// "1200 (1500)" gives wp from "1200 " and wt from "1500"; "1200 (-)" and "1200" leave wt at 0.
// Without a closing bracket the rest of the text is taken.
void ReadGroroCapacity(const QString& text, double& wp, double& wt)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    wp = ParseNumberText(open < 0 ? text : text.left(open));
    wt = 0;
    if (open < 0)
        return;
    const qsizetype close = text.indexOf(QLatin1Char(')'), open);
    const QString inside = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    if (inside.trimmed() != QLatin1String("-"))
        wt = ParseNumberText(inside);
}

// Gathers digits and closes a code at the first non-digit after 11 or 13 of them, or at the end of
// the text. Loose reading turns "7 31 110 01 72 4" into 73111001724, because blanks leave the
// gathered digits alone; strict reading clears them at each blank and finds nothing.
QStringList GroroWasteCodes(const QString& text, bool loose)
{
    QStringList codes;
    QString digits;
    const auto isCode = [&] { return digits.size() == 11 || digits.size() == 13; };
    for (const QChar c : text) {
        if (c.isDigit()) {
            digits += c;
        } else if (isCode()) {
            codes.append(digits);
            digits.clear();
        } else if (!loose || c == QLatin1Char('%')) {
            // In loose reading a percentage has to be dropped: the "40" of "40% " before an
            // 11-digit code would otherwise join it and make 13 digits, which also passes for a
            // code.
            digits.clear();
        }
    }
    if (isCode())
        codes.append(digits);
    return codes;
}

// Adds to staging without clearing it. A row starts an object when the first two characters of its
// first cell read as a positive number; another row can only continue the last object, and wastes
// found before the first object are ignored.
void ReadGroroSheet(TDM& dm, const TWorksheet& sheet, TGroroRegister& staging, const TLoaderProgress& progress)
{
    const int lastRow = sheet.LastRow();
    const auto text = [&](int row, int column) { return sheet.CellText(row, column).trimmed(); };
    for (int row = 1; row <= lastRow; ++row) {
        if (progress)
            progress(QStringLiteral("Загрузка файла..."), row, lastRow + 1);
        QString number = text(row, 1);
        bool whole = false;
        const bool startsObject = number.left(2).toInt(&whole) > 0 && whole;
        // A number that does not fit its cell goes on in the cells below.
        if (startsObject)
            for (int next = 1; next <= 4 && !HasFourDashes(number); ++next)
                number += text(row + next, 1);
        const QString wastes = text(row, 4);
        if (startsObject) {
            TGroroObject object;
            object.Id = dm.NewId();
            object.Groro = number;
            object.Name = LatinLookalikesToCyrillic(QuotesDoubled(text(row, 2)));
            object.Kor = GroroPurposeKind(text(row, 3));
            object.Wastes = wastes;
            object.Note = LatinLookalikesToCyrillic(text(row, 5));
            object.Okato = text(row, 6);
            object.City = LatinLookalikesToCyrillic(text(row, 7));
            object.Owner = QuotesDoubled(text(row, 8)).trimmed();
            object.Inn = sheet.CellText(row, 9);
            object.Sp = ParseNumberText(text(row, 11));
            ReadGroroCapacity(text(row, 10), object.Wp, object.Wt);
            staging.Objects.append(object);
        } else if (!wastes.isEmpty() && !staging.Objects.isEmpty()) {
            TGroroObject& current = staging.Objects.last();
            current.Wastes += QStringLiteral(", ") + wastes;
        }
        // Just this row's wastes are read: the earlier rows' codes are staged already, and the
        // joined text would stage them again.
        if (!wastes.isEmpty() && !staging.Objects.isEmpty())
            AddLinks(dm, staging, staging.Objects.last(), wastes, true);
    }
    if (progress)
        progress(QStringLiteral("Загружено %1 строк").arg(staging.Objects.size()), 0, lastRow + 1);
}

// Updates the stored row found for each object or inserts a new one under the staging ID. The
// links come last because InsertLinks needs the complete ID map.
void WriteGroroRegister(TDM& dm, TGroroRegister& staging, TRegisterChange change, const TLoaderProgress& progress)
{
    if (staging.Objects.isEmpty())
        return;
    const int count = int(staging.Objects.size());
    QHash<QString, QString> storedIds;   // staging ID -> the stored row's
    for (int n = 0; n < count; ++n) {
        const TGroroObject& o = staging.Objects[n];
        if (!o.Id.isEmpty()) {
            // The same stripped form is searched for and stored, so a later load finds the row
            // however the sheet spaces or quotes the number.
            const QString key = StripBlanksAndQuotes(o.Groro);
            const auto find = [&](const char* endDate) {
                return dm.GetSqlValue(QStringLiteral("select first 1 ID from KLGRORO where GRORO = ? and ENDDATE is %1")
                                          .arg(QLatin1String(endDate)),
                                      {key});
            };
            QString found;
            // An exclusion prefers a row that already has an end date and falls back to an open
            // one; the other changes look at open rows alone. The update leaves ENDDATE untouched.
            if (change == TRegisterChange::Exclusion)
                found = find("not null");
            if (found.isEmpty())
                found = find("null");
            const QVariantList values = {key, EmptyAsNull(o.Name), EmptyAsNull(o.Okato), EmptyAsNull(o.Note), EmptyAsNull(o.City),
                                         EmptyAsNull(o.Owner), o.Kor, EmptyAsNull(o.Inn), o.Wp, o.Wt, o.Sp,
                                         EmptyAsNull(GroroObjectCode(o.Name))};
            if (!found.isEmpty()) {
                storedIds.insert(o.Id, found);
                dm.ExecSQL(QStringLiteral("update KLGRORO set GRORO = ?, NAME = ?, OKATO = ?, NOTE = ?, CITY = ?, OWNER = ?, "
                                          "KOR = ?, INN = ?, WP = ?, WT = ?, SP = ?, ORO_CODE = ? where ID = ?"),
                           values + QVariantList{found});
            } else {
                dm.ExecSQL(QStringLiteral("insert into KLGRORO (GRORO, NAME, OKATO, NOTE, CITY, OWNER, KOR, INN, WP, WT, SP, "
                                          "ORO_CODE, ID, ENDDATE) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null)"),
                           values + QVariantList{o.Id});
            }
        }
        if (progress)
            progress(QStringLiteral("Загружена строка %1 из %2").arg(n + 1).arg(count), n + 1, count + 1);
    }
    if (progress)
        progress(QStringLiteral("Загрузка классификатора ГРОРО завершена"), 0, count + 1);
    InsertLinks(dm, staging, storedIds, progress);
}

// The strict reading passes over a code split by blanks. The staged links already carry stored
// IDs, hence the empty map for InsertLinks.
void RebuildGroroLinks(TDM& dm, TGroroRegister& staging, const TLoaderProgress& progress)
{
    staging.Links.clear();
    const auto rows = dm.GetRows(QStringLiteral("select ID, GRORO, WASTES from KLGRORO"));
    const int count = int(rows.size());
    for (int n = 0; n < count; ++n) {
        const QString id = rows[n][0].toString();
        for (const QString& code : GroroWasteCodes(rows[n][2].toString(), false)) {
            if (dm.GetSqlValue(QStringLiteral("select count(ID) from KLGRORO_WASTES where KTV786 = ? and IDM = ?"), {code, id})
                    .toInt() != 0)
                continue;
            staging.Links.append({dm.NewId(), id, rows[n][1].toString(), code, QString()});
        }
        if (progress)
            progress(QStringLiteral("Загружена строка %1 из %2").arg(n + 1).arg(count), n + 1, count + 1);
    }
    if (progress)
        progress(QStringLiteral("Загрузка классификатора ГРОРО завершена"), 0, count + 1);
    InsertLinks(dm, staging, {}, progress);
}

}   // namespace tattler
