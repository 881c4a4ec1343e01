// The module as the host loads it: impactreg.so from a module folder of its own, driven through its
// exports.

#include "ImpactFixture.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

class LibraryTest : public ImpactFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/impactreg.so")),
                                folder.filePath(QStringLiteral("impactreg.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("impactreg.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        watch.start();
    }
    void TearDown() override { FreeLibraryHandle(library); }

    template <typename Function>
    Function bound(const char* name)
    {
        return LibraryFunction<Function>(library, name);
    }
    std::intptr_t show(const char* database, const char* task)
    {
        return bound<ShowFunc>("Show")("SYSDBA", "masterkey", database, "0000001001", "2024", "46", task);
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    QTimer watch;
    QStringList boxes;
};

QString Text(const char* text)
{
    return text ? FromWin1251(text) : QStringLiteral("<null>");
}

TEST_F(LibraryTest, TaskListsAndYears)
{
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    EXPECT_EQ(Text(numbers("", "", "", "0000001", "", "0", "1;2")), QStringLiteral("100"));
    EXPECT_TRUE(Text(numbers("", "", "", "", "", "46", "1;2")).startsWith(QStringLiteral("1\r\n5\r\n")));
    EXPECT_TRUE(Text(numbers("", "", "", "0000001", "", "46", "1;1")).startsWith(QStringLiteral("2\r\n5\r\n")));
    EXPECT_EQ(Text(numbers("", "", "", "", "", "46", "1")), QStringLiteral("<null>"));
    EXPECT_EQ(Text(numbers("", "", "", "", "", "46", "x;1")), QStringLiteral("<null>"));
    char years[1024] = {};
    EXPECT_EQ(bound<GetTaskYearFunc>("GetTaskYear")(nullptr, nullptr, 0, 0, years), 1);
    const int year = QDate::currentDate().year();
    EXPECT_EQ(QString::fromLatin1(years), QStringLiteral("%1\r\n%2\r\n").arg(year - 1).arg(year));
    for (const char* name : {"SetHandle", "SetUser", "ShowKl", "ExportData"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
    for (const char* name : {"SetFactory", "SetParam", "GetTaskName"})
        EXPECT_EQ(LibraryExport(library, name), nullptr) << name;
}

TEST_F(LibraryTest, ShowAnswersZeroAlsoWhenTheTaskFails)
{
    EXPECT_EQ(show("", "5"), 0);   // unconnected, nothing shown
    EXPECT_TRUE(boxes.isEmpty());
    const QByteArray path = ToWin1251(Database->Path());
    EXPECT_EQ(show(path.constData(), "777;1"), 0);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(show(path.constData(), "x;1"), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("x"))) << boxes[0].toStdString();
    boxes.clear();
    EXPECT_EQ(bound<ExportDataFunc>("ExportData")("", "", "", "", "", "", "100;1"), 0);   // not the export's task
}

// The equipment list through ShowKl: "Выбор" answers the item's number, "Назад" nothing.
TEST_F(LibraryTest, ShowKlOfTheEquipmentListAnswersTheChosenItem)
{
    Database->Exec(QStringLiteral("insert into SPRNDTR (NPP, KOD, NAME) values (5, '330.28.25', 'Установка')"));
    Database->Transaction().Commit();
    QString button = QStringLiteral("ToolButton32");
    QTimer chooser;
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout, [&button] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String("FImpactregNDT"))
            if (auto* command = modal->findChild<QToolButton*>(button); command && command->isVisible())
                QTest::mouseClick(command, Qt::LeftButton);
    });
    chooser.start();
    const QByteArray path = ToWin1251(Database->Path());
    unsigned char result[256] = {};
    const unsigned char initial[256] = {1, '5'};
    bound<ShowKlFunc>("ShowKl")(result, "SYSDBA", "masterkey", path.constData(), "SPRNDTR", 0, 1, "", initial);
    EXPECT_EQ(FromShortString(result), QStringLiteral("5"));
    button = QStringLiteral("ToolButton35");
    bound<ShowKlFunc>("ShowKl")(result, "SYSDBA", "masterkey", path.constData(), "SPRNDTR", 0, 1, "", initial);
    EXPECT_EQ(FromShortString(result), QString());
    EXPECT_TRUE(boxes.isEmpty());
    Database->Exec(QStringLiteral("delete from SPRNDTR"));
    Database->Transaction().Commit();
}

TEST_F(LibraryTest, ShowKlOfAnotherTableLeavesTheResult)
{
    unsigned char result[256] = {3, 'a', 'b', 'c'};
    const unsigned char initial[256] = {};
    const QByteArray path = ToWin1251(Database->Path());
    bound<ShowKlFunc>("ShowKl")(result, "SYSDBA", "masterkey", path.constData(), "klzav", 1, 0, "", initial);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Нет такой таблицы!")});
    EXPECT_EQ(FromShortString(result), QStringLiteral("abc"));
}

}   // namespace
