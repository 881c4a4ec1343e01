// Another copy of the suite for the change notice tests: it listens and sends through one
// TKVInformer. Arguments: the port and the notice address. Standard input takes the lines
// "send NAME" and "stop"; standard output tells "ready", then "heard NAME" for each notice heard.

#include "shared/forms/KVInformer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void Tell(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3)
        return 2;
    TKVInformer informer;
    informer.Port = args[1].toInt();
    informer.NoticeAddress = QHostAddress(args[2]);
    informer.OnEventAlert = [](const QString& name) { Tell(QStringLiteral("heard ") + name); };
    informer.StartListener(0);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            application.quit();
            return;
        }
        const QString command = QString::fromStdString(line);
        if (command.startsWith(QLatin1String("send ")))
            informer.SendEvent(command.mid(5));
        else if (command == QLatin1String("stop"))
            informer.StopListener();
        Tell(QStringLiteral("done ") + command);
    });
    Tell(informer.EventServerState() ? QStringLiteral("ready") : QStringLiteral("not listening"));
    return application.exec();
}
