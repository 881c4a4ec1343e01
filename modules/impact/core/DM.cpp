/*
 * Holds the database side shared by the register's windows: generic selects, the action journal
 * and the editing of a registered object's sources in Dr. The constructor prepares the SQL of Dr,
 * and opening Dr attaches DrregnSetText to its number and date fields. That handler creates the
 * IMPACTREG row a source lacks before the ordinary update can write to it. RefreshDr re-reads the
 * record between DrBeforeRefresh and DrAfterRefresh, which carry values over in DrValues and must
 * run in that order. The statements here share MainTR, so a commit for one purpose also commits
 * what others left pending.
 */
#include "modules/impact/core/DM.h"

#include "modules/impact/core/ImpactState.h"

#include "shared/data/Journal.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

#include <QScopeGuard>

namespace impactreg {

TDM* DM = nullptr;

TDM::TDM()
{
    RefuseUnboundValues = true;
    // The character set is a connection parameter, so it has to be set before ConnectDatabase
    // opens the connection.
    MainDB.LcCtype = QStringLiteral("WIN1251");
    Dr.SelectSQL().SetText(QStringLiteral("select * from erist(:kodp,:reg) order by priz,regn,kod"));
    Dr.RefreshSQL().SetText(QStringLiteral("select * from erist(:kodp,:reg) where idr=:idr"));
    // The update finds its row by idr. A source with an empty idr has no row to match, which is
    // why DrregnSetText inserts one first.
    Dr.ModifySQL().SetText(QStringLiteral("update impactreg set regn=:regn,dater=:dater where id=:idr"));
    Dr.CanInsert = false;
    Dr.CanDelete = false;
    Dr.ForcedRefresh = true;
    // The fields are looked up anew at each opening, and a field absent from the result is
    // skipped.
    Dr.AfterOpen = [this](TDataSet*) {
        for (const char* name : {"regn", "dater"})
            if (TField* field = Dr.FindField(QString::fromLatin1(name)))
                field->OnSetText = [this](TField* sender, const QString& text) { DrregnSetText(sender, text); };
    };
}

TDM::~TDM()
{
    // The destructor body runs before the members are destroyed, so the data sets still exist
    // while the connection closes.
    CloseConnection();
}

namespace {

// Expects a query already executed and standing on its first row. Values keep the column order of
// the select, and an empty result gives an empty list.
QList<QVariantList> ReadRows(TIBSQL& query)
{
    QList<QVariantList> rows;
    for (; !query.Eof(); query.Next()) {
        QVariantList row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row << query.Fields(i).AsVariant();
        rows << row;
    }
    query.Close();
    return rows;
}

}   // namespace

QList<QVariantList> TDM::SelectRows(const QString& sql, const QVariantList& params)
{
    TIBSQL query(&MainDB, &MainTR);
    MainTR.EnsureStarted();
    Run(query, sql, params);
    return ReadRows(query);
}

QList<QVariantList> TDM::SelectRows(const QString& sql, const QVariantMap& params)
{
    TIBSQL query(&MainDB, &MainTR);
    MainTR.EnsureStarted();
    query.SetSQL(sql);
    // The names are bound one by one through ParamByName, so the statement is prepared first and
    // executed only after the loop.
    query.Prepare();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.ParamByName(it.key()).SetAsVariant(it.value());
    query.ExecQuery();
    return ReadRows(query);
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName, const QString& wid,
                             int actionType, const QString& kodp, const QString& snaz)
{
    TJournalRow row;
    row.User = IR.glUser;
    row.Computer = IR.ComputerName;
    row.AppType = IR.AppType;
    row.Kodp = kodp;
    // The cut comes before the trim, so leading blanks count towards the 60 characters.
    row.FactoryName = snaz.left(60).trimmed();
    row.Note = note;
    row.Task = task;
    row.TableName = tableName;
    row.RowId = wid;
    row.ActionType = actionType;
    TIBSQL statement(&MainDB, &MainTR);
    MainTR.EnsureStarted();
    Run(statement, JournalInsertSql, JournalRowValues(row));
    // This commits the shared transaction, not just the journal row; a caller with half-finished
    // changes in MainTR would have them committed too.
    MainTR.CommitRetaining();
}

bool TDM::IsLeafEnterprise(const QString& code)
{
    // Only ownerid is searched, so a code that is not in b0002 at all also counts as a leaf.
    return GetSQL(QStringLiteral("select first 1 kod from b0002 where ownerid=:code"), {code}).isEmpty();
}

void TDM::DrregnSetText(TField* field, const QString& text)
{
    // Tag marks a call in progress: a nested call caused by the changes below returns at once.
    if (Dr.Tag >= 1 || !CurrentRegisteredObject)
        return;
    const std::optional<TRegisteredObject> object = CurrentRegisteredObject();
    if (!object || object->Regn == 0)
        return;
    Dr.Tag = 1;
    // The guard clears Tag even when an insert or post raises; otherwise later entries would be
    // ignored.
    const auto idle = qScopeGuard([this] { Dr.Tag = 0; });
    TField* idr = Dr.FieldByName(QStringLiteral("idr"));
    // The new row is inserted without regn. Putting its id into idr then lets the update sent by
    // Post find it. An invalid date is stored as null.
    if (idr->AsString().isEmpty()) {
        const QString id = NewId();
        TIBSQL insert(&MainDB, &MainTR);
        MainTR.EnsureStarted();
        Run(insert,
            QStringLiteral("insert into impactreg (id,tip,kod,kodp,reg,dater) values (:id,:tip,:kod,:kodp,:reg,:dater)"),
            {id, Dr.FieldByName(QStringLiteral("tipist"))->AsInteger(), Dr.FieldByName(QStringLiteral("id"))->AsString(),
             IR.Factory, IR.Region, object->Dater.isValid() ? QVariant(object->Dater) : QVariant()});
        StartEdit(Dr);
        idr->SetAsString(id);
        // The row's date goes with the number typed next, which writes both.
        if (object->Dater.isValid())
            Dr.FieldByName(QStringLiteral("dater"))->SetAsDateTime(DateFromQt(object->Dater));
    }
    // Needed for a source that already had its row, since the branch above was skipped. Empty text
    // clears the field to null rather than storing an empty string.
    StartEdit(Dr);
    if (text.isEmpty())
        field->Clear();
    else
        field->SetAsString(text);
    Dr.Post();
    // The record returns to editing at once, the state in which DrAfterRefresh is willing to
    // restore values.
    Dr.Edit();
}

void TDM::RefreshDr()
{
    DrBeforeRefresh();
    Dr.Refresh();
    DrAfterRefresh();
}

void TDM::DrBeforeRefresh()
{
    DrValues.clear();
    const int count = Dr.FieldCount();
    if (count < 4)
        return;
    // The first field and the last two are left out: with 8 fields, indexes 1 to 5 give five
    // values. Clearing the list beforehand prevents older values from being restored when there
    // are too few fields.
    for (int i = 1; i < count - 2; ++i)
        DrValues.append(Dr.Fields()[i]->AsString());
}

void TDM::DrAfterRefresh()
{
    // Fields take values only while the record is being edited.
    if (Dr.State() != dsEdit && Dr.State() != dsInsert)
        return;
    const int count = Dr.FieldCount();
    // The size check, 5 values for 8 fields, skips the restoring when nothing was kept or the
    // number of fields has changed.
    if (count >= 4 && DrValues.size() == count - 3)
        for (int i = 1; i < count - 2; ++i)
            Dr.Fields()[i]->SetAsString(DrValues.at(i - 1));
    // Set after the loop so that a restored value cannot replace it. A numbered source gets 0 and
    // sorts before the unnumbered ones, which have 1, when Dr is next opened.
    if (TField* priz = Dr.FindField(QStringLiteral("priz")))
        priz->SetAsInteger(Dr.FieldByName(QStringLiteral("regn"))->AsInteger() != 0 ? 0 : 1);
}

}   // namespace impactreg
