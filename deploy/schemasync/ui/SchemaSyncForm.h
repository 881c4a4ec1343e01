#pragma once
// The program's window "Обновление структуры базы": the structure file, the update or (under "/EXT")
// the unload, the progress of steps and rows, and the step list.

#include "deploy/schemasync/SchemaSession.h"
#include "deploy/schemasync/Switches.h"
#include "deploy/schemasync/UpdateRun.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace schemasync {

class TForm3 : public QDialog
{
    Q_OBJECT

public:
    // Reads the settings from the ini file of the folder and tries the connection.
    TForm3(const QStringList& arguments, const QString& settingsFolder, QWidget* parent = nullptr);

    void Button2Click();   // the main button: the update, or the unload under "/EXT"
    void Button1Click();   // the unload
    int ExitCode() const { return session_.Failed ? 1 : 0; }

    QLineEdit* FNameEdit = nullptr;
    QPushButton* FileButton = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* BaseLabel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QRadioButton* FullList = nullptr;
    QRadioButton* ShortList = nullptr;
    QListWidget* Step = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseFile();
    void testConnection();
    TRunPrompts prompts();

    TSwitches switches_;
    QStringList arguments_;
    TRunSettings settings_;
    bool settingsFound_ = false;
    bool started_ = false;
    TSchemaSession session_;
};

}
