#pragma once
// The fee module's prints on the demo database for the demo enterprise (0000001, region 50) in the
// current year, each through the path its menu takes, checked as a reader sees the PDF: the
// fixture that links the engine, the templates (each also under its .jdbr name, as the build lays
// them out) and the Java bridge stand-in, and checks one print.

#include "FeeFixture.h"

#include "modules/fees/core/FeeState.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

// Templates that print no rows on the demo data, so are not printed here:
//  waste_excel.dbr, water_excel.dbr, payment_appl02.dbr, payment_appl03.dbr, payment_appl04.dbr:
//      the demo ledger holds accruals and payments for stationary sources' emissions only;
//  ListOfObligees.dbr: the demo enterprise has paid no more than it owes;
//  ListOfNoPayers.dbr: the demo enterprise submits its calculations;
//  PaymentDoubleArrival.dbr: the demo ledger has no payment order entered twice;
//  PaymentRedemption.dbr: the demo ledger has no return or offset of a payment;
//  Summ182n.dbr: the demo enterprise's calculations are all split by territory;
//  Summ182no.dbr, Summ459no.dbr: the demo enterprise's own code (an OKATO code) is none of the
//      OKTMO codes its calculations are split by.
// Nor are these, which no menu item reaches: Payment1BF.dbr (its item is hidden), waste_payment459.dbr,
// waste_payment459s.dbr, waste_payment459sn.dbr (the waste form's hidden items 3, 4, 6); nor the
// waste form's sections 3 and 3.1 (waste_payment*2019, *2020, waste_payment_tbo.dbr), not yet laid
// out for the rows their own query gives through the Java bridge.

class FeePrints : public FeeFixture
{
protected:
    QTemporaryDir folder;

    // The demo enterprise of the current year, the module's folder holding the engine and templates.
    void UseDemoEnterprise()
    {
        feecalc::FS.Kodp = QStringLiteral("0000001");
        feecalc::FS.Region = QStringLiteral("50");
        feecalc::FS.Year = QString::number(QDate::currentDate().year());
        feecalc::FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        // the templates as the build lays them out: each engine template also under its .jdbr name
        const QDir templates(SourcePath(QStringLiteral("modules/fees/templates")));
        QDir(folder.path()).mkdir(QStringLiteral("шаблоны"));
        for (const QFileInfo& file : templates.entryInfoList(QDir::Files)) {
            QFile::link(file.filePath(), folder.filePath(QStringLiteral("шаблоны/") + file.fileName()));
            QFile::link(file.filePath(), folder.filePath(QStringLiteral("шаблоны/") + file.completeBaseName() +
                                                         QStringLiteral(".jdbr")));
        }
        // the bridge stand-in prints the .jdbr reports through the engine's template of the same name,
        // running a template's own select on the host's database: a demo copy of its own
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
        ASSERT_EQ(CopyDemoAsHostDatabase(folder.path()), QString());
    }
    void TearDown() override
    {
        qunsetenv("XDG_DATA_HOME");   // the host demo copy goes with the folder
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        ProgramPath.clear();
    }
    // The template the print reads: the engine's file a .jdbr name stands for.
    static QString TemplateFile(const char* templateName)
    {
        return SourcePath(QStringLiteral("modules/fees/templates/")) +
               QString::fromUtf8(templateName).replace(QLatin1String(".jdbr"), QLatin1String(".dbr"));
    }
    // A print asking questions answers each with Answer (Yes for a question the print must ask).
    void ExpectReadable(const char* templateName, const std::function<void()>& print, const QString& picture = {},
                        QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        LoadReportLibrary(feecalc::FS.ModuleFolder);
        MessageBoxWatch boxes(answer);
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), TemplateFile(templateName),
                                                 print, picture)))
            << templateName;
        EXPECT_EQ(boxes.Boxes.isEmpty(), answer == QMessageBox::Ok) << templateName << ": " << qPrintable(boxes.Boxes.join(QLatin1Char('\n')));
    }
};
