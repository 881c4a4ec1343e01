/*
 * Lets an input field, known by its tag, take its value from a stored calculation.
 * ArchivePickOfTag names the kinds and the register mode to offer, PickerArgumentsOf turns filter
 * texts into the picker's structured filter, and ArchiveValueOf fetches the number from the chosen
 * calculation. The same tag has to be used for the offer and the fetch, because one kind can
 * answer with different columns for different tags.
 */
#include "modules/hazard/core/register/ArchivePicks.h"

#include "modules/hazard/core/DM.h"

#include "platform/text/TextRoutines.h"

#include <QRegularExpression>

namespace heldra {

TArchivePick ArchivePickOfTag(int tag)
{
    // Each entry holds tags, the kinds offered for them and the register mode; 1004 is section 4
    // of the project mode. Tags sharing an entry may still read different columns: 34 and 36 both
    // offer kind 1156, but ValueColumn answers METEO_PMM for 34 and T for 36. A tag belongs in one
    // entry only, as the first match wins.
    static const struct { std::initializer_list<int> Tags; std::initializer_list<int> Kinds; int Mode; } picks[] = {
        {{1}, {1036}, 1004},          {{25}, {1215}, 1004},         {{26}, {1201}, 1004},
        {{27}, {1203}, 1004},         {{28}, {1115}, 1004},         {{29}, {1114}, 1004},
        {{30}, {1112}, 1004},         {{31}, {1154}, 1003},         {{32}, {1155}, 1003},
        {{33}, {1157}, 1003},         {{34, 36}, {1156}, 1003},     {{35}, {1158}, 1003},
        {{40}, {1100}, 1003},         {{41}, {1102}, 1003},         {{42}, {1162}, 1003},
        {{43, 52}, {1075, 1169, 1170, 1174, 1195}, 1004},           {{44}, {1073, 1074}, 1003},
        {{45, 61, 63}, {1164}, 1003}, {{46, 62, 64}, {1165}, 1003}, {{47}, {1141}, 1004},
        {{48}, {1014}, 1002},         {{49}, {1015}, 1002},         {{50}, {1146}, 1004},
        {{51}, {1013}, 1004},         {{53, 57}, {1075}, 1004},     {{54}, {1169}, 1004},
        {{55, 56}, {1170}, 1004},     {{58}, {1174}, 1004},         {{59}, {1195}, 1004},
        {{60}, {1198}, 1004},         {{65}, {1224}, 1002},         {{66}, {1225}, 1002},
        {{67}, {1223}, 1004},         {{68}, {1232}, 1003},
        {{69}, {1110, 1035, 1036, 1037, 1043, 1044, 1045, 1152}, 1004},
    };
    TArchivePick pick;
    for (const auto& entry : picks)
        if (std::find(entry.Tags.begin(), entry.Tags.end(), tag) != entry.Tags.end()) {
            for (int kind : entry.Kinds)
                pick.Kinds << kind;
            pick.Mode = entry.Mode;
            return pick;
        }
    // A tag outside the table gets these kinds, and Mode keeps its default.
    for (int kind : {1110, 1035, 1036, 1037, 1043, 1044, 1045})
        pick.Kinds << kind;
    return pick;
}

// Reads texts such as "(KIND=1075) or (KIND=1169)". One part that does not fit, or a change of
// column between parts, rejects the whole text. The result is built in a local, so condition is
// untouched on failure. An empty text is one empty part and gives false.
bool ParseKindConditionText(const QString& text, TKindCondition& condition)
{
    static const QRegularExpression part(QStringLiteral("^\\s*\\(\\s*(KIND|KOD)\\s*=\\s*'?([0-9]+)'?\\s*\\)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression orWord(QStringLiteral("\\s+or\\s+"), QRegularExpression::CaseInsensitiveOption);
    TKindCondition parsed;
    for (const QString& item : text.split(orWord)) {
        const QRegularExpressionMatch match = part.match(item);
        if (!match.hasMatch())
            return false;
        const QString column = match.captured(1).toUpper();
        if (!parsed.Column.isEmpty() && parsed.Column != column)
            return false;
        parsed.Column = column;
        // KIND is compared as a number, KOD stays text so that leading zeros survive: '0301' must
        // not become 301.
        parsed.Values << (column == QLatin1String("KIND") ? QVariant(match.captured(2).toInt()) : QVariant(match.captured(2)));
    }
    condition = parsed;
    return true;
}

TPickerArguments PickerArgumentsOf(const TKindFilter& moduleFilter, const QString& kindFilter,
                                   const QString& extraFilter, const QString& kod, const QString& zvSign)
{
    TPickerArguments arguments{moduleFilter, QString(), kod, zvSign};
    // A text opening with a bracket replaces the module's filter instead of narrowing it. Any
    // other text is taken as a declaration filter, and the module's filter stays in force.
    if (kindFilter.startsWith(QLatin1Char('('))) {
        arguments.Filter.Clear();
        TKindCondition condition;
        if (ParseKindConditionText(kindFilter, condition))
            arguments.Filter.Add(condition);
    } else {
        arguments.DeclarationFilter = kindFilter;
    }
    TKindCondition extra;
    if (ParseKindConditionText(extraFilter, extra))
        arguments.Filter.Add(extra);
    // Looked for separately from the parsed condition, since the text may hold more than kinds:
    // "kod=0301 and zv_sign=*" gives "0301", cut at the next blank.
    const int kodAt = extraFilter.indexOf(QLatin1String("kod="), 0, Qt::CaseInsensitive);
    if (kodAt >= 0)
        arguments.Kod = extraFilter.mid(kodAt + 4).section(QLatin1Char(' '), 0, 0);
    // A star anywhere in the text decides the sign. Without "zv_sign=" the caller's sign stays.
    if (extraFilter.contains(QLatin1String("zv_sign="), Qt::CaseInsensitive))
        arguments.ZvSign = extraFilter.contains(QLatin1Char('*')) ? QStringLiteral("*") : QStringLiteral(" ");
    return arguments;
}

namespace {

double NumberOf(const QString& text)
{
    return static_cast<double>(ParseNumberText(text, ENumberSigns::Kept));
}

// The column of the calculation row that answers for its kind and the caller's field.
QString ValueColumn(int kind, int tag)
{
    // An empty name means the kind has no value for this field. Kind 0 is also what an empty PKIND
    // reads as; it answers only for tags 26, 27 and 68, whose own kinds 1201, 1203 and 1232 use XI
    // as well.
    switch (kind) {
    case 0: return tag == 26 || tag == 27 || tag == 68 ? QStringLiteral("XI") : QString();
    case 1014: case 1015: case 1224: case 1225: return QStringLiteral("QE1");
    case 1035: case 1036: case 1037: case 1043: return QStringLiteral("K3");
    case 1044: case 1045: return QStringLiteral("Q0");
    case 1073: case 1074: case 1154: case 1155: case 1157: case 1158: case 1215: return QStringLiteral("V");
    // The tag picks the quantity here: for kind 1164, tag 61 reads HISP, tag 63 DT and tag 45
    // ANGLE_DELTA.
    case 1075: case 1164: case 1165: case 1169: case 1170: case 1174: case 1195:
        return tag == 61 || tag == 62 ? QStringLiteral("HISP") : tag == 63 || tag == 64 ? QStringLiteral("DT")
                                                                                          : QStringLiteral("ANGLE_DELTA");
    case 1110: return QStringLiteral("M");
    case 1112: case 1114: return QStringLiteral("G");
    case 1115: return QStringLiteral("K8");
    case 1156: return tag == 34 ? QStringLiteral("METEO_PMM") : QStringLiteral("T");
    case 1162: return QStringLiteral("T");
    case 1198: return QStringLiteral("G1_1");
    case 1201: case 1203: case 1232: return QStringLiteral("XI");
    default: return QString();
    }
}

}   // namespace

double ArchiveValueOf(const QString& chosenId, int tag)
{
    const auto rows = DM->GetRows(QStringLiteral("select first 1 ID, PKIND from HELDRA_INFO where IDM=?"), {chosenId});
    // A calculation without detail rows gives 0, which the caller cannot tell from a stored 0.
    if (rows.empty())
        return 0;
    const QString infoId = rows.front().value(0).toString();
    const int kind = rows.front().value(1).toInt();
    // These kinds keep their result outside the first detail row. The keys differ: HELDRA_DESCR is
    // searched by the header's ID, the other two queries by the detail row's ID.
    switch (kind) {
    case 150: case 1146:
        return NumberOf(DM->GetSqlValue(QStringLiteral("select VAL from HELDRA_DESCR where IDM=? and ID=1"), {chosenId}));
    case 1013: case 1223:
        return NumberOf(DM->GetSqlValue(
            QStringLiteral("select first 1 VAR4 from HELDRA_ADDONS where IDM=? order by VAR1 desc"), {infoId}));
    case 500: case 1141:
        // Takes XI of the row with the largest T among the rows that hang below the detail row.
        return NumberOf(DM->GetSqlValue(QStringLiteral("select first 1 XI from HELDRA_INFO where IDM=? order by T desc"),
                                        {infoId}));
    case 1100: case 1102: {
        // Here the choice itself is handed over, not a number: the calculation's ID is stored in
        // CONST under the kind and OUT, and the kind is returned. Deleting first keeps a single
        // row for the pair, so a new choice replaces the old one.
        const int out = kind == 1100 ? 777 : 555;
        DM->ExecSql(QStringLiteral("delete from CONST where ID=? and OUT=?"), {kind, out});
        DM->ExecSql(QStringLiteral("insert into CONST (ID,OUT,TEXT) values (?,?,?)"), {kind, out, chosenId});
        return kind;
    }
    default:
        break;
    }
    const QString column = ValueColumn(kind, tag);
    if (column.isEmpty())
        return 0;
    // The column comes from the table above, never from outside.
    return NumberOf(DM->GetSqlValue(QStringLiteral("select %1 from HELDRA_INFO where ID=?").arg(column), {infoId}));
}

}   // namespace heldra
