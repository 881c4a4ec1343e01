// The child's side of the walk: the host's settings and arguments, the module's task list and the
// window walk of each task.

#include "tests/walk/ModuleWalk.h"
#include "tests/walk/WalkTables.h"
#include "tests/walk/WindowWalk.h"

#include "outside/host/HostSettings.h"
#include "outside/host/ModuleCatalog.h"

#include "platform/ui/QtTranslations.h"

#include <QFileInfo>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int ApplicationTypes = 9;   // the types asked for a task list: 1 to 9

void Tell(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// A task string as the host builds it ("task;type;0") and the enterprise it is shown for.
struct TWalkTask
{
    QString Task;
    QString EnterpriseCode;
};

// Every task string of every application type, as the host builds it, once for the settings'
// enterprise and once for none (the authority's desktop, whose modules list other tasks). A type
// that answers a list already seen for the same enterprise is the module's default and is not
// walked again.
QList<TWalkTask> TaskStrings(const THostModule& module, TShowArguments arguments)
{
    QStringList enterprises{arguments.EnterpriseCode};
    if (!arguments.EnterpriseCode.isEmpty())
        enterprises << QString();
    QList<TWalkTask> tasks;
    for (const QString& enterprise : enterprises) {
        arguments.EnterpriseCode = enterprise;
        QList<QStringList> lists;
        for (int type = 1; type <= ApplicationTypes; ++type) {
            const QStringList list = ModuleTasks(module, arguments, type);
            if (lists.contains(list))
                continue;
            lists << list;
            for (const QString& task : list)
                tasks << TWalkTask{QStringLiteral("%1;%2;0").arg(task.trimmed()).arg(type), enterprise};
        }
    }
    return tasks;
}

}   // namespace

int WalkModuleTasks(const QString& library, const QString& database, int from)
{
    InstallQtTranslations();
    THostModule module;
    if (!OpenModule(library, module)) {
        Tell(QStringLiteral("done"));
        return 0;
    }
    const THostSettings settings = ReadHostSettings(HostIniFileName(), QString());
    // What the host passes by default: its settings' enterprise, its start year and first region.
    TShowArguments arguments{settings.DBUser,    settings.DBPassword,           database, settings.KODP,
                             StartYear(settings), FirstRegion(settings.Regions), QString()};
    const QList<TWalkTask> tasks = TaskStrings(module, arguments);

    QWidget host;   // the host's window owns the module's windows, as in the host program
    host.setWindowTitle(QStringLiteral("Vestra"));
    host.show();
    TWindowWalk walk;
    for (int i = from; i < tasks.size(); ++i) {
        const TWalkTask& task = tasks.at(i);
        Tell(QStringLiteral("begin %1 %2 (year %3%4)")
                 .arg(i)
                 .arg(task.Task, arguments.Year,
                      task.EnterpriseCode.isEmpty() ? QStringLiteral(", no enterprise") : QString()));
        arguments.Task = task.Task;
        arguments.EnterpriseCode = task.EnterpriseCode;
        const QString name = QFileInfo(library).completeBaseName();
        const QString number = task.Task.section(QLatin1Char(';'), 0, 0);
        walk.WalkTask([&] { RunModule(module, &host, arguments); }, !WindowlessReason(name, number).isEmpty());
        QStringList problems;
        bool knownFault = false;
        for (const QString& problem : std::as_const(walk.Problems)) {
            const QString known = KnownFaultReason(name, number, problem);
            knownFault = knownFault || !known.isEmpty();
            if (known.isEmpty())
                problems << problem;
            else
                walk.Notes << QStringLiteral("known fault (%1): %2").arg(known, problem);
        }
        const bool passed = problems.isEmpty();
        for (const QString& note : walk.Notes)
            Tell(QStringLiteral("note %1 %2").arg(i).arg(note));
        if (!walk.Caption.isEmpty())
            Tell(QStringLiteral("caption %1 %2").arg(i).arg(walk.Caption));
        const TWalkCounts& counts = walk.Counts;
        Tell(QStringLiteral("end %1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(i)
                 .arg(passed ? QStringLiteral("ok") : QStringLiteral("fail"))
                 .arg(counts.Windows)
                 .arg(counts.Pages)
                 .arg(counts.Fields)
                 .arg(counts.Actions)
                 .arg(counts.Prints)
                 .arg(counts.Saves)
                 .arg(problems.join(QStringLiteral(" | "))));
        // what a known fault leaves behind (a data set closed under a window, a freed object) must not
        // spill into the next tasks: a fresh child goes on from the next one, as after a crash
        if (knownFault && i + 1 < tasks.size()) {
            Tell(QStringLiteral("restart %1").arg(i + 1));
            return 0;
        }
    }
    Tell(QStringLiteral("done"));
    return 0;
}
