// The substance card's print as its "Печать" prints it, for benzene of the demo database's reference
// catalogue, checked as a reader sees the PDF.

#include "modules/viewers/ui/SubstInfoForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SubstInfoPrints, TheSubstanceSheetIsReadable)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/viewers/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    {
        TSubstInfoForm sheet(TSubstInfoArgs{QStringLiteral("SYSDBA"), QString(), demo, QStringLiteral("KLSV"), false,
                                            ParseSubstanceKey(QStringLiteral("'6'"))});
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                 SourcePath(QStringLiteral("modules/viewers/templates/XP_T66.dbr")),
                                                 [&sheet] { sheet.PrintSubstanceInfo(); })));
    }
    ProgramPath.clear();
}
