#pragma once
// The staffing calculation window of an enterprise (task 1832): the list of its calculations, the
// built-area and territory choices, the extinguishing agent pages and the total. Every write is
// followed by the recalculation of the calculation (StaffingCalcStore) and a re-read of its row.

#include "shared/forms/VestraForm.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace brigadeplan {

class TStaffingFormulaPages;
class TStaffingRowsGrid;

class TFDepoCalcWnd : public TVestraForm
{
public:
    explicit TFDepoCalcWnd(QObject* caller = nullptr);
    ~TFDepoCalcWnd() override;

    // Opens the calculations of the enterprise, recomputing each of them first.
    void SchemaSync() override;
    QString CurrentCalc() const;
    void NewCalc();
    void DeleteCalc();
    // The built area S_зас: 1 the sum of the buildings' plan areas, 0 typed by the user.
    void SetBuiltAreaMode(int tag);
    // The area of rooms not served S_н.пом: 1 derived from the rooms, 0 typed by the user.
    void SetNonServedMode(int tag);
    // "+": a territory type of the enterprise's own, made the calculation's.
    void NewTerritoryType();
    // "Печать": the current calculation's quantities through the Java report template.
    void Print();

    TkvIBDataSet* CalcList = nullptr;
    TKVGrid* CalcGrid = nullptr;
    QPushButton* InsCalcButton = nullptr;
    QPushButton* DelCalcButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QRadioButton* SZasAuto = nullptr;
    QRadioButton* SZasManual = nullptr;
    QLineEdit* SZasEdit = nullptr;
    QRadioButton* SNonChkAuto = nullptr;
    QRadioButton* SNonChkManual = nullptr;
    QLineEdit* SNonChkEdit = nullptr;
    QComboBox* TerTypeCombo = nullptr;
    QToolButton* AddTerTypeButton = nullptr;
    QStackedWidget* AgentPages = nullptr;
    QWidget* WaterPage = nullptr;
    QWidget* PowderPage = nullptr;
    QLabel* TotalLabel = nullptr;
    TStaffingFormulaPages* Formulas = nullptr;
    TStaffingRowsGrid* Buildings = nullptr;
    TStaffingRowsGrid* Floors = nullptr;
    TStaffingRowsGrid* Rooms = nullptr;
    TStaffingRowsGrid* Works = nullptr;
    TStaffingRowsGrid* Shifts = nullptr;
    TStaffingRowsGrid* Agents = nullptr;
    TStaffingRowsGrid* TypeRows[3] = {};   // rooms, works and control units of "Прочие параметры"
    // "Профилактические работы": the room types' areas, the rooms of the current one, and the type
    // rows again under (6), (7) and (8).
    TStaffingRowsGrid* TypeAreas = nullptr;
    QTableWidget* TypeRooms = nullptr;
    TStaffingRowsGrid* PreventionTypeRows[3] = {};

private:
    void buildLayout();
    // Another calculation: its lists and values.
    void calcChanged();
    // After a write: the calculation recomputed, its lists and values shown again.
    void rowsChanged();
    void showTypeRooms();
    void showValues();
    // The current agent's page and values.
    void showAgent();
    void fillReferenceCodes();
    void reopenList(const QString& id);
    void SetState();
    void fillTerritoryTypes();
    // The caption, the "автоматически" and "вручную" choices and the edit of a calculation's area.
    void addAreaChoice(QVBoxLayout* layout, const QString& caption, QRadioButton*& automatic, QRadioButton*& manual,
                       QLineEdit*& edit, const char* editName, const char* column, const std::function<void(int)>& setMode);
    // Stores a typed area of the calculation (S_ZAS or S_NONCHK) and recomputes.
    void storeTypedArea(QLineEdit* edit, const char* column);
    // Stores a value of the calculation's column and recomputes.
    void storeColumn(const QString& column, const QVariant& value);
    void storeAgentColumn(const QString& column, const QVariant& value);

    TDataSource* calcSource_ = nullptr;
    TkvIBDataSet* printRows_ = nullptr;   // the rows of the last print, made at the first
};

// Opens the window of the enterprise (one at a time), modally.
void ShowFDepoCalcWindow(const QString& kodp, const QString& region, int year);

}   // namespace brigadeplan
