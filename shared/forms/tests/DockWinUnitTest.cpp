// A window showing another library's window over its panel: the library is loaded only for a task
// with a number, its window stands over the panel and follows it, and the bare task closes it.

#include "shared/forms/DockWinUnit.h"

#include "shared/data/ModuleSettings.h"
#include "platform/testing/TestPaths.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DockWinUnitTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        savedPath = ProgramPath;
        ProgramPath = QFileInfo(BuildPath(QStringLiteral(TEST_FOREIGN_WINDOW_LIBRARY))).absolutePath() + QLatin1Char('/');
    }
    void TearDown() override { ProgramPath = savedPath; }

    QWidget* foreign(TDockWinForm& form) const { return form.FindForeignWindow(); }
    QRect panelOnScreen(TDockWinForm& form) const
    {
        const QRect client = form.MainPanel->contentsRect();
        return QRect(form.MainPanel->mapToGlobal(client.topLeft()), client.size());
    }

    const QString library = QFileInfo(BuildPath(QStringLiteral(TEST_FOREIGN_WINDOW_LIBRARY))).fileName();
    QString savedPath;
};

TEST_F(DockWinUnitTest, ShowsTheLibrarysWindowOverThePanelAndClosesIt)
{
    TDockWinForm form(nullptr, QStringLiteral("TDefectListWnd"), QStringLiteral("3;1;0;"), library);
    form.SetWorkContext(QStringLiteral("1001"), QString(), 2024);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OpenModule(QStringLiteral("77"));
    QWidget* window = foreign(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), panelOnScreen(form));

    form.resize(form.width() + 40, form.height() + 30);
    form.move(form.x() + 15, form.y() + 10);
    QApplication::processEvents();
    EXPECT_EQ(window->geometry().size(), panelOnScreen(form).size());

    form.RefreshModule(QString());   // the last data again
    EXPECT_EQ(foreign(form), window);
    form.CloseModule();
    EXPECT_EQ(foreign(form), nullptr);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(DockWinUnitTest, ATaskWithoutANumberOrAMissingLibraryShowsNothing)
{
    TDockWinForm unnumbered(nullptr, QStringLiteral("TDefectListWnd"), QStringLiteral("0;1;0;"), library);
    unnumbered.OpenModule(QStringLiteral("77"));
    EXPECT_EQ(unnumbered.FindForeignWindow(), nullptr);
    unnumbered.RefreshModule(QString());

    TDockWinForm missing(nullptr, QStringLiteral("TDefectListWnd"), QStringLiteral("3;1;0;"),
                         QStringLiteral("nosuchlib.dll"));
    missing.OpenModule(QStringLiteral("77"));
    EXPECT_EQ(missing.FindForeignWindow(), nullptr);

    TDockWinForm fresh(nullptr, QStringLiteral("TDefectListWnd"), QStringLiteral("3;1;0;"), library);
    fresh.RefreshModule(QString());   // no data yet: nothing asked
    EXPECT_EQ(fresh.FindForeignWindow(), nullptr);
}

}   // namespace
