#pragma once
// "Ввод данных о группе однотипного оборудования": everything that enters a piece of equipment of
// the object structure and everything it produces in the working year, for one member of a group
// of like equipment at a time; the raw materials and products are the structure window's own rows.
// Opened for a new group, its member panel adds further members, each with a copy of the selected
// member's flows.

#include "modules/production/core/MaterialFlows.h"

#include "shared/forms/VestraForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QToolBar;
class TDataSource;
class TKVGrid;

namespace prodref {

class TFProdrefSt;
class TFlowBlock;

class TFProdrefStD : public TVestraForm
{
    Q_OBJECT

public:
    // Structure: the window whose equipment, raw-material and product rows this one shows.
    explicit TFProdrefStD(TFProdrefSt& structure, QWidget* owner = nullptr);
    ~TFProdrefStD() override;

    TFProdrefSt& Structure;
    QToolBar* TopBar;
    QLabel* YearLabel;
    QPushButton* SpeedButton3;    // the kind of equipment
    QPushButton* Button3;         // "Кратко"
    QWidget* MemberPanel;
    QListWidget* ListBox1;        // the members' inventory numbers
    QLineEdit* Edit1;             // "Добавить инв.№"
    QPushButton* SpeedButton1;    // a number from the equipment list
    QPushButton* Button1;         // "Добавить"
    QComboBox* ComboBox1;         // "Шаблон"
    QSpinBox* CountEdit;          // "Количество"
    QSpinBox* StartEdit;          // "Начальный номер"
    QPushButton* Button2;         // "Добавить" of the generator
    QPlainTextEdit* Memo1;        // the group's place in the structure
    TKVGrid* RawGrid;
    TKVGrid* ProductGrid;
    QAction* RawCalcAct;
    QAction* ProductCalcAct;
    QAction* InfoAct;             // "Доп.инф." of the output emissions
    TFlowBlock* Blocks[flCount] = {};   // the ten other lists (raw materials and products stay empty)
    QStatusBar* StatusBar;

    QList<int> NodeIndexes;       // each member's item in the structure window's tree
    TGroupPlace Place;
    bool Docked = false;

    // The selected member's flows.
    void LoadEquipmentFlows();
    void PostAllFlows();
    // The member of the row selected, its node selected in the structure window.
    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();
    void Button3Click();
    // The air module's task for the member's emission source of the year (none without a source).
    void ShowEmissionSource(const QString& task, int year);
    // Adds the member Unit: its equipment record, its node under the group's parent and a copy of
    // the selected member's flows; false (after the message) when it is described already. A
    // generated number names itself in the message and skips a record standing elsewhere quietly.
    bool AddMember(const QString& unit, bool generated);
    // Starts with one member: the unit of the structure window's item.
    void SetMember(int itemIndex, const QString& unit);

private:
    void showYear();   // the working year over the lists
    TDataSource* unitSource_;
    TDataSource* rawSource_;
    TDataSource* productSource_;
    QString selectedUnit() const;
    void showWeightDialog(bool products);
};

}   // namespace prodref
