#pragma once
// The registration of an object's ISKI code under order 863 ("Регистрация объекта в реестре"): the
// OKATO codes of the legal entity's and of the object's subject, whether the object lies in the
// legal entity's subject, the automatic number and the code's five parts around the letter.

#include "modules/impact/core/Registrations.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDataSet;

namespace impactreg {

class TFImpactregRegi : public QDialog
{
    Q_OBJECT

public:
    // The object's code, INN and short name ("?" when unknown), the two OKATO codes, its ISKI.
    TFImpactregRegi(QWidget* parent, const QString& kodp, const QString& inn, const QString& snaz,
                    const QString& entityOkato, const QString& siteOkato, const QString& iski);

    QLineEdit* EntityOkatoEdit;   // "ОКАТО субъекта РФ юридического лица"
    QPushButton* EntityOkatoButton;
    QLineEdit* SiteOkatoEdit;     // "ОКАТО субъекта РФ ОНВ"
    QCheckBox* SameSubjectBox;
    QPushButton* AutoButton;
    QLineEdit* SubjectDigitsEdit;
    QLabel* LetterLabel;
    QSpinBox* EntityNumberEdit;
    QSpinBox* SameNumberEdit;
    QLineEdit* OtherDigitsEdit;
    QSpinBox* OtherNumberEdit;
    QPushButton* RegisterButton;
    QPushButton* CancelButton;

    void FillAutomatically();   // "Получить регистрационный номер автоматически"
    void RegisterCode();        // "Регистрация": closes when registered, else tells why

private:
    QString kodp_, inn_, snaz_;
};

// Opens the 863 dialog for the data set's current object (its KODP, INN, SNAZ and ISKI); tells a
// missing OKATO code or INN first. True when the code was registered.
bool ShowRegistration863Dialog(QWidget* parent, TDataSet& dataSet);

}   // namespace impactreg
