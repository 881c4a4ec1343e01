/*
 * Reads and writes the database rows behind a calculation, sending all SQL through the shared data
 * module DM and keeping no state of its own. HELDRA_INFO rows are calculations that point to an
 * owner through IDM; the owner may be another calculation or an accident in HELDRA_FAILURE.
 * Binding settles the row and owner ids, the descriptor functions replace the owner's result
 * lines, and the lookups start from an owner or accident id to find its substance and reference
 * values. Lookups returning an optional keep "does not apply" apart from a value of 0.
 */
#include "modules/hazard/core/calculators/CalculationRows.h"

#include "modules/hazard/core/DM.h"

#include "shared/data/AccidentCalc.h"

#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

namespace heldra {

namespace {

bool Found(const QString& answer)
{
    // A query answer of "0" counts as no row, just like an empty one.
    return !answer.isEmpty() && answer != QLatin1String("0");
}

}   // namespace

bool CalculationRowExists(const QString& id)
{
    return Found(DM->GetSqlValue(QStringLiteral("select ID from HELDRA_INFO where ID=?"), {id}));
}

bool IsAccident(const QString& id)
{
    return !id.isEmpty()
        && DM->GetSqlValue(QStringLiteral("select count(ID) from HELDRA_FAILURE where ID=?"), {id}).toInt() > 0;
}

TBoundRow BindCalculationRow(const QString& infoId, const QString& ownerId, int methodCode)
{
    // NoDescriptor is fixed from the owner as given, so it stays true even when an owner id is
    // generated below.
    TBoundRow row{infoId, ownerId, ownerId.isEmpty()};
    if (!infoId.isEmpty()) {
        // An existing row is left as it is: neither its owner nor its method code is brought into
        // line with the arguments.
        if (!CalculationRowExists(infoId))
            DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?)"),
                        {infoId, ownerId, methodCode});
        return row;
    }
    // The owner id must be settled before the insert, which stores it as IDM. The caller gets both
    // new ids back in the returned row and needs them for later calls.
    if (row.OwnerId.isEmpty())
        row.OwnerId = DM->NewId();
    row.InfoId = DM->NewId();
    // The code written here is always 1; methodCode is used only when the caller supplied the row
    // id.
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, 1)"), {row.InfoId, row.OwnerId});
    return row;
}

bool WriteDescriptor(const QString& ownerId, const TDescriptor& descriptor)
{
    return WriteDescriptors(ownerId, {descriptor});
}

void MarkAccidentMethod(const QString& accidentId, const QString& methodCode)
{
    if (!accidentId.isEmpty() && !methodCode.isEmpty())
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {methodCode.toInt(), accidentId});
}

bool WriteDescriptors(const QString& ownerId, const QList<TDescriptor>& descriptors)
{
    // Only the first descriptor's AnyOwner decides for the whole list. All refusals come before
    // the delete, so a refused call, an empty list included, leaves the old lines in place.
    if (ownerId.isEmpty() || descriptors.isEmpty() || (!descriptors.front().AnyOwner && !IsAccident(ownerId)))
        return false;
    // Old lines must go first, because numbering restarts at 1 and the new lines would otherwise
    // mix with the old ones under the same owner.
    DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR where IDM=?"), {ownerId});
    int line = 0;
    for (const TDescriptor& descriptor : descriptors)
        DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME, EINAME, COLOR, VAL) values (?, ?, ?, ?, 255, ?)"),
                    {++line, ownerId, descriptor.Name, descriptor.Unit, FixedResultText(descriptor.Value, descriptor.Decimals)});
    // For an owner that is not an accident, allowed by AnyOwner, this matches no row and changes
    // nothing.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {descriptors.front().MethodCode, ownerId});
    return true;
}

bool IsAirEmissionCalculation(int methodCode)
{
    return methodCode == 1139 || methodCode == 1142 || methodCode == 1143 || methodCode == 1144;
}

int CalculationMethodCode(const QString& id)
{
    // An empty answer converts to 0, which is none of the air-emission codes.
    return DM->GetSqlValue(QStringLiteral("select PKIND from HELDRA_INFO where ID=?"), {id}).toInt();
}

QString CalculationSubstanceCode(const QString& ownerId)
{
    if (ownerId.isEmpty())
        return QString();
    if (IsAirEmissionCalculation(CalculationMethodCode(ownerId))) {
        const QString code = DM->GetSqlValue(QStringLiteral("select KOD from HELDRA_INFO where ID=?"), {ownerId});
        // The blank is the same one-character prefix that the climb below gives to codes without
        // "*", so the code starts at the second character in both cases.
        return code.isEmpty() ? QString() : QLatin1Char(' ') + code;
    }
    QString current = ownerId;
    // The first pass tests ownerId itself, so at most five ids are tried, and the limit also ends
    // a loop of rows owning each other. If A belongs to B and B to an accident with code 12, the
    // third pass returns " 12", or "*12" when its sign is "*".
    for (int step = 0; step < 5 && !current.isEmpty(); ++step) {
        if (Found(DM->GetSqlValue(QStringLiteral("select ID from HELDRA_FAILURE where ID=?"), {current}))) {
            const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {current});
            const QString code = rows.front().value(0).toString().trimmed();
            // The first accident met ends the search even when it has no code; its own owners are
            // not tried.
            if (code.isEmpty())
                return QString();
            return (rows.front().value(1).toString() == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" "))
                + code;
        }
        current = DM->GetSqlValue(QStringLiteral("select IDM from HELDRA_INFO where ID=?"), {current});
    }
    return QString();
}

QString CalculationSubstanceName(const QString& ownerId, const QString& fallback, bool ownerRowToo)
{
    QString name = DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {ownerId});
    if (name.isEmpty())
        name = fallback;
    // The owner's own row is asked only when both the accident and the fallback gave no name.
    if (name.isEmpty() && ownerRowToo)
        name = DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_INFO where ID=?"), {ownerId});
    return name;
}

QStringList PrintVariables(int methodCode, const QString& id, const QString& ownerId, const QStringList& extra)
{
    return QStringList{QStringLiteral("TTYPE=%1").arg(methodCode), QStringLiteral("PID=") + id,
                       QStringLiteral("PIDM=") + ownerId}
        + extra;
}

std::optional<double> CombustibleBeta(const QString& accidentId, int methodCode)
{
    const bool byBeta = methodCode == 1 || methodCode == 1001;
    const bool by404 = methodCode == 5 || methodCode == 1005;
    // No value means that beta does not apply: no accident, or another method code. A missing list
    // entry gives 0 further down instead.
    if (accidentId.isEmpty() || (!byBeta && !by404))
        return std::nullopt;
    const QString code = DM->GetSqlValue(QStringLiteral("select KOD from HELDRA_FAILURE where ID=?"), {accidentId});
    if (code.isEmpty())
        return std::nullopt;
    const auto rows = DM->GetRows(QStringLiteral("select GNV(BETA), GNV(BETA404) from HELDRA_COMBMAT where KOD=?"), {code});
    if (rows.empty())
        return 0.0;
    // Both columns are fetched in one query; codes 1 and 1001 take the first, 5 and 1005 the
    // second.
    return rows.front().value(byBeta ? 0 : 1).toDouble();
}

std::optional<double> SubstanceParameter350(const QString& accidentId, const QString& enterprise)
{
    const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {accidentId});
    const QString code = rows.empty() ? QString() : rows.front().value(0).toString().trimmed();
    if (code.isEmpty())
        return std::nullopt;
    // The value as the reference keeps it: a number, or its text.
    const auto values = rows.front().value(1).toString() == QLatin1String("*")
        ? DM->GetRows(QStringLiteral("select first 1 VAL, TXT from KLSVPARP where KOD=? and KODP=? and PARID=350"),
                      {code, enterprise})
        : DM->GetRows(QStringLiteral("select first 1 VAL, TXT from KLSVPAR where KOD=? and PARID=350"), {code});
    if (values.empty())
        return 0.0;
    // A stored number wins even when it is 0; the text is parsed only when VAL is null.
    if (!values.front().value(0).isNull())
        return values.front().value(0).toDouble();
    const QString text = values.front().value(1).toString();
    return static_cast<double>(ParseNumberText(text, ENumberSigns::Kept));
}

}   // namespace heldra
