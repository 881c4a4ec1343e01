#include "modules/impact/ui/ImpactShow.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactSettings.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactregZ.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/report/ReportBinding.h"

#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QMessageBox>
#include <QSysInfo>
#include <memory>

namespace impactreg {

namespace {

int HeldUses = 0;   // the uses of the data module the running calls hold

void ShowMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::Warning)
{
    HideWaitWindow();
    QMessageBox box(icon, ModuleCaption, text, QMessageBox::Ok);
    box.exec();
}

// Creates the data module or counts one more use of it; the first use connects, binds catlib and
// the report engine. A failed connection is told and the task goes on without one.
void AcquireModule(const QString& user, const QString& password, const QString& database)
{
    AcquireDataModule([&](TDM& dm) {
        try {
            dm.ConnectDatabase(user, password, database);
        } catch (...) {
            HideWaitWindow();
            ShowConnectionError(std::current_exception());
        }
        BindCatlib();
        LoadReportLibrary(IR.ModuleFolder.isEmpty() ? QString() : IR.ModuleFolder + QLatin1Char('/'));
    });
    ++HeldUses;
}

void ReleaseModule()
{
    if (HeldUses == 0)
        return;
    --HeldUses;
    ReleaseDataModule();
    if (!DM) {
        FreeCatlib();
        UnloadReportLibrary();
    }
}

TNavigatorSettings Navigator(bool applicationWindow)
{
    TNavigatorSettings nav;
    nav.Factory = IR.Factory;
    nav.Region = IR.Region;
    nav.RegionFilterStr = ReadRegionFilter();
    nav.MaxFetch = IR.MaxFetch;
    nav.VILLAGE = IR.VILLAGE;
    if (applicationWindow) {
        nav.User = IR.User;
        nav.glUser = IR.glUser;
    }
    nav.Help_Form = IR.ModuleFolder + QStringLiteral("/help/impactreg_help.chm`impactreg_help.htm");
    nav.Help_Instruction = IR.ModuleFolder + QStringLiteral("/help/impactreg_norm.chm");
    return nav;
}

TImpactTask Task(int number, const QString& caption, bool applicationWindow = false)
{
    return TImpactTask{number, caption, Navigator(applicationWindow), {}};
}

QString MainWindowCaption()
{
    if (IR.AppType != 1)
        return QStringLiteral("Регистрация объектов негативного воздействия на окружающую среду");
    return DM->IsLeafEnterprise(IR.Factory) ? QStringLiteral("Сведения об объекте негативного воздействия на окружающую среду")
                                            : QStringLiteral("Сведения об объектах негативного воздействия на окружающую среду");
}

// Tasks 5501 to 5503 print from the main window: an OKATO code as the region names its region.
void RunCertificateTask(int number)
{
    TImpactTask task = Task(number, MainWindowCaption());
    if (IR.Region.size() == 11) {
        const QString okato = IR.Region;
        QString region;
        if (number != 5501 && !IR.Factory.isEmpty())
            region = DM->GetSQL(QStringLiteral("select first 1 ngdu from spisokkr s join klreg k on k.kod=s.ngdu "
                                               "where s.kodp=:kodp and k.okato=:okato"),
                                {IR.Factory, okato});
        if (region.isEmpty())
            region = DM->GetSQL(QStringLiteral("select first 1 kod from klreg where okato=:okato"), {okato});
        task.Values.insert(QStringLiteral("OKATO"), okato);
        task.Navigator.Region = region;
    }
    task.Values.insert(QStringLiteral("Print"), number);
    RunOpener(QStringLiteral("TFImpactregM"), task);
}

void RunRegistrationTask(bool readOnly)
{
    if (IR.Factory.isEmpty() || IR.RegionPrefix.isEmpty())
        return HideWaitWindow();
    if (DM->GetSQL(QStringLiteral("select kod from b0002 where kod=:kod"), {IR.Factory}).isEmpty())
        return ShowMessage(QStringLiteral("Не задан код предприятия!"));
    if (!DM->IsLeafEnterprise(IR.Factory))
        return ShowMessage(QStringLiteral("Это не объект негативного воздействия!"));
    TImpactTask task = Task(3, QStringLiteral("Регистрация объекта в реестре"));
    task.Values.insert(QStringLiteral("RegisterVisible"), !readOnly);
    RunOpener(QStringLiteral("TFImpactregReg"), task);
}

void RunInnRegistrationTask(bool readOnly)
{
    if (IR.Factory.isEmpty() || IR.RegionPrefix.isEmpty())
        return HideWaitWindow();
    const QString inn = DM->GetSQL(QStringLiteral("select inn from b0002 where kod=:kod"), {IR.Factory}).trimmed();
    if (inn.isEmpty())
        return ShowMessage(QStringLiteral("Не задан ИНН!"));
    TImpactTask task = Task(4, QStringLiteral("Регистрация ИНН в реестре"));
    task.Values.insert(QStringLiteral("INN"), inn);
    task.Values.insert(QStringLiteral("RegionPrefix"), IR.Region.left(2));
    task.Values.insert(QStringLiteral("RegisterVisible"), !readOnly);
    TIBSQL registered(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    registered.SetSQL(QStringLiteral("select first 1 regn,dater,pipecs,pipecp from ereinn where inn=:inn and reg "
                                     "starting with :prefix order by reg"));
    registered.ParamByName(QStringLiteral("inn")).SetAsString(inn);
    registered.ParamByName(QStringLiteral("prefix")).SetAsString(IR.Region.left(2));
    registered.ExecQuery();
    if (!registered.Eof())
        for (const char* name : {"regn", "dater", "pipecs", "pipecp"})
            task.Values.insert(QString::fromLatin1(name).toUpper(),
                               registered.FieldByName(QString::fromLatin1(name)).AsVariant());
    registered.Close();
    RunOpener(QStringLiteral("TFImpactregIReg"), task);
}

// The register's query for its task: the common head of the select list, then the task's part.
QString RegisterSelect(int number)
{
    const QString head = QStringLiteral(
        "b0002.kod kodp,b0002.snaz naip,b0002.inn,gs((select address from addresses where nucode=b0002.kod and "
        "id=0))||'/'||gs((select address from addresses where nucode=b0002.kod and id=2)) mesto");
    switch (number) {
    case 5:
        return head + QStringLiteral(",b.sregn,b.dater,b.reg from b0002 left join genreg867(b0002.kod,:reg) b on "
                                     "b0002.kod=b.kodp");
    case 6:
        return head + QStringLiteral(",b.sreginn,b.datei,b.reg from b0002 left join genreg545(b0002.kod,:reg) b on "
                                     "b0002.kod=b.kodp");
    case 7:
        return head + QStringLiteral(",b.iski,b.reg from b0002 left join eren b on b0002.kod=b.kodp and b.reg "
                                     "starting substr(:reg,1,2)");
    case 8:
        return head + QStringLiteral(",b.regn,b.dater,b.prich from b0002 left join eren16 b on b0002.kod=b.kodp");
    default:
        return head + QStringLiteral(
                   ",b.sregn reg867,b.reg,c.sreginn reg545,gs((select first(1) d.iski from eren d where "
                   "b0002.kod=d.kodp and d.reg starting substr(:reg,1,2))) iski,e.regn reg553 from b0002 left join "
                   "genreg867(b0002.kod,:reg) b on b0002.kod=b.kodp left join genreg545(b0002.kod,:reg) c on "
                   "b0002.kod=c.kodp left join eren16 e on b0002.kod=e.kodp");
    }
}

void RunRegisterTask(int number)
{
    TImpactTask task = Task(number, QStringLiteral("Реестр объектов негативного воздействия"));
    task.Values.insert(QStringLiteral("Select"), RegisterSelect(number));
    task.Values.insert(QStringLiteral("SelectedEnterprises"), IR.AppType == 1 && !IR.Factory.isEmpty());
    RunOpener(QStringLiteral("TFImpactregGnd"), task);
}

void Dispatch(int number, bool readOnly)
{
    const QString application = QStringLiteral("Заявка о постановке объекта на государственный учет");
    const QString permit = QStringLiteral("Заявка на получение комплексного экологического разрешения");
    switch (number) {
    case 1:
    case 2:
        RunOpener(QStringLiteral("TFImpactregM"), Task(number, MainWindowCaption()));
        return;
    case 5501:
    case 5502:
    case 5503:
        return RunCertificateTask(number);
    case 3:
        return RunRegistrationTask(readOnly);
    case 4:
        return RunInnRegistrationTask(readOnly);
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        return RunRegisterTask(number);
    case 9:
    case 100: {
        TImpactTask task = Task(number, application, true);
        task.Values.insert(QStringLiteral("FromXml"), number == 100);
        RunOpener(QStringLiteral("TFImpactregZ"), task);
        return;
    }
    case 11:
    case 111: {
        TImpactTask task = Task(number, permit, true);
        task.Navigator.Help_Instruction += QStringLiteral("`impactreg510.htm");
        task.Values.insert(QStringLiteral("PageMode"), number == 111);
        RunOpener(QStringLiteral("TFImpactregZk"), task);
        return;
    }
    case 12: {
        TImpactTask task = Task(number, QStringLiteral("Декларация о воздействии на окружающую среду"), true);
        task.Navigator.Help_Instruction += QStringLiteral("`impactreg509.htm");
        RunOpener(QStringLiteral("TFImpactregD"), task);
        return;
    }
    default:
        HideWaitWindow();
    }
}

}   // namespace

void ShowWaitWindow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
}

void HideWaitWindow()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    FreeMessageWindow();
}

void RunShow(const QString& user, const QString& password, const QString& database, const QString& factory,
             const QString& year, const QString& region, const QString& taskText)
{
    const std::optional<TTaskString> task = ReadTaskString(taskText);
    if (!task)
        return;
    IR.AppType = task->Variant;
    IR.ReadOnly = task->ReadOnly;
    ProductVariant = task->Variant;
    SetModuleFolder();
    ShowWaitWindow();
    AcquireModule(user, password, database);
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
    SetTaskContext(factory, region, year);
    Dispatch(task->Task, task->ReadOnly);
    HideWaitWindow();
    ReleaseModule();
}

std::optional<QString> RunShowKl(const QString& user, const QString& password, const QString& database,
                                 const QString& tableName, bool editable, bool selectMode, const QString& filter,
                                 const QString& initialCode)
{
    SetModuleFolder();
    ShowWaitWindow();
    AcquireModule(user, password, database);
    IR.RefEditable = editable;
    IR.ReadOnly = !editable;
    IR.RefSelect = selectMode;
    std::optional<QString> chosen = ShowBatReference(tableName, filter, initialCode, 0);
    if (!chosen)
        ShowMessage(QStringLiteral("Нет такой таблицы!"));
    HideWaitWindow();
    ReleaseModule();
    return chosen;
}

int RunExportData(const QString& user, const QString& password, const QString& database, const QString& factory,
                  const QString& year, const QString& region, const QString& taskText)
{
    if (TFImpactregZ* open = TFImpactregZ::Existing()) {
        open->WriteApplicationDocumentV16();
        return 1;
    }
    if (StrToIntDef(taskText.section(QLatin1Char(';'), 0, 0), 0) != 101)
        return 0;
    SetModuleFolder();
    AcquireModule(user, password, database);
    // The window and the use of the data module go at the end, also when the writing raises.
    const std::unique_ptr<TFImpactregZ, void (*)(TFImpactregZ*)> window(new TFImpactregZ, [](TFImpactregZ* w) {
        delete w;
        ReleaseModule();
    });
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
    SetTaskContext(factory, region, year);
    window->setWindowState(Qt::WindowMaximized);
    window->RFOpenBase();
    window->WriteApplicationDocumentV16();
    return 1;
}

void ReleaseTask()
{
    HideWaitWindow();
    ReleaseModule();
}

std::optional<QString> ShowBatReference(const QString& tableName, const QString& filter, const QString& initialCode,
                                        int mode)
{
    IR.BatMode = mode;
    if (tableName.left(6).toUpper() != QLatin1String("SPRNDT"))
        return std::nullopt;
    const QChar kind = tableName.size() > 6 ? tableName.at(6).toUpper() : QChar();
    TImpactTask task = Task(0, kind == QLatin1Char('R')
                                   ? QStringLiteral("Перечень основного технологического оборудования, эксплуатируемого в "
                                                    "случае применения наилучших доступных технологий")
                                   : QStringLiteral("Справочник наилучших доступных технологий"));
    task.Values.insert(QStringLiteral("Content"), kind == QLatin1Char('R')   ? 0
                                                  : kind == QLatin1Char('A') ? 1
                                                                             : 2);
    task.Values.insert(QStringLiteral("Filter"), filter);
    task.Values.insert(QStringLiteral("InitialCode"), initialCode);
    const QString chosen = RunOpener(QStringLiteral("TFImpactregNDT"), task);
    return chosen.left(255);
}

void StartModule()
{
    ReadImpactSettings();
    const QString login = SystemUserName();
    if (!login.isEmpty())
        IR.glUser = login;
    if (const QString computer = QSysInfo::machineHostName(); !computer.isEmpty())
        IR.ComputerName = computer;
}

void EndModule()
{
    while (HeldUses > 0)
        ReleaseModule();
    delete std::exchange(DM, nullptr);
    FreeCatlib();
}

}   // namespace impactreg
