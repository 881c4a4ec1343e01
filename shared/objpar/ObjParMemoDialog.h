#pragma once
// The dialog of a long text value of an object parameter (OBJ_PAR_MEMO): loaded from a text file
// or typed, saved with a short copy of it in the value column of the parameter's value row.

#include "shared/forms/VestraForm.h"

class QAction;
class QPlainTextEdit;

class TObjParMemoDialog : public TVestraForm
{
    Q_OBJECT

public:
    explicit TObjParMemoDialog(QObject* caller = nullptr);

    // Each of them opens the text once both are set.
    void SetUID(const QString& uid);
    void SetIndex(int index);
    // Replaces the text by the file's after asking; false when it was not loaded.
    bool LoadFile(const QString& file);
    void Save();
    // "Выход": asks to save a changed text, then closes.
    void Leave();

    QPlainTextEdit* Memo;
    QAction* LoadAction;
    QAction* SaveAction;
    QAction* ExitAction;

private:
    void openText();

    QString uid_;
    int index_ = 0;
};

// Shows the text of value index (1 to 3) of the value row with the UID modally.
void ShowParamText(const QString& uid, int index);
// The short copy a value column keeps of a long text: its first 250 characters, line breaks as blanks.
QString ShortTextCopy(const QString& text);
