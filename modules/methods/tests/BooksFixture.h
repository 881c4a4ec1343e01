#pragma once
// The library's data module open with its windows' layer: the shared connection view, the
// reference-book menus and the registry data set are made when it opens and go when it closes.

#include "MethodsFixture.h"

#include "modules/methods/ui/ModuleHooks.h"

#include "shared/data/ErrorMessage.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractItemView>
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
    // Shows the window at the size of its picture; true when it is on screen.
    static bool ShowWindow(QWidget* window)
    {
        window->setWindowState(Qt::WindowNoState);
        window->resize(1100, 560);
        window->show();
        QApplication::processEvents();
        return window->isVisible();
    }
    // The rows the grid shows, each its cell texts joined by "|".
    static QStringList GridRows(const QAbstractItemView* grid)
    {
        const QAbstractItemModel* model = grid->model();
        QStringList rows;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Where a picture goes when VESTRA_SCREENSHOTS names a folder.
    static void SavePicture(QWidget* window, const char* name)
    {
        const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        ShowWindow(window);
        window->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
    }

    QStringList Errors;
    QStringList ErrorCaptions;
};
