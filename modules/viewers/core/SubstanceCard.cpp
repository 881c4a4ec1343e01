#include "modules/viewers/core/SubstanceCard.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <QRegularExpression>
#include <QVariant>

namespace viewers {

namespace {

// Parameters 901 to 934 of the common list: the substance row's value field and source field.
struct TMappedField
{
    int Npar;
    const char* Value;
    const char* Source;
};
constexpr TMappedField MappedFields[] = {
    {901, "KOD", ""},         {902, "NAME", ""},         {903, "PNAME", ""},       {904, "FORM", ""},
    {905, "CAS", ""},         {906, "SINON", ""},        {907, "VNVID", ""},       {908, "PLOTN", "NMDPLOTN"},
    {909, "TEPLOTN", ""},     {910, "RASTV", "NMDRASTV"}, {911, "TERASTV", ""},    {912, "DAVLNP", "NMDDAVLNP"},
    {913, "TEDAVLNP", ""},    {914, "LET", "NMDLET"},    {915, "TEKIP", "NMDTEKIP"}, {916, "DAVLKIP", ""},
    {917, "TEPLAV", "NMDTEPLAV"}, {918, "DAVLPLAV", ""}, {919, "VAZK", "NMDVAZK"}, {920, "TEVAZK", ""},
    {921, "POVN", "NMDPOVN"}, {922, "TEPOVN", ""},       {923, "DIT", "NMDDIT"},   {924, "MASSAT", "NMDMASSAT"},
    {925, "OSAD", "NMDOSAD"}, {926, "TEOSAD", ""},       {927, "DAVLOSAD", ""},    {928, "OBOSAD", ""},
    {929, "KFSRX", ""},       {930, "KFSRZ", ""},        {931, "KFSRLGW", ""},     {932, "KFSRW", ""},
    {933, "NKONC", "NMDNKONC"}, {934, "KFRASPR", "NMDKFRASPR"},
};
// 901 to 907 are texts, the others numbers.
constexpr int FirstNumberField = 908;

const TMappedField* MappedField(int npar)
{
    for (const TMappedField& field : MappedFields)
        if (field.Npar == npar)
            return &field;
    return nullptr;
}

QString Unquoted(QString value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1Char('\'')))
        value.remove(0, 1);
    if (value.endsWith(QLatin1Char('\'')))
        value.chop(1);
    return value;
}

QString ValueText(const TIBXSQLVAR& field)
{
    if (field.IsNull())
        return QString();
    const QVariant value = field.AsVariant();
    return value.typeId() == QMetaType::Double ? FloatToStr(value.toDouble()) : field.AsString();
}

bool TableExists(TIBDatabase& database, TIBTransaction& transaction, const QString& name)
{
    TIBSQL sql(&database, &transaction);
    sql.SetSQL(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"));
    sql.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    sql.ExecQuery();
    return sql.Fields(0).AsInteger() > 0;
}

void BindText(TIBSQL& sql, const QString& name, const QString& text)
{
    if (text.isEmpty())
        sql.ParamByName(name).SetAsVariant(QVariant());
    else
        sql.ParamByName(name).SetAsString(text);
}

// A source code is a whole number of the information sources, or nothing.
QVariant SourceCodeValue(const QString& code)
{
    if (code.trimmed().isEmpty())
        return QVariant();
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Код источника информации должен быть целым числом: ") + code);
    return value;
}

}   // namespace

TSubstanceKey ParseSubstanceKey(const QString& key)
{
    const QStringList items = key.split(QLatin1Char(';'));
    return {Unquoted(items.value(0)), items.size() > 1 ? Unquoted(items.value(1)) : QString()};
}

TSubstanceCard::TSubstanceCard(TIBDatabase& database, TIBTransaction& transaction)
    : database_(database), transaction_(transaction)
{
}

void TSubstanceCard::Open(const QString& tableName, const TSubstanceKey& key)
{
    // The table's name enters statement text only when it is the common list or a suffix table
    // whose two tables exist.
    const QString table = tableName.trimmed().toUpper();
    static const QRegularExpression suffixShape(QStringLiteral("^[A-Z0-9_]*$"));
    const QString suffix = table.mid(4);
    if (!table.startsWith(QLatin1String("KLSV")) || !suffixShape.match(suffix).hasMatch() ||
        !TableExists(database_, transaction_, table) ||
        !TableExists(database_, transaction_, QStringLiteral("KLSVPAR") + suffix))
        throw Exception(QStringLiteral("Таблица веществ ") + tableName + QStringLiteral(" не найдена"));
    table_ = table;
    suffix_ = suffix;
    key_ = key;

    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("select * from ") + table_ + QStringLiteral(" where KOD=:KOD") +
               (suffix_.isEmpty() ? QString() : QStringLiteral(" and KODP=:KODP")));
    sql.ParamByName(QStringLiteral("KOD")).SetAsString(key.Kod);
    if (!suffix_.isEmpty())
        sql.ParamByName(QStringLiteral("KODP")).SetAsString(key.Kodp);
    sql.ExecQuery();
    if (sql.Eof())
        throw Exception(QStringLiteral("Вещество с кодом ") + key.Kod + QStringLiteral(" не найдено"));
    row_.clear();
    for (int i = 0; i < sql.FieldCount(); ++i)
        row_.insert(sql.Fields(i).Name().toUpper(), ValueText(sql.Fields(i)));
    Code = row_.value(QStringLiteral("KOD"));
    Name = row_.value(QStringLiteral("NAME"));
    Form = row_.value(QStringLiteral("FORM"));
    const QString drawing = row_.value(QStringLiteral("STRUCG"));
    Drawing = drawing.isEmpty() ? QStringList() : drawing.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    sql.Close();

    readParameterRows();
    buildTree();
}

void TSubstanceCard::readParameterRows()
{
    parameterRows_.clear();
    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("select PARID, VELPAR, KNMD from ") + parameterTable() +
               QStringLiteral(" where KOD=:KOD") + (suffix_.isEmpty() ? QString() : QStringLiteral(" and KODP=:KODP")) +
               QStringLiteral(" and EI=0 and COND='' order by PARID"));
    sql.ParamByName(QStringLiteral("KOD")).SetAsString(Code);
    if (!suffix_.isEmpty())
        sql.ParamByName(QStringLiteral("KODP")).SetAsString(key_.Kodp);
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        parameterRows_.insert(sql.Fields(0).AsInteger(), {sql.Fields(1).AsString(), sql.Fields(2).AsString()});
}

QString TSubstanceCard::mappedValue(int npar, bool source) const
{
    const TMappedField* field = MappedField(npar);
    if (!field)
        return QString();
    return row_.value(QLatin1String(source ? field->Source : field->Value));
}

void TSubstanceCard::buildTree()
{
    Pars.clear();
    Groups.clear();
    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("select * from NAMEPARAM where N1 is not null and N1<>0 order by N1, N2, N3, N4"));
    int current = -1;   // the open group
    int lastTop = -1;
    const auto close = [&] {
        if (current >= 0 && Groups[current].First >= 0)
            Groups[current].Filled = true;
        current = -1;
    };
    for (sql.ExecQuery(); !sql.Eof(); sql.Next()) {
        const auto text = [&sql](const char* name) { return sql.FieldByName(QLatin1String(name)).AsString(); };
        const int npar = sql.FieldByName(QStringLiteral("NPAR")).AsInteger();
        if (sql.FieldByName(QStringLiteral("N3")).AsInteger() != 0) {
            if (current < 0)
                continue;   // a parameter above the first group has no place in the tree
            TPar par;
            par.Row = sql.FieldByName(QStringLiteral("N3")).AsInteger();
            par.Set = sql.FieldByName(QStringLiteral("N4")).AsInteger() == 2 ? 2 : 1;
            par.Npar = npar;
            par.Name = text("NAME");
            par.ShortName = text("NAMEK");
            par.Unit = text("EDIZM");
            par.Allowed = text("ZNACH");
            if (fromParameterTable(npar)) {
                par.Value = parameterRows_.value(npar).first;
                par.Source = parameterRows_.value(npar).second;
            } else {
                par.Value = mappedValue(npar, false);
                par.Source = mappedValue(npar, true);
            }
            Pars << par;
            TParGroup& group = Groups[current];
            if (group.First < 0)
                group.First = int(Pars.size()) - 1;
            group.Last = int(Pars.size()) - 1;
            continue;
        }
        close();
        TParGroup group;
        group.Name = text("NAME");
        if (npar == -2) {
            group.Formula = true;
            Groups << group;
            lastTop = int(Groups.size()) - 1;
            continue;
        }
        if (sql.FieldByName(QStringLiteral("N2")).AsInteger() != 0 && lastTop >= 0) {
            group.Parent = lastTop;
            Groups[lastTop].Filled = true;   // a top group with a child counts as filled
        }
        Groups << group;
        current = int(Groups.size()) - 1;
        if (group.Parent < 0)
            lastTop = current;
    }
    close();
}

bool TSubstanceCard::CanStoreValue(const TPar& par) const
{
    return fromParameterTable(par.Npar) || (MappedField(par.Npar) && par.Npar != 901);
}

bool TSubstanceCard::CanStoreSource(const TPar& par) const
{
    if (par.Set != 1)
        return false;
    if (fromParameterTable(par.Npar))
        return true;
    const TMappedField* field = MappedField(par.Npar);
    return field && *field->Source;
}

void TSubstanceCard::StoreValue(int index, const QString& value)
{
    TPar& par = Pars[index];
    if (!CanStoreValue(par))
        return;
    if (fromParameterTable(par.Npar))
        storeInParameterTable(par.Npar, "VELPAR", value);
    else
        storeInSubstanceRow(QLatin1String(MappedField(par.Npar)->Value), value, par.Npar >= FirstNumberField);
    par.Value = value;
}

void TSubstanceCard::StoreSource(int index, const QString& code)
{
    TPar& par = Pars[index];
    if (!CanStoreSource(par))
        return;
    SourceCodeValue(code);   // checked before anything is written
    if (fromParameterTable(par.Npar))
        storeInParameterTable(par.Npar, "KNMD", code.trimmed());
    else
        storeInSubstanceRow(QLatin1String(MappedField(par.Npar)->Source), code.trimmed(), true);
    par.Source = code.trimmed();
}

void TSubstanceCard::storeInParameterTable(int npar, const char* column, const QString& text)
{
    const bool source = QLatin1String(column) == QLatin1String("KNMD");
    const QString owner = suffix_.isEmpty() ? QString() : QStringLiteral(" and KODP=:KODP");
    const auto bind = [&](TIBSQL& sql) {
        sql.ParamByName(QStringLiteral("KOD")).SetAsString(Code);
        if (!suffix_.isEmpty())
            sql.ParamByName(QStringLiteral("KODP")).SetAsString(key_.Kodp);
        sql.ParamByName(QStringLiteral("NPAR")).SetAsInteger(npar);
        if (source)
            sql.ParamByName(QStringLiteral("V")).SetAsVariant(SourceCodeValue(text));
        else
            BindText(sql, QStringLiteral("V"), text);
    };
    TIBSQL update(&database_, &transaction_);
    update.SetSQL(QStringLiteral("update ") + parameterTable() + QStringLiteral(" set ") + QLatin1String(column) +
                  QStringLiteral("=:V where KOD=:KOD") + owner + QStringLiteral(" and PARID=:NPAR and EI=0 and COND=''"));
    bind(update);
    update.ExecQuery();
    if (update.RowsAffected() == 0) {
        TIBSQL insert(&database_, &transaction_);
        insert.SetSQL(QStringLiteral("insert into ") + parameterTable() + QStringLiteral(" (KOD, ") +
                      (suffix_.isEmpty() ? QString() : QStringLiteral("KODP, ")) + QStringLiteral("PARID, EI, COND, ") +
                      QLatin1String(column) + QStringLiteral(") values (:KOD, ") +
                      (suffix_.isEmpty() ? QString() : QStringLiteral(":KODP, ")) + QStringLiteral(":NPAR, 0, '', :V)"));
        bind(insert);
        insert.ExecQuery();
    }
    transaction_.CommitRetaining();
    QPair<QString, QString>& row = parameterRows_[npar];
    (source ? row.second : row.first) = text;
}

void TSubstanceCard::storeInSubstanceRow(const QString& field, const QString& text, bool number)
{
    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("update ") + table_ + QStringLiteral(" set ") + field + QStringLiteral("=:V where KOD=:KOD"));
    sql.ParamByName(QStringLiteral("KOD")).SetAsString(Code);
    if (!number || text.trimmed().isEmpty()) {
        BindText(sql, QStringLiteral("V"), text);
    } else if (field.startsWith(QLatin1String("NMD"))) {
        sql.ParamByName(QStringLiteral("V")).SetAsVariant(SourceCodeValue(text));
    } else {
        double value = 0;
        if (!TryStrToFloat(text.trimmed(), value))
            throw Exception(QStringLiteral("Значение параметра должно быть числом: ") + text);
        sql.ParamByName(QStringLiteral("V")).SetAsDouble(value);
    }
    sql.ExecQuery();
    transaction_.CommitRetaining();
    row_.insert(field, text);
}

void TSubstanceCard::StoreDrawing(const QStringList& lines)
{
    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("update ") + table_ + QStringLiteral(" set STRUCG=:V where KOD=:KOD") +
               (suffix_.isEmpty() ? QString() : QStringLiteral(" and KODP=:KODP")));
    sql.ParamByName(QStringLiteral("KOD")).SetAsString(Code);
    if (!suffix_.isEmpty())
        sql.ParamByName(QStringLiteral("KODP")).SetAsString(key_.Kodp);
    BindText(sql, QStringLiteral("V"), lines.join(QStringLiteral("\r\n")));
    sql.ExecQuery();
    transaction_.CommitRetaining();
    Drawing = lines;
}

QString TSubstanceCard::SourceName(const QString& code) const
{
    bool ok = false;
    const int kod = code.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("select NAME from KLNMDN where KOD=:KOD"));
    sql.ParamByName(QStringLiteral("KOD")).SetAsInteger(kod);
    sql.ExecQuery();
    return sql.Eof() ? QString() : sql.Fields(0).AsString();
}

QList<TReportLine> TSubstanceCard::FillReportRows() const
{
    QList<TReportLine> lines;
    TIBSQL sql(&database_, &transaction_);
    sql.SetSQL(QStringLiteral("select NAME66, NPAR, EDIZM from NAMEPARAM where NAME66 is not null order by NAME66"));
    for (sql.ExecQuery(); !sql.Eof(); sql.Next()) {
        TReportLine line;
        line.Title = sql.Fields(0).AsString();
        if (line.Title.startsWith(QLatin1String(" 2.2")) && !Drawing.isEmpty()) {
            line.Drawing = true;
        } else {
            const int npar = sql.Fields(1).AsInteger();
            const bool parameterTable = npar < 900 || (!suffix_.isEmpty() && npar > 906);
            const QString source = parameterTable ? parameterRows_.value(npar).second : mappedValue(npar, true);
            line.Unit = sql.Fields(2).AsString();
            line.Value = parameterTable ? parameterRows_.value(npar).first : mappedValue(npar, false);
            line.SourceName = SourceName(source);
        }
        lines << line;
    }
    return lines;
}

}   // namespace viewers
