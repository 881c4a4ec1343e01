/*
 * Tests the blocking question box by queuing an answer before each call, then comparing the
 * returned button code with the title and text noted while the box was open.
 */
#include "shared/forms/QuestMess.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the question box that opens next by clicking one of its buttons; remembers what it saw.
struct TAnswer
{
    QString title;
    QString message;

    explicit TAnswer(const char* button)
    {
        // The lambda writes through this after the constructor has returned, so a TAnswer must be
        // a named object declared before the ShowQuestionMessage call and outlive it.
        QTimer::singleShot(0, [this, button] {
            auto* form = qobject_cast<TQuestMessForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            title = form->windowTitle();
            message = form->Label1->text();
            form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }
};

TEST(QuestionBox, AnswersByButtonAndKeepsItsCaptionWithoutOne)
{
    TAnswer skipAll("Button2");
    EXPECT_EQ(ShowQuestionMessage(QStringLiteral("Строка 5: нет кода")), QMessageBox::YesToAll);
    EXPECT_EQ(skipAll.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(skipAll.message, QStringLiteral("Строка 5: нет кода"));

    // Together the three answers pin the mapping: Button1 gives Yes, Button2 YesToAll, Button3
    // Cancel.
    TAnswer stop("Button3");
    EXPECT_EQ(ShowQuestionMessage(QStringLiteral("x"), QStringLiteral("Импорт")), QMessageBox::Cancel);
    EXPECT_EQ(stop.title, QStringLiteral("Импорт"));

    TAnswer skip("Button1");
    EXPECT_EQ(ShowQuestionMessage(QStringLiteral("x")), QMessageBox::Yes);
}

}   // namespace
