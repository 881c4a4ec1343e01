/*
 * Keeps the hazard categories of objects in the database and runs the calculation that decides
 * them. A run reads the substance rows of one object, makes sure its HELDRA_ADDONS row exists,
 * passes the rows to the classification functions, writes the totals back and then stores the
 * category and its note as object parameters. The parameter functions share one pattern: the enum
 * value picks the table and value column, while ID, NUM and TYP are bound as values.
 */
#include "modules/hazard/core/categories/CategoryStore.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include "platform/text/TextRoutines.h"

namespace heldra {

namespace {

// Table and column names cannot be bound to a placeholder, so they are joined into the SQL text;
// taking them from this fixed set keeps caller text out of the statement.
QString TableName(TObjectParTable table)
{
    switch (table) {
    case TObjectParTable::Integer: return QStringLiteral("OBJPARI");
    case TObjectParTable::Text: return QStringLiteral("OBJPARS");
    case TObjectParTable::Float: return QStringLiteral("OBJPARF");
    }
    return QString();
}

QString ValueColumn(TObjectParTable table)
{
    return table == TObjectParTable::Text ? QStringLiteral("PAR") : QStringLiteral("X");
}

// The rows of the object as a condition with its values.
QString ObjectRows(const TCategoryObject& object, QVariantList& values)
{
    QString where = QStringLiteral("IDM=?");
    values << object.Id;
    // Each condition is added together with its value, because the placeholders are matched by
    // position. Id 7, MainId 2 and Number -1 give "IDM=? and MAINID=?" with the values 7, 2.
    if (!object.MainId.isEmpty()) {
        where += QStringLiteral(" and MAINID=?");
        values << object.MainId;
    }
    if (object.Number > 0) {
        where += QStringLiteral(" and CLC_NMB=?");
        values << object.Number;
    }
    return where;
}

}   // namespace

QString ReadObjectPar(TObjectParTable table, const QString& id, int num, int typ)
{
    return DM->GetSqlValue(QStringLiteral("select ") + ValueColumn(table) + QStringLiteral(" from ") + TableName(table) +
                               QStringLiteral(" where ID=? and NUM=? and TYP=?"),
                           {id, num, typ});
}

int ReadObjectInt(const QString& id, int num, int typ)
{
    // The cast drops a fraction, so a stored 3.7 reads as 3.
    return static_cast<int>(ParseNumberText(ReadObjectPar(TObjectParTable::Integer, id, num, typ), ENumberSigns::Kept));
}

void DeleteObjectPar(TObjectParTable table, const QString& id, int num, int typ)
{
    DM->ExecSql(QStringLiteral("delete from ") + TableName(table) + QStringLiteral(" where ID=? and NUM=? and TYP=?"),
                {id, num, typ});
}

void WriteObjectPar(TObjectParTable table, const QString& id, int num, int typ, const QVariant& value)
{
    // The delete comes first so that the insert cannot leave two rows for the same ID, NUM and
    // TYP.
    DeleteObjectPar(table, id, num, typ);
    const bool empty = value.isNull() || value.toString().isEmpty();
    DM->ExecSql(QStringLiteral("insert into ") + TableName(table) + QStringLiteral(" (ID, NUM, TYP, ") + ValueColumn(table) +
                    QStringLiteral(") values (?, ?, ?, ?)"),
                {id, num, typ, empty ? QVariant() : value});
}

TObjectPath DecodeLevel(const QString& objectId)
{
    // Climbs from the object to its root, one query per level. For premises 30 in level 20 of
    // building 10 it reads 30, 20, 10, so MainId ends as 10 and the caption runs from the building
    // down to the premises.
    TObjectPath path;
    QStringList names;
    QString current = objectId;
    // A broken tree that loops is climbed no further than its size allows.
    for (int depth = 0; depth < 100; ++depth) {
        const auto rows = DM->GetRows(QStringLiteral("select NAME, ID1 from OBJSTR where ID=?"), {current});
        if (rows.empty())
            break;
        names.prepend(rows.front().value(0).toString());
        // Set only after the row was found, so a parent id that has no row leaves the last
        // existing object as the top ancestor.
        path.MainId = current;
        const QString parent = rows.front().value(1).toString();
        // An empty parent and "0" both mark a root.
        if (parent.isEmpty() || parent == QLatin1String("0"))
            break;
        current = parent;
    }
    if (path.MainId.isEmpty())
        path.MainId = objectId;
    for (const QString& name : names)
        path.Caption += name + QStringLiteral(". ");
    return path;
}

std::vector<TCategorySubstance> ReadCategorySubstances(const TCategoryObject& object)
{
    // The fields below are taken by column position, so the select list and the indexes must
    // change together. Null numbers arrive as 0, and the order by ID fixes the order in which
    // names later appear in a note.
    QVariantList values;
    const QString where = ObjectRows(object, values);
    std::vector<TCategorySubstance> rows;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select ZV_NAME, coalesce(CONDITION, 0), coalesce(VAL01, 0), coalesce(VAL02, 0), "
                                    "coalesce(VAL03, 0), coalesce(VAL06, 0), coalesce(VAL07, 0), coalesce(CH01, 0), "
                                    "coalesce(CH02, 0), coalesce(CH03, 0) from FAILURE_CLCPARAMS where ") +
                         where + QStringLiteral(" order by ID"),
                     values)) {
        TCategorySubstance substance;
        substance.Name = row.value(0).toString();
        substance.Condition = row.value(1).toInt();
        substance.FlashPoint = row.value(2).toDouble();
        substance.Pressure = row.value(3).toDouble();
        substance.FireLoad = row.value(4).toDouble();
        substance.HitProbability = row.value(5).toDouble();
        substance.Frequency = row.value(6).toDouble();
        substance.Water = row.value(7).toInt();
        substance.Air = row.value(8).toInt();
        substance.Others = row.value(9).toInt();
        rows.push_back(substance);
    }
    return rows;
}

QString EnsureAddonsRow(const QString& objectId)
{
    QString id = DM->GetSqlValue(QStringLiteral("select first 1 ID from HELDRA_ADDONS where IDM=? order by ID"), {objectId});
    if (id.isEmpty()) {
        // The id is made before the insert because the caller needs it for its own updates.
        id = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM) values (?, ?)"), {id, objectId});
    }
    return id;
}

void StoreObjectCategory(const TCategoryObject& object, int category)
{
    const int typ = object.Type == InstallationObject ? InstallationParType : PremisesParType;
    // Needed for category 0, where nothing is written afterwards and the old category must go.
    DeleteObjectPar(TObjectParTable::Integer, object.Id, CategoryNum, typ);
    if (category > 0)
        WriteObjectPar(TObjectParTable::Integer, object.Id, CategoryNum, typ, category);
}

void StoreCategoryNote(const QString& objectId, int parType, const QString& note, int category)
{
    // With category 0 the note is still stored, but the former category is removed.
    DeleteObjectPar(TObjectParTable::Integer, objectId, CategoryNum, parType);
    WriteObjectPar(TObjectParTable::Text, objectId, NoteNum, parType, note);
    if (category > 0)
        WriteObjectPar(TObjectParTable::Integer, objectId, CategoryNum, parType, category);
}

TCategoryRun RunObjectCategory(const TCategoryObject& object)
{
    const std::vector<TCategorySubstance> rows = ReadCategorySubstances(object);
    // Must precede the branches: both update this row by its id, and the premises branch also
    // reads the area from it.
    const QString addons = EnsureAddonsRow(object.Id);
    TCategoryRun run;
    int note = -1;
    QStringList names;
    if (object.Type == InstallationObject) {
        const TInstallationOutcome outcome = ClassifyInstallation(rows);
        // The risk is saved before the category is looked at, so it is refreshed even when the run
        // ends without a decision and leaves the stored category and note alone.
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR9=? where ID=?"), {outcome.Risk, addons});
        if (outcome.Category == 0)
            return run;
        run.Category = outcome.Category;
        note = outcome.Note;
    } else {
        const double area = ParseNumberText(DM->GetSqlValue(QStringLiteral("select VAR8 from HELDRA_ADDONS where ID=?"), {addons}), ENumberSigns::Kept);
        const TPremisesOutcome outcome = ClassifyPremises(rows, area);
        // SpecificLoad has no value when the area is 0; VAR10 then becomes null instead of keeping
        // an earlier quotient.
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR9=?, VAR10=? where ID=?"),
                    {outcome.FireLoad, outcome.SpecificLoad ? QVariant(*outcome.SpecificLoad) : QVariant(), addons});
        run.Category = outcome.Category;
        note = outcome.Note;
        names = outcome.Names;
    }
    run.Changed = true;
    // For an installation this writes type 106, and the note step below writes the category again
    // under type 36 beside the note. For premises both steps address the same row.
    StoreObjectCategory(object, run.Category);
    if (note >= 0) {
        run.Note = CategoryNoteText(note, names);
        StoreCategoryNote(object.Id, PremisesParType, *run.Note, run.Category);
    }
    return run;
}

}   // namespace heldra
