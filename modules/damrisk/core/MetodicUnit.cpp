/*
 * Loads the parameters of one calculation into rows_ at construction, ordered by number, and
 * serves reads from that memory. A setter finds its row, changes the text there and writes the
 * same text to the database, so later reads need no reload. Both lookups move the shared position
 * current_, and GetFloat depends on where the last one left it.
 */
#include "modules/damrisk/core/MetodicUnit.h"

#include "shared/data/MDM.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <cmath>

namespace damrisk {

namespace {

// A stored number written with a point or a comma, read with the comma; 0 for none.
double CommaNumber(QString text)
{
    // Only the first point is replaced, so a text with two points does not parse and reads as 0.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = QLatin1Char(',');
    double value = 0;
    return TryStrToFloat(text.trimmed(), value, TFormatSettings::Russian()) ? value : 0;
}

}   // namespace

TMetodicInfo::TMetodicInfo(const QString& calculationId) : calculationId_(calculationId)
{
    // KIND less 999 is the method's number: a row of kind 1104 uses method 105.
    const QString method =
        mdm::DM->GetSQL(QStringLiteral("select KIND - 999 from HELDRA_FAILURE where ID = ?"), {calculationId});
    if (method.isEmpty())
        throw Exception(QStringLiteral("Не найден расчет № %1 в реестре аварий").arg(calculationId));
    TIBSQL query(&mdm::DM->MainDB, &mdm::DM->MainTR);
    mdm::DM->MainTR.EnsureStarted();
    // In METODICDATA the column METODICID holds the calculation and KIND the method, while in
    // SPRMETODICSPAR METODICID is the method. The left join keeps parameters that have no value
    // yet.
    query.SetSQL(QStringLiteral(
        "select S.NUM, lower(S.NAME), S.TYP, S.PREC, D.VAL, S.METODICID from SPRMETODICSPAR S "
        "left join METODICDATA D on D.KIND = S.METODICID and D.PARID = S.NUM and D.METODICID = ? "
        "where S.METODICID = ? order by S.NUM"));
    query.Prepare();
    query.Params(0).SetAsString(calculationId);
    query.Params(1).SetAsInteger(method.toInt());
    for (query.ExecQuery(); !query.Eof(); query.Next())
        rows_.push_back({query.Fields(0).AsInteger(), query.Fields(1).AsString(), query.Fields(2).AsInteger(),
                         query.Fields(3).IsNull() ? std::nullopt : std::optional<int>(query.Fields(3).AsInteger()),
                         query.Fields(4).AsString(), query.Fields(5).AsInteger()});
    query.Close();
}

// The member current_ is the loop counter, so a hit leaves it on the row and a miss at
// rows_.size().
TMetodicInfo::TParameter* TMetodicInfo::locateNum(int num)
{
    for (current_ = 0; current_ < rows_.size(); ++current_)
        if (rows_[current_].Num == num)
            return &rows_[current_];
    return nullptr;
}

TMetodicInfo::TParameter* TMetodicInfo::locateName(const QString& name)
{
    for (current_ = 0; current_ < rows_.size(); ++current_)
        if (rows_[current_].Name.toUpper() == name.toUpper())
            return &rows_[current_];
    return nullptr;
}

QString TMetodicInfo::typedText(const TParameter& row, bool byName) const
{
    switch (row.Typ) {
    case 0:
        if (row.Val.isEmpty() || byName)
            return row.Val;
        // By number, a stored 007 reads as 7 and a text that is no integer as 0.
        return QString::number(row.Val.trimmed().toInt());
    case 1:
        return FloatToStrF(CommaNumber(row.Val), TFloatFormat::ffFixed, 15, row.Prec.value_or(0),
                           TFormatSettings::Russian());
    case 2:
        return row.Val;
    default:
        return QString();
    }
}

void TMetodicInfo::store(TParameter* row, const QString& value)
{
    // A failed lookup arrives here as null, so setting an unknown parameter changes nothing.
    if (!row)
        return;
    row->Val = value;
    mdm::DM->ExecQuerySQL(QStringLiteral("update or insert into METODICDATA (METODICID, PARID, VAL, KIND) "
                                         "values (?, ?, ?, ?) matching (METODICID, PARID, KIND)"),
                          {calculationId_, row->Num, value, row->MetodicId});
}

QString TMetodicInfo::GetTextByNum(int num)
{
    const TParameter* row = locateNum(num);
    return row ? typedText(*row, false) : QString();
}

int TMetodicInfo::GetIntByNum(int num)
{
    return GetTextByNum(num).trimmed().toInt();
}

void TMetodicInfo::SetTextByNum(int num, const QString& text)
{
    TParameter* row = locateNum(num);
    // A type-1 text is normalised before it is stored: 1.50 becomes 1,5.
    if (row && row->Typ == 1)
        store(row, FloatToStr(CommaNumber(text), TFormatSettings::Russian()));
    else
        store(row, text);
}

void TMetodicInfo::SetIntByNum(int num, int value)
{
    store(locateNum(num), QString::number(value));
}

QString TMetodicInfo::GetText(const QString& name)
{
    const TParameter* row = locateName(name);
    return row ? typedText(*row, true) : QString();
}

int TMetodicInfo::GetInt(const QString& name)
{
    return GetText(name).trimmed().toInt();
}

double TMetodicInfo::GetFloat(const QString& name)
{
    const double value = CommaNumber(GetText(name));
    // GetText has just set current_, so it stands on this parameter or past the end; another
    // lookup in between would apply the wrong decimals.
    if (current_ >= rows_.size() || !rows_[current_].Prec)
        return value;
    // Type-1 text already has its decimals, so this matters for the other types: a type-2 text
    // 0,25 with Prec 1 goes through 2.5 and 2 to 0.2.
    const double scale = std::pow(10.0, *rows_[current_].Prec);
    return std::nearbyint(value * scale) / scale;
}

void TMetodicInfo::SetFloat(const QString& name, double value)
{
    store(locateName(name), FloatToStr(value, TFormatSettings::Russian()));
}

void TMetodicInfo::SetInt(const QString& name, int value)
{
    store(locateName(name), QString::number(value));
}

QString TMetodicInfo::GetPairByIndex(int index)
{
    if (index < 1 || std::size_t(index) > rows_.size())
        return QString();
    current_ = std::size_t(index - 1);
    const TParameter& row = rows_[current_];
    return row.Name + QLatin1Char('=') + row.Val;
}

void TMetodicInfo::CommitRetaining()
{
    if (mdm::DM->MainTR.InTransaction())
        mdm::DM->MainTR.CommitRetaining();
}

void TMetodicInfo::Release()
{
    CommitRetaining();
    // With no rows left every later lookup misses, so getters give empty or 0 and setters do
    // nothing.
    rows_.clear();
    current_ = 0;
}

}   // namespace damrisk
