#pragma once
// The air module's test setting: a fresh database holding the demo enterprise with a workshop,
// its emission sources and their pollutants, and a module folder with the report engine, the
// module's templates and recording stand-ins of the libraries the module calls (RecordingLibrary).

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirModuleData.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

inline const QString DemoEnterprise = QStringLiteral("0000001");

// A text as the test's failure message shows it readably.
inline std::string StdText(const QString& text)
{
    return text.toStdString();
}

class AirFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ, GODRASPDV) values ('0000001', 'АО \"Демонстрационный химический "
                 "завод\"', 'АО \"Демохимзавод\"', '0')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, OWNERID) values ('0000001001', 'Цех производства аммиака', "
                 "'Цех аммиака', '0000001')",
                 "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0349', 'Хлор')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0402', 'Бутан')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0410', 'Метан')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '50')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NAME) values ('0000001', 2005, 1, '50', 'Котельная')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NAME) values ('0000001', 2008, 1, '50', 'Котельная')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NAME) values ('0000001', 2010, 1, '50', 'Котельная')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NAME) values ('0000001', 2010, 2, '50', 'Цех синтеза')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 1, 2, '0303', 0.5, 2.75)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 1, 3, '0349', 0.25, 1.5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 2, 3, '0402', 0.125, 4.25)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 2, 0, '0410', 1, 12)",
                 "insert into HELDRA_INFO (IDM, PKIND, RADIUS) values ('77', 1139, 250)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

    // The module's folder: the report engine, the templates and the recording stand-ins named as the
    // libraries the module calls.
    static void LinkModuleFolder(const QString& folder, const QStringList& recordedAs)
    {
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder + QStringLiteral("/repcore.so"));
        QFile::link(SourcePath(QStringLiteral("modules/air/templates")), folder + QStringLiteral("/шаблоны"));
        for (const QString& name : recordedAs)
            QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder + QLatin1Char('/') + name);
    }

    // Opens the module for the demo enterprise's plan of 2010 in region 50, from Folder with the
    // recording stand-ins under the given names, connected to the test database.
    static void OpenModuleInFolder(const QString& folder, const QStringList& recordedAs)
    {
        LinkModuleFolder(folder, recordedAs);
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder));
        SetModuleFolder();
        InstallAirModuleData();
        DBName = Database->Path();
        DBUser = Database->Database().UserName;
        DBPassword = Database->Database().Password;
        CurKODP = DemoEnterprise;
        CurRegion = QStringLiteral("50");
        CurYear = 2010;
        ReadOnlyMode = false;
        SetConnection(DBUser, DBPassword, DBName);
    }
    // Drops what the test left uncommitted and closes every use of the module's data.
    static void CloseModule()
    {
        DM->MainTR.RollbackRetaining();
        while (ModuleDataUseCount > 0)
            CloseModuleData();
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    // Runs Print and gives the text of the report it showed, printed into a PDF in Folder.
    static QString PrintedText(const QTemporaryDir& folder, const std::function<void()>& print)
    {
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }

    // Closes the first message box that opens, keeping its text.
    static void OnMessageBox(QString& text)
    {
        QTimer::singleShot(0, [&text] { answerBox(text, 100); });
    }

    static TempDatabase* Database;

private:
    static void answerBox(QString& text, int triesLeft)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                text = box->text();
                box->done(QMessageBox::Ok);
                return;
            }
        if (triesLeft > 0)
            QTimer::singleShot(20, [&text, triesLeft] { answerBox(text, triesLeft - 1); });
    }
};

inline TempDatabase* AirFixture::Database = nullptr;

// A window test: the module open for the demo enterprise in a folder of its own, the prints of its
// windows read back as text.
class AirWindowFixture : public AirFixture
{
protected:
    void SetUp() override
    {
        OpenModuleInFolder(folder.path(), {});
        PredprName = QStringLiteral("АО \"Демохимзавод\"");
    }
    void TearDown() override
    {
        ReadOnlyMode = false;
        CloseModule();
    }

    QString printedText(const std::function<void()>& print) { return PrintedText(folder, print); }

    QTemporaryDir folder;
};
