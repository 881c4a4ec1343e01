/*
 * Lets the user pick a calculation in heldra.dll and copies its values from HELDRA_INFO into the
 * caller's list of fields. The calculation's id travels through calcId, which is both the picker's
 * starting point and the result. FillFields then uses it, with the project kind, as the key of its
 * queries.
 */
#include "modules/air/core/HeldraMet.h"

#include "modules/air/core/DM.h"

#include "shared/data/KLObj.h"
#include "shared/data/debugUnit.h"

namespace {

// The columns of HELDRA_INFO: a field name enters a statement only when it is one of them.
QStringList HeldraInfoColumns()
{
    QStringList columns;
    TIBSQL statement(&DM->MainDB, &DM->MainTR);
    // RDB$FIELD_NAME is padded with blanks, so both sides of the later comparison depend on the
    // names being trimmed.
    statement.SetSQL(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                    "where RDB$RELATION_NAME = 'HELDRA_INFO'"));
    statement.ExecQuery();
    for (; !statement.Eof(); statement.Next())
        columns << statement.Fields(0).AsString().trimmed();
    statement.Close();
    return columns;
}

// Rewrites the lines in place with one query for each known column. A line keeps its text when its
// name is no column or the query gives an empty value.
void FillFields(QStringList& fields, const QString& calcId, int projectKind)
{
    if (!DM || fields.isEmpty())
        return;
    const QStringList columns = HeldraInfoColumns();
    for (QString& line : fields) {
        // The name is the text before the first "=", in upper case as the system table holds it: "
        // konc = 5" gives "KONC".
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        if (!columns.contains(name))
            continue;
        const QString value = DM->GetSQL(
            QStringLiteral("select %1 from HELDRA_INFO where IDM = :IDM and PKIND = :PKIND").arg(name),
            {calcId, projectKind});
        if (!value.isEmpty())
            line = name + QLatin1Char('=') + value;
    }
}

}   // namespace

bool getHeldraMet(const QString& kodp, const QString& region, int kodNumber, int kind, int methodId,
                  QStringList& fields, const QString& extraFilter, QString& calcId)
{
    const int projectKind = kind + 999;
    const QString filter = kodp + QLatin1Char(';') + region + QStringLiteral(";0;;kod=") +
                           QString::number(kodNumber) + extraFilter;
    TKLObj heldra(QStringLiteral("heldra.dll"));
    heldra.SetParam(QStringLiteral("REG"), region);
    TraceLog(QStringLiteral("getHeldraMet metId=%1 kodp=%2 filter=%3 calcId=%4 pkind=%5")
                 .arg(methodId)
                 .arg(kodp, filter, calcId)
                 .arg(projectKind));
    if (heldra.Handle()) {
        // The picker's answer replaces calcId even when it is empty, so leaving without a choice
        // gives false. Without a handle this step is skipped and calcId stays as passed in.
        QString chosen;
        heldra.ShowClassifier(QString::number(methodId), kodp, filter, calcId, nullptr, false, false, chosen);
        calcId = chosen;
    }
    if (!calcId.isEmpty())
        FillFields(fields, calcId, projectKind);
    heldra.Unload();
    return !calcId.isEmpty();
}
