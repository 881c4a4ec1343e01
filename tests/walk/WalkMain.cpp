// module_walk <library> [<demo database>]: walks every task of the module library as a user would
// (ModuleWalk.h); module_walk --demo-database <path> makes the demo database the walks copy.

#include "tests/walk/ModuleWalk.h"

#include "platform/files/Folders.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("--child"))
        return WalkModuleTasks(arguments.at(1), arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("--demo-database")) {
        const QString error = MakeDemoDatabase(arguments.at(1), HostProgramFolder());
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.isEmpty() ? 0 : 1;
    }
    if (arguments.size() == 1 || arguments.size() == 2)
        return WalkModule(arguments.at(0), arguments.value(1));
    std::fprintf(stderr, "usage: module_walk <module library> [<demo database to copy>]\n"
                         "       module_walk --demo-database <path>\n");
    return 2;
}
