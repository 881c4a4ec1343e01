#pragma once
// The window a module shows when its database connection is lost: it tries to connect again every
// two seconds until that succeeds or the user stops it.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TIBDatabase;

class TReOpenForm : public QDialog
{
    Q_OBJECT

public:
    // Frees itself when it closes: create it with new.
    explicit TReOpenForm(QWidget* parent = nullptr);

    TIBDatabase* Database = nullptr;   // the connection to restore

    QFrame* Panel1;
    QLabel* Label1;
    QPushButton* Button1;   // "Прервать"
    QTimer* Timer1;         // 2 s, started when the window shows

    void FormShow();
    // One attempt: closes with OK once the connection answers; a failure waits for the next tick.
    void Timer1Timer();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the window modally over the lost connection; true when it was restored, false when the
// user stopped trying.
bool ShowReconnectDialog(TIBDatabase* database);
