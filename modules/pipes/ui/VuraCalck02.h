#pragma once
// "Расчет скорости растекания нефти по поверхности воды в условиях штиля": the radius of a slick on
// calm water by the time since the spill, from a step up to an interval, as rows of HELDRA_ADDONS
// under the parameter row and as a line chart whose picture the record keeps (method 65).

#include "modules/pipes/ui/SpillResponseWnd.h"

class TDBChart;
class TKVGrid;

namespace pipes {

class TVuraCalck02Wnd : public TSpillResponseWnd
{
    Q_OBJECT

public:
    TVuraCalck02Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);
    ~TVuraCalck02Wnd() override;

    void CalckActExecute() override;
    void ChangeChart();
    void ResizeColumns();
    QString TemplateFile() const override { return QStringLiteral("RadiusClc.jdbr"); }
    QStringList PrintLines() const override;
    // The chart's picture as the record keeps it.
    QByteArray ChartPicture() const;

    std::unique_ptr<TkvIBDataSet> HELDRA_ADDONS;
    std::unique_ptr<TDataSource> DataSourceAddons;
    TKVGrid* Grid = nullptr;
    TDBChart* DBChart1 = nullptr;

protected:
    QString MethodPage() const override { return QStringLiteral("Metoda070.htm#p07"); }
    QList<TResultLine> DescriptorLines() const override;
    void OpenDetails() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBody();
    void openResults();
    void addChartDescriptor();
};

void RegisterVuraCalck02Entry();

}   // namespace pipes
