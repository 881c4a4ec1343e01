#include "modules/landuse/core/LandNumbering.h"

#include <algorithm>

namespace landuse {

int WholeNumberOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int NextWholeNumber(const QStringList& numbers)
{
    int highest = 0;
    for (const QString& number : numbers)
        highest = std::max(highest, WholeNumberOrZero(number));
    return highest + 1;
}

QString NextSheetNumber(const QStringList& sheets, const QString& project)
{
    if (project.isEmpty())
        return QString::number(NextWholeNumber(sheets));
    QStringList numbers;
    for (const QString& sheet : sheets)
        numbers << (sheet.startsWith(project) ? sheet.mid(project.size() + 1) : sheet);
    return project + QLatin1Char('-') + QString::number(NextWholeNumber(numbers));
}

bool EntryAllowed(bool leaf, const QString& region)
{
    static const QStringList cities = {QStringLiteral("77"), QStringLiteral("78"), QStringLiteral("92"),
                                       QStringLiteral("99")};
    return leaf && (region.size() > 2 || cities.contains(region));
}

QString CadastralSearchText(const QString& kadnum)
{
    QString text = kadnum;
    const QString encoded = QStringLiteral("%3A");
    int from = 0;
    for (int replaced = 0; replaced < 3; ++replaced) {
        const int at = text.indexOf(QLatin1Char(':'), from);
        if (at < 0)
            break;
        text.replace(at, 1, encoded);
        from = at + encoded.size();
    }
    if (text.startsWith(encoded))
        text.remove(0, encoded.size());
    return text;
}

QString CadastralSearchPath(const QString& kadnum)
{
    return QStringLiteral("/#text=") + CadastralSearchText(kadnum) + QStringLiteral("&type=1&app=search&opened=1");
}

}   // namespace landuse
