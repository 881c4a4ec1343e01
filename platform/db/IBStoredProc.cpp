/*
 * Runs a stored procedure by building an "execute procedure" statement from what the system tables
 * say about it. Prepare looks up the name, fills params_ and prepares sql_; Params and ExecProc
 * both go through it, so callers need no explicit call. ExecProc copies the inputs into the
 * statement, runs it, and copies the result columns back into the output parameters by name.
 */
#include "platform/db/IBStoredProc.h"

#include "platform/data/FieldValue.h"
#include "platform/db/IBFieldValues.h"
#include "platform/db/IBSQLParam.h"
#include "platform/db/IBXSQLVAR.h"

#include <QStringList>

namespace {

// The procedure's name as the system tables keep it: as given, or upper-cased (an unquoted name).
QString storedProcedureName(TIBSQL& lookup, const QString& name)
{
    lookup.SetSQL(QStringLiteral(
        "select RDB$PROCEDURE_NAME from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :NAME"));
    // The exact spelling is tried first, so a quoted mixed-case name wins over its upper-case
    // twin: "calc_total" is sought as calc_total, then as CALC_TOTAL.
    for (const QString& candidate : {name, name.toUpper()}) {
        lookup.ParamByName(QStringLiteral("NAME")).SetAsString(candidate);
        lookup.ExecQuery();
        const bool found = !lookup.Eof();
        lookup.Close();
        if (found)
            return candidate;
    }
    DatabaseError(QStringLiteral("Procedure '%1' not found").arg(name));
}

}   // namespace

TParams& TIBStoredProc::Params()
{
    Prepare();
    return params_;
}

void TIBStoredProc::Prepare()
{
    const QString name = StoredProcName.trimmed();
    // An unchanged name keeps params_ and the values set in it; a new name rebuilds the list, so
    // set StoredProcName before assigning values.
    if (!preparedName_.isEmpty() && preparedName_ == name && sql_.Prepared())
        return;
    TIBSQL lookup(sql_.Database(), sql_.Transaction());
    const QString stored = storedProcedureName(lookup, name);

    // Type 0 marks an input, so this order lists the inputs first and numbers them as the "?"
    // marks are numbered.
    lookup.SetSQL(QStringLiteral(
        "select RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE from RDB$PROCEDURE_PARAMETERS "
        "where RDB$PROCEDURE_NAME = :NAME order by RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"));
    lookup.ParamByName(QStringLiteral("NAME")).SetAsString(stored);
    params_.Clear();
    QStringList marks;
    for (lookup.ExecQuery(); !lookup.Eof(); lookup.Next()) {
        const bool input = lookup.Fields(1).AsInteger() == 0;
        // System names can arrive padded with spaces; FieldIndex must later match the bare name.
        params_.CreateParam(ftUnknown, lookup.Fields(0).AsString().trimmed(),
                            input ? ptInput : ptOutput);
        if (input)
            marks << QStringLiteral("?");
    }
    lookup.Close();

    // The name comes from the system tables and is quoted, so it is no SQL of its own.
    QString quoted = stored;
    // Doubling inner quotes keeps the name one identifier. With two inputs, PROC becomes: execute
    // procedure "PROC" (?, ?).
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QString text = QStringLiteral("execute procedure \"%1\"").arg(quoted);
    if (!marks.isEmpty())
        text += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    sql_.SetSQL(text);
    sql_.Prepare();
    preparedName_ = name;
}

void TIBStoredProc::ExecProc()
{
    Prepare();
    // Counts inputs only, because the statement has no "?" for an output parameter.
    int place = 0;
    for (int i = 0; i < params_.Count(); ++i)
        if (params_[i].ParamType == ptInput)
            SetParamValue(sql_.Params(place++), params_[i].DataType, params_[i].NativeValue());
    sql_.ExecQuery();
    for (int i = 0; i < params_.Count(); ++i) {
        TParam& param = params_[i];
        const int column = param.ParamType == ptOutput ? sql_.FieldIndex(param.Name) : -1;
        if (column < 0)
            continue;
        const TIBXSQLVAR& value = sql_.Fields(column);
        // Outputs are created as ftUnknown; the real type is known only from the returned column,
        // and it decides how the value is read.
        param.DataType = FieldTypeOfColumn(value).type;
        param.SetValue(NativeToVariant(param.DataType, NativeValueOf(value, param.DataType)));
    }
    sql_.Close();
}
