#pragma once
// "Кст - стимулирующий коэффициент к ставке платы за размещение отходов": at most two stimulating
// coefficients of one place kind of the caller's waste payment row, with its no-fee flag and, for
// burial on municipal and other sites, the contract on the final placement of the waste.

#include "shared/forms/VestraForm.h"

#include <QList>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class TDataSource;
class TDBEdit;

namespace feecalc {

class TFPlataKMR : public TVestraForm
{
    Q_OBJECT

public:
    // Year chooses the captions of the choices (up to 2015, from 2016 on).
    TFPlataKMR(QWidget* owner, int year);

    QList<QCheckBox*> Choices;
    TDBEdit* FactorsEdit = nullptr;
    QToolButton* ClearButton;
    QCheckBox* Keep03Box;     // "Не применять коэффициент 0,3 ...": always ticked, hidden
    QCheckBox* NoFeeBox;
    QCheckBox* ContractBox;
    QPushButton* SaveButton;
    QPushButton* CancelButton;

    // Binds the window to the caller's row and place kind (0 to 4).
    void SetPlacementKind(TDataSource* source, int kind);
    // The kind's factor text of the row.
    QString Factors() const;
    // The coefficient a choice's caption begins with, before its first '-'.
    static QString CoefficientOfCaption(const QString& caption);

protected:
    void done(int result) override;

private:
    void choiceClicked(QCheckBox* choice);
    void clearFactors();
    QHBoxLayout* factorsRow_;
    TDataSource* source_ = nullptr;
    int kind_ = 0;
    QString field_;
};

}   // namespace feecalc
