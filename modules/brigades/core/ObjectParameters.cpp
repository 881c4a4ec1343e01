/*
 * Converts, fills and stores the parameter values that plan objects keep as text in OBJ_PAR. Typed
 * text is normalised by StoredParValue; the room and material functions compute values themselves
 * and write them through StoreParValue, which addresses a row by object, parameter, kind and
 * variant in block 0. List parameters hold a line index, which is turned into its text only for
 * display.
 */
#include "modules/brigades/core/ObjectParameters.h"

#include "modules/brigades/core/PlanKinds.h"

#include "shared/data/MDM.h"

#include "platform/text/NumberText.h"

#include <QRegularExpression>

namespace brigadeplan {

namespace {

TNumberTextOptions integerOptions()
{
    TNumberTextOptions options;
    options.DecimalPoint = false;
    options.DecimalComma = false;
    options.ThousandsBlanks = true;
    return options;
}

TNumberTextOptions realOptions()
{
    TNumberTextOptions options;
    options.ThousandsBlanks = true;
    return options;
}

QString storedValue(mdm::TDM& dm, const QString& object, int parId, int kind, int variant)
{
    return dm.GetSQL(QStringLiteral("select VAL from OBJ_PAR where PARID = ? and TYP = ? and ID = ? and VARIANT = ? and BLKNUM = 0"),
                     {parId, kind, object, variant});
}

}   // namespace

// Makes sure the row exists and then updates it, so new and existing rows take the same path.
// Empty text is stored as null, not as an empty string.
void StoreParValue(mdm::TDM& dm, const QString& object, int parId, int kind, int variant, const QString& text,
                   const QVariant& unit)
{
    const QVariant value = text.isEmpty() ? QVariant() : QVariant(text);
    if (dm.GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = ? and PARID = ? and TYP = ? and VARIANT = ? and BLKNUM = 0"),
                     0, {object, parId, kind, variant}) == 0)
        dm.ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM) values (?, ?, ?, ?, 0)"),
                   {object, parId, kind, variant});
    // Without a unit the update leaves EI alone, so that storing only a value does not erase the
    // unit already there.
    if (unit.isValid())
        dm.ExecSQL(QStringLiteral("update OBJ_PAR set VAL = ?, EI = ? where ID = ? and PARID = ? and TYP = ? and VARIANT = ? and BLKNUM = 0"),
                   {value, unit, object, parId, kind, variant});
    else
        dm.ExecSQL(QStringLiteral("update OBJ_PAR set VAL = ? where ID = ? and PARID = ? and TYP = ? and VARIANT = ? and BLKNUM = 0"),
                   {value, object, parId, kind, variant});
}

namespace {

double readReal(const QString& text)
{
    return ReadNumberText(text, realOptions());
}

// Compares the text and not the number. "0.0" has to be here because OneDecimalText writes it for
// a zero, which lets such a value be computed again later.
bool isMissing(const QString& value)
{
    return value.isEmpty() || value == QLatin1String("0") || value == QLatin1String("0.0");
}

}   // namespace

// An empty string means the value is to be cleared, while nullopt means the text must be refused;
// callers have to tell the two apart.
std::optional<QString> StoredParValue(int parType, const QString& typed)
{
    QString text = typed;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double number = 0;
    switch (parType) {
    case ParInteger:
        // Points go too, and commas have already become points, so "1 000", "1.000" and "1,000"
        // all store "1000".
        text.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
        if (text.isEmpty())
            return QString();
        if (!TryReadNumberText(text, integerOptions(), number))
            return std::nullopt;
        return text;
    case ParReal:
        text.remove(QLatin1Char(' '));
        // Has to come before the closing "0" is added, or a lone point would turn into ".0". "1
        // 234,5" stores "1234.5" and "12," stores "12.0".
        if (text == QLatin1String("."))
            return QString();
        if (text.isEmpty())
            return QString();
        if (text.endsWith(QLatin1Char('.')))
            text += QLatin1Char('0');
        if (!TryReadNumberText(text, realOptions(), number))
            return std::nullopt;
        return text;
    default:
        // Returns the text as typed, not the working copy in which commas were replaced.
        return typed;
    }
}

QString OneDecimalText(double value)
{
    return QString::number(RoundValue(1, 0, 0, value), 'f', 1);
}

void FillRoomParameters(mdm::TDM& dm, const QString& room, int variant, double figureArea)
{
    // Reads the database on each call, so a value stored earlier in the loop is seen by later
    // steps.
    const auto value = [&](int parId) { return storedValue(dm, room, parId, RoomKind, variant); };
    for (const QVariantList& link : dm.QueryRows(QStringLiteral("select ID from SPROBJPAR_LINK where TYP = ? and TASK = 1811"),
                                                  {RoomKind})) {
        const int parId = link.value(0).toInt();
        if (!isMissing(value(parId)))
            continue;
        QString filled;
        if (parId == 3) {
            filled = dm.GetSQL(QStringLiteral("select VAL from GET_OBJ_PAR(?, 3, ?, 0, ?)"), {room, RoomKind, variant});
        } else if (parId == 7) {
            // The entered floor area comes before the figure's: height 3 and area 20.4 give
            // "61.2".
            double area = readReal(value(19));
            if (area == 0)
                area = figureArea;
            const double height = readReal(value(3));
            filled = OneDecimalText(height * area);
        } else if (parId == 19) {
            filled = OneDecimalText(figureArea);
        }
        // Parameters without a rule here, and a height that comes back empty, are left as they
        // are.
        if (!filled.isEmpty())
            StoreParValue(dm, room, parId, RoomKind, variant, filled);
    }
}

void CopyMaterialParameters(mdm::TDM& dm, const QString& object, int kind, int variant, const QString& code)
{
    const std::vector<QVariantList> rows = dm.QueryRows(
        QStringLiteral("select VLG, DM, ETA, QN, FIUD, DENSITY from SPRGORMAT where KOD = ?"), {code});
    // An unknown material leaves the object's parameters untouched.
    if (rows.empty())
        return;
    const QVariantList& m = rows.front();
    const auto number = [&](int column) { return m.value(column).isNull() ? 0.0 : m.value(column).toDouble(); };
    // Fifteen significant digits hide binary rounding: 0.03 · 60 is written as "1.8".
    const auto text = [](double v) { return QString::number(v, 'g', 15); };
    // VLG feeds three parameters alike. A null property becomes 0 and overwrites the value the
    // object had.
    const struct { int ParId; double Value; int Unit; } values[] = {
        {5, number(0) * 60, 42}, {6, number(0) * 60, 42}, {7, number(0) * 60, 42}, {19, number(1), 260},
        {13, number(2), 0},      {18, number(3), 102},     {16, number(4), 300},    {17, number(5), 160},
    };
    for (const auto& v : values)
        StoreParValue(dm, object, v.ParId, kind, variant, text(v.Value), QString::number(v.Unit));
}

// Empty lines are kept, because the stored value is a line's position and dropping one would shift
// all later choices.
QStringList ListParLines(const QString& listStr)
{
    return listStr.split(QRegularExpression(QStringLiteral("\r?\n")));
}

QString ListParText(const QString& listStr, const QString& value)
{
    if (value.isEmpty())
        return {};
    const QStringList lines = ListParLines(listStr);
    bool ok = false;
    // The index counts from 0: "1" picks the second line.
    const int index = value.toInt(&ok);
    if (!ok || index < 0 || index >= lines.size())
        return QStringLiteral("Неправильное значение, необходимо перевыбрать");
    return lines.at(index);
}

}   // namespace brigadeplan
