// The parent's side of the walk: the demo database, the children and the report.

#include "tests/walk/ModuleWalk.h"
#include "tests/walk/WalkTables.h"

#include "outside/host/HostDocumentStore.h"
#include "outside/host/HostSettings.h"
#include "outside/host/ModuleCatalog.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBError.h"
#include "platform/files/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// A task that has not ended after this long is taken as hung (the sanitizer build runs several times slower).
constexpr int TaskSeconds = 180;
constexpr int StderrLinesShown = 25;

void Print(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The part of a child's error output that says why it died: a sanitizer's report, else its last lines.
QString DeathReport(const QString& errors)
{
    QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    qsizetype first = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(QLatin1String("Sanitizer")) || lines.at(i).contains(QLatin1String("runtime error"))) {
            first = i;
            break;
        }
    if (first == 0)
        first = std::max<qsizetype>(0, lines.size() - StderrLinesShown);
    return QStringLiteral("\n    ") + lines.mid(first, StderrLinesShown).join(QStringLiteral("\n    "));
}

struct TChildRun
{
    // What the child tells of each task: windows, pages shown, fields typed, actions pressed, prints, saves.
    static constexpr int CountKinds = 6;

    bool Done = false;             // the child walked its last task
    std::optional<int> Restart;    // the child left after a known fault: the task a fresh one starts from
    std::optional<int> Pending;    // the task begun and not ended
    QString PendingTask;
    int Tasks = 0;
    int Failed = 0;
    int Totals[CountKinds] = {};
};

QString CountsText(const int (&counts)[TChildRun::CountKinds])
{
    return QStringLiteral("%1 window(s), %2 page(s), %3 field(s) typed, %4 action(s) pressed, %5 print(s), %6 save(s)")
        .arg(counts[0])
        .arg(counts[1])
        .arg(counts[2])
        .arg(counts[3])
        .arg(counts[4])
        .arg(counts[5]);
}

class TWalkParent
{
public:
    TWalkParent(QString library, QString database, QString dataHome, QString moduleFolder)
        : library_(std::move(library)), database_(std::move(database)), dataHome_(std::move(dataHome)),
          moduleFolder_(std::move(moduleFolder))
    {
    }

    // Runs one child from the task numbered from; prints the tasks it walked.
    TChildRun Run(int from, QString& death)
    {
        TChildRun run;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_);
        environment.insert(QStringLiteral("VESTRA_MODULE_FOLDER"), moduleFolder_);
        child.setProcessEnvironment(environment);
        // the library by its link in the walk's module folder, so that it finds its files there
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QDir(moduleFolder_).filePath(QFileInfo(library_).fileName()), database_,
                     QString::number(from)});
        QElapsedTimer taskTime;
        taskTime.start();
        QByteArray errors;
        bool hung = false;
        while (true) {
            const bool more = child.waitForReadyRead(1000);
            errors += child.readAllStandardError();
            while (child.canReadLine())
                readLine(QString::fromUtf8(child.readLine()).trimmed(), run, taskTime);
            if (!more && child.state() == QProcess::NotRunning)
                break;
            if (taskTime.elapsed() > TaskSeconds * 1000) {
                hung = true;
                child.kill();
                child.waitForFinished();
                break;
            }
        }
        errors += child.readAllStandardError();
        while (child.canReadLine())
            readLine(QString::fromUtf8(child.readLine()).trimmed(), run, taskTime);
        const QString error = QString::fromUtf8(errors);
        if (hung)
            death = QStringLiteral("HUNG (no end after %1 s)").arg(TaskSeconds);
        else if (child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0 || (!run.Done && !run.Restart))
            death = QStringLiteral("CRASHED (exit code %1)%2").arg(child.exitCode()).arg(DeathReport(error));
        return run;
    }

private:
    void readLine(const QString& line, TChildRun& run, QElapsedTimer& taskTime)
    {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const int index = line.section(QLatin1Char(' '), 1, 1).toInt();
        if (word == QLatin1String("begin")) {
            run.Pending = index;
            run.PendingTask = line.section(QLatin1Char(' '), 2);
            taskTime.restart();
        } else if (word == QLatin1String("note")) {
            notes_ << line.section(QLatin1Char(' '), 2);
        } else if (word == QLatin1String("caption")) {
            caption_ = line.section(QLatin1Char(' '), 2);
        } else if (word == QLatin1String("end")) {
            const bool passed = line.section(QLatin1Char(' '), 2, 2) == QLatin1String("ok");
            int counts[TChildRun::CountKinds];
            for (int i = 0; i < TChildRun::CountKinds; ++i) {
                counts[i] = line.section(QLatin1Char(' '), 3 + i, 3 + i).toInt();
                run.Totals[i] += counts[i];
            }
            const QString problems = line.section(QLatin1Char(' '), 3 + TChildRun::CountKinds);
            QString text = QStringLiteral("%1 %2: %3, %4, %5 s")
                               .arg(name(), run.PendingTask, passed ? QStringLiteral("ok") : QStringLiteral("FAILED"),
                                    CountsText(counts))
                               .arg(double(taskTime.elapsed()) / 1000, 0, 'f', 1);
            if (!caption_.isEmpty())
                text += QStringLiteral(" «%1»").arg(caption_);
            if (!problems.isEmpty())
                text += QStringLiteral(": ") + problems;
            if (!notes_.isEmpty())
                text += QStringLiteral(" [noted: %1]").arg(notes_.join(QStringLiteral("; ")));
            Print(text);
            notes_.clear();
            caption_.clear();
            ++run.Tasks;
            run.Failed += passed ? 0 : 1;
            run.Pending.reset();
        } else if (word == QLatin1String("restart")) {
            run.Restart = index;
        } else if (word == QLatin1String("done")) {
            run.Done = true;
        }
    }

    QString name() const { return QFileInfo(library_).completeBaseName(); }

    QString library_;
    QString database_;
    QString dataHome_;   // the children's data folder, where the database copy lies
    QString moduleFolder_;
    QStringList notes_;
    QString caption_;   // the title of the task's first window
};

}   // namespace

QString MakeDemoDatabase(const QString& path, const QString& moduleFolder)
{
    // the store too: documents an earlier database left in it hold keys the new one hands out again
    QFile::remove(path);
    QFile::remove(QFileInfo(path).absoluteDir().filePath(DemoDocumentStoreName));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const THostSettings settings = ReadHostSettings(HostIniFileName(), QString());
    const QString error = EnsureDemoDatabase(path, settings.DBUser, settings.DBPassword, ProgramDatabaseFolder());
    if (!error.isEmpty())
        return error;
    try {
        // the walks' copies are thrown away: their commits need not wait for the disk
        SetForcedWrites(path, settings.DBUser, settings.DBPassword, false);
    } catch (const EIBError& failure) {
        return failure.Message;
    }
    // as the host's first start: the document store beside it, named in the module folder's paperflow.ini
    return EnsureDemoDocumentStore(path, settings.DBUser, settings.DBPassword, ProgramDatabaseFolder(), moduleFolder);
}

namespace {

const QString DocumentStoreIni = QStringLiteral("paperflow.ini");

// The build's module folder linked entry by entry into folder, but for the ini naming the document
// store; the other ini files are copied, since the modules write their settings into them (walks
// side by side writing one file lose each other's sections, the host's among them).
QString LinkModuleFolder(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir build(HostProgramFolder());
    for (const QFileInfo& entry : build.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.fileName() == DocumentStoreIni)
            continue;
        const QString target = QDir(folder).filePath(entry.fileName());
        const bool settings = entry.isFile() && entry.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
        if (!(settings ? QFile::copy(entry.absoluteFilePath(), target) : QFile::link(entry.absoluteFilePath(), target)))
            return QStringLiteral("no copy of %1 in %2").arg(entry.absoluteFilePath(), folder);
    }
    return {};
}

// The demo database copied to path with its document store, which the module folder's ini names.
QString CopyDemoDatabase(const QString& demoDatabase, const QString& path, const QString& moduleFolder)
{
    if (!QFile::copy(demoDatabase, path))
        return QStringLiteral("no copy of %1").arg(demoDatabase);
    const QString store = QFileInfo(demoDatabase).absoluteDir().filePath(DemoDocumentStoreName);
    if (QFileInfo::exists(store)
        && !QFile::copy(store, QFileInfo(path).absoluteDir().filePath(DemoDocumentStoreName)))
        return QStringLiteral("no copy of %1").arg(store);
    const THostSettings settings = ReadHostSettings(HostIniFileName(), QString());
    return EnsureDemoDocumentStore(path, settings.DBUser, settings.DBPassword, ProgramDatabaseFolder(), moduleFolder);
}

}   // namespace

int WalkModule(const QString& library, const QString& demoDatabase)
{
    const QString name = QFileInfo(library).completeBaseName();
    THostModule module;
    if (!OpenModule(library, module) || !module.GetTaskNumbers) {
        Print(QStringLiteral("%1: no task list (no Show or GetTaskNumbers), nothing to walk").arg(name));
        return 0;
    }
    // The copy lies where the host keeps its demo database (its data folder, here the walk's own), so
    // that what opens the configured database (the Java bridge's cards) opens the copy too.
    QTemporaryDir folder;
    const QString dataHome = folder.path();
    const QString database = QDir(dataHome).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                     + QStringLiteral("/vestra-demo.fdb"));
    QDir().mkpath(QFileInfo(database).absolutePath());
    const QString moduleFolder = QDir(dataHome).filePath(QStringLiteral("modules"));
    QString error = LinkModuleFolder(moduleFolder);
    if (error.isEmpty())
        error = demoDatabase.isEmpty() ? MakeDemoDatabase(database, moduleFolder)
                                       : CopyDemoDatabase(demoDatabase, database, moduleFolder);
    if (!error.isEmpty()) {
        Print(QStringLiteral("%1: the demo database could not be made: %2").arg(name, error));
        return 1;
    }
    TWalkParent parent(library, database, dataHome, moduleFolder);
    int tasks = 0;
    int failed = 0;
    int totals[TChildRun::CountKinds] = {};
    int from = 0;
    while (true) {
        QString death;
        const TChildRun run = parent.Run(from, death);
        tasks += run.Tasks;
        failed += run.Failed;
        for (int i = 0; i < TChildRun::CountKinds; ++i)
            totals[i] += run.Totals[i];
        if (death.isEmpty() && run.Restart) {
            from = *run.Restart;
            continue;
        }
        if (death.isEmpty())
            break;
        if (!run.Pending) {
            ++failed;
            Print(QStringLiteral("%1: %2").arg(name, death));
            break;
        }
        ++tasks;
        const QString known = KnownFaultReason(name, run.PendingTask.section(QLatin1Char(';'), 0, 0), death);
        if (known.isEmpty())
            ++failed;
        Print(QStringLiteral("%1 %2: %3").arg(name, run.PendingTask, death)
              + (known.isEmpty() ? QString() : QStringLiteral(" [known fault: %1]").arg(known)));
        from = *run.Pending + 1;
    }
    Print(QStringLiteral("%1: %2 task(s) walked, %3 failed; %4").arg(name).arg(tasks).arg(failed).arg(CountsText(totals)));
    return failed == 0 ? 0 : 1;
}
