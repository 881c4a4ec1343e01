#pragma once
// What the window tests of the table-driven modules share: the module folder with the report
// engine, the templates and catlib, the navigator that a Show runs (found, looked at, closed), and
// the report a call prints, as the lines of its PDF.

#include "shared/forms/tests/ShellFixture.h"
#include "shared/nav/RForm.h"

#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <functional>

class TablesFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        for (const char* name : {"repcore.so", "catlib.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
        QFile::link(SourcePath(QStringLiteral("modules/tables/templates")), folder.filePath(QStringLiteral("шаблоны")));
    }

    // Runs the call while the next modal window, the navigator, is handed to Look and closed. A
    // library under test has its own copy of the window classes: they are told by name.
    template <typename Call>
    auto inNavigator(const std::function<void(TRF* navigator)>& look, Call call)
    {
        WhenModal([look](QWidget* window) {
            if (window->inherits("TRF"))
                look(static_cast<TRF*>(window));
            window->close();
        });
        return call();
    }
    // The child of that name, of a class the library under test has its own copy of.
    template <class Widget>
    static Widget* child(QWidget* window, const char* name)
    {
        return static_cast<Widget*>(window->findChild<QWidget*>(QLatin1String(name)));
    }

    // What the call printed into a PDF, as its lines.
    template <typename Call>
    QStringList printed(Call call)
    {
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        PrintShownReportInto(pdf);
        call();
        StopPrintingShownReports();
        return PdfTextLines(pdf);
    }

    // Whether a wait window is still on the screen.
    static bool WaitWindowShown()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->inherits("TMessageForm"))
                return true;
        return false;
    }
};
