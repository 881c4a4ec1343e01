#pragma once
// "Максимальные размеры взрывоопасных зон": the explosion-hazard zone of a gas or vapour release into
// open space on the map calculation frame, for the kinds 8, 11, 26, 27, 79, 105 and 217 (and their
// project codes): the substance type, the inputs and formulas of the kind, the zone and flash-fire
// circles on the map and the report.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QComboBox;
class QLabel;
class TMathLabel;

namespace heldra {

class TDangerZonesMapWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TDangerZonesMapWnd();

    QComboBox* TypeComboBox = nullptr;   // "Расчет для:", CL01 - 1
    QTabWidget* ClcPageControl = nullptr;
    QWidget* FlashPage = nullptr;        // R_f
    QWidget* CylinderPage = nullptr;     // kind 27: h, R_б, Z_б
    TMathLabel* RFormula = nullptr;
    TMathLabel* ZFormula = nullptr;
    QLabel* FormulaCaption = nullptr;
    QWidget* ZonePanel = nullptr;        // the legend of ZP01
    QWidget* FlashPanel = nullptr;       // the legend of ZP02
    QColor ZoneColour = Qt::red;
    QColor FlashColour = Qt::magenta;

    void CalcActExecute() override;
    // The captions, pages and legends of the kind.
    void SetScreenMode();
    // The formula captions and inputs of the kind and substance type.
    void SetCalcMethod();
    // The substance type from the combo; Yes to the question clears inputs and results.
    void ComboBoxChange();
    void PrintActExecute();
    // The mass menu by its shared tags (-1 the archive); the vapour calculators also fill their
    // density, pressure and duration.
    void MassItemClick(int tag);
    // The lower-limit menu: 0 the card, 1 the reference value, 2 the standard, 35 and 36 the archive.
    void LowerLimitItemClick(int tag);

protected:
    void BuildPages() override;
    // The pages' help: 0 the zone sizes, 1 the radius of a flash fire, 2 the cylinder of kind 27.
    QString PageHelpTopic(int tag) const override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int) const override { return {}; }
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QImage DescriptorPicture() const override;

private:
    int baseKind() const;
    void showRow(QWidget* field, bool shown);
};

// The show entry: a new accident (no id, no fourth argument), a copy of the fourth argument's, or
// an existing accident; answers the accident id, with ";kind;2" (";kind;1002") after "Архив".
QString ShowDangerZonesMapWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);
// The risk-field entry: 1 when the grid was written, 0 when the flash-fire radius is 0 or the
// accident has no kind.
int CalcDangerZonesRiskFieldEntry(QWidget* waitForm, const QString& accidentId, const QString& objectId);

void RegisterDangerZoneEntries();

}   // namespace heldra
