#pragma once
// The designer's small windows: the number input, the row-type dialog and the editor of the
// template's XML source.

#include <QDialog>

class QComboBox;
class QFormLayout;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TMaskEdit;

// Lays out a dialog of labelled fields above the buttons OK and "Отмена".
void LayOutFieldDialog(QDialog& dialog, QFormLayout* fields);

class TInputDataForm : public QDialog
{
    Q_OBJECT

public:
    TInputDataForm(int initial, const QString& mask, const QString& caption, QWidget* parent = nullptr);

    TMaskEdit* DataEdit;
    QPushButton* SaveButton;
    QPushButton* CancelButton;

    // The trimmed text as a number; -1 when it is empty or no number.
    int Number() const;
};

// The number the user typed; -1 when the window was cancelled, the text is empty or no number.
int InputNumber(int initial, const QString& mask, const QString& caption, QWidget* parent = nullptr);

class TChangeGroupRowForm : public QDialog
{
    Q_OBJECT

public:
    TChangeGroupRowForm(int kind, int group, QWidget* parent = nullptr);

    QComboBox* TypeBox;
    QSpinBox* GroupEdit;

    int Kind() const;
    int Group() const;

private:
    void TypeChanged(int index);
};

// The row kinds in the order of the dialog's list.
int RowKindOfTypeItem(int index);

class TEditXMLForm : public QDialog
{
    Q_OBJECT

public:
    TEditXMLForm(const QString& xml, const QString& fileName, QWidget* parent = nullptr);

    QPlainTextEdit* XmlMemo;
    QPushButton* SaveButton;
    QPushButton* CloseButton;
    // The file written to: the designer's, or the one chosen when it had none.
    QString FileName;
    bool Saved = false;

    // Writes the text as the template container under FileName (asked for when empty); false when
    // the user chose no file.
    bool Save();

protected:
    void reject() override;
};
