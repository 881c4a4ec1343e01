#pragma once
// The factor that converts a waste's quantity into tonnes, kept in its B1001OT row: the density for
// a waste in cubic metres, the weight of one piece for a waste in pieces.

#include "shared/forms/VestraForm.h"

class QLabel;
class TDataSource;
class TDBEdit;
class TkvIBDataSet;

namespace waste {

class TConvValWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TConvValWnd(const QString& wasteId, int unit);
    ~TConvValWnd() override;

    QString WasteId;
    TkvIBDataSet* B1001OT;
    TDataSource* DataSource;
    QLabel* ValueLabel;
    TDBEdit* ValueEdit;
    QLabel* UnitLabel;

    void Accept();   // "Ок"
    void Reject();   // "Отмена"
};

void ShowUnitConversionWnd(const QString& wasteId, int unit);

}   // namespace waste
