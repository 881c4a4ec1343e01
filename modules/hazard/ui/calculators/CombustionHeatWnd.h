#pragma once
// The heat of combustion of the excess-pressure window's substance by three methods (individual
// substance, mixture of liquids, mixture of gases with its components) and its maximum explosion
// pressure, each on the caller's calculation row.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include <QList>

class QCheckBox;
class TKVGrid;

namespace heldra {

enum class TCombustionHeatKind { Individual, LiquidMixture, GasMixture, MaxPressure };

class TCombustionHeatWnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    explicit TCombustionHeatWnd(TCombustionHeatKind kind);

    void Open(const QString& infoId, const QString& accidentId, int methodCode);
    void CalcActExecute();
    // Components of the gas mixture.
    void AddActExecute();
    void DelActExecute();

    const TCombustionHeatKind Kind;
    QLineEdit* ResultEdit = nullptr;
    QList<QCheckBox*> ElementBoxes;
    TKVGrid* KVGrid = nullptr;

protected:
    void OkExecute() override;
    void NewRowDefaults(TDataSet* data) override;
    void SubstanceInfoExecute() override;

    void resizeEvent(QResizeEvent* event) override;

private:
    void fitNameColumn();
    void showResult();
    QString accidentOfRow() const;

    TKVDBEdit* inputEdit_ = nullptr;
    QString pendingKod_, pendingSign_;
};

}   // namespace heldra
