// The uninstaller's window: asked first, then removed and told, or warned when install.log is missing.

#include "deploy/remover/ui/UnInstallForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace remover {
namespace {

// Answers every message box that shows while it lives: Yes where there is one, else its only button;
// notes caption and text of each.
class TBoxAnswers
{
public:
    TBoxAnswers()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == handled_)
                return;
            handled_ = box;
            Seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->buttons().constFirst())->click();
        });
        timer_.start(10);
    }
    QStringList Seen;

private:
    QTimer timer_;
    QPointer<QMessageBox> handled_;   // guarded: a later box may take the address of a freed one
};

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(UnInstallForm, AsksThenRemovesOrWarnsWithoutInstallLog)
{
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("prog/"));
    QDir().mkpath(program);
    Write(program + QStringLiteral("install.ini"), "[DEFPARAMS]\r\nPRNAME=Vestra\r\n");
    Write(program + QStringLiteral("vestra"), "x");
    Write(program + QStringLiteral("install.log"), (program + QStringLiteral("vestra")).toLocal8Bit());
    const TShortcutFolders none{root.filePath(QStringLiteral("d")), root.filePath(QStringLiteral("p"))};

    TUnInstallForm form(program, none);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Удаление Vestra"));
    EXPECT_TRUE(form.DelDbBox->isChecked());
    {
        TBoxAnswers answers;
        form.DeleteButton->click();
        EXPECT_EQ(answers.Seen, (QStringList{QStringLiteral(": Удалить Vestra?"), QStringLiteral(": Удаление завершено")}));
    }
    EXPECT_TRUE(form.Removed);
    EXPECT_FALSE(QDir(program).exists());

    QDir().mkpath(program);
    Write(program + QStringLiteral("install.ini"), "[DEFPARAMS]\r\nPRNAME=Vestra\r\n");
    TUnInstallForm missing(program, none);
    missing.show();
    TBoxAnswers answers;
    missing.DeleteButton->click();
    EXPECT_EQ(answers.Seen, (QStringList{QStringLiteral(": Удалить Vestra?"),
                                         QStringLiteral("Ошибка удаления: Не найден файл с установочной информацией")}));
    EXPECT_FALSE(missing.Removed);
}

}   // namespace
}
