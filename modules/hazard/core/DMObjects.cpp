// The data module's services over objects, maps, substances and reference tables.

#include "modules/hazard/core/DM.h"

#include "modules/hazard/core/HeldraState.h"

#include <QFile>
#include <cmath>

namespace heldra {

namespace {

// The scale of one picture axis: |M / (K - N)|, 1 when M is null or K equals N.
long double AxisScale(const QVariant& m, const QVariant& n, const QVariant& k)
{
    if (m.isNull() || n.toLongLong() == k.toLongLong())
        return 1;
    return std::fabs(m.toDouble() / static_cast<long double>(k.toLongLong() - n.toLongLong()));
}

bool IsPunctuation(QChar c)
{
    static const QString marks = QStringLiteral("~`!@#$%^&*()_-+=|\\,./:;\"'");
    return marks.contains(c);
}

}   // namespace

long double TDM::GetObjectOutlineArea(const QString& objectId)
{
    long double scaleX = 1, scaleY = 1;
    const auto owner = GetRows(QStringLiteral("select s.MX, s.NX, s.KX, s.MY, s.NY, s.KY from OBJSTR o "
                                              "join OBJSTR s on s.ID=o.ID1 where o.ID=?"),
                               {objectId});
    if (!owner.empty()) {
        const QVariantList& row = owner.front();
        scaleX = AxisScale(row[0], row[1], row[2]);
        scaleY = AxisScale(row[3], row[4], row[5]);
    }
    std::vector<std::pair<long double, long double>> points;
    for (const QVariantList& row : GetRows(QStringLiteral("select X, Y from OBJKOOR where ID=? order by NUM"), {objectId}))
        points.emplace_back(row[0].toLongLong() * scaleX / 1000, row[1].toLongLong() * scaleY / 1000);
    // The last point read closes the outline and takes no part.
    const int n = static_cast<int>(points.size()) - 1;
    if (n < 3)
        return 0;
    long double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += points[i].first * (points[(i + n - 1) % n].second - points[(i + 1) % n].second);
    return std::fabs(sum) / 2;
}

TExternalImage TDM::GetDefaultObjectMap(const QString& infoId, const QString& accidentId, const QString& folder,
                                        double pixelsPerMm)
{
    TExternalImage map;
    if (accidentId.isEmpty())
        return map;
    const QString objectId = GetSqlValue(QStringLiteral("select ADD_ID from HELDRA_FAILURE where ID=?"), {accidentId});
    if (objectId.trimmed().isEmpty())
        return map;
    bool numeric = false;
    objectId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return map;
    const auto rows = GetRows(QStringLiteral("select MAP, MAPTYPE, MX, NX, KX from OBJSTR where TYP=0 and ID1=?"),
                              {objectId.trimmed()});
    if (rows.empty() || rows.front()[0].isNull())
        return map;
    const QVariantList& row = rows.front();
    const int mapType = row[1].toInt();
    const QString extension = mapType == 1 ? QStringLiteral(".jpg") : mapType == 2 ? QStringLiteral(".wmf") : QStringLiteral(".bmp");
    const double width = pixelsPerMm == 0 ? 0 : std::fabs(row[4].toDouble() - row[3].toDouble()) / pixelsPerMm;
    map.MapStep = width == 0 ? 0 : (row[2].toDouble() / 1000) / (width / 10);

    QString owner = infoId;
    QString fileName;
    if (!infoId.isEmpty()) {
        fileName = GetSqlValue(QStringLiteral("select FILENAME from HELDRA_INFO where ID=?"), {infoId});
    } else {
        owner = NewId();
        fileName = owner + extension;
        const QString kind = GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {accidentId});
        ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, FILENAME, MAP_STEP) values (?, ?, ?, ?, ?)"),
                {owner, accidentId, kind.isEmpty() ? QVariant() : QVariant(kind.toInt()), fileName, map.MapStep});
    }
    if (fileName.isEmpty())
        fileName = owner + extension;
    map.FileName = fileName;
    const QString path = (folder.isEmpty() ? MapFolderPath() : folder) + fileName;
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(row[0].toByteArray());
    return map;
}

QString TDM::GetAccidentSubstanceCode(const QString& id)
{
    QString current = id;
    for (int lookUp = 0; lookUp < 5; ++lookUp) {
        const auto rows = GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {current});
        const QString code = rows.empty() ? QString() : rows.front()[0].toString().trimmed();
        if (!code.isEmpty() && code != QLatin1String("0"))
            return (rows.front()[1].toString() == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ")) + code;
        current = GetSqlValue(QStringLiteral("select IDM from HELDRA_INFO where ID=?"), {current});
        if (current.isEmpty())
            return QString();
    }
    return QString();
}

int TDM::GetNearestAirTemperature(int temperature)
{
    const QString below = GetSqlValue(QStringLiteral("select max(TK) from KLAIRPAR where TK<?"), {temperature});
    const QString above = GetSqlValue(QStringLiteral("select min(TK) from KLAIRPAR where TK>=?"), {temperature});
    const int a = below.isEmpty() ? temperature : below.toInt();
    const int b = above.isEmpty() ? temperature : above.toInt();
    return temperature - a < b - temperature ? a : b;
}

TFormulaAtoms TDM::CountFormulaAtoms(const QString& substanceCode)
{
    return CountAtomsOfFormula(GetSqlValue(QStringLiteral("select FORM from KLSV where KOD=?"), {substanceCode}));
}

TFormulaAtoms CountAtomsOfFormula(const QString& formula)
{
    TFormulaAtoms atoms;
    QString text = formula;
    static const std::pair<QChar, QChar> lookAlikes[] = {
        {QChar(0x0421), QLatin1Char('C')}, {QChar(0x041D), QLatin1Char('H')}, {QChar(0x041E), QLatin1Char('O')},
        {QChar(0x0422), QLatin1Char('T')}, {QChar(0x0435), QLatin1Char('e')}, {QChar(0x0412), QLatin1Char('B')},
        {QLatin1Char('J'), QLatin1Char('I')}};
    for (const auto& [from, to] : lookAlikes)
        text.replace(from, to);

    while (!text.isEmpty()) {
        if (IsPunctuation(text[0])) {
            text.remove(0, 1);
            continue;
        }
        int length = 2;
        if (text.size() == 1)
            length = 1;
        else {
            const QChar second = text[1];
            const bool chlorine = text[0] == QLatin1Char('C') && second == QLatin1Char('L');
            if (second.isDigit() || (second >= QLatin1Char('A') && second <= QLatin1Char('Z') && !chlorine)
                || IsPunctuation(second))
                length = 1;
        }
        const QString symbol = text.left(length).toUpper();
        int end = length;
        while (end < text.size() && text[end].isDigit())
            ++end;
        const int count = end > length ? text.mid(length, end - length).toInt() : 1;
        text.remove(0, end);

        if (symbol == QLatin1String("C"))
            atoms.C += count;
        else if (symbol == QLatin1String("H"))
            atoms.H += count;
        else if (symbol == QLatin1String("O"))
            atoms.O += count;
        else if (symbol == QLatin1String("P"))
            atoms.P += count;
        else if (symbol == QLatin1String("SI"))
            atoms.Si += count;
        else if (symbol == QLatin1String("S"))
            atoms.S += count;
        else if (symbol == QLatin1String("F") || symbol == QLatin1String("CL") || symbol == QLatin1String("BR")
                 || symbol == QLatin1String("I") || symbol == QLatin1String("AT"))
            atoms.Halogens += count;
    }
    return atoms;
}

}   // namespace heldra
