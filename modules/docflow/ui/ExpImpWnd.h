#pragma once
// «Выгрузка шаблонов документов»: the document templates' package written into a chosen folder, or
// a package the host names loaded (task 951 of ExportData and ImportData).

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace paperflow {

class TExpImpWnd : public QDialog
{
    Q_OBJECT

public:
    TExpImpWnd(int direction, const QString& fileName);

    int Direction = 0;   // 0 export, 1 import
    QString FileName;
    int Result = 0;      // 1 after a run
    QLabel *HeadLabel, *StateLabel;
    QLineEdit* PathEdit;
    QToolButton* FolderButton;
    QProgressBar* ProgressBar;
    QPushButton *StartButton, *ExitButton;

    // The export or the import; the window then closes with the result 1.
    void StartProcessActExecute();

private:
    void prepareProcess();
    bool exportTemplates();
    bool importTemplates();
    void step(const QString& state, int position);
};

// The window modally; its result.
int RunTemplateExchange(int direction, const QString& fileName);

}   // namespace paperflow
