#pragma once
// "Удельный экологический ущерб от загрязнения окружающей природной среды нефтью" (method 70): the
// expected fines per accident from the masses of oil that polluted water, soil and air and the
// specific damage of the area index picked on the map of the trunk pipeline routes or in the list.
// As a picker it answers the chosen index; docked in a host it writes neither KIND nor descriptors.

#include "modules/pipes/ui/PipeCalcWnd.h"

class QMenu;
class QToolButton;

namespace pipes {

class TWindow24 : public TPipeCalcWnd
{
    Q_OBJECT

public:
    // Mode "1" makes the picker; another text is the parameter-row id.
    TWindow24(int methodCode, const QString& accidentId, const QString& mode, QWidget* parent = nullptr);
    ~TWindow24() override;

    void MenuItem1Click();   // "Выполнить"
    void N6Click();          // "Просмотр" and "Печать"
    void SelectActExecute();
    // A label of the map: the list moves to its index.
    void Label28Click(int index);

    bool Picker = false;
    bool Docked = false;
    QString PickerResult;
    std::unique_ptr<TkvIBDataSet> kvIBDataSet3022, kvIBDataSet3001;
    std::unique_ptr<TDataSource> DataSource3022, DataSource3001;
    QToolButton* BitBtn37 = nullptr;
    QMenu* MethodPopup = nullptr;
    QAction *MenuItem1 = nullptr, *N6 = nullptr, *N5 = nullptr, *SelectAct = nullptr;
    QWidget *Map = nullptr, *DataPanel = nullptr;
    QLabel* IndexLabel = nullptr;
    QWidget* RatesHeader = nullptr;   // the rates' titles over RatesGrid
    TKVGrid* RatesGrid = nullptr;

protected:
    void Sel01ActExecute() override { ChoosePlaceInRegister(); }
    void TPActExecute() override { ShowPlaceInRegister(); }
    void OpenDetails() override;
    void SetDetailRights(bool allowed) override;
    void Opened() override;
    void PostPending() override;
    QList<TResultLine> DescriptorLines() const override;
    QString HelpFile() const override { return QStringLiteral("met2000.chm"); }
    QString MethodPage() const override { return QString(); }
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMap();
};

void RegisterWindow24Entry();

}   // namespace pipes
