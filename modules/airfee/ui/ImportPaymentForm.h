#pragma once
// The import of air-fee calculations: the window the calculation window and the host open for an
// exchange package or an older package, and the hidden window the host's package import runs for
// the older calculation files.

#include "modules/airfee/core/ImportPayment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace emissionfee {

class TImportPaymentForm : public QDialog
{
    Q_OBJECT

public:
    explicit TImportPaymentForm(QWidget* owner);

    QLabel* PredprLabel;
    QLineEdit* FolderEdit;
    QToolButton* FolderButton;
    QLabel* AnimationLabel;   // shown while the import runs
    QPushButton* ExpButton;   // "Импорт"
    QPushButton* CloseButton;

    TPaymentImport Import;
    // Closes the window after the import (the host's import).
    bool CloseAfterImport = false;

    // Puts the file into the locked field and inspects it; a failed inspection raises.
    void SetPackageFile(const QString& fileName);
    // Inspects the field's file; a failure is shown and leaves the import disabled.
    void InspectPackage();
    void ExpActUpdate();
    // Imports and says "Данные успешно загружены"; a failure is shown.
    void ExpActExecute();

private:
    void inspect();
};

// The older calculation files of the host's package import (the package or its TableList.inf)
// loaded into the older lines without a window; failures raise.
class TImpPaymentForm : public QDialog
{
    Q_OBJECT

public:
    explicit TImpPaymentForm(QWidget* owner);

    QLineEdit* FolderEdit;
    TPaymentImport Import;

    void ImportOlderPackage();
};

}   // namespace emissionfee
