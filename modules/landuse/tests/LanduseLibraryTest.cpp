// The module as the host loads it: landuse.so from a module folder, driven through its exports.

#include "LanduseFixture.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using LanduseTaskYearFunc = std::int32_t (*)(const char*, const char*, const char*, const char*, char*);

class LanduseLibraryTest : public LanduseFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/landuse.so")), folder.filePath(QStringLiteral("landuse.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("landuse.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        watch.start();
        path = ToWin1251(Database->Path());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    template <typename Function>
    Function bound(const char* name)
    {
        return LibraryFunction<Function>(library, name);
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    QTimer watch;
    QStringList boxes;
    QByteArray path;
};

TEST_F(LanduseLibraryTest, TaskNumbersAndYears)
{
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers("", "", "", "", "", "", "1"), nullptr);
    EXPECT_STREQ(numbers("", "", "", "", "", "", "1;2"), "1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n406\r\n4061\r\n407\r\n4071\r\n2");
    char buffer[64] = "old text";
    EXPECT_EQ(bound<LanduseTaskYearFunc>("GetTaskYear")("", "", "", "", buffer), 1);
    const int year = QDate::currentDate().year();
    EXPECT_EQ(QString::fromLatin1(buffer), QStringLiteral("%1\r\n%2\r\n").arg(year - 1).arg(year));
    for (const char* name : {"SetHandle", "SetUser", "SetFactory", "SetParam", "Show"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
}

TEST_F(LanduseLibraryTest, ShowOfATaskWithoutWorkClosesTheWaitWindowAndAFailureIsShown)
{
    const auto show = bound<ShowFunc>("Show");
    EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "8;1"), 0);
    EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "1"), 0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->objectName() == QLatin1String("MessageForm"));
    EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "x;1"), 0);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}   // namespace
