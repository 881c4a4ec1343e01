// formfour.so as the host loads it, driven through its exports.

#include "modules/form4/core/FormfourData.h"
#include "modules/form4/ui/DocFormUnit.h"
#include "modules/form4/ui/FormfourShow.h"

#include "shared/data/MDM.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/tests/ShellFixture.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>

namespace {

using FormYearFunc = std::uint8_t (*)(const char* kodp, const char*, const char*, std::int32_t task, char* buffer);

class FormfourLibrary : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        load("formfour");
    }
    // The ini of the module folder names the database the exports connect to from it.
    void connectFromIni(const QString& database)
    {
        QFile ini(folder.filePath(QStringLiteral("vestra.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[DBPARAMS]\r\nPORT=0\r\nUSER=SYSDBA\r\nDBNAME=" + database.toUtf8() + "\r\n");
    }
    QString taskYears(const char* kodp)
    {
        char buffer[1024] = "x";   // the bound the library writes within
        EXPECT_EQ(bound<FormYearFunc>("GetTaskYear")(kodp, "", "", 5002, buffer), 1);
        return text(buffer);
    }
};

TEST_F(FormfourLibrary, AnnouncesTask5002Only)
{
    EXPECT_EQ(text(bound<GetTaskNumbersFunc>("GetTaskNumbers")("", "", "", "0000001", "", "", "")), "5002");
    EXPECT_EQ(bound<SetHandleFunc>("SetHandle")(nullptr), 0);
}

TEST_F(FormfourLibrary, ShowEndsWithoutAWindowForTask99999BadInputAndUnknownTasks)
{
    EXPECT_EQ(show(QStringLiteral("99999;1")), 0);
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_EQ(show(QStringLiteral("5002"), "завод", "50"), -1);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith("Блок \"Formfour\"|Ошибка: ")) << qPrintable(Boxes.first());
    EXPECT_EQ(show(QStringLiteral("77;1")), 0);
    EXPECT_EQ(Boxes, QStringList{"Блок \"4OC\"|Приложение с кодом 77 отсутствует"});
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

TEST_F(FormfourLibrary, TaskYearsAreTheYearsOfTheFormsElseTheCurrentOne)
{
    const QString thisYear = QString::number(QDate::currentDate().year());
    db->Exec(QStringLiteral("INSERT INTO F04OC (KODP, REG, YEAR_) VALUES ('777', '50', 2020)"));
    db->Exec(QStringLiteral("INSERT INTO F04OC (KODP, REG, YEAR_) VALUES ('777', '50', 2019)"));
    db->Transaction().Commit();
    connectFromIni(db->Path());
    EXPECT_EQ(taskYears("777"), "2019\n2020\n");
    EXPECT_EQ(taskYears("778"), thisYear);
}

TEST(FormfourWaitWindows, AnEleventhWaitWindowGetsNoSlot)
{
    std::vector<int> taken;
    for (int i = 0; i < 10; ++i)
        taken.push_back(ShowWaitWindow(QStringLiteral("Подождите...")));
    EXPECT_EQ(taken.front(), 1);
    EXPECT_EQ(taken.back(), 10);
    EXPECT_EQ(ShowWaitWindow(QStringLiteral("Подождите...")), 0);
    for (int slot : taken)
        FreeWaitWindow(slot);
    EXPECT_EQ(WaitWindow(1), nullptr);
}

// Show inside the test, its frame looked at instead of run.
class FormfourShowCall : public ShellFixture
{
protected:
    void TearDown() override
    {
        formfour::DocFormShownHook = nullptr;
        ShellFixture::TearDown();
    }
};

TEST_F(FormfourShowCall, YearsBefore2012OpenTheFrameOfTask5002LaterOnesThatOf5003)
{
    QList<int> tasks;
    formfour::DocFormShownHook = [&](formfour::TDocForm* frame) {
        tasks << frame->Task;
        EXPECT_EQ(WaitWindow(1), nullptr);   // the frame shows without the wait window
    };
    for (const char* year : {"2011", "2012", "2024"})
        EXPECT_EQ(answering([&] {
                      return formfour::RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("555"),
                                                QString::fromLatin1(year), QStringLiteral("50"), QStringLiteral("5002;1")});
                  }),
                  0);
    EXPECT_EQ(tasks, (QList<int>{formfour::FormTask, formfour::RowLayoutTask, formfour::RowLayoutTask}));
    EXPECT_TRUE(Boxes.isEmpty()) << qPrintable(Boxes.join('\n'));
    EXPECT_EQ(mdm::DM, nullptr);
}

TEST_F(FormfourShowCall, TheYearBoxOfTask5002KeepsToTheModulesYear)
{
    formfour::DocFormShownHook = [&](formfour::TDocForm* frame) {
        QComboBox* box = frame->YearBox;
        EXPECT_EQ(box->count(), 1);   // no form before the module's year
        EXPECT_EQ(box->currentText(), "2005");
        box->setEditText(QStringLiteral("20"));
        EXPECT_EQ(frame->Year(), 2005);
        box->setEditText(QStringLiteral("2030"));
        EXPECT_EQ(box->currentText(), "2005");
        EXPECT_EQ(frame->Year(), 2005);
        box->setEditText(QStringLiteral("2003"));
        EXPECT_EQ(frame->Year(), 2003);
        EXPECT_EQ(frame->Form()->Year(), 2003);
        EXPECT_EQ(frame->WorkDate->date(), QDate(2003, 12, 31));
    };
    EXPECT_EQ(formfour::RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("555"),
                                 QStringLiteral("2005"), QStringLiteral("50"), QStringLiteral("5002")}),
              0);
}

}   // namespace
