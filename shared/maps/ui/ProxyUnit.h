#pragma once
// The proxy settings window of the tile downloads: server, port, user name and password, kept in
// the per-user configuration (the password sealed for the user).

#include <QDialog>

class QLineEdit;
class QPushButton;

class TProxyWindow : public QDialog
{
public:
    explicit TProxyWindow(QWidget* parent = nullptr);

    QLineEdit* ServerName;
    QLineEdit* ServerPort;
    QLineEdit* UserName;
    QLineEdit* UserPass;
    QPushButton* SaveButton;
    QPushButton* CancelButton;

private:
    void save();
};

// Shows the window modally; true when it ended with "Сохранить".
bool ShowProxyWindow(QWidget* parent = nullptr);
