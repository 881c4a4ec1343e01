// The SQL services of the data module.

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"
#include "shared/data/debugUnit.h"

#include <QElapsedTimer>

namespace {

// Lines pass through here only while TabUtilTrace is on; the failure line in GetSQL calls TraceLog
// directly and is written regardless.
void Trace(const QString& line)
{
    if (TabUtilTrace)
        TraceLog(line);
}

}   // namespace

void TDM::ExecSQL(const QString& sql, const QVariantList& params)
{
    Trace(QStringLiteral(" ExecSQL: ") + sql);
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    // With no values given, parameter parsing is switched off, so a colon in the text stays plain
    // SQL instead of being read as a parameter name.
    statement.ParamCheck = params.isEmpty() ? false : true;
    RunTracedSql(statement, sql, QStringLiteral("ExecSQL"), [&] { Run(statement, sql, params); });
}

// Runs on MainDB and MainTR rather than on ExecQuery's pair, and swallows any failure after
// logging it. An empty answer can therefore mean no row, an empty value or an error, and callers
// cannot tell them apart.
QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    Trace(QStringLiteral(" GetSQL: ") + sql);
    QElapsedTimer clock;
    clock.start();
    QString text;
    try {
        TIBSQL statement(&MainDB, &MainTR);
        Run(statement, sql, params);
        if (!statement.Eof())
            text = statement.Fields(0).AsString();
        statement.Close();
        // Commits everything pending in MainTR, not just this read, and keeps the transaction
        // open.
        MainTR.CommitRetaining();
    } catch (...) {
        TraceLog(QStringLiteral("====== GetSQL.except sql=\"%1\"").arg(sql));
        return QString();
    }
    Trace(QStringLiteral("GetSQL - %1 - %2 - %3").arg(sql, text).arg(clock.elapsed()));
    return text;
}

int TDM::GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params)
{
    Trace(QStringLiteral(" GetIntSQL: ") + sql);
    int value = defaultValue;
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    RunTracedSql(statement, sql, QStringLiteral("GetIntSQL"), [&] {
        Run(statement, sql, params);
        // A NULL counts like a missing row, so the default stays.
        if (!statement.Eof() && !statement.Fields(0).IsNull())
            value = statement.Fields(0).AsInteger();
        statement.Close();
    });
    return value;
}

// Joins the first column of the rows. The last separator closes the text and the one before it
// repeats when rows outnumber separators: with A, B, C and rows 1 to 4 the result is 1A2B3B4C, and
// a single row gives 1C.
QString TDM::GetMSQL(const QString& sql, const QStringList& separators, const QVariantList& params)
{
    Trace(QStringLiteral(" GetMSQL: ") + sql);
    QString text;
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    RunTracedSql(statement, sql, QStringLiteral("GetFSQL"), [&] {
        Run(statement, sql, params);
        const int last = int(separators.size()) - 1;
        int position = 0;
        while (!statement.Eof()) {
            const QString value = statement.Fields(0).IsNull() ? QStringLiteral(" ") : statement.Fields(0).AsString();
            // Stepping ahead before the append shows whether this row is the last one, which
            // decides its separator.
            statement.Next();
            if (statement.Eof())
                position = last;
            text += value + (position >= 0 ? separators[position] : QString());
            if (!statement.Eof() && position < last - 1)
                ++position;
        }
        statement.Close();
    });
    return text;
}

bool TDM::HasSubdivisions(const QString& code)
{
    QString owned;
    GetQuerySQL(QStringLiteral("select KOD from B0002 where OWNERID = :CODE"), owned, {code});
    return !owned.trimmed().isEmpty();
}

bool TDM::CurrentHasSubdivisions()
{
    return HasSubdivisions(CurKODP);
}
