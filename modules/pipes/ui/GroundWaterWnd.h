#pragma once
// "Период естественного восстановления почвенно-растительного покрова и водных объектов после
// нефтяного заражения" (method 71): the natural zone of the accident's place picked on a schematic
// map, both recovery periods shown, the zone kept in the parameter row (CL01) and the periods written
// as the record's descriptors on "Назад". As a picker it answers the zone's designation.

#include "modules/pipes/ui/PipeCalcWnd.h"

class QLineEdit;
class QTableWidget;

namespace pipes {

class TGroundWaterWnd : public TPipeCalcWnd
{
    Q_OBJECT

public:
    // InfoIdOrFlag "1" makes the picker; another text is the parameter-row id (empty from Show).
    TGroundWaterWnd(int methodCode, const QString& accidentId, const QString& infoIdOrFlag, QWidget* parent = nullptr);

    // The zone by its code: the result text and both periods; another code empties them.
    void SetVal(int code);
    // A label of the map was clicked.
    void LabelMouseDown(int tag) { SetVal(tag); }
    // "Назад": the zone into CL01, the frame's save, the descriptors; then closes.
    void CloseActExecute() override;
    // "Выбор": closes without saving.
    void SelectActExecute() { close(); }
    void NMDActExecute();

    int ZoneCode = 0;
    QString ResultText;
    bool Picker = false;
    bool Docked = false;
    QWidget* Map = nullptr;
    QTableWidget *StringGrid = nullptr, *StringGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QAction *SelectAct = nullptr, *NMDAct = nullptr;
    QToolBar* SelectBar = nullptr;

protected:
    void Sel01ActExecute() override { ChoosePlaceInRegister(); }
    void Opened() override;
    void PostPending() override;
    QList<TResultLine> DescriptorLines() const override;
    QString HelpFile() const override { return QStringLiteral("met2000.chm"); }
    void showEvent(QShowEvent* event) override;

private:
    void buildMap();
};

void RegisterGroundWaterEntry();

}   // namespace pipes
