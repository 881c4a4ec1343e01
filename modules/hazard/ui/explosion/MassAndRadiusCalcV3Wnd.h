#pragma once
// "Расчет участвующей во взрыве массы вещества и радиусов зон разрушений. Методика, учитывающая тип
// взрывного превращения при воспламенении ТВС" (kinds 137 and 152, each also 1000 higher) on the
// shock-wave frame: the effective energy of a fuel-air cloud, the wave by distance with five
// probabilities of harm, the radii of the zones of harm and of the degrees of destruction of a
// building type, drawn on the map as zones, degrees or overpressure bands.

#include "modules/hazard/ui/explosion/CloudInputsWnd.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace heldra {

class TCloudBlastMethod;

// What the map shows, by the lower pages and the band style.
enum class TCloudDrawing
{
    Zones = 0,         // the five zones of harm
    Destruction = 1,   // the four degrees of destruction
    Bands = 2,         // the overpressure bands, filled
    Isolines = 3,      // the same as outlines
};

class TMassAndRadiusCalcV3Wnd final : public TCloudInputsWnd
{
    Q_OBJECT

public:
    explicit TMassAndRadiusCalcV3Wnd(int methodCode);

    // The formula page of the cloud and regime, the combo boxes and the check box of the row.
    void ShowMethod() override;
    // E from the inputs; a warning without с_г.
    void Calc03ActExecute();
    // The combo boxes: tag 1 the regime CL01, tag 2 the cloud CL02, tag 3 the sensitivity class KATM.
    void ComboBoxChange(int tag, int index);
    void CheckBox1Click(bool checked);
    // с_г: 1 the substance's reference parameters, 34 an earlier calculation of kind 1156.
    void N18Click(int tag);
    // The radii of the degrees of destruction of the type shown, drawn on the map.
    void GetBRezults();
    // The building type box: CL04 and the radii.
    void ComboBox4Change(int index);
    // The lower pages: 0 the zones of harm, 1 the degrees of destruction, 2 the overpressure bands.
    void BottomPageControlChange(int page);
    // The shown radii and the legend colour rows.
    void ShowRadii();

    QComboBox* ComboBox1 = nullptr;   // regime
    QComboBox* ComboBox2 = nullptr;   // cloud
    QComboBox* ComboBox3 = nullptr;   // sensitivity class
    QComboBox* ComboBox4 = nullptr;   // building type
    QComboBox* ComboBox5 = nullptr;   // band style
    QCheckBox* CheckBox1 = nullptr;
    QStackedWidget* FormulaPages = nullptr;
    QTabWidget* BottomPageControl = nullptr;
    QList<QLabel*> ZoneTexts;           // the five zones of harm
    QList<QLabel*> DestructionTexts;    // weak, medium, strong, complete
    QList<QPushButton*> ZonePanels;     // ZP01 .. ZP09

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override;
    QList<TMapZone> Zones(int item) const override;
    QStringList ExtraPrintVariables(const QString& templateName) const override;
    void ResizeColumns() override;

private:
    const TCloudBlastMethod& cloud() const;
    void buildLowerPages(QWidget* parent);
    QPushButton* addPanel(QWidget* parent, int tag, const QColor& colour);
    void recoloured();
    QString reportTemplate() const;
};

QString ShowMassAndRadiusCalcV3Window(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId);
// The headless risk run of the calculation of the accident's kind (1137 without one).
int CalcMassAndRadiusV3RiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
