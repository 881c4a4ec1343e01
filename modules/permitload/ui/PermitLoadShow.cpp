#include "modules/permitload/ui/PermitLoadShow.h"

#include "modules/permitload/core/DM.h"
#include "modules/permitload/core/PermitLoadShell.h"
#include "modules/permitload/ui/MainWnd.h"
#include "modules/permitload/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/WaitWindow.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>

namespace permitload {

namespace {

constexpr int LoaderTask = 1001;

void ShowPermitLoaderWindow(QPointer<QWidget>& wait)
{
    TMainWnd window;
    if (QScreen* screen = QApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.raise();
    window.activateWindow();
    window.exec();
}

}   // namespace

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        CurKODP = kodp;
        CurRegion = region;
        CurYear = year.isEmpty() ? 0 : StrToInt(year);
        SetModuleFolder();
        DBName = database;
        DBUser = user;
        DBPassword = password;
        const TLoaderTask parsed = ParseLoaderTask(task);
        Variant = parsed.Variant;
        ReadLoaderSettings();
        BindSiblingLibraries();
        // The data module and the libraries go also when the task fails.
        const auto release = qScopeGuard([] {
            FreeDM();
            FreeSiblingLibraries();
        });
        CreateDM();
        // The other listed tasks have no window of their own.
        if (parsed.Task == LoaderTask)
            ShowPermitLoaderWindow(wait);
        WriteLoaderSettings();
    } catch (...) {
        FreeWaitForm(wait);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Прогнозирование... "),
                        QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), QMessageBox::Ok);
        box.exec();
        return 1;
    }
    FreeWaitForm(wait);
    return 1;
}

QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    DBUser = user;
    DBPassword = password;
    DBName = database;
    CurKODP = kodp;
    CurRegion = region;
    if (!year.isEmpty())
        CurYear = StrToIntDef(year, 0);
    SetModuleFolder();
    Variant = StrToIntDef(ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 2), 0);
    ReadLoaderSettings();
    return LoaderTaskNumbers();
}

QString RunGetTaskYear(const QString& region)
{
    const bool own = DM == nullptr;
    const auto release = qScopeGuard([own] {
        if (own)
            FreeDM();
    });
    try {
        CreateDM();
        return LoaderTaskYears(region);
    } catch (...) {
        // Without a database to ask, the year of the calendar.
        return QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
    }
}

}   // namespace permitload
