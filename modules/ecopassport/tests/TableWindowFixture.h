#pragma once
// The passport's table windows under test: the module connected to the test database, a program
// folder for the report engine and the templates, and classifier pickers that answer from Answers.

#include "PassportFixture.h"
#include "PrintedText.h"

#include "modules/ecopassport/ui/EcoShow.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

inline QStringList Answers;
inline QStringList PickerCalls;

inline void AnswerShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                         std::uint8_t, const char* filter, const unsigned char*)
{
    PickerCalls << FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter);
    ToShortString(Answers.isEmpty() ? QString() : Answers.takeFirst(), result);
}

class TableWindows : public PassportFixture
{
protected:
    void SetUp() override
    {
        StartModule();
        AttachDataModuleView();
        ProgramPath = folder.path() + QLatin1Char('/');
        ClassifierShowKl = AnswerShowKl;
        Answers.clear();
        PickerCalls.clear();
    }
    void TearDown() override
    {
        ClassifierShowKl = nullptr;
        ProgramPath.clear();
        ForgetModalWatches();
    }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    // Shown at the size, out of the maximised state, and laid out.
    static void showSized(QWidget& window, int width, int height)
    {
        window.show();
        window.setWindowState(Qt::WindowNoState);
        window.resize(width, height);
        QApplication::processEvents();
    }

    static QString edit(QWidget& window, const char* field)
    {
        auto* box = window.findChild<TDBEdit*>(QString::fromLatin1(field));
        return box ? box->text() : QStringLiteral("<none>");
    }

    // The text of the PDF the print makes.
    QString printed(const std::function<void()>& print)
    {
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/ecopassport/templates")), folder.filePath(QStringLiteral("шаблоны")));
        return PrintedText(folder.filePath(QStringLiteral("table.pdf")), print);
    }

    QTemporaryDir folder;
};
