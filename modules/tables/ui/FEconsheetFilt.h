#pragma once
// The dialog that gathers the criteria of the navigator's list of nature users for the passport
// windows. It keeps its edits between uses; Condition is empty after "Отменить".

#include <QDialog>

class QLineEdit;

namespace tables {

class TFEconsheetFilt : public QDialog
{
    Q_OBJECT

public:
    explicit TFEconsheetFilt(QWidget* owner);

    QLineEdit *KodEdit, *InnEdit, *OgrnEdit, *OkpoEdit, *OkvedEdit, *NameEdit;
    QString Condition;

    void Accept();   // "Принять"
    void Clear();    // "Очистить"
};

}   // namespace tables
