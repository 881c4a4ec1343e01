// damrisk.so as the host loads it, driven through its exports.

#include "shared/forms/tests/ShellFixture.h"

namespace {

class DamriskLibrary : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        load("damrisk");
    }
};

TEST_F(DamriskLibrary, TaskNumbersAndYears)
{
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    EXPECT_EQ(text(numbers(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)), "4300\n\r4301");
    EXPECT_EQ(text(numbers("SYSDBA", "", "", "0000001", "2024", "50", "0;2")), "4300\n\r4301");
    char years[16] = "2020";
    EXPECT_EQ(bound<GetTaskYearFunc>("GetTaskYear")(nullptr, nullptr, 0, 0, years), 1);
    EXPECT_STREQ(years, "");
}

TEST_F(DamriskLibrary, ShowAnswersEveryTask)
{
    EXPECT_EQ(show(QStringLiteral("0"), "", "", folder.filePath(QStringLiteral("нет.fdb"))), 0);
    EXPECT_EQ(show(QStringLiteral("4302")), 0);
    EXPECT_EQ(Boxes, QStringList{"ПП Вестра|Приложение с кодом 4302 отсутствует"});
    // The dam-breach window needs an accident of the register.
    EXPECT_EQ(show(QStringLiteral("4300;1;0")), -1);
    EXPECT_EQ(Boxes, QStringList{"ПП Вестра|Ошибка: В реестре аварий предприятия нет аварии на дамбе накопителя: "
                                 "добавьте её в реестре аварий"});
    EXPECT_EQ(show(QStringLiteral("4301;1;0;77")), -1);
    EXPECT_EQ(Boxes, QStringList{"ПП Вестра|Ошибка: Не найдена авария № 77 в реестре"});
    EXPECT_EQ(show(QStringLiteral("4300"), "A1", "50"), -1);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith("ПП Вестра|Ошибка: ")) << qPrintable(Boxes.first());
}

TEST_F(DamriskLibrary, ShowKlLeavesItsAnswerEmpty)
{
    const QByteArray path = ToWin1251(db->Path());
    for (const char* name : {"ush_forest_calc", "OTHER"}) {
        unsigned char out[256] = {3, 'a', 'b', 'c'};
        answering([&] {
            bound<ShowKlFunc>("ShowKl")(out, "SYSDBA", "", path.constData(), name, 0, 1, "77", nullptr);
            return 0;
        });
        EXPECT_EQ(out[0], 0) << name;
    }
}

}   // namespace
