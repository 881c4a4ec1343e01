#include "shared/forms/IntervalDlg.h"

#include "platform/text/PeriodCalendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

TDateTime D(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

QString Boxes(const TIntervalDlgWnd& dialog)
{
    QString ticked;
    ticked += dialog.YearBox->isChecked() ? QLatin1Char('Y') : QLatin1Char('-');
    ticked += dialog.QuarterBox->isChecked() ? QLatin1Char('Q') : QLatin1Char('-');
    ticked += dialog.MonthBox->isChecked() ? QLatin1Char('M') : QLatin1Char('-');
    return ticked;
}

void ClickKind(TIntervalDlgWnd& dialog, const QString& kind)
{
    const auto items = dialog.KindList->findItems(kind, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << kind.toStdString();
    const QRect rect = dialog.KindList->visualItemRect(items[0]);
    QTest::mouseClick(dialog.KindList->viewport(), Qt::LeftButton, {}, rect.center());
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void OnPeriodDialog(std::function<void(TIntervalDlgWnd*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST(PeriodDialog, OpensOnTheKindOfTheRange)
{
    const int thisYear = YearOf(Date());
    const struct { TDateTime From, To; const char* Kind; const char* Boxes; QString Caption; } cases[] = {
        {D(2024, 4, 1), D(2024, 6, 30), "Квартал", "-Q-", "II квартал 2024 года"},
        {D(2024, 5, 1), D(2024, 5, 31), "Месяц", "--M", "Май 2024 года"},
        {D(thisYear, 1, 1), D(thisYear, 12, 31), "Интервал", "---", QString::number(thisYear) + " год"},
        {D(2024, 3, 12), D(2024, 3, 12), "День", "---", " период с 12.03.2024 по 12.03.2024"},
        {D(2024, 1, 10), D(2024, 2, 20), "Интервал", "---", " период с 10.01.2024 по 20.02.2024"},
        // A quarter that starts on 1 January of this year: the year box wins.
        {D(thisYear, 1, 1), D(thisYear, 3, 31), "Квартал", "Y--", "I квартал " + QString::number(thisYear) + " года"},
    };
    for (const auto& c : cases) {
        TIntervalDlgWnd dialog;
        dialog.SetInterval(c.From, c.To);
        EXPECT_EQ(dialog.KindList->currentItem()->text(), QString::fromUtf8(c.Kind)) << c.Kind;
        EXPECT_EQ(Boxes(dialog), QString::fromLatin1(c.Boxes)) << c.Kind;
        EXPECT_EQ(dialog.CaptionPanel->text(), c.Caption);
        EXPECT_EQ(dialog.StartDate(), c.From);
        EXPECT_EQ(dialog.EndDate(), c.To);
    }
    TIntervalDlgWnd day;
    day.SetInterval(D(2024, 3, 12), D(2024, 3, 12));
    EXPECT_EQ(day.DayEdit->date(), QDate(2024, 3, 12));
    EXPECT_TRUE(day.DayEdit->isEnabled());
    EXPECT_FALSE(day.StartEdit->isEnabled());
    TIntervalDlgWnd month;
    month.SetInterval(D(2024, 5, 1), D(2024, 5, 31));
    EXPECT_EQ(month.MonthEdit->text(), QStringLiteral("Май 2024 года"));
    EXPECT_EQ(month.QuarterEdit->text(), QStringLiteral("2 квартал  2024 года"));
    EXPECT_TRUE(month.MonthNextButton->isEnabled());
    EXPECT_FALSE(month.QuarterNextButton->isEnabled());
}

TEST(PeriodDialog, KindsStepsAndBoxesThroughInput)
{
    TIntervalDlgWnd dialog;
    dialog.show();
    dialog.SetInterval(D(2024, 8, 5), D(2024, 8, 20));
    ASSERT_EQ(dialog.Kind(), TIntervalDlgWnd::KindInterval);

    ClickKind(dialog, "Квартал");
    EXPECT_EQ(dialog.StartDate(), D(2024, 7, 1));
    EXPECT_EQ(dialog.EndDate(), D(2024, 9, 30));
    EXPECT_EQ(dialog.CaptionPanel->text(), "III квартал 2024 года");
    Click(dialog.QuarterNextButton);
    Click(dialog.QuarterNextButton);
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 1));
    EXPECT_EQ(dialog.EndDate(), D(2025, 3, 31));
    Click(dialog.QuarterPrevButton);
    EXPECT_EQ(dialog.StartDate(), D(2024, 10, 1));
    EXPECT_EQ(dialog.EndDate(), D(2024, 12, 31));

    ClickKind(dialog, "Месяц");
    EXPECT_EQ(dialog.StartDate(), D(2024, 12, 1));
    EXPECT_EQ(dialog.CaptionPanel->text(), "Декабрь 2024 года");
    Click(dialog.MonthNextButton);
    Click(dialog.MonthNextButton);
    EXPECT_EQ(dialog.StartDate(), D(2025, 2, 1));
    EXPECT_EQ(dialog.EndDate(), D(2025, 2, 28));
    // Stretched back to the quarter: the start follows every step.
    Click(dialog.QuarterBox);
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 1));
    Click(dialog.MonthPrevButton);
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 1));
    EXPECT_EQ(dialog.EndDate(), D(2025, 1, 31));
    Click(dialog.YearBox);
    EXPECT_EQ(Boxes(dialog), "Y--");
    Click(dialog.YearBox);   // unticked: the kind decides again
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 1));
    EXPECT_EQ(dialog.EndDate(), D(2025, 1, 31));

    ClickKind(dialog, "День");
    dialog.DayEdit->setDate(QDate(2025, 1, 15));
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 15));
    EXPECT_EQ(dialog.EndDate(), D(2025, 1, 15));
    Click(dialog.MonthBox);
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 1));
    EXPECT_EQ(dialog.CaptionPanel->text(), " период с 01.01.2025 по 15.01.2025");

    ClickKind(dialog, "Интервал");
    // A start after the end is not taken.
    dialog.StartEdit->setDate(QDate(2025, 2, 1));
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 1));
    dialog.StartEdit->setDate(QDate(2025, 1, 10));
    EXPECT_EQ(dialog.StartDate(), D(2025, 1, 10));
}

// VESTRA_PICTURES=<folder> saves the dialog as period-dialog.png there (the picture in docs/).
TEST(PeriodDialog, Picture)
{
    const QString folder = qEnvironmentVariable("VESTRA_PICTURES");
    if (folder.isEmpty())
        GTEST_SKIP() << "VESTRA_PICTURES not set";
    TIntervalDlgWnd dialog;
    dialog.DayEdit->setDate(QDate(2024, 6, 30));   // not today: the picture stays the same
    dialog.SetInterval(D(2024, 4, 1), D(2024, 6, 30));
    dialog.show();
    ASSERT_TRUE(dialog.grab().save(folder + QStringLiteral("/period-dialog.png")));
}

TEST(PeriodDialog, OkWritesTheRangeBackAndCancelKeepsIt)
{
    TDateTime start = D(2024, 7, 1);
    TDateTime end = D(2024, 9, 30);
    OnPeriodDialog([](TIntervalDlgWnd* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Выбор периода");
        EXPECT_FALSE(dialog->CheckText->isVisible());
        Click(dialog->YearBox);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(SelectPeriodWithPresets(start, end), 0);
    EXPECT_EQ(start, D(2024, 1, 1));
    EXPECT_EQ(end, D(2024, 9, 30));

    OnPeriodDialog([](TIntervalDlgWnd* dialog) {
        Click(dialog->QuarterNextButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(SelectPeriodWithPresets(start, end), -1);
    EXPECT_EQ(start, D(2024, 1, 1));
    EXPECT_EQ(end, D(2024, 9, 30));
}

TEST(PeriodDialog, QuartersOnlyWithACheckOfTheRange)
{
    TDateTime start = D(2024, 1, 5);
    TDateTime end = D(2024, 5, 20);
    QList<QPair<TDateTime, TDateTime>> checked;
    const TPeriodCheck check = [&checked](TDateTime from, TDateTime to) {
        checked << qMakePair(from, to);
        return QStringLiteral("Данные есть");
    };
    OnPeriodDialog([](TIntervalDlgWnd* dialog) {
        EXPECT_EQ(dialog->KindList->count(), 1);
        EXPECT_FALSE(dialog->StartEdit->isEnabled());
        EXPECT_FALSE(dialog->YearBox->isEnabled());
        EXPECT_FALSE(dialog->MonthBox->isEnabled());
        EXPECT_TRUE(dialog->CheckText->isVisible());
        EXPECT_EQ(dialog->CheckText->toPlainText(), "Данные есть");
        EXPECT_EQ(dialog->CaptionPanel->text(), "II квартал 2024 года");
        Click(dialog->QuarterPrevButton);
        Click(dialog->OkButton);
    });
    EXPECT_EQ(SelectQuarterPeriod(start, end, {}, check), 0);
    EXPECT_EQ(start, D(2024, 1, 1));
    EXPECT_EQ(end, D(2024, 3, 31));
    ASSERT_FALSE(checked.isEmpty());
    EXPECT_EQ(checked.last(), qMakePair(D(2024, 1, 1), D(2024, 3, 31)));
}

}   // namespace
