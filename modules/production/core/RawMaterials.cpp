#include "modules/production/core/RawMaterials.h"

#include "modules/production/core/DM.h"

#include "shared/data/RawMaterialBalance.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"

#include <QRegularExpression>

namespace prodref {

const QStringList DescriptiveColumns = {
    QStringLiteral("okp"),     QStringLiteral("nkob"),     QStringLiteral("kod34"), QStringLiteral("name34"),
    QStringLiteral("kodtnved"), QStringLiteral("nametnved"), QStringLiteral("gost"), QStringLiteral("namegost"),
    QStringLiteral("nkei"),    QStringLiteral("kl_op"),    QStringLiteral("kod_ov"), QStringLiteral("name_ov"),
    QStringLiteral("ves")};

namespace {

bool IsNumberColumn(const QString& column)
{
    return column == QLatin1String("kl_op") || column == QLatin1String("ves");
}

}   // namespace

QString SubstanceRef(const QString& code, bool catalogue, const QString& enterprise)
{
    if (code.trimmed().isEmpty())
        return QString();
    return catalogue ? QLatin1Char(' ') + code.trimmed()
                     : QLatin1Char('*') + code.trimmed() + QLatin1Char(';') + enterprise;
}

std::optional<TChosenSubstance> ReadChosenSubstance(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    TChosenSubstance substance;
    substance.Own = text.startsWith(QLatin1Char('*'));
    const QString rest = text.mid(1);
    substance.Code = rest.section(QLatin1Char(';'), 0, 0).trimmed();
    substance.Name = rest.section(QLatin1Char(';'), 1).trimmed();
    if (substance.Code.isEmpty())
        return std::nullopt;
    return substance;
}

QList<TChosenSubstance> ReadChosenSubstances(const QString& lines)
{
    QList<TChosenSubstance> substances;
    for (const QString& line : lines.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts))
        if (const auto substance = ReadChosenSubstance(line))
            substances << *substance;
    return substances;
}

QString SubstanceName(TDM& dm, const TChosenSubstance& substance, const QString& enterprise)
{
    if (!substance.Name.isEmpty())
        return substance.Name;
    return substance.Own ? dm.GetSQL(QStringLiteral("select name from klsvp where kod=:kod and kodp=:kodp"),
                                     {substance.Code, enterprise})
                         : dm.GetSQL(QStringLiteral("select name from klsv where kod=:kod"), {substance.Code});
}

QString SameDescription(TDataSet& record, QVariantMap& params)
{
    QStringList same;
    for (const QString& column : DescriptiveColumns) {
        TField* field = record.FieldByName(column);
        const QString name = QStringLiteral("d_") + column;
        if (IsNumberColumn(column)) {
            same << QStringLiteral("gnv(s.%1)=:%2").arg(column, name);
            params.insert(name, field->IsNull() ? 0.0 : field->AsFloat());
        } else {
            same << QStringLiteral("gs(s.%1)=:%2").arg(column, name);
            params.insert(name, field->AsString());
        }
    }
    return same.join(QStringLiteral(" and "));
}

double BalanceOfRawMaterials(TDM& dm, const QString& condition, const QVariantMap& params, int year)
{
    TIBSQL rows(&dm.MainDB, &dm.MainTR);
    dm.MainTR.EnsureStarted();
    rows.SetSQL(QStringLiteral("select s.id, s.ost, s.year_, y.year_, y.post, y.rasx from sprpsr s "
                               "left join sprpsry y on y.id1=s.id where ") +
                condition + QStringLiteral(" order by s.id, y.year_"));
    rows.Prepare();
    for (auto param = params.cbegin(); param != params.cend(); ++param)
        rows.ParamByName(param.key()).SetAsVariant(param.value());
    rows.ExecQuery();
    double balance = 0;
    QString id;
    double stored = 0;
    int storedYear = 0;
    QList<TYearMovement> movements;
    const auto addMaterial = [&] {
        if (!id.isEmpty())
            balance += BalanceAtStartOf(stored, storedYear, movements, year);
    };
    for (; !rows.Eof(); rows.Next()) {
        if (rows.Fields(0).AsString() != id) {
            addMaterial();
            id = rows.Fields(0).AsString();
            stored = rows.Fields(1).AsDouble();
            storedYear = rows.Fields(2).AsInteger();
            movements.clear();
        }
        if (!rows.Fields(3).IsNull())
            movements << TYearMovement{rows.Fields(3).AsInteger(), rows.Fields(4).AsDouble(), rows.Fields(5).AsDouble()};
    }
    addMaterial();
    rows.Close();
    return balance;
}

}   // namespace prodref
