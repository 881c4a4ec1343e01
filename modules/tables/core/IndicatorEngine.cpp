#include "modules/tables/core/IndicatorEngine.h"

#include "modules/tables/core/TablesState.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

namespace tables {

namespace {

const QString ValueJoin = QStringLiteral(
    "from econsheet a left join econsheetzn b on b.nt = a.nt and b.np = a.np and b.nr = a.nr ");

QString SelectColumns(TIndicatorKind kind)
{
    return kind == TIndicatorKind::PlanReport
               ? QStringLiteral("select a.*, b.zn, b.pzn, b.psum, b.fsum, b.year_, b.per, b.kodp bkodp, b.reg breg ")
               : QStringLiteral("select a.*, b.zn, b.year_, b.kodp bkodp, b.reg breg ");
}

QString FieldText(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QLatin1String(name))->AsString();
}

int FieldInt(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QLatin1String(name))->AsInteger();
}

bool Changed(TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FieldByName(QLatin1String(name));
    return field->AsString() != field->OldValue().toString();
}

}   // namespace

void SetUpIndicatorDataSet(TkvIBDataSet& dataSet, TIndicatorKind kind)
{
    const bool plan = kind == TIndicatorKind::PlanReport;
    dataSet.CloseAndClearSql();
    dataSet.SelectSQL().SetText(
        SelectColumns(kind) + ValueJoin + QStringLiteral("and b.kodp = :KODP and b.reg ") +
        (plan ? QStringLiteral("starting with :REG and b.year_ = :YEAR_ and b.per = :PER ")
              : QStringLiteral("= :REG and b.year_ = :YEAR_ ")) +
        QStringLiteral("where a.kodp in ('0', :KODP) and a.nt = :NT order by a.nt, a.np, a.nr"));
    dataSet.ModifySQL().SetText(
        (plan ? QStringLiteral("update econsheetzn set zn = :ZN, pzn = :PZN, psum = :PSUM, fsum = :FSUM ")
              : QStringLiteral("update econsheetzn set zn = :ZN ")) +
        QStringLiteral("where nt = :NT and np = :NP and nr = :NR and year_ = :YEAR_ and kodp = :BKODP and reg = :BREG") +
        (plan ? QStringLiteral(" and per = :PER") : QString()));
    dataSet.RefreshSQL().SetText(
        SelectColumns(kind) + ValueJoin +
        QStringLiteral("and b.year_ = :YEAR_ and b.kodp = :BKODP and b.reg = :BREG") +
        (plan ? QStringLiteral(" and b.per = :PER ") : QStringLiteral(" ")) +
        QStringLiteral("where a.nt = :NT and a.np = :NP and a.nr = :NR and a.kodp = :KODP"));
    dataSet.CanInsert = false;
    dataSet.CanDelete = false;
    dataSet.PostAfterEdit = true;
}

void OpenIndicatorDataSet(TkvIBDataSet& dataSet, const QString& tableCode, const TKeyValues& keys, int per)
{
    dataSet.Close();
    TParams& params = dataSet.Params();
    params.ParamByName(QStringLiteral("NT")).SetAsString(tableCode);
    params.ParamByName(QStringLiteral("KODP")).SetAsString(keys.Kodp);
    params.ParamByName(QStringLiteral("REG")).SetAsString(keys.Region);
    params.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(keys.Year);
    if (TParam* period = params.FindParam(QStringLiteral("PER")))
        period->SetAsInteger(per);
    dataSet.Open();
}

TCheckedValue CheckIndicatorValue(const QString& text, int typ)
{
    const bool blank = text == QLatin1String("0") || text.isEmpty() || text == QLatin1String("-");
    if (typ == 0) {
        const double value = StrToFloatDefPointOrComma(text, 0);
        if (value == 0 && !blank)
            return {text, QStringLiteral("Не числовой формат!")};
        return {FloatToStrPoint(value), {}};
    }
    if (typ == 1) {
        bool whole = false;
        const int value = text.trimmed().toInt(&whole);
        if (!whole && !blank)
            return {text, QStringLiteral("Неверный формат!")};
        return {QString::number(whole ? value : 0), {}};
    }
    return {text, {}};
}

void ApplyIndicatorValueChars(TDataSet& dataSet)
{
    if (!dataSet.Active() || dataSet.IsEmpty())
        return;
    const int typ = FieldInt(dataSet, "TYP");
    const TField::TTypedChars values = typ == 0   ? TField::TTypedChars::Number
                                       : typ == 1 ? TField::TTypedChars::Integer
                                                  : TField::TTypedChars::Any;
    for (const char* name : {"ZN", "PZN"})
        if (TField* field = dataSet.FindField(QLatin1String(name)))
            field->TypedChars = values;
    for (const char* name : {"PSUM", "FSUM"})
        if (TField* field = dataSet.FindField(QLatin1String(name)))
            field->TypedChars = TField::TTypedChars::Number;
}

QString PrepareIndicatorPost(TkvIBDataSet& dataSet, TIndicatorKind kind, const TKeyValues& keys, int per)
{
    const QString nt = FieldText(dataSet, "NT");
    const int np = FieldInt(dataSet, "NP");
    const int nr = FieldInt(dataSet, "NR");
    if (Changed(dataSet, "NAME") || Changed(dataSet, "KOD") || Changed(dataSet, "EDIZM"))
        DM->ExecQuerySQL(QStringLiteral("update econsheet set name = :NAME, edizm = :EDIZM, kod = :KOD "
                                        "where nt = :NT and np = :NP and nr = :NR and kodp = :KODP"),
                         {FieldText(dataSet, "NAME"), FieldText(dataSet, "EDIZM"), FieldText(dataSet, "KOD"), nt, np, nr,
                          keys.Kodp});
    const int typ = FieldInt(dataSet, "TYP");
    for (const char* name : {"ZN", "PZN"}) {
        TField* field = dataSet.FindField(QLatin1String(name));
        if (!field)
            continue;
        const TCheckedValue checked = CheckIndicatorValue(field->AsString(), typ);
        if (!checked.Error.isEmpty())
            return checked.Error;
        if (checked.Stored != field->AsString())
            field->SetAsString(checked.Stored);
    }
    const int storedPer = kind == TIndicatorKind::PlanReport ? per : 0;
    const QString exists = DM->GetSQL(
        QStringLiteral("select count(*) from econsheetzn where nt = :NT and np = :NP and nr = :NR and year_ = :YEAR_ "
                       "and kodp = :KODP and reg = :REG and per = :PER"),
        {nt, np, nr, keys.Year, keys.Kodp, keys.Region, storedPer});
    if (exists.toInt() > 0)
        return {};
    DM->ExecQuerySQL(QStringLiteral("insert into econsheetzn (nt, np, nr, kodp, reg, year_, per) "
                                    "values (:NT, :NP, :NR, :KODP, :REG, :YEAR_, :PER)"),
                     {nt, np, nr, keys.Kodp, keys.Region, keys.Year, storedPer});
    DM->MainTR.CommitRetaining();
    dataSet.FieldByName(QStringLiteral("BKODP"))->SetAsString(keys.Kodp);
    dataSet.FieldByName(QStringLiteral("BREG"))->SetAsString(keys.Region);
    dataSet.FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(keys.Year);
    if (TField* period = dataSet.FindField(QStringLiteral("PER")))
        period->SetAsInteger(storedPer);
    return {};
}

TCellRules IndicatorCellRules(TDataSet& dataSet)
{
    TCellRules rules;
    if (!dataSet.Active() || dataSet.IsEmpty())
        return rules;
    const int pr1 = FieldInt(dataSet, "PR1");
    const bool noValues = (pr1 & NoValuesRow) != 0;
    const bool head = FieldInt(dataSet, "NR") == 0;
    const bool classified = !FieldText(dataSet, "KL").isEmpty();
    const bool common = FieldText(dataSet, "KODP") == QLatin1String("0");
    rules.NameEditable = !noValues && !head && !classified && !common;
    rules.UnitEditable = !noValues && !head && !common;
    rules.ValuesEditable = !noValues;
    rules.Bold = (pr1 & BoldRow) != 0;
    rules.NameGrey = noValues || head || classified;
    rules.UnitGrey = noValues || head;
    rules.ValuesGrey = noValues;
    return rules;
}

int NextRowNumber(const QString& tableCode, int section, const QString& kodp)
{
    return DM->GetSQL(QStringLiteral("select coalesce(max(nr), 0) + 1 from econsheet "
                                     "where nt = :NT and np = :NP and kodp in ('0', :KODP)"),
                      {tableCode, section, kodp})
        .toInt();
}

void InsertRowDefinition(const TNewRow& row)
{
    DM->ExecQuerySQL(QStringLiteral("insert into econsheet (nt, np, nr, kodp, reg, kod, name, edizm, pr, pr1, typ) "
                                    "values (:NT, :NP, :NR, :KODP, '0', :KOD, :NAME, :EDIZM, :PR, 0, :TYP)"),
                     {row.TableCode, row.Section, row.Row, row.Kodp, row.Kod.isEmpty() ? QVariant() : row.Kod,
                      row.Name.isEmpty() ? QVariant() : row.Name, row.Unit, row.Pr, row.Typ});
}

void DeleteRowDefinition(const QString& tableCode, int section, int row, const QString& kodp)
{
    DM->ExecQuerySQL(QStringLiteral("delete from econsheet where nt = :NT and np = :NP and nr = :NR and kodp = :KODP"),
                     {tableCode, section, row, kodp});
}

QString SubstituteKeyParams(const QString& filter, const TKeyValues& keys)
{
    static const QString Stops = QStringLiteral(" (),+-*/=<>#!|;^%&$@\t\r\n");
    QString text = filter;
    for (;;) {
        bool quoted = false;
        qsizetype colon = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\''))
                quoted = !quoted;
            else if (text.at(i) == QLatin1Char(':') && !quoted) {
                colon = i;
                break;
            }
        }
        if (colon < 0)
            return text;
        qsizetype end = colon + 1;
        while (end < text.size() && !Stops.contains(text.at(end)))
            ++end;
        const QString name = text.mid(colon + 1, end - colon - 1).toUpper();
        QString value;
        if (name == QLatin1String("KODP"))
            value = keys.Kodp;
        else if (name == QLatin1String("REG"))
            value = keys.Region;
        else if (name == QLatin1String("YEAR"))
            value = QString::number(keys.Year);
        text.replace(colon, end - colon, SqlTextLiteral(value));
    }
}

std::pair<QString, QString> SplitStatements(const QString& text)
{
    const qsizetype quote = text.indexOf(QLatin1Char('`'));
    if (quote < 0)
        return {text, QString()};
    return {text.left(quote), text.mid(quote + 1)};
}

std::optional<QString> StatementNumber(const QString& sql, const TKeyValues& keys)
{
    TkvIBDataSet& query = DM->DS1;
    PrepareWithKeys(query, sql, keys);
    query.Open();
    std::optional<QString> value;
    if (!query.IsEmpty())
        value = FloatToStrPoint(StrToFloatDefPointOrComma(query.Fields()[0]->AsString(), 0));
    query.Close();
    return value;
}

}   // namespace tables
