#pragma once
// The export of the register's current permit as a package, and the import of such a package into
// the module's enterprise and region.

#include "shared/data/PackageMerge.h"
#include "shared/data/PackageSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace emissionfee {

class TExpRazrForm : public QDialog
{
    Q_OBJECT

public:
    TExpRazrForm(QWidget* owner, const QString& permitId);

    QLineEdit* FolderEdit;
    QToolButton* FolderButton;
    QPushButton* ExportButton;   // "Экспорт"
    QPushButton* CloseButton;    // "Закрыть"
    QProgressBar* ProgressBar;
    QLabel* FileLabel;

    // Writes the package into the field's folder and says "Экспорт закончен".
    void ExportPermit();

private:
    QString permitId_;
};

class TImpRazrForm : public QDialog
{
    Q_OBJECT

public:
    explicit TImpRazrForm(QWidget* owner);

    QLabel* PackageLabel;
    QLineEdit* FolderEdit;   // read-only, filled by the file dialog
    QToolButton* FolderButton;
    QPushButton* ImportButton;   // "Импорт"
    QPushButton* CloseButton;    // "Закрыть"
    QProgressBar* ProgressBar;
    QLabel* TableLabel;

    // Puts the chosen file into the field and reads its index.
    void SetPackageFile(const QString& fileName);
    void ReadPackageIndex();
    // Loads the package; false when the user declined or a table failed (the window then stays).
    bool ImportPermitPackage();
    int Kind() const { return kind_; }

private:
    void updateImport();

    TPackageSource source_;
    TPackageMerge merge_;
    QString baseCaption_;
    int kind_ = 0;
    bool changed_ = false;
};

}   // namespace emissionfee
