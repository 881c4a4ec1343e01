// The prints of the documents by direction as the window's "Печать" menu prints them, for the demo
// enterprise on the demo database, checked as a reader sees the PDF.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/ui/DocsByModeWnd.h"

#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"


#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace paperflow {
namespace {

class DocflowPrints : public DocflowFixture
{
};

TEST_F(DocflowPrints, EveryPrintOfTheDocumentsIsReadable)
{
    QTemporaryDir folder;
    FreeDataModules();
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    CreateDataModules();
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/docflow/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    {
        TDocsByModeWnd window(0, QString());
        const auto faults = [&](const char* templateName, const std::function<void()>& print) {
            return ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                       SourcePath(QStringLiteral("modules/docflow/templates/")) + QLatin1String(templateName), print);
        };
        const struct
        {
            int Direction;
            const char* Template;
            std::function<void()> Print;
            const char* EmptyOnTheDemo;   // why the demo prints nothing (the lists are of registered documents)
        } prints[] = {
            {0, "indocreg.dbr", [&] { window.PrintDicsRegistry(); }, nullptr},
            {1, "outdocreg.dbr", [&] { window.PrintDicsRegistry(); }, nullptr},
            {0, "docsoncontrol.dbr", [&] { window.PrintDocsOnControl(1); }, "the demo registers no document"},
            {0, "docsoncontrol.dbr", [&] { window.PrintDocsOnControl(2); }, "the demo registers no document"},
            {0, "docsoffcontrol.dbr", [&] { window.PrintDocsOnControl(3); }, "the demo registers no document"},
            {0, "docsinpexp.dbr", [&] { window.PrintInpReport(); }, "the demo registers no document"},
        };
        for (const auto& print : prints) {
            window.SetDirection(print.Direction);
            window.PeriodStart = QDate(QDate::currentDate().year(), 1, 1);
            window.PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
            const QStringList found = faults(print.Template, print.Print);
            if (print.EmptyOnTheDemo)
                EXPECT_EQ(found, QStringList{QStringLiteral("no pages")}) << print.Template << ": " << print.EmptyOnTheDemo;
            else
                EXPECT_TRUE(Readable(found)) << print.Template;
        }
    }
    ProgramPath.clear();
}

}   // namespace
}   // namespace paperflow
