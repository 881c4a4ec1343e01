// The installer's window follows the folder typed into it: the version check's label and "Обновить".

#include "deploy/upgrader/ui/MainUpdateForm.h"

#include "platform/files/FileVersion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace upgrader {
namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(MainUpdateForm, TheVersionCheckFollowsTheTypedFolder)
{
    QTemporaryDir root;
    const QString installer = root.filePath(QStringLiteral("setup/"));
    const QString program = root.filePath(QStringLiteral("Программа"));
    QDir().mkpath(installer);
    QDir().mkpath(program);
    Write(installer + QStringLiteral("install.ini"), "[DBPARAMS]\r\nDBNAME=" + root.filePath(QStringLiteral("нет/base.fdb")).toLocal8Bit()
                                                         + "\r\n[DEFPARAMS]\r\nPRNAME=Vestra\r\nEXENAME=vestra\r\n");
    Write(installer + QStringLiteral("upgrader"), FileVersionMark(QStringLiteral("6.6.0.0")));
    Write(program + QStringLiteral("/vestra"), FileVersionMark(QStringLiteral("4.2.0.0")));

    TMainUpdateForm form(ReadInstallSettings(installer, QString()), installer + QStringLiteral("upgrader"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Обновление Vestra"));
    EXPECT_FALSE(form.FirebirdBox->isVisibleTo(&form));   // INTERBASE is 0
    EXPECT_EQ(form.UpdateInfoLabel->text(), QStringLiteral("В указанном каталоге нет программного модуля для обновления"));
    EXPECT_FALSE(form.UpdateButton->isEnabled());

    form.PathEdit->setText(program);
    form.CheckVersions();
    EXPECT_EQ(form.UpdateInfoLabel->text(), QStringLiteral("Обновление возможно только для версии больше или равной - 6.0"));
    EXPECT_FALSE(form.UpdateButton->isEnabled());

    Write(program + QStringLiteral("/vestra"), FileVersionMark(QStringLiteral("6.5.3.0")));
    form.CheckVersions();
    EXPECT_EQ(form.UpdateInfoLabel->text(), QString());
    EXPECT_TRUE(form.UpdateButton->isEnabled());
}

}   // namespace
}
