#include "modules/fees/ui/FeeShow.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/ModuleIni.h"
#include "modules/fees/core/TaskLists.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"

#include "platform/files/Folders.h"
#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/TextRoutines.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSysInfo>
#include <QWidget>

namespace feecalc {

namespace {

const QString M1 = QStringLiteral("Выберите субъект РФ, а не природопользователя");
const QString M2 = QStringLiteral("Выберите природопользователя");
const QString M3 = QStringLiteral("Выберите субъект РФ");
const QString M4 = QStringLiteral("Выберите природопользователя.");
const QString M5 = QStringLiteral("Выберите головное предприяте а не промплощадку.");
const QString MD = QStringLiteral("Не найдена программа.");

QPointer<QWidget> BaseWindow;

// The arguments of the running Show as received, for the tasks of other modules.
struct TShowArguments
{
    QString User, Password, Database, Kodp, Year, Region;
} Arguments;

void Refuse(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::Ok);
    box.exec();
}

int Open(const char* opener, const QVariantList& args = {})
{
    return RunFeeOpener(QString::fromLatin1(opener), args);
}

bool HasSubdivisions()
{
    return EnterpriseChosen() && DM->CountChildFactories(FS.Kodp) > 0;
}

// Another module's task with Show's six arguments as received and "<code>;<product variant>".
int OtherModuleTask(const char* library, const char* code)
{
    const QString name = QString::fromLatin1(library);
    if (!SiblingLibraryPresent(name)) {
        Refuse(MD);
        return 1;
    }
    return ShowOtherModuleTask(Arguments.User, Arguments.Password, Arguments.Database, Arguments.Kodp, Arguments.Year,
                               Arguments.Region, QLatin1String(code) + QLatin1Char(';') + QString::number(FS.AppType),
                               name);
}

void OpenHelpTopic(const QString& file, const QString& topic)
{
    OpenHelpFile(FS.HelpFolder + QStringLiteral("help/") + file, topic);
}

// The result of a task that gives one; 1 otherwise. A failed condition shows its message.
int Dispatch(int task)
{
    const bool enterprise = EnterpriseChosen();
    const bool region = RegionChosen();
    // "as 5550": an enterprise, or the first product variant's regional reports
    const bool enterpriseOrRegional = enterprise || FS.AppType != 2;
    const bool regionWithoutEnterprise = !enterprise && region;
    const auto when = [](bool condition, const QString& message, const std::function<int()>& action) {
        if (!condition) {
            Refuse(message);
            return 1;
        }
        return action();
    };
    const auto open = [](const char* opener, QVariantList args = {}) {
        return [opener, args] { return Open(opener, args); };
    };
    const auto shown = [](const char* opener, QVariantList args = {}) {
        return [opener, args] {
            Open(opener, args);
            return 1;
        };
    };
    switch (task) {
    case 5001: return when(!enterprise, M1, shown("ShowRollDebtorWindow"));
    case 5002:
        return when(enterprise, M2, [] {
            RunFeeChoice(QStringLiteral("ShowPersonalAccountWindow"), {QString(), QString(), false});
            return 1;
        });
    case 5003: return when(!enterprise, M1, shown("ShowCertifWindow"));
    case 5004: return when(region, M3, shown("ShowPArrivalWindow", {0}));
    case 5005: return when(!enterprise, M1, shown("ShowRPayWindow"));
    case 5006: return when(!enterprise, M1, shown("ShowAPayWindow"));
    case 5007: return when(region, M3, shown("ShowNonIdentPaymentsWindow"));
    case 5008: return when(!enterprise, M1, shown("ShowPlaneWindow"));
    case 5009: case 50091: case 50092: case 50093:
        if (enterprise && !HasSubdivisions())
            return shown("ShowPaymentWindow", {0})();
        return shown("ShowOtxPlataWindow", {1})();
    // «Отчетные формы» of the tree heads the report tasks, each a task of its own; like emissionfee's
    // 5502 it opens nothing, and no program is missing for it
    case 5502: return 1;
    case 5010: return OtherModuleTask("emissionfee.dll", "3111");
    case 5011: return OtherModuleTask("water.dll", "4014");
    case 5012: return when(!enterprise, M1, shown("ShowFinEcoWindow"));
    case 5013: return when(regionWithoutEnterprise, M1, shown("ShowPaymentAddingWindow"));
    case 5014: return when(regionWithoutEnterprise, M1, shown("ShowActJornalWindow"));
    case 5015: return when(regionWithoutEnterprise, M1, shown("PrintPeriodReport", {2}));
    case 5016: return when(enterprise, M4, open("ShowPlataKoefWindow"));
    case 5017: return when(regionWithoutEnterprise, M1, shown("PrintPeriodReport", {3}));
    case 5018: return when(!enterprise, M1, shown("ShowRegisterPayersWindow"));
    case 5019: return OtherModuleTask("emissionfee.dll", "3121");
    case 5020:
        RunFeeChoice(QStringLiteral("ShowWasteClassifierWindow"),
                     {QStringLiteral("klotx"), false, false, enterprise ? FS.Kodp : QString(), QString()});
        return 1;
    case 5021:
        RunFeeChoice(QStringLiteral("ShowWasteClassifierWindow"),
                     {QStringLiteral("klor"), DM->IsProjectClassifier(QStringLiteral("klor")), false, QString(), QString()});
        return 1;
    case 5022: return when(region, M3, shown("ShowPaymentAnalizerWindow"));
    case 5023: return when(region, M3, shown("ShowPaymentListWindow", {0}));
    case 5024: return when(region, M3, shown("ShowPayPeriodicWindow"));
    case 5025: return when(region, M3, shown("ShowXLSPaymentLoaderWindow", {0}));
    case 5026: return when(region, M3, shown("ShowOldTimerWindow"));
    case 5027: return when(region, M3, shown("ShowDebetListWindow"));
    case 5028: return when(region, M3, shown("ShowDownloadToDBFWindow"));
    case 5029: return when(region, M3, shown("ShowAdminWRWindow"));
    case 5031:
        RunFeeChoice(QStringLiteral("ShowONVListWindow"), {0, QString()});
        return 1;
    case 5055: return when(enterprise, M2, shown("ShowFlaringFeeWindow", {0}));
    case 5056: return when(enterprise, M2, shown("ShowProductDeclWindow"));
    case 5539: return when(enterprise, M4, open("PrintWastePaymentReport", {0}));
    case 5550: case 5562: return when(enterpriseOrRegional, M4, open("PrintFeeCalcReport", {task == 5550 ? 0 : 5}));
    case 5555: return when(enterprise, M4, open("PrintDeductionsPlanReport"));
    case 5561: return when(enterprise, M4, open("PrintDeductionsReport", {5}));
    case 5563: return when(enterpriseOrRegional, M4, open("PrintPlanCalcReport"));
    case 5564: return Open("PrintPeriodReport", {0});
    case 5565: return Open("PrintPeriodReport", {1});
    case 5670: return shown("ShowSetUp459Window")();
    case 5671: return when(enterpriseOrRegional, M4, open("ShowPaymentTitleWindow", {0}));
    case 5672: return when(enterpriseOrRegional, M4, open("PrintOrder459Report", {3}));
    case 5673: case 5674: case 5676: case 5677: case 5678:
        return when(enterprise, M4, open("PrintOrder459Report", {task < 5676 ? task - 5669 : task - 5670}));
    case 5675: OpenHelpTopic(QStringLiteral("payment_nmd.chm"), QStringLiteral("545.htm")); return 1;
    case 5679: return when(regionWithoutEnterprise, M1, shown("PrintPaymentPlanReport", {0}));
    case 5680: OpenHelpTopic(QStringLiteral("payment_nmd.chm"), QStringLiteral("182.htm")); return 1;
    case 5681: return when(enterpriseOrRegional, M4, open("PrintOrder459Report", {9}));
    case 5684: return when(enterpriseOrRegional, M4, open("PrintOrder459Report", {2}));
    case 5690:
        return when(enterpriseOrRegional, M4, [] {
            return HasSubdivisions() ? Open("ShowOtxPlataWindow", {3}) : Open("ShowPaymentTitleWindow", {1});
        });
    case 5691: return shown("ShowPrepaidWindow", {StrToIntDef(FS.Year, -1)})();
    case 5692: OpenHelpTopic(QStringLiteral("waste_payment.chm"), QStringLiteral("p459.htm")); return 1;
    case 5693: return when(enterpriseOrRegional, M4, open("PrintOrder459Report", {0}));
    case 5695: return when(HasSubdivisions(), M5, open("ShowGlobalTitleWindow", {0}));
    case 5697: return when(enterpriseOrRegional, M4, open("PrintOrder459Report", {1}));
    case 5699: OpenHelpTopic(QStringLiteral("payment_nmd.chm"), QStringLiteral("459.htm")); return 1;
    case 5777: return when(enterprise, M4, shown("ShowAdvancePaymentCalcWindow"));
    case 50094: return when(enterprise && !HasSubdivisions(), M2, shown("ShowPaymentWindow", {1}));
    case 50095:
        return when(enterprise, M2, [] {
            HasSubdivisions() ? Open("ShowOtxPlataWindow", {2}) : Open("ShowPaymentWindow", {2});
            return 1;
        });
    case 50096: return when(enterprise && !HasSubdivisions(), M2, shown("ShowPaymentWindow", {3}));
    default:
        if (task >= 5540 && task <= 5544)
            return when(enterprise, M4, open("PrintWastePaymentReport", {task - 5539}));
        if (task >= 5551 && task <= 5554)
            return when(enterpriseOrRegional, M4, open("PrintFeeCalcReport", {task - 5550}));
        if (task >= 5556 && task <= 5559)
            return when(enterprise, M4, open("PrintDeductionsReport", {task - 5555}));
        Refuse(MD);
        return 1;
    }
}

// Tasks 0 and 99999 act on the base window of a task still running and end the call at once.
int RunBaseWindowTask(int task)
{
    if (!BaseWindow)
        return 1;
    if (task == 99999) {
        for (QWidget* form : BaseWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (form->isWindow())
                QCoreApplication::postEvent(form, new QEvent(QEvent::Close));
    }
    BaseWindow->raise();
    BaseWindow->activateWindow();
    if (task == 99999)
        QMetaObject::invokeMethod(BaseWindow.data(), &QWidget::close, Qt::QueuedConnection);
    return 1;
}

void ReadWhoWorks()
{
    const QString user = SystemUserName();
    const QString computer = QSysInfo::machineHostName();
    FS.WinUser = user.isEmpty() ? QStringLiteral("no name") : user.left(100);
    FS.ComputerName = computer.isEmpty() ? QStringLiteral("no name") : computer.left(100);
}

void StoreConnection(const QString& user, const QString& password, const QString& database)
{
    DBName = database;
    DBUser = user;
    DBPassword = password;
}

}   // namespace

int RunFeeShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
               const QString& year, const QString& region, const QString& task)
{
    FS.ModuleFolder = ModuleFolder();
    FS.IniFileName = FS.ModuleFolder + QStringLiteral("vestra.ini");
    StoreConnection(user, password, database);
    if (!task.contains(QLatin1Char(';')))
        return 1;
    const int number = StrToInt(task.section(QLatin1Char(';'), 0, 0));
    const QString rest = task.section(QLatin1Char(';'), 1);
    FS.AppType = rest.isEmpty() ? 1 : StrToInt(rest.section(QLatin1Char(';'), 0, 0));
    FS.ReadOnly = ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 3) == QLatin1String("1");
    ProductVariant = FS.AppType;

    FS.Year = year.isEmpty() || year == QLatin1String("0") ? QStringLiteral("-1") : year;
    FS.Region = region.trimmed();
    if (FS.Region.isEmpty())
        FS.Region = QStringLiteral("0");
    FS.RegionFromOkato = FS.Region.size() == 11;
    if (FS.RegionFromOkato)
        FS.Region = DropTrailingZeros(FS.Region);
    FS.Kodp = kodp == QLatin1String("000000-1") ? QStringLiteral("-0000001") : kodp;
    if (FS.Kodp.isEmpty())
        FS.Kodp = QStringLiteral("0");
    CurKODP = EnterpriseChosen() ? FS.Kodp : QString();
    Arguments = {user, password, database, kodp, year, region};

    if (number == 0 || number == 99999)
        return RunBaseWindowTask(number);

    OpenFeeData();
    LoadSiblingLibraries();
    // The common end runs also when the task fails, so a nested task never frees what an outer
    // one still uses.
    const auto end = qScopeGuard([] {
        WriteModuleSettings();
        FreeSiblingLibraries();
        CloseFeeData();
    });
    ReadWhoWorks();
    FS.IniFileName = FS.ModuleFolder + (FS.AppType == 1 ? QStringLiteral("vestra.ini") : QStringLiteral("tarvik.ini"));
    ReadModuleSettings();
    ReadUserConfig();
    return Dispatch(number);
}

QString RunFeeShowKl(const QString& user, const QString& password, const QString& database, bool editFlag,
                     bool selectFlag, const QString& code, const QString& code2)
{
    StoreConnection(user, password, database);
    FS.ReadOnly = !editFlag;
    OpenFeeData();
    const auto end = qScopeGuard([] { CloseFeeData(); });
    ReadWhoWorks();
    FS.IniFileName = FS.ModuleFolder + HostProgramName().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".ini");
    ReadModuleSettings();
    return RunFeeChoice(QStringLiteral("ShowPersonalAccountWindow"), {code2, code, selectFlag}).left(255);
}

namespace {

QString ShortDateText(TDateTime date)
{
    return DateToQt(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// Kind 29: the period of the export in CONST 5133.
void ExportPeriod(TDateTime start, TDateTime end)
{
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 5133"));
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL, TEXT) values (5133, :pVAL, :pTEXT)"),
                    {ShortDateText(start), ShortDateText(end)});
}

// Kind 55: the enterprise's waste fee period in CONST 5134; false when the user cancels.
bool ExportWasteFeePeriod()
{
    const QString answer = RunFeeChoice(QStringLiteral("AskCalcInterval"),
                                        {QStringLiteral("Выберите отчетный период..."), QDate(),
                                         QDate(StrToIntDef(FS.Year, QDate::currentDate().year()), 12, 31)});
    if (answer.isEmpty())
        return false;
    const int period = StrToIntDef(ExtractDelimitedItem(answer + QLatin1Char(';'), QStringLiteral(";"), 1), 5);
    const QString year = ExtractDelimitedItem(answer + QLatin1Char(';'), QStringLiteral(";"), 2);
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 5134"));
    if (period < 0 || period > 5)
        return true;
    QString text = FS.Kodp + QLatin1Char(' ') + StripXmlUnsafeChars(DM->GetFactoryShortName(FS.Kodp));
    if (period == 0)
        text += QStringLiteral(" Отходы, расчет платы прогноз на ") + year + QStringLiteral(" г.");
    else if (period == 5)
        text += QStringLiteral(" Отходы, расчет платы за ") + year + QStringLiteral(" г.");
    else
        text += QStringLiteral(" Отходы, расчет платы %1 кв. ").arg(period) + year + QStringLiteral(" г.");
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, OUT, TEXT, VAL) values (5134, :pOUT, :pTEXT, :pVAL)"),
                    {period, year, text});
    return true;
}

}   // namespace

int RunFeeExportData(const QString& user, const QString& password, const QString& database, const QString& kodp,
                     const QString& year, const QString& region, const QString& kindText)
{
    StoreConnection(user, password, database);
    FS.Kodp = kodp;
    FS.Region = region;
    FS.Year = year.isEmpty() || year == QLatin1String("0") ? QString::number(QDate::currentDate().year()) : year;
    OpenFeeData();
    const auto end = qScopeGuard([] { CloseFeeData(); });
    const int kind = StrToIntDef(ExtractDelimitedItem(kindText, QStringLiteral(";"), 1), 0);
    const int periodYear = StrToIntDef(FS.Year, QDate::currentDate().year());
    FS.Print.StartDate = QDate(periodYear, 1, 1);
    FS.Print.EndDate = QDate(periodYear, 12, 31);
    if (kind == 29)
        ExportPeriod(DateFromQt(FS.Print.StartDate), DateFromQt(FS.Print.EndDate));
    else if (kind == 55 && EnterpriseChosen() && !ExportWasteFeePeriod())
        return 1;
    return 0;
}

void StoreTaskListContext(const QString& kodp, const QString& task)
{
    FS.AppType = StrToIntDef(task.left(255).section(QLatin1Char(';'), 1, 1), 0);
    FS.Kodp = kodp;
}

QString RunGetTaskTree(int treeNumber)
{
    return TaskTreeText(treeNumber, FS.AppType, EnterpriseChosen());
}

QString RunGetTaskNumbers()
{
    // The folder is the module's own, also before the first Show has stored it.
    FS.ModuleFolder = ModuleFolder();
    return TaskNumbersText(FS.AppType, EnterpriseChosen(), SiblingLibraryPresent(QStringLiteral("limit.dll")));
}

void SetFeeBaseWindow(QWidget* window)
{
    BaseWindow = window;
}

}   // namespace feecalc
