#include "shared/data/SprObjPar.h"

#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <QRegularExpression>
#include <QVariantList>
#include <memory>

namespace {

constexpr int CalculatedFlag = 7;

QString keepOnly(const QString& text, const QString& allowed)
{
    QString kept;
    for (const QChar c : text)
        if (c.isDigit() || allowed.contains(c))
            kept += c;
    return kept;
}

// The named parameters of a statement in the order they first appear, outside quoted text.
QStringList parameterNames(const QString& sql)
{
    QStringList names;
    static const QRegularExpression pattern(QStringLiteral("'[^']*'|\"[^\"]*\"|:([A-Za-z_][A-Za-z0-9_$]*)"));
    for (auto it = pattern.globalMatch(sql); it.hasNext();) {
        const QString name = it.next().captured(1).toUpper();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

struct TCalcResult
{
    bool Accepted = false;
    QString Value;
};

// Runs a calculation statement: accepted when it returns a row with a column and an RC that is
// null or 0; the value is column VAL when there is one, else the first column.
TCalcResult runCalculation(const QString& sql, const QVariantList& params)
{
    std::unique_ptr<TkvIBDataSet> result;
    try {
        OpenTab(sql, {}, result, params);
    } catch (const std::exception&) {
        CloseTab(result);
        return {};
    }
    TCalcResult calc;
    if (result && !result->IsEmpty() && result->FieldCount() > 0) {
        const TField* rc = result->FindField(QStringLiteral("RC"));
        calc.Accepted = !rc || rc->IsNull() || rc->AsInteger() == 0;
        const TField* value = result->FindField(QStringLiteral("VAL"));
        calc.Value = (value ? value : result->Fields()[0])->AsString();
    }
    CloseTab(result);
    return calc;
}

}   // namespace

QString ValueColumnName(int valueIndex)
{
    switch (valueIndex) {
    case 1: return QStringLiteral("Val");
    case 2: return QStringLiteral("Val1");
    case 3: return QStringLiteral("Val2");
    default: return {};
    }
}

QString GetObjParValue(const QString& objId, int objType, int parId, int blkNum, int variant, int valueIndex)
{
    const QString column = ValueColumnName(valueIndex);
    if (column.isEmpty())
        return {};
    return GetSQL(QStringLiteral("select %1 from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                 "and VARIANT = :VARIANT and BLKNUM = :BLKNUM").arg(column),
                  {objId, parId, objType, variant, blkNum});
}

void SetObjParValue(const QString& objId, int objType, int parId, int blkNum, int variant, int valueIndex,
                    const QString& value, int isCalc)
{
    const QString column = ValueColumnName(valueIndex);
    if (column.isEmpty())
        return;
    QVariantList params{objId, parId, objType, variant, blkNum, value};
    QString columns = column, values = QStringLiteral(":VAL");
    if (isCalc >= 0) {
        columns += QStringLiteral(", ISCALC");
        values += QStringLiteral(", :ISCALC");
        params << isCalc;
    }
    ExecSQL(QStringLiteral("update or insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, %1) "
                           "values (:ID, :PARID, :TYP, :VARIANT, :BLKNUM, %2) "
                           "matching (ID, PARID, TYP, VARIANT, BLKNUM)").arg(columns, values),
            params);
}

QString NormalizeParValue(int kind, const QString& text, const QString& listStr)
{
    QString value = text;
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    switch (kind) {
    case ParKind::Integer:
        value = keepOnly(value, QStringLiteral("-."));
        return value.left(value.indexOf(QLatin1Char('.')));   // the whole text without a point
    case ParKind::Real:
        value = keepOnly(value, QStringLiteral("-."));
        if (value == QLatin1String("."))
            return {};
        if (value.endsWith(QLatin1Char('.')))
            value += QLatin1Char('0');
        return value;
    case ParKind::LocalList: {
        const QStringList lines = listStr.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (QString(lines[i]).remove(QLatin1Char('\r')).compare(value, Qt::CaseInsensitive) == 0)
                return QString::number(i);
        return value;
    }
    default:
        return value;
    }
}

QString ParDisplayText(int kind, const QString& value, int prec, const QString& listStr)
{
    if (kind != ParKind::Real && kind != ParKind::LocalList)
        return value;
    // Stored numbers have a point, and reals are shown with one, whatever the system's setting.
    TFormatSettingsScope restore;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    double number = 0;   // 0 when unreadable
    if (!TryStrToFloat(value.trimmed(), number))
        number = 0;
    if (kind == ParKind::Real)
        return FloatToStrF(number, TFloatFormat::ffFixed, 18, prec < 0 ? 2 : prec);
    // A list line: its number is the stored one truncated.
    const int line = static_cast<int>(number);
    if (line < 0)
        return {};
    const QStringList lines = listStr.split(QLatin1Char('\n'));
    if (line >= lines.size())
        return QStringLiteral("Неправильное значение, необходимо перевыбрать");
    return QString(lines[line]).remove(QLatin1Char('\r'));
}

int NewParameterId(int objType)
{
    // The first number after a used one whose successor is unused; 1 while 1 itself is free.
    return GetIntSQL(QStringLiteral(
                         "select iif(not exists (select 1 from SPROBJPAR where TYP = :TYP and ID = 1), 1, "
                         "(select min(P.ID) + 1 from SPROBJPAR P where P.TYP = :TYP and P.ID >= 1 and not exists "
                         "(select 1 from SPROBJPAR Q where Q.TYP = P.TYP and Q.ID = P.ID + 1))) from RDB$DATABASE"),
                     1, {objType});
}

bool CalcObjParValue(const TObjParKey& key, int valueIndex, const QString& kodp, const QString& year)
{
    if (ValueColumnName(valueIndex).isEmpty())
        return false;
    const QStringList definition = GetFSQL(QStringLiteral("select FORMULA, DEFPROC from SPROBJPAR where TYP = :TYP and ID = :ID"),
                                           {key.ObjType, key.ParId});
    const QString formula = definition.value(0).section(QLatin1Char('='), 1).trimmed();
    const bool standard = definition.value(1).section(QLatin1Char('='), 1).trimmed() == QLatin1String("1");
    TCalcResult result;
    if (standard) {
        result = runCalculation(QStringLiteral("select * from OBJ_PAR_CALC(:VALIND, :OBJID, :LLID, :OBJTYPE, :VARIANT, :BLKNUM, 1)"),
                                {valueIndex, key.ObjId, key.ParId, key.ObjType, key.Variant, key.BlkNum});
    } else if (formula.startsWith(QLatin1Char('='))) {
        result = runCalculation(QStringLiteral("select * from OBJ_CALC(:OBJID, :LLID, :OBJTYPE, :VALIND, :VARIANT, :BLKNUM, 0)"),
                                {key.ObjId, key.ParId, key.ObjType, valueIndex, key.Variant, key.BlkNum});
    } else if (!formula.isEmpty()) {
        const QVariantMap known{{QStringLiteral("VALIND"), valueIndex},  {QStringLiteral("KODP"), kodp},
                                {QStringLiteral("OBJID"), key.ObjId},    {QStringLiteral("OBJTYPE"), key.ObjType},
                                {QStringLiteral("VARIANT"), key.Variant}, {QStringLiteral("YEAR_"), year},
                                {QStringLiteral("LLID"), key.ParId},     {QStringLiteral("BLKNUM"), key.BlkNum}};
        QVariantList params;
        for (const QString& name : parameterNames(formula))
            params << known.value(name);
        result = runCalculation(formula, params);
    }
    if (!result.Accepted)
        return false;
    SetObjParValue(key.ObjId, key.ObjType, key.ParId, key.BlkNum, key.Variant, valueIndex, result.Value, CalculatedFlag);
    return true;
}

QStringList ParKindItems()
{
    return {QStringLiteral("1=Целое"),        QStringLiteral("2=Дробное"),
            QStringLiteral("3=Строка"),       QStringLiteral("8=Текст"),
            QStringLiteral("4=Дата"),         QStringLiteral("5=Из классификатора"),
            QStringLiteral("6=Локальный список"), QStringLiteral("7=Функция библиотеки"),
            QStringLiteral("9=Раздел данных"),   QStringLiteral("10=Заголовок группы"),
            QStringLiteral("11=Блок"),        QStringLiteral("12=Процедура из базы"),
            QStringLiteral("13=Структура"),   QStringLiteral("14=Структура из классификатора")};
}

QString ParKindItem(int kind)
{
    for (const QString& item : ParKindItems())
        if (ParKindOfItem(item) == kind)
            return item;
    return {};
}

int ParKindOfItem(const QString& item)
{
    const int equals = item.indexOf(QLatin1Char('='));
    return (equals < 0 ? item : item.left(equals)).trimmed().toInt();
}
