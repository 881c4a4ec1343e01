/*
 * Turns the host's calls into work on the fee data. A task text is split into items, the context
 * globals (enterprise, region, year, variant, mode) are set from them, a connection is opened for
 * the length of the work, and a window is created and shown modally. The context must be set
 * before the window is created, because the choice of window reads it. CurrentTaskWindow lets a
 * later call, or a broken reconnection, reach the window being shown. Failures end at the entry
 * points, as a message or a result code.
 */
#include "modules/airfee/ui/FeeShow.h"

#include "modules/airfee/core/ConvertPayment.h"
#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/FeeShell.h"
#include "modules/airfee/ui/B306Form.h"
#include "modules/airfee/ui/B402Form.h"
#include "modules/airfee/ui/B501Form.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/FeeWindows.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ModuleDataView.h"

#include "platform/host/JavaBridgeExports.h"
#include "platform/host/Library.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <memory>

namespace emissionfee {

QPointer<QWidget> CurrentTaskWindow;

namespace {

void ConvertWithMessage()
{
    // Any failure ends here in a box, so the task or import that started the conversion goes on
    // afterwards.
    try {
        TConvertDM(*DM).Convert();
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral(" Ошибка конвертации"),
                              ExceptionMessage(std::current_exception()));
    }
}

}   // namespace

// This can be replaced or emptied. The callers test it first, and while it is empty the
// stationary-sources task also skips counting the unconverted rows.
std::function<void()> ConvertOlderCalculations = ConvertWithMessage;

namespace {

constexpr int BringToFrontTask = 0;
constexpr int CloseTask = 99999;

// Returns only after the window has been closed. A dialog runs its own loop and still exists
// afterwards, so the caller must free it; another window is deleted on closing.
void ShowModally(QWidget* window)
{
    if (window->isMaximized() || (window->windowState() & Qt::WindowMaximized)) {
        if (QScreen* screen = QApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    }
    window->raise();
    window->activateWindow();
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    // The loop ends on the destroyed signal, so WA_DeleteOnClose is essential: without it closing
    // would only hide the window and this call would not return.
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec();
}

// A dialog of the exchange shown modally and freed; another window frees itself on closing.
void ShowAndFree(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        std::unique_ptr<QDialog> owned(dialog);
        ShowModally(dialog);
    } else if (window) {
        ShowModally(window);
    }
}

// Loads the bridge by its bare name for this call only; without it nothing happens.
void ShowJavaForm(const QString& kodp, const QString& region, int year, const QString& task)
{
    const LibraryHandle bridge = LoadLibraryFrom(QString(), QStringLiteral("jbridge.dll"));
    if (!bridge)
        return;
    auto release = qScopeGuard([bridge] { FreeLibraryHandle(bridge); });
    // The converted strings are temporaries that live until the end of this statement, which
    // covers the whole call. The guard unloads the library after it.
    if (const auto show = LibraryFunction<JavaShowFormFunc>(bridge, "ShowJavaForm"))
        show(ToWin1251(kodp).constData(), ToWin1251(region).constData(), year, ToWin1251(task).constData(), 0);
}

void CloseTaskWindow()
{
    if (!CurrentTaskWindow)
        return;
    CurrentTaskWindow->raise();
    // Windows directly owned by the task window are closed before it, and the task window itself
    // goes last.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != CurrentTaskWindow && window->parentWidget() == CurrentTaskWindow)
            window->close();
    CurrentTaskWindow->close();
}

int DefaultQuarter()
{
    // A negative default means that no quarter is set and becomes 0, the year.
    return KVDefault < 0 ? 0 : KVDefault;
}

// A task of the year (period digit 0) leaves the year 0; the summary, like the calculations it
// docks, shows the current year, also in its caption.
QWidget* CreateSummary(const QString& name, int period)
{
    if (CurYear == 0)
        CurYear = QDate::currentDate().year();
    return CreateFeeWindow(name, {!CurKODP.isEmpty(), period});
}

// The summary when the task covers more than one enterprise, else the calculation window.
QWidget* StationarySources(int period)
{
    // Older rows are converted before any window is built, so that the window opens on converted
    // data. With a count of "0" neither the wait window nor the conversion appears.
    if (ConvertOlderCalculations) {
        QString count;
        DM->GetQuerySQL(QStringLiteral("select count(*) from b0308 where convert is  null"), count);
        if (count != QLatin1String("0"))
            WithWaitWindow(QStringLiteral("Конвертация расчетов платы..."), [] { ConvertOlderCalculations(); });
    }
    // The calculation window needs one enterprise without subdivisions and a region code of at
    // least four characters. A region such as "45" leads to the summary, and HasSubdivisions is
    // asked only when the first two tests have passed.
    if (CurKODP.isEmpty() || CurRegion.length() < 4 || DM->HasSubdivisions(CurKODP))
        return CreateSummary(QStringLiteral("TSumPlataForm"), period);
    return CreateFeeWindow(QStringLiteral("TPaymentListForm"), {true, period});
}

QWidget* MobileSources(int period)
{
    if (CurKODP.isEmpty() || CurRegion.length() < 4 || DM->HasSubdivisions(CurKODP))
        return CreateSummary(QStringLiteral("TSumPerPlataForm"), period);
    return new TB501Form(nullptr, true, period);
}

// The last digit of the number is the period and the rest selects the task: 3102 gives 310 and 2,
// the stationary sources for the second quarter. The 311, 3115, 312 and 3125 tasks ignore the
// digit and take the default quarter.
QWidget* TaskWindow(int number)
{
    const int digit = number % 10;
    switch (number / 10) {
    case 310: return StationarySources(digit);
    case 311:
    case 3115: return StationarySources(DefaultQuarter());
    case 312:
    case 3125: return MobileSources(DefaultQuarter());
    case 320: return MobileSources(digit);
    case 314:
    case 316:
    // A print task is finished here: 3962 prints with KV=2, and the null result tells RunTask that
    // there is no window to show.
    case 396: PrintReportByNameText(QStringLiteral("B308_459.dbr"), QStringLiteral("KV=%1").arg(digit)); return nullptr;
    case 382: return new TB402Form(nullptr);
    case 386: return new TB306Form(nullptr, 0);
    default: return nullptr;
    }
}

// One use of the data module around the work.
template <typename Work>
auto WithConnection(const QString& user, const QString& password, const QString& database, Work work)
{
    // The order matters: the hooks are installed before the connection opens, and the guard is
    // created after it, so a failed opening is not followed by a close. The guard runs once the
    // work has returned or thrown.
    InstallFeeModuleData();
    OpenModuleConnection(user, password, database);
    auto release = qScopeGuard(CloseModuleConnection);
    if (TModuleDM* view = ModuleDataView())
        view->OnReconnectBroken = CloseTaskWindow;
    return work();
}

// Only the first character of item 2 counts, and without a digit there Variant keeps its earlier
// value.
void TakeVariant(const QString& task)
{
    const QString item = TaskItem(task, 2);
    if (!item.isEmpty() && item.at(0).isDigit())
        Variant = item.at(0).digitValue();
}

int RunTask(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& region, const QString& task, int number)
{
    int wait = ShowWaitWindow(QStringLiteral("Подождите, идет чтение данных..."));
    // The guard holds wait by reference. Setting it to 0 after the early release below keeps the
    // guard from passing the same handle a second time, while an exception before that point still
    // removes the wait window.
    auto freeWait = qScopeGuard([&wait] { FreeWaitWindow(wait); });
    ReadOnlyMode = false;
    CurKODP = kodp;
    CurRegion.clear();
    // A region that reads as zero, such as "0000", is stored as empty, which sends the source
    // tasks to the summary.
    if (!region.isEmpty() && StrToInt64(region) != 0)
        CurRegion = region;
    TakeVariant(task);
    QApplication::setApplicationDisplayName(ApplicationTitle());
    ReadOnlyMode = TaskItemNumber(task, 3) != 0;
    return WithConnection(user, password, database, [&] {
        // The digit is the period again: 3103 gives mode 3 and keeps the year, while 3100 gives
        // mode 0 and clears the year, which CreateSummary then replaces with the current one.
        TaskMode = std::int16_t(number % 10);
        if (TaskMode == 0) {
            CurYear = 0;
            CorrectionDate = 0;
        } else {
            CorrectionDate = DefDate;
        }
        DM->LoadReportNames();
        CurrentTaskWindow = TaskWindow(number);
        // Frees a window that outlives its showing, such as a dialog. One that deleted itself has
        // already reset the QPointer, so the delete does nothing. This guard belongs to the inner
        // scope, so the window goes while the connection is still open.
        auto forget = qScopeGuard([] {
            delete CurrentTaskWindow.data();
            CurrentTaskWindow = nullptr;
        });
        QApplication::processEvents();
        // The wait window has to go before the modal loop starts, or it would stay up for as long
        // as the task window does.
        FreeWaitWindow(wait);
        wait = 0;
        if (CurrentTaskWindow)
            ShowModally(CurrentTaskWindow);
        return 1;
    });
}

}   // namespace

// Number 0 raises the running task window and 99999 closes it; like the Java tasks, they return 0
// without opening a connection here. A task that was run returns 1, also when it ended in an
// exception, which is shown first.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task)
{
    SetModuleFolder();
    const int number = TaskItemNumber(task, 1);
    if (!year.isEmpty())
        CurYear = StrToInt(year);
    if (number == BringToFrontTask) {
        if (CurrentTaskWindow) {
            CurrentTaskWindow->raise();
            CurrentTaskWindow->activateWindow();
        }
        return 0;
    }
    if (number == CloseTask) {
        CloseTaskWindow();
        return 0;
    }
    if (IsJavaTask(number)) {
        ShowJavaForm(kodp, region, CurYear, task);
        return 0;
    }
    try {
        return RunTask(user, password, database, kodp, region, task, number);
    } catch (...) {
        ShowCurrentException();
        return 1;
    }
}

QString RunGetTaskNumbers(const QString& kodp, const QString& year, const QString& region, const QString& task)
{
    CurKODP = kodp;
    CurRegion = region;
    if (!year.isEmpty())
        CurYear = StrToInt(year);
    return TaskNumbers(TaskItemNumber(task, 2), kodp, region);
}

QString RunGetTaskTree(const QString& kodp, const QString& year, const QString& region, int task)
{
    CurKODP = kodp;
    CurRegion = region;
    if (!year.isEmpty())
        CurYear = StrToInt(year);
    return task == 3080 && !kodp.isEmpty() ? TaskTree() : QString();
}

int RunNewExport(const QString& user, const QString& password, const QString& database, const QString& kodp,
                 const QString& year, const QString& region, const QString& task)
{
    try {
        CurKODP = kodp;
        CurRegion = region;
        // An empty year becomes 0 here, whereas RunShow keeps the year already stored.
        CurYear = year.isEmpty() ? 0 : StrToInt(year);
        TaskMode = std::int16_t(TaskItemNumber(task, 1) % 10);
        TakeVariant(task);
        return WithConnection(user, password, database, [&] {
            // The last digit of the task number preselects the period, so a number ending in 4
            // opens on the fourth quarter, and item 4 is the target folder.
            ShowAndFree(CreateFeeWindow(QStringLiteral("TExportPaymentForm"), {int(TaskMode), TaskItem(task, 4)}));
            return 1;
        });
    } catch (...) {
        return 0;
    }
}

int RunNewImport(const QString& user, const QString& password, const QString& database, const QString& fileName)
{
    try {
        return WithConnection(user, password, database, [&] {
            ShowAndFree(CreateFeeWindow(QStringLiteral("TImportPaymentForm"), {fileName}));
            return 1;
        });
    } catch (...) {
        // A failure shows no message here; the caller learns of it only from the 0.
        return 0;
    }
}

int RunAfterImportData(const QString& user, const QString& password, const QString& database, const QString& kindAndPath)
{
    const QString kindText = TaskItem(kindAndPath, 1);
    const QString path = TaskItem(kindAndPath, 2);
    if (kindText.isEmpty() || path.isEmpty())
        return 0;
    // Text that is not a number becomes 0, which the next test rejects together with any kind
    // other than 1, 8 and 39, before a connection is opened.
    const int kind = StrToIntDef(kindText.trimmed(), 0);
    if (kind != 1 && kind != 8 && kind != 39)
        return 0;
    try {
        return WithConnection(user, password, database, [&] {
            int result = 1;
            try {
                // The factory runs the import while creating the window, so the window is deleted
                // at once without being shown. An EAbort turns the result to 0 but still lets the
                // conversion run; any other exception skips it and reaches the outer catch.
                delete CreateFeeWindow(QStringLiteral("TImpPaymentForm"), {path});
            } catch (const EAbort&) {
                result = 0;
            }
            if (ConvertOlderCalculations)
                ConvertOlderCalculations();
            return result;
        });
    } catch (...) {
        return 0;
    }
}

QString ApplicationTitle()
{
    return Variant == 2 ? QStringLiteral("ТАРВИК 5.6") : QStringLiteral("Вестра 5.6");
}

void ReleaseEmissionFee()
{
    // The module may be held more than once, so it is closed until the use count reaches zero.
    while (ModuleDataUseCount > 0)
        CloseModuleConnection();
}

}   // namespace emissionfee
