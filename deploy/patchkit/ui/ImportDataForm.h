#pragma once
// The small window "Загрузка данных" that the package import shows while it works (the user cannot
// close it), and the question about a row the database refused.

#include "deploy/patchkit/ImportData.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace patchkit {

class TImportDataForm : public QDialog
{
public:
    explicit TImportDataForm(QWidget* owner = nullptr);

    // The prompts of the import over this window.
    TImportPrompts Prompts();

    QLabel* NameLabel;
    QProgressBar* ProgressBar1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}
};

// "Сообщение :", the message and "Продолжить загрузку остальных данных?" with "Да", "Да для всех", "Нет".
TMergeAnswer AskContinue(const QString& message, QWidget* owner);

}
