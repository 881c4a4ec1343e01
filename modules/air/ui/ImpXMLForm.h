#pragma once
// The import of table packages into the air module: "Импорт данных " takes any air tables of a
// package (the enterprise register first), "Импорт справочников" the classifier packages the
// module's ImportData hands over, every enterprise code written as the current enterprise.

#include "shared/data/PackageMerge.h"
#include "shared/data/PackageSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

// The design both windows share.
class TAirPackageImport : public QDialog
{
    Q_OBJECT

public:
    QLabel* Label1;         // "Каталог"
    QLineEdit* FolderEdit;
    QToolButton* SpeedButton1;
    QLabel* PredprLabel;    // the package's Label
    QLabel* TableLabel;     // the table being loaded
    QProgressBar* ProgressBar1;
    QPushButton* ImportButton;   // "Импорт"
    QPushButton* CloseButton;    // "Закрыть"

    TPackageSource Source;
    TPackageMerge Merge;

    // Puts the file into the field, marks it changed and reads the list.
    void SetPackageFile(const QString& fileName);
    // Reads the list when the field changed since the last reading; a package that cannot be read
    // leaves it empty with "Неверные данные для импорта".
    void ReadList();
    void UpdateImport();
    // The run; a failed table raises its error after everything was rolled back.
    void ImportExecute();

protected:
    TAirPackageImport(QWidget* owner, bool classifiers);

private:
    void readList();
    void browse();
    void runImport();

    bool classifiers_;
    bool changed_ = false;
    QString baseCaption_;
};

class TImpXMLForm final : public TAirPackageImport
{
    Q_OBJECT

public:
    explicit TImpXMLForm(QWidget* owner) : TAirPackageImport(owner, false) {}
};

class TImpKlForm final : public TAirPackageImport
{
    Q_OBJECT

public:
    explicit TImpKlForm(QWidget* owner) : TAirPackageImport(owner, true) {}
};

// ImportData 31: the classifier package File in "Импорт справочников", shown modally.
void ShowClassifierImport(const QString& file);
