/*
 * Checks what the about box shows for three sources: the running application's metadata, a file
 * without a version mark, and a file with one appended. The metadata belongs to the whole process,
 * so the fixture saves it before a test and puts it back afterwards. The boxes are created with
 * new and then closed rather than deleted by the tests.
 */
#include "shared/forms/about.h"

#include "platform/files/FileVersion.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The application's metadata as a test sets it, put back afterwards.
class AboutBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        name = QCoreApplication::applicationName();
        version = QCoreApplication::applicationVersion();
        organization = QCoreApplication::organizationName();
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(version);
        QCoreApplication::setOrganizationName(organization);
        // An invalid QVariant removes the dynamic property, so the comment text does not reach the
        // next test.
        qApp->setProperty("comments", QVariant());
    }
    QString name, version, organization;
};

TEST_F(AboutBoxTest, ShowsTheProgramsVersionInformation)
{
    QCoreApplication::setApplicationName(QStringLiteral("Vestra"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.2.1"));
    QCoreApplication::setOrganizationName(QStringLiteral("Корвеко"));
    qApp->setProperty("comments", QStringLiteral("Экологическая отчетность"));
    // QPointer turns null when its object is destroyed, which lets the last check see that the
    // button closed and freed the box.
    QPointer<TfAbout> about = new TfAbout;
    about->show();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(about->ProductLabel->text(), QStringLiteral("Vestra"));
    EXPECT_EQ(about->VersionLabel->text(), QStringLiteral("Версия 5.2.1"));
    EXPECT_EQ(about->CompanyLabel->text(), QStringLiteral("Корвеко"));
    EXPECT_EQ(about->ComentsLabel->text(), QStringLiteral("Экологическая отчетность"));
    EXPECT_EQ(about->CopyRightLabel->text(), QString());   // not recorded: the default text stays
    EXPECT_FALSE(about->InfoButton->isVisible());
    about->Button1->click();
    // Deferred deletion waits for an event loop that does not run here, so it is delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

TEST_F(AboutBoxTest, AFileWithoutVersionInformationLeavesTheLabels)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("5.2.1"));
    // Given a file name, the box ignores the application version set above: the label keeps its
    // bare "Версия" without 5.2.1.
    auto* about = new TfAbout(nullptr, QStringLiteral("/etc/hostname"));
    // Even an empty handler makes InfoButton visible; the first test assigns none and expects the
    // button hidden.
    about->OnInfoClick = [] {};
    about->show();
    EXPECT_EQ(about->ProductLabel->text(), QStringLiteral("Vestra"));
    EXPECT_EQ(about->VersionLabel->text(), QStringLiteral("Версия"));
    EXPECT_TRUE(about->InfoButton->isVisible());
    about->close();
}

TEST_F(AboutBoxTest, ShowsTheFileVersionStampedIntoALibrary)
{
    QTemporaryDir folder;
    QFile library(folder.filePath(QStringLiteral("limit.so")));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    // The literal is split because E is a hex digit: in one piece the escape would swallow it and
    // no longer mean the single byte 7f.
    library.write(QByteArray("\x7f" "ELF") + FileVersionMark(QStringLiteral("6.6.0.2")));
    // Closing flushes the data, so the box finds the mark when it opens the file by name.
    library.close();
    auto* about = new TfAbout(nullptr, library.fileName());
    about->show();
    EXPECT_EQ(about->VersionLabel->text(), QStringLiteral("Версия 6.6.0.2"));
    about->close();
}

}   // namespace
