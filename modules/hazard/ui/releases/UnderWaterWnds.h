#pragma once
// The map windows of releases from an underwater object on the map calculation frame: the salvo
// release of a hazardous substance (codes 204 and 1204) and the spreading of oil over the sea (205
// and 1205). Both show the dynamics rows in the grid and a chart, and draw their zones around the
// accident point.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QLineEdit;

namespace heldra {

// What the two windows share beyond the frame: no archive, the substance menu with its filling,
// the print of the method row and the help topic.
class TUnderWaterWnd : public TMapCalcWnd
{
    Q_OBJECT

public:
    TUnderWaterWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method);

    // "Заполнить параметры для расчета".
    virtual void GetZVParams() = 0;
    void PrintActExecute();

protected:
    // "Горюч. вещ-во" with its two items; the grid beside the map; the print.
    void buildCommon();
    // The row's PDF template.
    virtual QString templateName() const = 0;
    virtual QStringList extraPrintVariables() const { return {}; }
    // The declaration's amount is not a density: new rows keep K3 empty.
    void DeclaredObjectDefaults(const QString&) override {}
    // A reference value of the accident's substance (0 without one).
    double referenceValue(int parameter) const;
};

class TUnderWater01Wnd final : public TUnderWaterWnd
{
    Q_OBJECT

public:
    TUnderWater01Wnd();

    QLineEdit* RxEdit = nullptr;   // h*/√3, which the print takes

    void CalcActExecute() override;
    // "Расчет параметра": the hemisphere radius alone.
    void Local01CalcActExecute();
    void ShowRMin();
    void GetZVParams() override;
    // Co = ρo.
    void C0ItemClick();
    // Sпов of a sphere of the substance's volume.
    void SFItemClick();

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QString templateName() const override;
    QStringList extraPrintVariables() const override;
};

class TUnderWater02Wnd final : public TUnderWaterWnd
{
    Q_OBJECT

public:
    TUnderWater02Wnd();

    void CalcActExecute() override;
    // Only the oil density is filled: the water density and the viscosity are not the substance's.
    void GetZVParams() override;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QString templateName() const override { return QStringLiteral("heldra_underW03.jdbr"); }
};

// The show entries: a new accident without an id; answers "id;code;204" ("1204" above 1000), and
// "205" or "1205" alike.
QString ShowUnderWater01Window(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);
QString ShowUnderWater02Window(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);

void RegisterUnderWaterEntries();

}   // namespace heldra
