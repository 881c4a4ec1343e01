/*
 * Lets the user view and change the proxy settings. The constructor reads the stored texts and
 * fills four line edits; the save button hands all four back to the settings code in one call. The
 * port travels as text like the rest and is stored as typed. An accepted result means that the
 * write returned without throwing.
 */
#include "shared/maps/ui/ProxyUnit.h"

#include "shared/maps/ProxySettings.h"

#include "platform/text/Exception.h"
#include "shared/data/ErrorMessage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the edit, and the object name lets it be found with findChild.
QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

}   // namespace

TProxyWindow::TProxyWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Настройка прокси"));
    const TProxySettingTexts texts = ReadProxySettingTexts();
    ServerName = makeEdit(this, QStringLiteral("ServerName"), texts.Server);
    ServerPort = makeEdit(this, QStringLiteral("ServerPort"), texts.Port);
    UserName = makeEdit(this, QStringLiteral("UserName"), texts.UserName);
    UserPass = makeEdit(this, QStringLiteral("UserPass"), texts.Password);
    // Masks only the display: text() still returns the real password, so an untouched field is
    // written back as it was read.
    UserPass->setEchoMode(QLineEdit::Password);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Прокси сервер:"), ServerName);
    fields->addRow(QStringLiteral("Порт прокси сервера:"), ServerPort);
    fields->addRow(QStringLiteral("Имя пользователя:"), UserName);
    fields->addRow(QStringLiteral("Пароль пользователя:"), UserPass);

    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(SaveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

// A password that cannot be sealed is not stored in the clear: the window stays open.
void TProxyWindow::save()
{
    try {
        // The braces fill the struct by position, so the order must stay server, port, user name,
        // password.
        WriteProxySettingTexts({ServerName->text(), ServerPort->text(), UserName->text(), UserPass->text()});
    } catch (const Exception& error) {
        ShowErrorMessage(error.Message);
        return;
    }
    accept();
}

bool ShowProxyWindow(QWidget* parent)
{
    TProxyWindow window(parent);
    // Blocks until the window closes; Escape or the title bar button counts as rejected and gives
    // false.
    return window.exec() == QDialog::Accepted;
}
