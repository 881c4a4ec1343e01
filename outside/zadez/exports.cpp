// The exports of the older method library zadez: a picker over the named table, restricted by the
// parameters set before it. The waste standards' lists "ZADEZ" (the methods whose results wait in
// MOLISTM) and "UDPOK" (the reference standards of CALCUDEL) show all their rows: their filters name
// the waste and enterprise the calculation is for, which those rows do not keep. The calculation
// tables "raschet1" to "raschet6" and "musor" show the calculations (MOLISTM rows of kinds 36 to 42)
// of the waste their filter names (a KLOTX row); a waste without one, when the caller may edit,
// gets a new calculation, whose id is the answer.

#include "outside/catlib/ClassifierEntries.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"

#define ZADEZ_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The kind of the results a calculation table keeps; 0 for the other lists.
int CalculationKind(const QString& list)
{
    if (list == QLatin1String("MUSOR"))
        return 42;
    for (int table = 1; table <= 6; ++table)
        if (list == QStringLiteral("RASCHET%1").arg(table))
            return 35 + table;
    return 0;
}

QString PickCalculation(const TDatabaseAccount& account, const QString& list, int kind, const QString& filter,
                        const unsigned char* position, bool editing)
{
    QString waste;
    int calculations = 0;
    TIBDatabase database;
    TIBTransaction transaction(&database);
    OpenAccount(database, transaction, account);
    {
        const TFilterCondition condition = ParseFilterCondition(filter, TableFilterNames(database, QStringLiteral("KLOTX")));
        if (condition.IsEmpty())
            return {};
        TIBSQL wastes(&database, &transaction);
        wastes.SetSQL(QStringLiteral("select first 1 id from klotx where ") + condition.Sql);
        condition.Bind(wastes);
        wastes.ExecQuery();
        if (wastes.Eof())
            return {};
        waste = wastes.Fields(0).AsString();
        TIBSQL count(&database, &transaction);
        count.SetSQL(QStringLiteral("select count(*) from molistm where id1=:id1 and kod=:kod"));
        count.ParamByName(QStringLiteral("id1")).SetAsString(waste);
        count.ParamByName(QStringLiteral("kod")).SetAsInteger(kind);
        count.ExecQuery();
        calculations = count.Fields(0).AsString().toInt();
    }
    if (calculations == 0) {
        if (!editing)
            return {};
        TIBSQL insert(&database, &transaction);
        insert.SetSQL(QStringLiteral("insert into molistm (id,id1,kod,name,mark) values "
                                     "((select id from genid),:id1,:kod,:name,0) returning id"));
        insert.ParamByName(QStringLiteral("id1")).SetAsString(waste);
        insert.ParamByName(QStringLiteral("kod")).SetAsInteger(kind);
        insert.ParamByName(QStringLiteral("name")).SetAsString(QStringLiteral("Расчет по таблице ") + list.toLower());
        insert.ExecQuery();
        const QString id = insert.Fields(0).AsString();
        transaction.Commit();
        return id;
    }
    TClassifierPicker& picker = LibraryPicker();
    picker.Choose = InteractiveChooser();
    picker.SetParam(QStringLiteral("ID1"), waste);
    picker.SetParam(QStringLiteral("KOD"), QString::number(kind));
    const QStringList chosen =
        picker.Pick(account, QStringLiteral("MOLISTM"), QString(), position ? FromShortString(position) : QString(), false);
    picker.SetParam(QStringLiteral("ID1"), QString());
    picker.SetParam(QStringLiteral("KOD"), QString());
    return chosen.value(0);
}

}   // namespace

ZADEZ_EXPORT void SetParam(const char* name, const char* value)
{
    LibraryPicker().SetParam(ExportText(name).trimmed(), ExportText(value));
}

ZADEZ_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* name, std::uint8_t editing, std::uint8_t, const char* filter,
                         const unsigned char* position)
{
    const QString list = ExportText(name).trimmed().toUpper();
    if (const int kind = CalculationKind(list)) {
        const TDatabaseAccount account{ExportText(user), ExportText(password), ExportText(database)};
        ToShortString(ShowingClassifierErrors<QString>(
                          [&] { return PickCalculation(account, list, kind, ExportText(filter), position, editing != 0); },
                          QString()),
                      result);
        return;
    }
    if (list == QLatin1String("ZADEZ") || list == QLatin1String("UDPOK")) {
        const char* table = list == QLatin1String("ZADEZ") ? "MOLISTM" : "CALCUDEL";
        PickIntoShortString(result, user, password, database, table, "", position);
        return;
    }
    PickIntoShortString(result, user, password, database, name, filter, position);
}

static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
