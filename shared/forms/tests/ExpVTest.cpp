// The package export window: its caption, when export is possible, and what the user sees of an
// export, a refused replacement and a failure.

#include "shared/forms/ExpV.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the message boxes that open, in order, with the given buttons, and keeps what each said.
class TBoxAnswers : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
    };
    std::vector<Seen> seen;

    explicit TBoxAnswers(std::vector<QMessageBox::StandardButton> answers) : answers_(std::move(answers))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == last_ || seen.size() >= answers_.size())
                return;
            last_ = box;
            seen.push_back({box->windowTitle(), box->text()});
            box->button(answers_[seen.size() - 1])->click();
        });
        timer_.start(5);
    }

private:
    std::vector<QMessageBox::StandardButton> answers_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

class ExpVFormTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table EXPV_T (KODP varchar(18), NAME varchar(40))");
        db->Transaction().Commit();
        db->Exec("insert into EXPV_T values ('0001', 'строка')");
        db->Exec("delete from EXPDATA");   // the blocks of the suite's own table only
        db->Exec("insert into EXPDATA values (0, 1, 'EXPV_T=select NAME from EXPV_T where KODP = :KODP', '1,NAME')");
        db->Exec("insert into EXPDATA values (4, 1, 'EXPV_T=select NOPE from EXPV_T', null)");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        CurKODP = QStringLiteral("0001");
        PredprName = QStringLiteral("Завод");
        CurYear = 0;
    }
    void TearDown() override
    {
        CurKODP.clear();
        PredprName.clear();
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
    }

    static QPointer<TExpVForm> form(const QString& blocks, const QString& caption)
    {
        return new TExpVForm(nullptr, &db->Database(), &db->Transaction(), blocks, caption);
    }

    static TempDatabase* db;
};

TempDatabase* ExpVFormTest::db = nullptr;

TEST_F(ExpVFormTest, CaptionAndWhenExportIsPossible)
{
    QPointer<TExpVForm> w = form(QStringLiteral("0"), QStringLiteral("Воздух"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Экспорт - Воздух"));
    EXPECT_TRUE(w->PackBox->isChecked());
    EXPECT_TRUE(w->PackBox->isHidden());
    EXPECT_TRUE(w->FormatGroup->isHidden());
    EXPECT_FALSE(w->ExpAct->isEnabled());
    w->FolderEdit->setText(QStringLiteral("   "));
    EXPECT_FALSE(w->ExpAct->isEnabled());
    w->FolderEdit->setText(QStringLiteral(" /tmp "));
    EXPECT_TRUE(w->ExpAct->isEnabled());
    EXPECT_TRUE(w->Button1->isEnabled());
    w->Button2->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());   // freed on closing

    QPointer<TExpVForm> empty = form(QStringLiteral("9"), QString());
    EXPECT_EQ(empty->windowTitle(), QStringLiteral("Экспорт данных "));
    empty->FolderEdit->setText(QStringLiteral("/tmp"));
    EXPECT_FALSE(empty->ExpAct->isEnabled());
    delete empty;
}

TEST_F(ExpVFormTest, ExportEndsWithItsMessageAlsoWhenReplacingIsRefused)
{
    QTemporaryDir target;
    QPointer<TExpVForm> w = form(QStringLiteral("0"), QStringLiteral("Воздух"));
    w->FolderEdit->setText(target.path());
    const QString package = target.path() + QStringLiteral("/Воздух 0001    Завод    Проектные данные.vestra");
    {
        TBoxAnswers answers({QMessageBox::Ok});
        w->Button1->click();
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, QString());
        EXPECT_EQ(answers.seen[0].text, QStringLiteral("Экспорт закончен"));
    }
    ASSERT_TRUE(QFile::exists(package));
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->ProgressBar1->maximum(), 1);
    EXPECT_EQ(w->Label2->text(), QString());

    QFile::resize(package, 3);
    {
        TBoxAnswers answers({QMessageBox::No, QMessageBox::Ok});
        w->ExpAct->trigger();
        ASSERT_EQ(answers.seen.size(), 2u);
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Внимание"));
        EXPECT_EQ(answers.seen[0].text, QStringLiteral("Файл - ") + package + QStringLiteral(" уже существует. Заменить?"));
        EXPECT_EQ(answers.seen[1].text, QStringLiteral("Экспорт закончен"));
    }
    EXPECT_EQ(QFileInfo(package).size(), 3);
    delete w;
}

TEST_F(ExpVFormTest, AFailureIsShownWithTheTableName)
{
    QTemporaryDir target;
    QPointer<TExpVForm> w = form(QStringLiteral("4"), QStringLiteral("Сбой"));
    w->FolderEdit->setText(target.path());
    TBoxAnswers answers({QMessageBox::Ok});
    w->ExpAct->trigger();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, QStringLiteral("Ошибка"));
    EXPECT_TRUE(answers.seen[0].text.startsWith(QStringLiteral("Таблица EXPV_T \n")));
    EXPECT_TRUE(QDir(target.path()).isEmpty());
    delete w;
}

TEST_F(ExpVFormTest, ChoosingAFolderStartsAtTheTypedOneAndTakesTheChosenOne)
{
    QTemporaryDir start;
    QDir(start.path()).mkdir(QStringLiteral("chosen"));
    QPointer<TExpVForm> w = form(QStringLiteral("0"), QString());
    w->FolderEdit->setText(QStringLiteral("  ") + start.path() + QStringLiteral(" "));
    QString title, startedAt;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        startedAt = dialog->directory().absolutePath();
        dialog->selectFile(start.path() + QStringLiteral("/chosen"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    w->FolderAct->trigger();
    EXPECT_EQ(title, QStringLiteral("Выбор папки"));
    EXPECT_EQ(startedAt, start.path());
    EXPECT_EQ(w->FolderEdit->text(), start.path() + QStringLiteral("/chosen"));
    delete w;
}

}   // namespace
