// hydrouse.so as the host loads it, driven through its exports.

#include "shared/forms/tests/ShellFixture.h"

#include <QDate>

namespace {

const QString Unavailable = QStringLiteral("Водопотребление и водоотведение|Окно этой задачи в модуле пока недоступно: ");

class HydrouseLibrary : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        load("hydrouse");
    }
    QString numbers(const char* kodp, const char* task)
    {
        return text(bound<GetTaskNumbersFunc>("GetTaskNumbers")(nullptr, nullptr, nullptr, kodp, nullptr, nullptr, task));
    }
};

TEST_F(HydrouseLibrary, TaskNumbersAndYears)
{
    EXPECT_EQ(numbers("0000001", "1"), QString());
    EXPECT_EQ(numbers("", "1;2"), QStringLiteral("1\r\n2\r\n5\r\n4201\r\n510\r\n11\r\n404\r\n4040\r\n4042"));
    EXPECT_FALSE(numbers("", "1;1").contains(QStringLiteral("4201")));
    EXPECT_TRUE(numbers("0000001", "1;1").contains(QStringLiteral("4201")));

    using TaskYear = std::int32_t (*)(const char*, const char*, const char*, std::int32_t, char*);
    char years[1024] = "x";
    EXPECT_EQ(LibraryFunction<TaskYear>(library, "GetTaskYear")(nullptr, nullptr, nullptr, 1, years), 1);
    const int year = QDate::currentDate().year();
    EXPECT_EQ(QString::fromLatin1(years), QStringLiteral("%1\r\n%2\r\n").arg(year - 1).arg(year));
    for (const char* absent : {"GetTaskName", "GetTaskTree", "ShowKl", "ExportData", "ImportData"})
        EXPECT_EQ(LibraryExport(library, absent), nullptr) << absent;
}

TEST_F(HydrouseLibrary, ShowDispatchesTheTaskString)
{
    bound<SetFactoryFunc>("SetFactory")("0000009");
    bound<SetParamFunc>("SetParam")("reg", "77");
    bound<SetParamFunc>("SetParam")("YEAR", "2021");
    show(QStringLiteral("4;1;0"));
    EXPECT_EQ(Boxes, QStringList{Unavailable + QStringLiteral("PickSystemForWaterUse(0, 3, , 0000009, 77, 2021)")});
    show(QStringLiteral("3;1;0;R"));   // not task 4: the call's own context
    EXPECT_EQ(Boxes, QStringList{Unavailable + QStringLiteral("PickSystemForWaterUse(3, 2, R, 0000001, 50, 2024)")});

    for (const char* nothing : {"218", "261"}) {
        EXPECT_EQ(show(QString::fromLatin1(nothing)), 0);
        EXPECT_TRUE(Boxes.isEmpty()) << nothing;
    }
}

TEST_F(HydrouseLibrary, FailuresAreShownAndTheModuleDataClosed)
{
    EXPECT_EQ(show(QStringLiteral("1x")), 0);
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Ошибка|«1x» не является целым числом")});
    EXPECT_EQ(show(QStringLiteral("11"), "0000001", "50", folder.filePath(QStringLiteral("нет.fdb"))), 0);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith(QStringLiteral("Ошибка|"))) << qPrintable(Boxes.first());
    // the failed use was given back: the next Show connects to the right database
    show(QStringLiteral("3;1;0;R"));
    EXPECT_EQ(Boxes, QStringList{Unavailable + QStringLiteral("PickSystemForWaterUse(3, 2, R, 0000001, 50, 2024)")});
    EXPECT_EQ(bound<SetHandleFunc>("SetHandle")(nullptr), 0);
}

}   // namespace
