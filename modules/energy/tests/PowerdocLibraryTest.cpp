// powerdoc.so as the host loads it, driven through its exports.

#include "shared/forms/tests/ShellFixture.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QDialog>

namespace {

// The library is loaded only after the base fixture has been set up, and each test reaches it
// through exported functions looked up by name.
class PowerdocLibrary : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        load("powerdoc");
    }
};

TEST_F(PowerdocLibrary, TaskNumbersByEnterprise)
{
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    // Numbers are separated by "\n\r", in that order. Only the enterprise, the fourth argument,
    // lengthens the list.
    EXPECT_EQ(text(numbers("", "", "", "", "", "", "")), "1800\n\r1801");
    EXPECT_EQ(text(numbers("", "", "", "0000001", "", "", "1800;1")), "1800\n\r1801\n\r1820\n\r1830");
}

TEST_F(PowerdocLibrary, ShowAnswersEveryTask)
{
    // The database does not exist, so tasks 0 and 99999 must be answered before anything is
    // opened; a failed connection would leave a box.
    const QString nowhere = folder.filePath(QStringLiteral("нет.fdb"));
    EXPECT_EQ(show(QStringLiteral("0"), "", "", nowhere), 0);
    EXPECT_EQ(show(QStringLiteral("99999"), "", "", nowhere), 0);
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_EQ(show(QStringLiteral("12")), 0);
    // Boxes holds caption and text joined by "|", and only those of the latest call.
    EXPECT_EQ(Boxes, QStringList{"Блок \"Энергетический паспорт зданий\"|Приложение с кодом 12 отсутствует"});
    EXPECT_EQ(show(QStringLiteral("0000")), 0);
    EXPECT_EQ(Boxes, QStringList{"|Методика находится в разработке"});
    // The passports' window opens and is closed by the user.
    QString opened;
    // Set before the call, since the modal window blocks show until it is closed.
    WhenModal([&opened](QWidget* window) {
        opened = window->windowTitle();
        static_cast<QDialog*>(window)->reject();
    });
    EXPECT_EQ(show(QStringLiteral("1820;1;0")), 0);
    EXPECT_EQ(opened, QStringLiteral("Обследования"));
    EXPECT_TRUE(Boxes.isEmpty()) << qPrintable(Boxes.join(QLatin1Char('\n')));
}

TEST_F(PowerdocLibrary, ExportDataPreparesOnlyItsBlock)
{
    const auto exportData = bound<ExportDataFunc>("ExportData");
    // The exports take plain char strings, so the path is converted to Windows-1251. The array
    // must outlive the calls that use its constData.
    const QByteArray path = ToWin1251(db->Path());
    // Block 500 is not this module's, so it answers 0 without a box.
    EXPECT_EQ(answering([&] { return exportData("SYSDBA", "", path.constData(), "0000001", "2024", "50", "500"); }), 0);
    EXPECT_TRUE(Boxes.isEmpty());
    // The export settings window cancelled: nothing is prepared.
    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_EQ(answering([&] { return exportData("SYSDBA", "", path.constData(), "0000001", "2024", "50", "820"); }), 1);
    // A year that is not a number ends in a message box and -1, distinct from the 1 of a cancelled
    // export.
    EXPECT_EQ(answering([&] { return exportData("SYSDBA", "", path.constData(), "0000001", "год", "50", "820"); }), -1);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith("Блок \"Энергопаспорт здания\"|Ошибка: ")) << qPrintable(Boxes.first());
}

}   // namespace
