#include "modules/waste/ui/WasteShow.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/ModuleIni.h"
#include "modules/waste/core/TaskLists.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/Regions.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/WaitWindow.h"

#include "platform/files/Folders.h"
#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QMessageBox>
#include <QSysInfo>

using namespace waste;

namespace {

const QString ErrorCaption = QStringLiteral("Ошибка");
const QString M1 = QStringLiteral("Выберите природопользователя");
const QString M2 = QStringLiteral("Выберите природопользователя и субъект РФ");
const QString M3 = QStringLiteral("Выберите субъект РФ, а не природопользователя");
const QString M4 =
    QStringLiteral("Выберите субъект РФ или группу природопользователей, а не природопользователя нижнего уровня");

void ShowErrorBox(const QString& message, const QString& caption)
{
    FreeMessageWindow();
    QMessageBox box(QMessageBox::Critical, caption, QStringLiteral("Ошибка: ") + message, QMessageBox::Ok);
    box.exec();
}

void StartSettings()
{
    SetModuleFolder();   // the shared folders (report templates) beside the module, wherever the host runs
    WS.ModuleFolder = ModuleFolder();
    ReadModuleIni();
    ReadUserConfig();
}

QString Unquoted(const QString& item)
{
    if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
        return item.mid(1, item.size() - 2);
    return item;
}

void ReadTaskString(const QString& task)
{
    const QStringList items = task.split(QLatin1Char(';'));
    const auto item = [&](int n) { return n < items.size() ? items[n] : QString(); };
    WS.Task = StrToInt(item(0));
    WS.AppType = StrToInt(item(1));
    WS.ReadOnly = item(2) == QLatin1String("1");
    WS.TaskValue = Unquoted(item(3));
    WS.SecondValue = Unquoted(item(4));
    WS.SecondNumber = StrToIntDef(WS.SecondValue, 0);
}

bool Given()
{
    return !WS.Kodp.isEmpty() && !WS.Region.isEmpty();
}

bool Single()
{
    return Given() && DM->CountChildFactories(WS.Kodp) == 0;
}

bool Group()
{
    return WS.Kodp.isEmpty() || DM->CountChildFactories(WS.Kodp) > 0;
}

void Open(const char* opener, const QVariantList& args = {})
{
    RunOpener(QString::fromLatin1(opener), args);
}

void Dock(int mode, int treeKind)
{
    Open("ShowDockWnd", {mode, treeKind});
}

void Refuse(const QString& message)
{
    CloseWaitAndShowMessage(message, ErrorCaption);
}

// Tasks 5515 to 5530 work on the project chosen with task 5514.
void RunProjectTask(int task)
{
    const QString project = DM->GetSqlValue(QStringLiteral("select VAL from CONST where ID = 5514"));
    if (project.isEmpty() || project == QLatin1String("0")) {
        FreeMessageWindow();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание..."),
                        QStringLiteral("Выберите ПНООЛР для формирования \"Материалов...\""), QMessageBox::Ok);
        box.exec();
        return;
    }
    switch (task) {
    case 5515: return Open("ShowAbstractWnd", {project});
    case 5516: return Open("ShowMaterialTitleForm", {project});
    case 5517: {
        FreeMessageWindow();
        unsigned char result[ShortStringSize] = {};
        Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), "", WS.ReadOnly ? 0 : 1, 1,
                             ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(WS.Kodp)).constData());
        return;
    }
    case 5518: return Open("ShowMainInfoWnd", {project});
    case 5519: return Open("ShowInv2WndForLimit", {project});
    case 5520: return Open("ShowCompositionWnd", {project});
    case 5521: return Open("ShowSuperCalcWnd", {project});
    case 5522: return Open("ShowSchemeOfMotiomWnd", {project});
    case 5523: return Open("ShowSourceMoveWnd", {0, project});
    case 5524: return Open("ShowSourceMoveWnd", {1, project});
    case 5525: return Open("ShowDeToxInfoWnd", {project, 0});
    case 5526: return Open("ShowFStorageWndForLimit", {project});
    case 5527: return Open("ShowMonitorTSWnd");
    case 5528: return Open("ShowRecycleWnd", {project});
    case 5529: return Open("ShowInv1WndForLimit", {project});
    default: {
        FreeMessageWindow();
        ShowSiblingTask(Siblings.DumpShow, QStringLiteral("5113"), true);
        return;
    }
    }
}

// The task's window, refusal or nothing; the wait window is gone afterwards in every case.
void Dispatch(int task)
{
    const QString none;
    switch (task) {
    case 5015: case 5018: case 50151: case 50181:
        if (Single()) return Open("ShowF2tpForm", {0});
        if (Group()) return Dock(14, 1);
        return Open("ShowF2tpFinWnd", {1});
    case 5016: return Given() ? Open("ShowF2tpForm", {0}) : Open("ShowF2tpFinWnd", {0});
    case 5017: return Given() ? Open("ShowF2tpForm", {0}) : Open("ShowF2tpFinWnd", {1});
    case 50161: case 50171:
        if ((Given() && Group()) || (WS.Kodp.isEmpty() && !WS.Region.isEmpty()))
            return Open("ShowF2tpFinWnd", {task == 50161 ? 0 : 1});
        if (Single()) return Open("ShowF2tpForm", {0});
        break;
    case 50168:
        if (Given()) return Open("ShowF2tpForm", {WS.SecondNumber});
        break;
    case 50182: return Given() ? Open("ShowSMPForm", {77}) : Refuse(M1);
    case 5033: case 50331: return Open("ShowListLimitWnd", {0});
    case 5035: case 50351: case 50352: case 50353:
        if (Single()) return Open("ShowListOfLimitWnd", {1});
        if (WS.Region.size() <= 5) return Dock(18, 1);
        return Refuse(M1);
    case 5037:
        if (Single()) return Open("ShowTotallInfoWnd");
        return Group() ? Dock(11, 1) : Dock(11, 0);
    case 5038: case 5441: case 54411:
        return Single() ? Open("ShowDeToxInfoWnd", {none, 0}) : Dock(1, 1);
    case 5039: return Given() ? Open("ShowInv1WndForWaste") : Refuse(M2);
    case 5040: return Given() ? Open("ShowInv2WndForWaste", {WS.TaskValue}) : Refuse(M2);
    case 5041: return Given() ? Open("ShowFStorageWndForWaste", {WS.TaskValue}) : Refuse(M2);
    case 5042: return Given() ? Open("ShowInv3Wnd") : Refuse(M2);
    case 5043: return Given() ? Refuse(M3) : Dock(15, 1);
    case 5044: case 50441: return Given() ? Open("ShowWasteSystemateWnd") : Dock(12, 1);
    case 5050: return Given() ? Open("ShowOffersOnQuotaWnd") : Refuse(M2);
    case 5309: return Given() ? Refuse(M3) : Open("ShowFederalExportWnd");
    case 5310: case 53101: return Single() ? Refuse(M4) : Dock(16, 1);
    case 5311: return Given() ? Refuse(M3) : Open("ShowLoader2tpWnd", {1});
    case 5312: return Given() ? Refuse(M3) : Open("ShowLoadFromPtkWnd", {0});
    case 5313: return Given() ? Refuse(M3) : Open("ShowLoadFromPtkWnd", {1});
    case 5314: case 53141: case 53147: return Open("ShowGroroWnd");
    case 5315: return Given() ? Refuse(M3) : Open("ShowLoader2tpWnd", {2});
    case 5316: return Given() ? Refuse(M3) : Open("ShowLoaderSmpWnd", {2});
    case 5400: case 54001: return Given() ? Open("ShowMainForm", {1}) : Dock(18, 1);
    case 54002: return Single() ? Open("ShowMainForm", {2}) : Dock(18, 1);
    case 5401:
        if (!WS.TaskValue.isEmpty())
            return Open("ShowTechnologyWnd", {WS.TaskValue, QStringLiteral("999"), WS.SecondNumber});
        break;
    case 5413: case 54131: case 54133:
        if (Single()) return Open("ShowWKLTSListWnd");
        return Group() ? Dock(13, 1) : Dock(13, 0);
    case 5431: case 54311: return Single() ? Open("ShowInv1WndForLimit") : Dock(2, 1);
    case 5432: case 54321: return Single() ? Open("ShowInv2WndForLimit") : Dock(3, 1);
    case 5433: case 54331: return Single() ? Open("ShowRecycleWnd") : Dock(4, 1);
    case 5434: case 54341: return Single() ? Open("ShowSuperCalcWnd", {QStringLiteral("1")}) : Dock(5, 1);
    case 5435: case 54351: return Single() ? Open("ShowSourceMoveWnd", {0}) : Dock(7, 1);
    case 5436: case 54361: return Single() ? Open("ShowSourceMoveWnd", {1}) : Dock(8, 1);
    case 5437: case 54371: return Single() ? Open("ShowCompositionWnd") : Dock(9, 1);
    case 5438: case 54381: return Single() ? Open("ShowSchemeOfMotiomWnd", {QStringLiteral("1")}) : Dock(6, 1);
    case 5439: case 54391: return Single() ? Open("ShowFStorageWndForLimit") : Dock(10, 1);
    case 5440: case 54401:
        return Single() ? Open("ShowSummaryLimitWnd", {none, WS.TaskValue}) : Open("ShowListLimitWnd", {0});
    case 5442: return Given() ? Open("ShowDeToxInfoWnd", {none, 1}) : Refuse(M2);
    case 5443: return Given() ? Open("ShowDeToxInfoWnd", {none, 2}) : Refuse(M2);
    case 5445: return Open("ShowRegNumsWnd");
    case 5447:
        if ((Given() && Single()) || (!WS.Kodp.isEmpty() && !WS.SecondValue.isEmpty()))
            return Open("ShowSummaryLimitWnd", {WS.SecondValue, none});
        break;
    case 5448: return Open("ShowMonitorWnd", {WS.TaskValue, 1});
    case 5449: return Open("ShowMonitorWnd", {WS.TaskValue, 2});
    case 5450: case 54501: return Given() ? Open("ShowFStorageWndForLimit", {QStringLiteral("777")}) : Dock(10, 1);
    case 5455: return Given() ? Open("ShowSummaryLimitWnd", {QStringLiteral("-1")}) : Refuse(M2);
    case 5513: return Dock(17, 2);
    case 5514: return Open("ShowSelectProjectWnd");
    case 5540: return Given() ? Refuse(M3) : Open("ShowF2tpListWnd", {10});
    case 5550: return Open("ShowRegOnvWnd");
    case 5560: return Open("ShowPublicKerWnd", {none, 0});
    case 5599: return Open("ShowOktmoWnd");
    default:
        if ((task >= 5503 && task <= 5512) || task == 5531 || task == 5532)
            return Given() ? Refuse(M3) : Open("ShowF2tpListWnd", {task - 5503});
        if (task >= 5515 && task <= 5530)
            return RunProjectTask(task);
        if (task >= 5570 && task <= 5577)
            return Given() ? Refuse(M3) : Open("PrintStoredWasteReport", {task - 5570});
        if (task > 550000)
            return Open("ShowMainMaterialReport", {task - 550000});
        break;
    }
    FreeMessageWindow();
}

void CloseSiblings()
{
    if (Siblings.CatCloseKl)
        Siblings.CatCloseKl();
}

}   // namespace

void CloseWaitAndShowMessage(const QString& text, const QString& caption)
{
    FreeMessageWindow();
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
}

int RunWasteShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task)
{
    ShowMessageWindow(SearchingDataText);
    try {
        WS.MainKodp.clear();
        WS.Kodp = kodp;
        WS.GroupKodp = kodp;
        WS.Region = region;
        WS.Year = year.isEmpty() ? 0 : StrToInt(year);
        WS.OkatoMode = region.size() == 11;
        StartSettings();
        LoadSiblingLibraries();
        const TSqlCondition condition = BuildRegionCondition(WS.RegionList, 0, WS.VillageMode);
        WS.RegionCondition = condition.Text;
        WS.RegionConditionParams.clear();
        for (const QVariant& value : condition.Params)
            WS.RegionConditionParams.append(value.toString());
        WS.DbPath = database;
        WS.DbUser = user;
        WS.DbPassword = password;
        const QString userName = SystemUserName();
        WS.WinUser = userName.isEmpty() ? QStringLiteral("no name") : userName.left(100);
        const QString computer = QSysInfo::machineHostName();
        WS.Computer = computer.isEmpty() ? QStringLiteral("no name") : computer.left(100);
        ReadTaskString(task);
        WS.EditAllowed = 1;
        WS.SelectAllowed = 1;
        EnsureDataModule();
        if (WS.OkatoMode)
            WS.Region = WS.Kodp.isEmpty() ? DropTrailingZeros(WS.Region) : DM->ResolveFactoryRegion(WS.Kodp, WS.Region);
        Dispatch(WS.Task);
        SaveModuleIni();
        if (!AnyCallbackWindowOpen({TCallbackWindow::Main, TCallbackWindow::PlacementByCapacity,
                                    TCallbackWindow::IssuedLimits, TCallbackWindow::InitialWasteData,
                                    TCallbackWindow::SummaryLimits, TCallbackWindow::Registers}))
            FreeDataModule();
        CloseSiblings();
        FreeSiblingLibraries();
    } catch (...) {
        ShowErrorBox(ExceptionMessage(std::current_exception()), QStringLiteral("ПНООЛР "));
    }
    return 1;
}

QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& pickerName,
                  int editFlag, bool selectFlag, const QString& filter, const QString& current)
{
    ShowMessageWindow(SearchingDataText);
    try {
        const QString upperFilter = filter.toUpper();
        const qsizetype typeAt = upperFilter.indexOf(QStringLiteral("TYPETECHN="));
        int technologyType = 1;
        if (typeAt >= 0 && IsDigitAt(upperFilter, int(typeAt) + 11))
            technologyType = upperFilter[typeAt + 10].digitValue();
        WS.Region = GetParamValue(QStringLiteral("REG"));
        WS.Year = StrToIntDef(GetParamValue(QStringLiteral("YEAR_")), QDate::currentDate().year());
        StartSettings();
        const bool loadLibraries = !DM;
        if (loadLibraries)
            LoadSiblingLibraries();
        WS.EditAllowed = editFlag;
        WS.SelectAllowed = selectFlag ? 1 : 0;
        WS.DbPath = database;
        WS.DbUser = user;
        WS.DbPassword = password;
        WS.ReadOnly = editFlag == 0;
        EnsureDataModule();
        FreeMessageWindow();

        const QString name = pickerName.toUpper();
        const QString edit = QString::number(editFlag);
        const int select = selectFlag ? 1 : 0;
        QString result;
        if (name == QLatin1String("WASTE_TECHNLIST") || name == QLatin1String("WASTE_T1") ||
            name == QLatin1String("WASTE_T2")) {
            if (WS.Kodp.isEmpty())
                WS.Kodp = GetParamValue(QStringLiteral("KODP"));
            if (!WS.Kodp.isEmpty())
                result = RunOpener(QStringLiteral("SelectWasteTechnology"), {technologyType, current});
            else
                Refuse(M2);
        } else if (name == QLatin1String("WASTE_PMAIN")) {
            result = RunOpener(QStringLiteral("SelectIssuedLimit"), {current, filter, editFlag, select});
        } else if (name == QLatin1String("KLNVOS") || name == QLatin1String("KLNVOS_ID")) {
            result = RunOpener(QStringLiteral("SelectOnvObject"),
                               {current, filter, editFlag, select, name == QLatin1String("KLNVOS") ? 1 : 0});
        } else if (name == QLatin1String("KLOKTMO")) {
            result = RunOpener(QStringLiteral("SelectOktmo"), {current, filter, editFlag, select});
        } else if (name == QLatin1String("WASTE_KLTEMPSTORE") || name == QLatin1String("WASTE_KLTEMPSTORE&")) {
            result = RunOpener(QStringLiteral("ShowStorageObjectInfo"),
                               {current, filter, editFlag, select, name.endsWith(QLatin1Char('&')) ? 1 : 0});
        } else if (name == QLatin1String("WASTE_KLTEMPSTORE#")) {
            result = RunOpener(QStringLiteral("SelectStorageSite"), {current, filter, QString(), editFlag, select});
        } else if (name == QLatin1String("KLGRORO") || name == QLatin1String("_KLGRORO")) {
            result = RunOpener(QStringLiteral("SelectGroroObject"),
                               {current, filter, editFlag, select, name.startsWith(QLatin1Char('_')) ? 1 : 0});
        }
        const bool keepData = AnyCallbackWindowOpen(
            {TCallbackWindow::Main, TCallbackWindow::StorageSites, TCallbackWindow::SummaryLimits, TCallbackWindow::Registers});
        if (!keepData)
            FreeDataModule();
        if (name != QLatin1String("KLGRORO") && name != QLatin1String("_KLGRORO"))
            CloseSiblings();
        if (!keepData)
            FreeSiblingLibraries();
        WS.Params.clear();
        return result.left(255);
    } catch (...) {
        ShowErrorBox(ExceptionMessage(std::current_exception()), QStringLiteral("Справочники и классификаторы "));
        return QString();
    }
}

void StoreTaskContext(const QString& user, const QString& password, const QString& database, const QString& kodp,
                      const QString& year, const QString& region, const QString& task)
{
    WS.Region = region;
    WS.Kodp = kodp;
    WS.DbPath = database;
    WS.DbUser = user;
    WS.DbPassword = password;
    if (!year.isEmpty())
        WS.Year = StrToIntDef(year, WS.Year);
    WS.ModuleFolder = ModuleFolder();
    WS.AppType = StrToIntDef(task.section(QLatin1Char(';'), 1, 1), 0);
    ReadModuleIni();
}

QString RunGetTaskTree(int rootTask)
{
    return TaskTreeText(rootTask, WS.AppType, !WS.Kodp.isEmpty());
}

QString RunGetTaskNumbers()
{
    return TaskNumbersText(WS.AppType, !WS.Kodp.isEmpty());
}

QString RunGetTaskYear(const QString& region, unsigned taskNumber)
{
    QString years;
    const QString select = TaskYearSelect(taskNumber);
    if (!select.isEmpty()) {
        EnsureDataModule();
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        query.SetSQL(select);
        query.Prepare();
        query.Params(0).SetAsString(region);
        for (query.ExecQuery(); !query.Eof(); query.Next())
            if (!query.Fields(0).IsNull() && !query.Fields(0).AsString().isEmpty())
                years += query.Fields(0).AsString() + QStringLiteral("\r\n");
        query.Close();
    }
    if (years.isEmpty())
        years = QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
    FreeDataModule();
    return years;
}
