/*
 * Runs a method that lives in another library, with the whole job done inside the constructor of a
 * form that serves as a carrier for the call. The library is looked up in HELDRA_METODICS and
 * loaded first, so a refused name or a missing Show leaves the tables untouched. Then the rows are
 * prepared, old results are deleted, Show is called, and a result that is not negative is passed
 * on by SendData. RunExternalMethod is the entry point, and RegisterExternalMethods hands it to
 * the calculation lists.
 */
#include "modules/methods/ui/ExternalForm.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MethodWindows.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QScopeGuard>

namespace methodbook {

namespace {

const QString HeldraLibrary = QStringLiteral("heldra.dll");

// Only a bare file name is loaded, and only from the program folder.
bool IsBareFileName(const QString& name)
{
    // Both kinds of slash are refused on every platform: "heldra.dll" passes, "sub/heldra.dll"
    // does not. An empty name, as from a blank LIB, is refused too.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QStringLiteral(".") && name != QStringLiteral("..");
}

}   // namespace

TExternalForm::TExternalForm(TListRastForm* list, int methodNumber, std::int64_t calculationId, int sourceNumber,
                             int calculationNumber)
    : TZadezDDEForm(methodNumber, list, calculationId),
      SourceNumber(QString::number(sourceNumber)),
      CalculationNumber(QString::number(calculationNumber))
{
    const QVariantList method = {methodNumber};
    const QString library = DM->GetSQL(QStringLiteral("select LIB from HELDRA_METODICS where ID = :ID"), method).trimmed();
    if (!IsBareFileName(library)) {
        TraceLog(QStringLiteral("External method ") + QString::number(methodNumber) + QStringLiteral(": library refused \"")
                 + library + QLatin1Char('"'));
        return;
    }
    LibraryHandle handle = LoadLibraryFile(ProgramPath + PlatformLibraryName(library));
    // The guard unloads the library on each way out, exceptions included. It fires at the end of
    // the constructor, so show must not be kept beyond it.
    auto release = qScopeGuard([handle] { FreeLibraryHandle(handle); });
    const auto show = LibraryFunction<ShowFunc>(handle, "Show");
    if (!show)
        return;

    // Must come before Show, which expects the source and calculation rows to be there.
    prepareRows(methodNumber, list);
    const QString task = TaskString(library, DM->GetIntSQL(QStringLiteral("select TASK from HELDRA_METODICS where ID = :ID"), 0, method));
    // Rows of an earlier run are removed, so that what SendData finds afterwards comes from this
    // call.
    DM->ExecSQL(QStringLiteral("delete from CALC_POLLUTANT where ID = :ID"), {QVariant::fromValue<qint64>(calculationId)});
    const QString year = ParamValue(QStringLiteral("-Y"));
    TraceLog(QStringLiteral("Call task KodPredpr=") + CurKODP + QStringLiteral(" Year=") + year + QStringLiteral(" taskParams=\"")
             + task + QLatin1Char('"'));
    // The converted strings are temporaries that live until this statement ends. The pointers are
    // therefore valid only during the call, and Show has to copy what it wants to keep.
    const std::intptr_t result = show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                      ToWin1251(DBName).constData(), ToWin1251(CurKODP).constData(),
                                      ToWin1251(year).constData(), ToWin1251(CurRegion).constData(),
                                      ToWin1251(task).constData());
    TraceLog(QStringLiteral("return task"));
    // 0 counts as success; a negative result sends nothing.
    if (result >= 0)
        SendData();
}

QString TExternalForm::TaskString(const QString& library, int task) const
{
    // The order of the items is fixed. Task 4 with a callback, not read-only, source 12 and
    // calculation 350 gives "4;1;0;12;350" for the heldra library and "4;1;0;350" for another one.
    QStringList items = {QString::number(task), ResultCallback ? QStringLiteral("1") : QStringLiteral("2"),
                         ReadOnlyMode ? QStringLiteral("1") : QStringLiteral("0")};
    if (library.compare(HeldraLibrary, Qt::CaseInsensitive) == 0)
        items << SourceNumber;
    items << QString::number(CalculationId());
    return items.join(QLatin1Char(';'));
}

// The other module's emission source of the method and its calculation row, made once.
void TExternalForm::prepareRows(int methodNumber, TListRastForm* list)
{
    const QString id = QString::number(CalculationId());
    FailureId = DM->GetSQL(QStringLiteral("select ID from HELDRA_FAILURE where ID = :ID"), {id});
    // A calculation that already has its row is left as it is, so a repeated run adds nothing and
    // does not refresh the stored place.
    if (!FailureId.isEmpty())
        return;
    // The method number is shifted by 999, so method 29 becomes 1028. The same value goes into
    // YEAR_ of the source and KIND of the calculation, and the search below depends on it.
    const int kind = methodNumber + 999;
    // Calculations with the same KODP, source number and method share one HELDRA_AIR row; it is
    // inserted only when the search finds none.
    QString source = DM->GetSQL(QStringLiteral("select first 1 ID from HELDRA_AIR where KODP = :KODP and NIZ = :NIZ and YEAR_ = :KIND"),
                                {CurKODP, SourceNumber.toInt(), kind});
    if (source.isEmpty()) {
        source = DM->GetNewId();
        DM->ExecSQL(QStringLiteral("insert into HELDRA_AIR (ID, NIZ, NKIZ, YEAR_, KODP, REG) values (:ID, :NIZ, :NKIZ, :KIND, :KODP, :REG)"),
                    {source, SourceNumber.toInt(), ParamValue(QStringLiteral("-IN")), kind, CurKODP, CurRegion});
    }
    const QString place = list && list->kvDataSet && list->kvDataSet->Active()
        ? list->kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString()
        : QString();
    DM->ExecSQL(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, PLACE, COUNT_NMB, IDM, KIND) "
                               "values (:ID, :KODP, :REG, :PLACE, :COUNT_NMB, :IDM, :KIND)"),
                {id, CurKODP, CurRegion, place, CalculationNumber.toInt(), source, kind});
    // Read back from the table, so FailureId is filled only if the row is really there.
    FailureId = DM->GetSQL(QStringLiteral("select ID from HELDRA_FAILURE where ID = :ID"), {id});
}

bool RunExternalMethod(TListRastForm* list, int method, int sourceNumber, std::int64_t calculationId,
                       int calculationNumber)
{
    if (DM->GetSQL(QStringLiteral("select ID from HELDRA_METODICS where ID = :ID"), {method}).isEmpty())
        return false;
    // The local object does its work while being constructed and is gone on return. True means
    // only that the method is listed, even if its library was refused or Show failed.
    TExternalForm run(list, method, calculationId, sourceNumber, calculationNumber);
    return true;
}

void RegisterExternalMethods()
{
    SetOtherMethodWindows(RunExternalMethod);
}

}   // namespace methodbook
