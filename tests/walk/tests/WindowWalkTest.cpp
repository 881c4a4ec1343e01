#include "tests/walk/WindowWalk.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/tests/TestDataSet.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The boxes shown while the walk runs, by their text.
class TBoxWatch : public QObject
{
public:
    TBoxWatch() { qApp->installEventFilter(this); }
    ~TBoxWatch() override { qApp->removeEventFilter(this); }
    QStringList Texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                Texts << box->text();
        return false;
    }
};

// A window as the modules make them: two pages, a grid over three rows on the first, an edit, a
// combo box and a check box on the second; a menu item, a print button and "Выход".
class WindowWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rows.Open();
        for (TField* field : {rows.FieldByName("AMOUNT"), rows.FieldByName("NAME"), rows.FieldByName("DAY")})
            field->OnChange = [this](TField* changed) { changedFields << changed->FieldName; };
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("Проверочное окно"));
        auto* menu = window->menuBar()->addMenu(QStringLiteral("Файл"));
        menu->addAction(QStringLiteral("Обновить"), [this] { presses << QStringLiteral("Обновить"); });
        menu->addAction(QStringLiteral("Выход"), [this] {
            presses << QStringLiteral("Выход");
            window->close();
        });
        auto* pages = new QTabWidget(window.get());
        window->setCentralWidget(pages);
        grid = new TDBGrid(pages);
        grid->SetDataSource(&source);
        pages->addTab(grid, QStringLiteral("Таблица"));
        auto* second = new QWidget(pages);
        auto* layout = new QVBoxLayout(second);
        edit = new TDBEdit(second);
        edit->SetDataSource(&source);
        edit->SetDataField(QStringLiteral("AMOUNT"));
        layout->addWidget(edit);
        combo = new QComboBox(second);
        combo->addItems({QStringLiteral("первый"), QStringLiteral("второй")});
        layout->addWidget(combo);
        check = new QCheckBox(QStringLiteral("Отметка"), second);
        layout->addWidget(check);
        auto* print = new QPushButton(QStringLiteral("Печать"), second);
        layout->addWidget(print);
        QObject::connect(print, &QPushButton::clicked, window.get(), [this] {
            presses << QStringLiteral("Печать");
            QPrinter printer;
            QPrintDialog dialog(&printer, window.get());
            if (dialog.exec() != QDialog::Accepted)
                return;
            QPainter painter(&printer);
            painter.drawText(100, 100, QStringLiteral("Страница"));
        });
        pages->addTab(second, QStringLiteral("Карточка"));
    }

    TTestDataSet rows{{{"AMOUNT", ftInteger}, {"NAME", ftString, 10}, {"DAY", ftDate}},
                      {{1, QStringLiteral("Первая"), QDate(2026, 1, 1)},
                       {2, QStringLiteral("Вторая"), QDate(2026, 1, 2)},
                       {3, QStringLiteral("Третья"), QDate(2026, 1, 3)}}};
    TDataSource source{&rows};
    std::unique_ptr<QMainWindow> window;
    TDBGrid* grid = nullptr;
    TDBEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    QCheckBox* check = nullptr;
    QStringList presses;
    QStringList changedFields;
};

}   // namespace

TEST_F(WindowWalkTest, TypesIntoEveryFieldShowsEveryPagePressesEachActionOncePrintsAndSaves)
{
    TBoxWatch boxes;
    QStringList posted;
    rows.OnInternalPost = [&] { posted << rows.FieldByName("NAME")->AsString(); };
    TWindowWalk walk;
    EXPECT_TRUE(walk.WalkTask([this] { window->show(); })) << walk.Problems.join(QStringLiteral("; ")).toStdString();

    EXPECT_EQ(walk.Counts.Windows, 1);
    EXPECT_EQ(walk.Counts.Pages, 2);
    // three grid columns, the edit, the combo box and the check box
    EXPECT_EQ(walk.Counts.Fields, 6);
    // each typed a good value, then a bad one the field refused (a number field takes no letter as
    // it is typed, a date field says why on Return), and the change was given up
    EXPECT_TRUE(changedFields.contains(QStringLiteral("AMOUNT")));
    EXPECT_TRUE(changedFields.contains(QStringLiteral("NAME")));
    EXPECT_TRUE(changedFields.contains(QStringLiteral("DAY")));
    EXPECT_TRUE(boxes.Texts.filter(QStringLiteral("«a»")).isEmpty()) << boxes.Texts.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(boxes.Texts.filter(QStringLiteral("31.02.2026")).isEmpty()) << boxes.Texts.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(rows.Stored(0, QStringLiteral("AMOUNT")).toInt(), 1);
    EXPECT_EQ(rows.Stored(0, QStringLiteral("NAME")).toString(), QStringLiteral("Первая"));
    EXPECT_NE(combo->currentIndex(), 0);
    EXPECT_TRUE(check->isChecked());

    EXPECT_EQ(presses, QStringList({QStringLiteral("Обновить"), QStringLiteral("Печать"), QStringLiteral("Выход")}));
    EXPECT_EQ(walk.Counts.Actions, 2);
    EXPECT_EQ(walk.Counts.Prints, 1);
    // one value saved, found in the data opened anew, and put back
    EXPECT_EQ(walk.Counts.Saves, 1);
    EXPECT_EQ(posted, QStringList({QStringLiteral("Проверка"), QStringLiteral("Первая")}));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowWalkTest, ATaskThatOpensNoWindowFailsUnlessItNeedNotOrAsksForAChoice)
{
    TWindowWalk walk;
    EXPECT_FALSE(walk.WalkTask([] {}));
    EXPECT_EQ(walk.Problems, QStringList(QStringLiteral("no window opened")));
    EXPECT_TRUE(walk.WalkTask([] {}, true));
    // one that asks for a choice first tells the user what to do
    EXPECT_TRUE(walk.WalkTask([] { QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QStringLiteral("Выберите природопользователя")); }));
    EXPECT_FALSE(walk.WalkTask([] { QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QStringLiteral("Нет данных")); }));
}

TEST_F(WindowWalkTest, ABoxInEnglishThatAnActionShowsFailsTheTask)
{
    TWindowWalk walk;
    window->menuBar()->addAction(QStringLiteral("Сведения"), [this] {
        QMessageBox::information(window.get(), QStringLiteral("Ошибка"), QStringLiteral("Cannot open dataset"));
    });
    EXPECT_FALSE(walk.WalkTask([this] { window->show(); }));
    EXPECT_EQ(walk.Problems, QStringList(QStringLiteral("message not in Russian: «Ошибка: Cannot open dataset» (after «Сведения»)")));
}
