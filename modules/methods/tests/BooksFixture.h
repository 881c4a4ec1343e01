#pragma once
// The library's data module open with its windows' layer: the shared connection view, the
// reference-book menus and the registry data set are made when it opens and go when it closes.

#include "MethodsFixture.h"

#include "modules/methods/ui/ModuleHooks.h"

#include "shared/data/ErrorMessage.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>

class BooksDatabase : public MethodsDatabase
{
public:
    void SetUp() override
    {
        InstallModuleHooks();
        MethodsDatabase::SetUp();
        SetErrorMessageHandler([this](const QString& text, const QString& caption) {
            Errors << text;
            ErrorCaptions << caption;
        });
    }
    void TearDown() override
    {
        SetErrorMessageHandler({});
        MethodsDatabase::TearDown();
        ModuleDataHooks = {};
    }

    // The report shown by Print, as the lines of its PDF.
    static QString Printed(const std::function<void()>& print)
    {
        const QString programPath = ProgramPath;
        ProgramPath = BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)) + QLatin1Char('/');
        auto restore = qScopeGuard([programPath] { ProgramPath = programPath; });
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }
    // Where a picture goes when VESTRA_SCREENSHOTS names a folder.
    static void SavePicture(QWidget* window, const char* name)
    {
        const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        window->setWindowState(Qt::WindowNoState);
        window->resize(1100, 560);
        window->show();
        QApplication::processEvents();
        window->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
    }

    QStringList Errors;
    QStringList ErrorCaptions;
};
