/*
 * Drives the proxy settings window through its edits and buttons and checks what the settings
 * store holds afterwards. One test seeds the store, opens the window, edits two fields and saves;
 * the other starts from an empty profile and cancels. Both make their TestProfile first, because
 * the window reads the settings when it is constructed and the checks read the same store back.
 */
#include "shared/maps/ui/ProxyUnit.h"

#include "MapTestSupport.h"

#include "shared/maps/ProxySettings.h"

#include "platform/files/UserConfig.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ProxyUnitTest, WindowShowsTheStoredSettingsAndSavesThemOnSave)
{
    TestProfile profile;
    WriteProxySettingTexts({QStringLiteral("proxy.local"), QStringLiteral("3128"), QStringLiteral("иван"),
                            QStringLiteral("тайна")});
    TProxyWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Настройка прокси"));
    EXPECT_EQ(window.ServerName->text(), QStringLiteral("proxy.local"));
    EXPECT_EQ(window.ServerPort->text(), QStringLiteral("3128"));
    EXPECT_EQ(window.UserName->text(), QStringLiteral("иван"));
    EXPECT_EQ(window.UserPass->text(), QStringLiteral("тайна"));
    EXPECT_EQ(window.UserPass->echoMode(), QLineEdit::Password);
    QStringList labels;
    // findChildren lists the labels in child order, so the comparison fixes their order as well as
    // their texts.
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Прокси сервер:"), QStringLiteral("Порт прокси сервера:"),
                                   QStringLiteral("Имя пользователя:"), QStringLiteral("Пароль пользователя:")}));
    EXPECT_EQ(window.SaveButton->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(window.CancelButton->text(), QStringLiteral("Отмена"));

    window.ServerName->setText(QStringLiteral("other.local"));
    window.UserPass->setText(QStringLiteral("новая"));
    window.SaveButton->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const TProxySettingTexts saved = ReadProxySettingTexts();
    EXPECT_EQ(saved.Server, QStringLiteral("other.local"));
    EXPECT_EQ(saved.Password, QStringLiteral("новая"));
    // The password read back above must not stand in the configuration file as readable text.
    EXPECT_FALSE(QString::fromUtf8(profile.ReadConf()).contains(QStringLiteral("новая")));
}

TEST(ProxyUnitTest, CancelStoresNothingAndEmptySettingsShowEmptyEdits)
{
    TestProfile profile;
    TProxyWindow window;
    EXPECT_TRUE(window.ServerName->text().isEmpty());
    EXPECT_TRUE(window.UserPass->text().isEmpty());
    window.ServerName->setText(QStringLiteral("proxy.local"));
    window.CancelButton->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    // The default "-" tells an absent key from a stored empty text; an empty default would let
    // both pass.
    EXPECT_EQ(ReadConfString(QStringLiteral("properties"), QStringLiteral("proxyServerPreference"), QStringLiteral("-")),
              QStringLiteral("-"));
}

}   // namespace
