#pragma once
// "Расчет участвующей во взрыве массы вещества и радиусов зон разрушений" by the TNT equivalent
// (kinds 106, 148, 189, each also 1000 higher) on the map calculation frame: the participating mass
// of a vapour-gas cloud or of an unstable compound, its TNT equivalent and the five destruction
// radii drawn around the accident point.

#include "modules/hazard/ui/explosion/ZoneRows.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QImage;
class QLabel;
class TMathLabel;

namespace heldra {

class TTntRadiusMethod;

// The help topics of a kind: 0 the participating mass, 1 the radius formula, 2 the standard; empty
// for another kind or tag.
QString MassAndRadiusHelpTopic(int kind, int tag);
// The report of the calculation mode; empty for another mode.
QString MassAndRadiusTemplate(int mode);

// The fixed legend of the saved map, 729 by 156 pixels: "Легенда" and the five zone captions, each
// after a square of its colour (red, maroon, purple, fuchsia, yellow).
QImage MassAndRadiusLegend();
// The map with the legend one pixel below it, as wide as the map.
QImage MapWithLegend(const QImage& map, const QImage& legend);

class TMassAndRadiusCalcWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    explicit TMassAndRadiusCalcWnd(int kind);
    ~TMassAndRadiusCalcWnd() override;

    // "Расчет": the mass, the TNT equivalent, the radii, the colour rows, the zones and the summary.
    void CalcActExecute() override;
    // The mode box: TR_TOP and the texts of the mode.
    void ComboBoxChange();
    void PrepareForms();
    // The radius formula of the mass the law takes.
    void SetRView();
    // Shows the radii and the formula.
    void SetResults();
    // z of the preset menu: 0 hydrogen 1.0, 1 gases 0.5, 2 vapours 0.3, 3 open clouds 0.1.
    void ZItemClick(int tag);
    // q' from the calculator (0), an earlier calculation (31 to 33) or the substance reference (3).
    void QClick(int tag);
    void PrintByMode();
    // "Сохранить карту-схему": the map with the legend below it, written as a bitmap.
    void SaveImageWithLegend();

    // ---- controls ----
    QComboBox* ComboBox1 = nullptr;
    QLabel* HeadingLabel = nullptr;
    QLabel* MassLabel = nullptr;
    QLabel* EnergyLabel = nullptr;
    QWidget* ZLine = nullptr;
    TMathLabel* EquivalentFormula = nullptr;
    TMathLabel* SimpleLawPanel = nullptr;
    TMathLabel* FullLawPanel = nullptr;
    QList<TZoneRow> ZoneRows;
    QList<QLabel*> ZEdits;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int) const override { return {}; }
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void StoreReferenceValue(double value) override;

private:
    TTntRadiusMethod& radii();
    void buildInputs(QWidget* page);
    void buildZonePanel();
    void drowCircle();
    void storeValue(const QString& column, double value);

    int kind_;
};

// The show entry: the frame's entry design; answers the accident's id.
QString ShowMassAndRadiusCalcWindow(QWidget* waitForm, int methodCode, const QString& accidentId,
                                    const QString& declaredObjectId);

}   // namespace heldra
