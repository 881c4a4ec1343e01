/*
 * Turns the card's requests into SQL text with parallel lists of parameter names and values, and
 * runs a few fixed statements for the stored sort column and the refusal action. The two list
 * builders start from a base condition, so later pieces can begin with " and", and end with the
 * order by. Values are bound, but a column name cannot be, so it comes from a constant or passes a
 * fixed list before it enters the text. The list and update builders execute nothing themselves;
 * they hand the statement back.
 */
#include "modules/docflow/core/CardQueries.h"

#include "modules/docflow/core/DM.h"

#include <QStringList>

namespace paperflow {

namespace {

// Names are compared whole and case-sensitively. A column added here becomes valid both for the
// list's order by and for the stored setting.
const QStringList CaseSortColumns{QStringLiteral("ZNUM"),   QStringLiteral("ZDATE"),       QStringLiteral("INNMB"),
                                  QStringLiteral("BDATE"),  QStringLiteral("JOB_NAME"),    QStringLiteral("PERSON_NAME"),
                                  QStringLiteral("OUTNMB"), QStringLiteral("EDATE")};
const QStringList MaterialSortColumns{QStringLiteral("NPP"), QStringLiteral("OUTDATE"), QStringLiteral("DOCDESCRIPTOR"),
                                      QStringLiteral("INDATE"), QStringLiteral("INNUMBER")};
// Indexed by PeriodItem, so the order is part of the request's contract and the range check in
// CaseListStatement must match the length.
const QString DateColumns[] = {QStringLiteral("ZDATE"), QStringLiteral("BDATE"), QStringLiteral("EDATE")};
constexpr int SortConstId = 1246;

bool HasEnterprise(const QString& kodp)
{
    return !kodp.isEmpty() && kodp != QLatin1String("0");
}

// The text test also catches a value that is not null but prints as nothing, such as an empty
// string. A number 0 prints as "0" and counts as filled.
bool IsEmptyValue(const QVariant& value)
{
    return value.isNull() || value.toString().isEmpty();
}

}   // namespace

bool IsCaseSortColumn(const QString& column)
{
    return CaseSortColumns.contains(column);
}

bool IsMaterialSortColumn(const QString& column)
{
    return MaterialSortColumns.contains(column);
}

TCardStatement CaseListStatement(const TCaseListRequest& request)
{
    TCardStatement statement;
    // REG is matched by prefix: a region "12" takes in "12" and "1234".
    statement.Add(QStringLiteral("select * from DOCS_MAIN where REG starting :pREG"), QStringLiteral("pREG"),
                  request.Region);
    // Mode 1 is tested first, so it overrides Docked and sets no enterprise condition. The
    // parameter occurs twice in the text but is added once; a section of 0 makes the second half
    // true for any row.
    if (request.Mode == 1) {
        statement.Add(QStringLiteral("\n and (DOCS_MAIN.DOCK_KIND=:pDOCK_KIND or :pDOCK_KIND=0)"),
                      QStringLiteral("pDOCK_KIND"), request.Section);
    } else if (request.Docked) {
        statement.Add(QStringLiteral("\n and DOCS_MAIN.kodp in (select kodp from SPISOKALLPRNAME(:kodp))"),
                      QStringLiteral("KODP"), request.MasterKodp);
        statement.Add(QStringLiteral(" and (DOCK_KIND=:DOCK_KIND or :DOCK_KIND=0)"), QStringLiteral("DOCK_KIND"),
                      request.MasterDockKind);
    } else {
        if (HasEnterprise(request.Kodp))
            statement.Add(QStringLiteral("\n and KODP = :KODP"), QStringLiteral("KODP"), request.Kodp);
        // Here the zero test is on the row, not the parameter: section 7 lists cases of 7 and also
        // those filed under 0. Section 0 adds no condition.
        if (request.Section != 0)
            statement.Add(QStringLiteral("\n and (DOCK_KIND = :DOCK_KIND or DOCK_KIND = 0)"), QStringLiteral("DOCK_KIND"),
                          request.Section);
    }
    if (request.Filters)
        request.Filters->AddTo(statement);
    // Guards the array index as well as the choice: the default -1 leaves the list without a
    // period.
    if (request.PeriodItem >= 0 && request.PeriodItem <= 2) {
        const QString& column = DateColumns[request.PeriodItem];
        statement.Add(QStringLiteral("\n and ") + column + QStringLiteral(" between :PFIRST"), QStringLiteral("PFIRST"),
                      request.PeriodFirst);
        // Completes the between begun just above, so nothing may be added in between. Both end
        // days belong to the period.
        statement.Add(QStringLiteral(" and :PLAST"), QStringLiteral("PLAST"), request.PeriodLast);
    }
    // Has to stay last, since a condition appended after order by would break the statement. With
    // an unknown or empty column, Descending has no effect.
    if (IsCaseSortColumn(request.SortColumn))
        statement.Sql += QStringLiteral("\n order by ") + request.SortColumn +
                         (request.Descending ? QStringLiteral(" desc") : QString());
    return statement;
}

TCardStatement MaterialListStatement(const QVariant& caseId, int kind, const TFilterList& filters, const QString& order,
                                     bool descending)
{
    TCardStatement statement;
    statement.Add(QStringLiteral("select * from DOCS_STORAGE where IDM = :ID"), QStringLiteral("ID"), caseId);
    statement.Add(QStringLiteral(" and DOCS_TYPE = :DOCS_TYPE"), QStringLiteral("DOCS_TYPE"), kind);
    filters.AddTo(statement);
    // Unlike the case list, this one is sorted even for an unknown column, and the direction still
    // applies: "ZNUM" with descending gives "order by NPP desc".
    statement.Sql += QStringLiteral("\n order by ") + (IsMaterialSortColumn(order) ? order : QStringLiteral("NPP")) +
                     (descending ? QStringLiteral(" desc") : QString());
    return statement;
}

QString ReadCaseSortColumn(TDM& dm)
{
    // Trimmed because a padded name would not match the fixed list and would fall back to ZNUM.
    const QString column = dm.GetSqlValue(QStringLiteral("select TEXT from CONST where ID=?"), {SortConstId}).trimmed();
    return IsCaseSortColumn(column) ? column : QStringLiteral("ZNUM");
}

void StoreCaseSortColumn(TDM& dm, const QString& column)
{
    // Deleting first makes the insert work whether or not the row exists. The name is stored as
    // given; ReadCaseSortColumn does the checking.
    dm.ExecSql(QStringLiteral("delete from CONST where ID=?"), {SortConstId});
    dm.ExecSql(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (?, ?, ?)"),
               {SortConstId, column, QStringLiteral("сортировка в документообороте")});
}

void EnsureRefusalAction(TDM& dm)
{
    // The lookup keeps repeated calls from inserting a second row 99.
    if (dm.GetSqlValue(QStringLiteral("select CODE from DOCS_KLWORK where CODE=99")).trimmed() != QLatin1String("99"))
        dm.ExecSql(QStringLiteral("insert into DOCS_KLWORK (CODE,NAME) values (99,'Отказано')"));
}

TCardStatement WasteLimitUpdate(const QVariant& id, const std::function<QVariant(const QString&)>& caseField)
{
    // Case field first, WASTE_PMAIN column second. The column also serves as the parameter name,
    // so the second names must differ from one another and from ID and TPERSON4.
    static const char* const Pairs[][2] = {{"ZNUM", "ZNUM"},     {"ZDATE", "ZDATE"},  {"INNMB", "INNMB"},
                                           {"BDATE", "INDATE"},   {"JOB_CODE", "JOB_CODE"}, {"OUTNMB", "LIMN"},
                                           {"EDATE", "LIMD3"}};
    TCardStatement statement;
    QStringList sets;
    for (const auto& pair : Pairs) {
        // An empty case field is skipped, which leaves the record's old value in place instead of
        // clearing it. With BDATE alone filled the result is "update WASTE_PMAIN set INDATE =
        // :INDATE where ID = :ID".
        const QVariant value = caseField(QString::fromLatin1(pair[0]));
        if (IsEmptyValue(value))
            continue;
        const QString target = QString::fromLatin1(pair[1]);
        sets << target + QStringLiteral(" = :") + target;
        statement.Names << target;
        statement.Params << value;
    }
    // The database looks up the name when the update runs; a code that matches no such person sets
    // TPERSON4 to null.
    const QVariant person = caseField(QStringLiteral("PERSON_CODE"));
    if (!IsEmptyValue(person)) {
        sets << QStringLiteral("TPERSON4 = (select NAME from EXPERT_PERSON where FKIND = 1 and ID = :TPERSON4)");
        statement.Names << QStringLiteral("TPERSON4");
        statement.Params << person;
    }
    // Without assignments the update would be malformed, so the caller must check for an empty Sql
    // before running it.
    if (sets.isEmpty())
        return {};
    statement.Sql = QStringLiteral("update WASTE_PMAIN set ") + sets.join(QStringLiteral(", "));
    // The identifier is added after the assignments because its parameter comes last in the text.
    statement.Add(QStringLiteral(" where ID = :ID"), QStringLiteral("ID"), id);
    return statement;
}

QString CaseJournalNote(const QString& nmb, const QString& name, bool deleting)
{
    return (deleting ? QStringLiteral("Документооборот. Удалено дело: ")
                     : QStringLiteral("Документооборот. Изменено или добавлено дело: ")) +
           nmb + QStringLiteral(" \"") + name + QLatin1Char('"');
}

QString MaterialJournalNote(const QString& npp, const QString& descriptor, const QString& caseNmb, bool deleting)
{
    // The flag changes both the verb and the closing words: deleting material 3 "Акт" of case 12
    // ends in: 3 "Акт" из дела №12.
    return (deleting ? QStringLiteral("Документооборот. Удален материал: ")
                     : QStringLiteral("Документооборот. Изменен или добавлен материал: ")) +
           npp + QStringLiteral(" \"") + descriptor + QLatin1Char('"') +
           (deleting ? QStringLiteral(" из дела №") : QStringLiteral(" в деле №")) + caseNmb;
}

}   // namespace paperflow
