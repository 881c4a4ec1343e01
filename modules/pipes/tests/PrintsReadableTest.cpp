// The oil outflow report and the damage assessment's combined printout as their windows' "Печать"
// prints them, for the demo enterprise's calculations on the demo database, checked as a reader
// sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_tests --gtest_filter='PipesPrints*'

#include "MessageBoxAnswers.h"
#include "PrintFolder.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/OutflowPrint.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/Window10.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/PdfLayout.h"
#include "platform/testing/PdfText.h"

#include <QDate>
#include <QDir>
#include <memory>

#include <gtest/gtest.h>

using namespace pipes;

TEST(PipesPrints, TheOutflowReportIsReadable)
{
    QTemporaryDir demo;
    ASSERT_EQ(ConnectToDemoCopy(demo), QString());
    FreeDM();
    DBPassword.clear();
    CurKODP = QStringLiteral("0000001");
    CurRegion = QStringLiteral("50");
    CurYear = QDate::currentDate().year();
    CreateDM();
    {
        const TPrintFolder folder;
        TWindow42 window(1062, QStringLiteral("3002003"), QString());
        window.OpenData();
        const std::unique_ptr<THolePrint> print = PrepareOutflowPrint(window, 0);
        const QString pdf = folder.File(QStringLiteral("outflow.pdf"));
        ASSERT_EQ(SaveJavaReportAs(print->TemplatePath, print->Params(), pdf), 1);
        // each printed sheet goes to a file of its own: outflow.pdf, outflow-2.pdf, ...
        QStringList sheets{pdf};
        for (int sheet = 2; QFile::exists(folder.File(QStringLiteral("outflow-%1.pdf").arg(sheet))); ++sheet)
            sheets << folder.File(QStringLiteral("outflow-%1.pdf").arg(sheet));
        EXPECT_GE(sheets.size(), 5);
        for (const QString& sheet : sheets) {
            const QStringList faults = PdfLayoutFaults(sheet);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(QFileInfo(sheet).fileName() + QLatin1Char('\n') + faults.join(QLatin1Char('\n')));
            if (!faults.isEmpty())
                QFile::copy(sheet, QDir::temp().filePath(QFileInfo(sheet).fileName()));
        }
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty() && sheets.size() > 2)
            SavePdfFirstPage(sheets[2], QDir(pictures).filePath(QStringLiteral("print-pipes-outflow.png")), 100);

        // the damage assessment of the demo spill, all its steps in one printout through the engine
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.File(QStringLiteral("repcore.so")));
        TWindow10 damage(false);
        damage.RecordId = QStringLiteral("3002004");
        damage.OpenTable(0);
        TBoxAnswers boxes;
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.File(QStringLiteral("damage.pdf")), QString(),
                                                 [&damage] { damage.TotalPrintActExecute(); })));
        EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    }
    FreeDM();
}
