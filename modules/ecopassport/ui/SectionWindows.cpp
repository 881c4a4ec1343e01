#include "modules/ecopassport/ui/SectionWindows.h"

#include "modules/ecopassport/core/tables/CostTables.h"
#include "modules/ecopassport/ui/tables/YearTableWnd.h"

#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace naturecard {

namespace {

QHash<int, TWindowFactory>& Factories()
{
    static QHash<int, TWindowFactory> factories;
    return factories;
}

}   // namespace

void RegisterSectionWindow(int command, TWindowFactory create)
{
    Factories().insert(command, std::move(create));
}

void UnregisterSectionWindow(int command)
{
    Factories().remove(command);
}

bool HasSectionWindow(int command)
{
    return Factories().contains(command);
}

QWidget* CreateSectionWindow(int command)
{
    const auto found = Factories().constFind(command);
    return found == Factories().constEnd() ? nullptr : (*found)();
}

void RegisterPassportWindows()
{
    RegisterSectionWindow(201, [] { return new TYearTableWnd(Table21Spec()); });
    RegisterSectionWindow(202, [] { return new TYearTableWnd(Table22Spec()); });
}

int TableTaskCommand(int task)
{
    if (task >= 5001 && task <= 5006)
        return task - 4500;
    if (task == 6042)
        return 60411;
    return task;
}

void ShowWindowModally(QWidget* window)
{
    QPointer<QWidget> guard(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
    } else {
        QEventLoop loop;
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->show();
        window->raise();
        loop.exec();
    }
    delete guard.data();
}

}   // namespace naturecard
