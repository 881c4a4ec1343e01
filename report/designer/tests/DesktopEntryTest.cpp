// The desktop entry of the build starts the designer with a template; a finished report given to the
// program is shown by the engine library's viewer.

#include "report/form/tests/EmissionsFixture.h"

#include "report/designer/DesignerStart.h"

#include "platform/text/tests/TextTestSupport.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryTest, StartsTheDesignerWithATemplate)
{
    QFile entry(BuildPath(QStringLiteral("share/applications/repdesigner.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
    const QStringList exec = lines.filter(QRegularExpression(QStringLiteral("^Exec=")));
    ASSERT_EQ(exec.size(), 1);
    const QStringList command = QProcess::splitCommand(exec.first().mid(5));
    ASSERT_EQ(command.size(), 2);
    EXPECT_EQ(command[1], QStringLiteral("%f"));

    QTemporaryDir home;
    const QString templateFile = home.filePath(QStringLiteral("emissions.dbr"));
    ASSERT_TRUE(QFile::copy(EmissionsTemplate(), templateFile));
    QProcess designer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    designer.setProcessEnvironment(environment);
    designer.start(command[0], {templateFile});
    ASSERT_TRUE(designer.waitForStarted(10000));
    // The window stays up until it is closed.
    EXPECT_FALSE(designer.waitForFinished(1500));
    designer.kill();
    designer.waitForFinished(5000);
}

TEST(FinishedReportTest, ShownModallyByTheEngineLibrary)
{
    QString caption;
    WhenModal([&caption](QWidget* viewer) {
        caption = viewer->windowTitle();
        viewer->close();
    });
    EXPECT_TRUE(ShowFinishedReport(EmissionsTemplate()));
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}   // namespace
