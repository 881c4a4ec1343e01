/*
 * Runs the module's tasks for the host and offers its windows shared services for printing, change
 * notices and calls into other modules. RunShow parses the task, opens the module data, sets the
 * work context and hands over to Dispatch, which finds the opener's name and arguments and runs it
 * from the table built by Openers. The openers and prints read the context from module-wide
 * variables such as CurKODP, CurRegion and CurYear, so these must be set before dispatching. The
 * module data closes when the dispatch returns.
 */
#include "modules/water/ui/HydroShow.h"

#include "modules/water/core/HydroState.h"
#include "modules/water/core/HydroTasks.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/WPrJUW.h"
#include "modules/water/ui/WPrJUW_N.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WPrMain.h"
#include "modules/water/ui/WPrN.h"
#include "modules/water/ui/WPrP.h"
#include "modules/water/ui/WPrV.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/forms/ChangeListener.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ModuleShow.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ModuleDataView.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/DataSet.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Convert.h"

#include <QWidget>

namespace hydrouse {

namespace {

// Handed to the report engine as the callback for a template's own queries, which run on the
// database and transaction of ExecQuery. Without an open data module both are passed as null.
void TemplateQueries(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    mdm::TDM* dm = mdm::DM;
    AddTemplateQuery(queryText, dataSetId, kind, dm ? dm->ExecQuery.Database() : nullptr,
                     dm ? dm->ExecQuery.Transaction() : nullptr, FillTemplateParameter);
}

// Listens for the other copies' notices while the module data is open; they refresh no window.
void StartNoticeListener()
{
    TModuleDM* view = ModuleDM();
    if (!view)
        return;
    view->NoticePort = NoticePort;
    // A negative port is raised to 0 before the cast, since quint16 would turn -1 into 65535. Port
    // and handler are both set before the listener starts, so the first notice already finds its
    // handler.
    view->ChangeListener().Port = quint16(qMax(0, NoticePort));
    view->ChangeListener().OnNotice = [](const TChangeNotice& notice) {
        TraceLog(QStringLiteral("/ notice ") + notice.Text);
    };
    view->StartListener();
}

void Dispatch(const THydroTask& task, int waitSlot)
{
    // The wait window goes away before the opener runs, because an opener may keep its own window
    // open for a long time. A task without an opener name ends here quietly.
    const THydroWindow window = WindowOfTask(task, CurKODP, CurRegion, CurYear);
    FreeWaitWindow(waitSlot);
    if (!window.Opener.isEmpty())
        Openers().Run(window.Opener, window.Args);
}

}   // namespace

// The table is filled on the first call, by the initialiser of a static that runs once. Each
// handler picks its arguments by position, so the positions must agree with the list WindowOfTask
// builds. QVariantList::value gives an empty variant for a missing position, which reads as 0 or
// an empty string instead of failing.
TOpenerTable& Openers()
{
    static TOpenerTable openers(ModuleCaption);
    static const bool registered = [] {
        openers.Register(QStringLiteral("ShowJournals205"), [](const QVariantList& args) {
            ShowWaterJournals(args.value(0).toInt(), args.value(3).toString());
            return QVariant(1);
        });
        openers.Register(QStringLiteral("ShowJournals903"), [](const QVariantList& args) {
            ShowWaterJournals903(args.value(0).toInt(), args.value(3).toString(), args.value(2).toInt() != 0);
            return QVariant(1);
        });
        openers.Register(QStringLiteral("ShowPrMain"), [](const QVariantList& args) {
            ShowPrMain(args.value(0).toString(), args.value(1).toString(), args.value(2).toInt());
            return QVariant(1);
        });
        openers.Register(QStringLiteral("ShowWaterUse"), [](const QVariantList&) {
            ShowWaterUse();
            return QVariant(1);
        });
        // The print takes its arguments in the reverse order of the list: position 2 first, then
        // position 1.
        openers.Register(QStringLiteral("PrintWaterUseTable"), [](const QVariantList& args) {
            PrintWaterUseTask(args.value(2).toString(), args.value(1).toString());
            return QVariant(1);
        });
        openers.Register(QStringLiteral("PrintEcoPassportTable"), [](const QVariantList& args) {
            PrintEcoPassportTask(args.value(1).toInt());
            return QVariant(1);
        });
        openers.Register(QStringLiteral("ShowProductNorms"), [](const QVariantList&) {
            ShowProductNorms(2);
            return QVariant(1);
        });
        openers.Register(QStringLiteral("PrintProductNormTable"), [](const QVariantList& args) {
            ShowProductNorms(args.value(0).toInt());
            return QVariant(1);
        });
        openers.Register(QStringLiteral("ShowWaterPassport"), [](const QVariantList& args) {
            ShowWaterPassport(args.value(0).toInt());
            return QVariant(1);
        });
        for (const char* name : {"ShowBaths", "PrintBaths"})
            openers.Register(QString::fromLatin1(name), [](const QVariantList& args) {
                ShowBaths(args.value(0).toInt());
                return QVariant(1);
            });
        openers.Register(QStringLiteral("PrintJournalForm"), [](const QVariantList& args) {
            // Only the form number comes from the arguments; enterprise and region are those of
            // the current context. A number outside the four cases prints nothing, yet the opener
            // still returns 1.
            switch (args.value(0).toInt()) {
            case 530: PrintForm31(CurKODP, CurRegion); break;
            case 531: PrintForm32(CurKODP, CurRegion); break;
            case 540: PrintForm31Order903(CurKODP, CurRegion); break;
            case 541: PrintForm32Order903(CurKODP, CurRegion); break;
            default: break;
            }
            return QVariant(1);
        });
        return true;
    }();
    Q_UNUSED(registered);
    return openers;
}

void InstallModuleHooks()
{
    // The data module is looked up at each call of the lambda. RunShow installs the hooks before
    // it opens the module data, so a pointer copied here would not be the one in use later.
    InstallModuleDataView(mdm::ModuleDataHooks, [] { return mdm::DM; });
}

int RunShow(const TShellCall& call)
{
    InstallModuleHooks();
    SetModuleFolder();
    DetectProductVariant();
    // Every AppType other than 2 counts as variant 1.
    ProductVariant = AppType == 2 ? 2 : 1;
    THydroTask task;
    try {
        // Parsing comes before the wait window and the connection, so a bad task string returns
        // with nothing to undo.
        task = ParseHydroTask(call.Task);
    } catch (...) {
        ShowDatabaseError(std::current_exception());
        return 0;
    }
    TaskNumber = task.Number;
    TaskVariant = task.Variant;
    TaskReadOnly = task.ReadOnly;
    TaskRest = task.Rest;
    TraceLog(QStringLiteral("Show ") + call.Task);

    const int waitSlot = ShowWaitWindow(ReadingDataText);
    // Set only once OpenModuleData has returned, so a failed opening is not followed by
    // CloseModuleData.
    bool opened = false;
    try {
        DBName = call.Database;
        DBUser = call.User;
        DBPassword = call.Password;
        mdm::OpenModuleData();
        opened = true;
        if (mdm::DM->MainTR.InTransaction())
            mdm::DM->MainTR.CommitRetaining();
        if (task.Number != 4) {
            CurKODP = call.Kodp;
            CurRegion = call.Region;
            // A year that is not a number becomes 0: "2023" gives 2023, an empty string gives 0.
            CurYear = StrToIntDef(call.Year, 0);
        }
        ReadHydroSettings();
        StartNoticeListener();
        // The module data closes soon after this returns, so an opener must not leave behind a
        // window that still uses it.
        Dispatch(task, waitSlot);
        if (QWidget* window = ApplicationWindow(); window && window->isMinimized())
            window->showNormal();
    } catch (...) {
        // The wait window must not cover the error message. The same slot may be freed up to three
        // times, in Dispatch, here and at the end, so FreeWaitWindow has to accept a slot already
        // freed.
        FreeWaitWindow(waitSlot);
        ShowDatabaseError(std::current_exception());
    }
    FreeWaitWindow(waitSlot);
    if (opened)
        mdm::CloseModuleData();
    return 0;
}

QStringList RunGetTaskNumbers(const QString& task, const QString& kodp)
{
    // Works on a copy of the variant, so TaskVariant keeps its old value if HydroTaskNumbers
    // throws.
    int variant = TaskVariant;
    const QStringList numbers = HydroTaskNumbers(task, kodp, variant);
    TaskVariant = variant;
    return numbers;
}

QString RunGetTaskYear(int task)
{
    QString years;
    // The query needs the data module, so without one the calendar years are returned even for
    // tasks 1 and 3. Two stored years give, for example, "2022", CR LF, "2023", CR LF; their order
    // is whatever the query yields.
    if (mdm::DM && (task == 1 || task == 3))
        for (const QVariantList& row : mdm::DM->QueryRows(QStringLiteral("select distinct year_ from wp_potr")))
            years += row.value(0).toString() + QStringLiteral("\r\n");
    return years.isEmpty() ? CalendarTaskYears() : years;
}

void SendChangeNotice(const QString& table, const QString& kodp, const QString& region, const QString& year,
                      const QHostAddress& address)
{
    if (NoticePort <= 0)
        return;
    TChangeListener sender;
    sender.Port = quint16(NoticePort);
    const QStringList items{table, kodp, region, year};
    // the bytes sent, or the sockets' error value -1
    const std::optional<QByteArray> datagram = FormatChangeNotice(items);
    // Send receives the items themselves; the datagram formatted above only supplies the size for
    // the trace. A failed send or an empty format result is logged as -1.
    const bool sent = sender.Send(items, address);
    TraceLog(QStringLiteral("/ sendTo=") + QString::number(sent && datagram ? datagram->size() : -1));
}

void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText,
                   TDataSet* rows)
{
    // A null pointer becomes an empty list, not a list holding null, since the other overload
    // dereferences each entry and chooses its error text by whether the list is empty.
    PrintTemplate(templateName, variables, variablesText, rows ? QList<TDataSet*>{rows} : QList<TDataSet*>{});
}

void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText,
                   const QList<TDataSet*>& dataSets)
{
    const bool rows = !dataSets.isEmpty();
    // The lambda captures the arguments by reference, so it must run before PrintReportTemplate
    // returns.
    PrintReportTemplate(templateName, TemplateQueries, [&] {
        for (int i = 0; i < dataSets.size(); ++i) {
            // Each set is rewound so that the print starts at its first row wherever a window left
            // it. Numbers start at 1: a list of two sets becomes data sets 1 and 2.
            dataSets[i]->First();
            AddReportDataSet(dataSets[i], i + 1, false);
        }
        AddContextReportVariables(PredprName, variables);
        if (!variablesText.isEmpty()) {
            const QStringList lines = ReportTextLines(variablesText);
            AddContextReportVariables(PredprName, &lines);
        }
    }, QStringLiteral("Сообщение"), -1, rows ? QStringLiteral("Отсутствует файл шаблона: ") : QString());
}

void ShowOtherModuleTask(const QString& libraryName, const QString& task, bool readOnly, const QString& extra)
{
    // The year stands before the region here, the reverse of the order WindowOfTask and
    // SendChangeNotice take. The context is read at the moment of the call, so the other module
    // starts with the enterprise, year and region current here.
    CallModuleTask(libraryName, OtherModuleTaskString(task, readOnly, extra), CurKODP, CurYear, CurRegion,
                   {.PassWindow = true, .TakeWindowBack = true, .MissingShow = QStringLiteral("Ошибка в DLL")});
}

}   // namespace hydrouse
