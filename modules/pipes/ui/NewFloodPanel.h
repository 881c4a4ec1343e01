#pragma once
// The spill volume and mass panel: the oil's and the emulsion's volume and mass of a host's accident
// row (B3002), the two densities and the water cut, converted into each other, filled from the
// accident's marked spill calculation and printed. One panel per module, docked into its host's
// panel; it only edits and posts the host's current row.

#include <QPointer>
#include <QWidget>

class QComboBox;
class QMenu;
class QPushButton;
class TDataSource;
class TKVDBEdit;

namespace pipes {

struct TSpillQuantities;

class TNewFloodPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TNewFloodPanel(QWidget* parent = nullptr);

    void ComboBoxChange();
    bool CheckParams();
    // Masses from volumes (true) or volumes from masses.
    void MassItemClick(bool masses);
    // Tag 0 the oil from the emulsion, 1 the emulsion from the oil, through the water cut.
    void GClick(int tag);
    void SelectFromarch();
    void FillActExecute();
    // The print of a conversion: masses (true) or volumes.
    void N2Click(bool masses);
    // The report variables of that print.
    QStringList ReportLines(bool masses) const;

    QWidget* MainPanel = nullptr;
    TKVDBEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    QComboBox* ComboBox = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QAction *CalcAct = nullptr, *FillAct = nullptr;
    QMenu* MethodPopup = nullptr;
    TDataSource* Source = nullptr;
    int Mode = 0;

private:
    TSpillQuantities quantities() const;
    void store(const TSpillQuantities& q);
    void editRow();
};

// Makes the module's panel when there is none, binds its edits to Source, remembers Mode and docks
// it into HostPanel.
TNewFloodPanel* CreateFloodPanel(QWidget* hostPanel, TDataSource* source, int mode);
// The module's panel (none before the first call); the host frees it and calls ReleaseFloodPanel.
TNewFloodPanel* FloodPanel();
void ReleaseFloodPanel();

}   // namespace pipes
