#pragma once
// The library's data module open with its windows' layer: the shared connection view, the
// reference-book menus and the registry data set are made when it opens and go when it closes.

#include "MethodsFixture.h"

#include "modules/methods/ui/ModuleHooks.h"

#include "shared/data/ErrorMessage.h"

#include <QApplication>
#include <QWidget>

class BooksDatabase : public MethodsDatabase
{
public:
    void SetUp() override
    {
        InstallModuleHooks();
        MethodsDatabase::SetUp();
        SetErrorMessageHandler([this](const QString& text, const QString&) { Errors << text; });
    }
    void TearDown() override
    {
        SetErrorMessageHandler({});
        MethodsDatabase::TearDown();
        ModuleDataHooks = {};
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
};
