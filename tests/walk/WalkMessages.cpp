#include "tests/walk/WalkMessages.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// Stems of words the suite's messages use. A word that begins with one of them but for one letter
// (changed, missing or extra) is taken as misspelt; a word far from every stem is not judged.
const QStringList SuiteStems{
    QStringLiteral("природопользовател"), QStringLiteral("предприяти"), QStringLiteral("организаци"),
    QStringLiteral("расстояни"),          QStringLiteral("выберите"),   QStringLiteral("введите"),
    QStringLiteral("шаблон"),             QStringLiteral("начисл"),     QStringLiteral("перечисл"),
    QStringLiteral("субъект"),
    QStringLiteral("загрязняющ"),         QStringLiteral("веществ"),    QStringLiteral("выброс"),
    QStringLiteral("разреш"),             QStringLiteral("квартал"),    QStringLiteral("справочник"),
    QStringLiteral("документ"),           QStringLiteral("подождите"),  QStringLiteral("невозможн"),
    QStringLiteral("необходим"),          QStringLiteral("найден"),     QStringLiteral("платеж"),
    QStringLiteral("плательщик"),
};

int Distance(const QString& a, const QString& b)
{
    std::vector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The stem a word misspells, empty when it begins with a stem or is far from all.
QString MisspeltStem(const QString& word)
{
    QString near;
    for (const QString& stem : SuiteStems) {
        if (word.startsWith(stem))
            return {};
        if (!near.isEmpty() || word.size() + 1 < stem.size())
            continue;
        for (qsizetype length = stem.size() - 1; length <= stem.size() + 1 && length <= word.size(); ++length)
            if (Distance(word.left(length), stem) == 1) {
                near = stem;
                break;
            }
    }
    return near;
}

}   // namespace

QStringList MessageFaults(const QString& text)
{
    QStringList faults;
    const QString shown = text.simplified().left(200);
    // Two Latin words in a row, parted by blanks or commas only (paths and file names do not count).
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}[\\s,]+[A-Za-z]{2,}"));
    if (english.match(text).hasMatch())
        faults << QStringLiteral("message not in Russian: «%1»").arg(shown);
    // A template, a report file or another file the program ships, or a program of its own, reported
    // missing (not a program of the machine's, such as a spreadsheet to open a table in).
    static const QRegularExpression missing(
        QStringLiteral("(шаблон|файл отч[её]та|\\.(dbr|jdbr|rpt|xlt|dot|chm|ini|so)\\b)[^\\n]*не найден"
                       "|не найден[аоы]? (шаблон|файл)[^\\n]*\\.(dbr|jdbr|rpt|xlt|dot|chm|ini|so)\\b"
                       "|не найдена программа\\.?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (missing.match(text).hasMatch())
        faults << QStringLiteral("a file of the program not found: «%1»").arg(shown);
    static const QRegularExpression words(QStringLiteral("[А-Яа-яЁё]{5,}"));
    for (auto match = words.globalMatch(text); match.hasNext();) {
        const QString word = match.next().captured().toLower().replace(QChar(0x451), QChar(0x435));   // ё as е
        const QString stem = MisspeltStem(word);
        if (!stem.isEmpty())
            faults << QStringLiteral("misspelt «%1» (as «%2…»)").arg(word, stem);
    }
    return faults;
}
