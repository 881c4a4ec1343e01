#pragma once
// The register's additional information of one object ("Дополнительные сведения об объектн
// негативного воздействия"): its permits valid in the module's year above, its sources list below.

#include <QDialog>

class QAction;
class QLabel;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace impactreg {

class TFImpactregIst;

class TFImpactregGndD : public QDialog
{
    Q_OBJECT

public:
    // Title: the enterprise's name; SourceNumbers: the sources' numbers under order 867 are shown.
    TFImpactregGndD(QWidget* parent, const QString& title, bool sourceNumbers);
    ~TFImpactregGndD() override;

    QLabel* TitlePanel;
    QToolBar* ToolBar1;
    QAction* AirAct;     // "Воздух"
    QAction* WaterAct;   // "Вода"
    QAction* WasteAct;   // "Отходы"
    QAction* OtherAct;   // "Прочие"
    QAction* HelpAct;    // "Помощь"
    QAction* BackAct;    // "Назад"
    TkvIBDataSet* Permits;
    TKVGrid* PermitGrid;
    TFImpactregIst* Sources;

    void ReopenPermits();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TDataSource* permitSource_;
};

}   // namespace impactreg
