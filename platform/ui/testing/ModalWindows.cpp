#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

int WatchGeneration = 0;   // the watches of older generations were forgotten

// Looks for the modal window every few milliseconds, for a few seconds at most.
void poll(std::function<void(QWidget*)> handle, QWidget* before, int triesLeft, int generation = WatchGeneration)
{
    if (generation != WatchGeneration)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != before && modal->isVisible()) {
        handle(modal);
        return;
    }
    if (triesLeft > 0)
        QTimer::singleShot(5, [handle = std::move(handle), before, triesLeft, generation] {
            poll(handle, before, triesLeft - 1, generation);
        });
}

}   // namespace

void WhenModal(std::function<void(QWidget* window)> handle)
{
    poll(std::move(handle), QApplication::activeModalWidget(), 1000);
}

void ForgetModalWatches()
{
    ++WatchGeneration;
}

void WhenMessageBox(TMessageBoxSeen& seen)
{
    WhenModal([&seen, alive = seen.Alive](QWidget* window) {
        if (!*alive)
            return;
        seen.Caption = window->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(window))
            seen.Text = box->text();
        window->close();
    });
}

namespace {

const QString ShownReportPrint = QStringLiteral("ShownReportPrint");
QString LastPrintedFile;

}   // namespace

void PrintShownReportInto(const QString& pdf)
{
    LastPrintedFile.clear();
    auto* poll = new QTimer(qApp);
    poll->setObjectName(ShownReportPrint);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, pdf] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->property("PrintOutputFile").isValid())
                continue;
            window->setProperty("PrintOutputFile", pdf);
            LastPrintedFile = window->property("LoadedFile").toString();
            if (auto* print = window->findChild<QAction*>(QStringLiteral("PrintAct")))
                print->trigger();
            window->close();
            poll->deleteLater();
            return;
        }
    });
    poll->start(20);
}

QString LastPrintedReportFile()
{
    return LastPrintedFile;
}

void StopPrintingShownReports()
{
    for (QTimer* poll : qApp->findChildren<QTimer*>(ShownReportPrint, Qt::FindDirectChildrenOnly))
        delete poll;
}
