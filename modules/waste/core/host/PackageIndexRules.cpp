/*
 * Edits the lines of a package index in place, and touches a rule only when its present text is
 * one of the known old forms. The routines for the waste module's packages check fixed line
 * numbers through LineAt and ReplaceLine; the fee routine first finds a table's number by content
 * and then the UPDATE rule with that number. Because the new text no longer matches the old form,
 * a second run changes no rule again.
 */
#include "modules/waste/core/host/PackageIndexRules.h"

#include <QRegularExpression>

namespace {

// A number outside the list gives an empty string. It equals none of the expected texts, so a
// short file is simply left alone.
QString LineAt(const QStringList& lines, int number)
{
    return number >= 1 && number <= lines.size() ? lines[number - 1] : QString();
}

bool ReplaceLine(QStringList& lines, int number, const QString& expected, const QString& replacement)
{
    // The comparison is exact, including case and spaces. Since the expected text is not empty, a
    // match also proves that the index below is in range.
    if (LineAt(lines, number) != expected)
        return false;
    lines[number - 1] = replacement;
    return true;
}

// The number n of the first "Table<n>=..." line whose text holds the table's name.
QString TableNumber(const QStringList& lines, const QString& table)
{
    static const QRegularExpression tableLine(QStringLiteral("^\\s*TABLE(\\d+)\\s*="),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : lines) {
        // The line is put in upper case, so the table name must be passed in upper case.
        if (!line.toUpper().contains(table))
            continue;
        const QRegularExpressionMatch match = tableLine.match(line);
        // The first line with the name decides: "Table3=WASTE_PMAIN.xml" gives "3", while a line
        // of another form ends the search with an empty result.
        return match.hasMatch() ? match.captured(1) : QString();
    }
    return {};
}

int RuleLine(const QStringList& lines, const QString& number)
{
    // The "=" belongs to the search text; without it number 1 would also find "UPDATE11". The
    // result is an index from 0, unlike the line numbers above.
    const QString name = QStringLiteral("UPDATE") + number + QLatin1Char('=');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(name, Qt::CaseInsensitive))
            return i;
    return -1;
}

}   // namespace

bool AdjustLimitIndexLines(QStringList& lines, bool indexFile)
{
    bool changed = false;
    if (LineAt(lines, 55) == QLatin1String("Table11=LIMIT_PHSV.xml"))
        changed = ReplaceLine(lines, 18, QStringLiteral("UPDATE11=2,KODP"), QStringLiteral("UPDATE11=1,KODP,ID"));
    if (indexFile && LineAt(lines, 53) == QLatin1String("Table10=LIMIT_PHSV.xml"))
        changed = ReplaceLine(lines, 17, QStringLiteral("UPDATE10=2,KODP"), QStringLiteral("UPDATE10=1,KODP,ID"))
                  || changed;
    return changed;
}

int Report2tpIndexYear(const QStringList& lines)
{
    const QString line = LineAt(lines, 8);
    const int equals = line.indexOf(QLatin1Char('='));
    bool ok = false;
    const int year = line.mid(equals + 1).trimmed().toInt(&ok);
    // Without an "=" the whole line would be parsed, so its presence is checked as well; "X=2015"
    // gives 2015, "2015" alone gives -1.
    return equals >= 0 && ok ? year : -1;
}

bool Adjust2tpIndexLines(QStringList& lines, int year)
{
    // All four lines are checked before either is written, so the two rules change together or not
    // at all. The year only decides whether to go on; the rules name the column, not the value.
    if (year <= 0 || LineAt(lines, 12) != QLatin1String("UPDATE4=2,KODP")
        || LineAt(lines, 13) != QLatin1String("UPDATE5=2,KODP") || LineAt(lines, 17) != QLatin1String("Table4=o2tpr1.xml")
        || LineAt(lines, 18) != QLatin1String("Table5=o2tpr2.xml"))
        return false;
    lines[11] = QStringLiteral("UPDATE4=2,KODP,YEAR_");
    lines[12] = QStringLiteral("UPDATE5=2,KODP,YEAR_");
    return true;
}

bool AdjustFeeIndexLines(QStringList& lines)
{
    bool changed = false;
    const QString main = TableNumber(lines, QStringLiteral("WASTE_PMAIN"));
    if (!main.isEmpty()) {
        const int rule = RuleLine(lines, main);
        // The section from field 1 is everything after the first "=". It is not trimmed, so a
        // trailing space leaves the rule unchanged.
        if (rule >= 0 && lines[rule].section(QLatin1Char('='), 1).compare(QLatin1String("2,KODP"), Qt::CaseInsensitive) == 0) {
            lines[rule] = QStringLiteral("UPDATE") + main + QStringLiteral("=1,ID");
            changed = true;
        }
    }
    const QString payment = TableNumber(lines, QStringLiteral("WASTE_PAYMENT"));
    if (!payment.isEmpty()) {
        const int rule = RuleLine(lines, payment);
        // A missing rule gives an empty value, which matches neither old form; that keeps the
        // index -1 from being used below.
        const QString value = rule >= 0 ? lines[rule].section(QLatin1Char('='), 1) : QString();
        if (value.compare(QLatin1String("2,KODP,@YEAR_"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("2,KODP"), Qt::CaseInsensitive) == 0) {
            lines[rule] = QStringLiteral("UPDATE") + payment + QStringLiteral("=1,KODP,@YEAR_,ID");
            changed = true;
        }
    }
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].toUpper().contains(QLatin1String("WASTE_PAY_FOR_LIM"))) {
            // Removing a line shifts those after it, so this comes after the rules have been found
            // by index, and the loop ends with the first hit.
            lines.removeAt(i);
            changed = true;
            break;
        }
    return changed;
}
