#include "tests/walk/WalkMessages.h"

#include <gtest/gtest.h>

// Each message with the start of the one fault it must give, or none.
TEST(WalkMessagesTest, EachFaultOfAMessageIsFoundAndGoodRussianPasses)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Выберите природопользователя и субъект РФ", ""},
        {"Ошибка: «a» не является числом: «Масса, кг»", ""},
        {"Подождите, идёт расчёт отчёта", ""},
        {"Выберите природорользователя.", "misspelt «природорользователя»"},
        {"Рассточние слишком велико", "misspelt «рассточние»"},
        {"Ошибка: Cannot perform this operation on a closed dataset", "message not in Russian"},
        {"Шаблон waste_stored01.dbr не найден", "a file of the program not found"},
        {"Не найдена программа.", "a file of the program not found"},
        {"Файл отчета не найден", "a file of the program not found"},
        {"Запись C:\\Vestra\\data.fdb сохранена", ""},
    };
    for (const auto& [text, fault] : cases) {
        const QStringList faults = MessageFaults(QString::fromUtf8(text));
        if (*fault == 0) {
            EXPECT_TRUE(faults.isEmpty()) << text << ": " << faults.join(QStringLiteral("; ")).toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1) << text << ": " << faults.join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(fault))) << faults.first().toStdString();
        }
    }
}
