#pragma once
// The panel "Оборудование" of the water systems window: the equipment of the current system (of
// its current source for a supply system) with the calibration period and dates. The window moves
// the one panel onto the page it shows.

#include <QWidget>

class QDateEdit;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TVestraForm;

namespace hydrouse {

class TEquipmentPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TEquipmentPanel(TVestraForm* form, QWidget* parent = nullptr);
    ~TEquipmentPanel() override;

    // Lists the owner's equipment (none: the rows without an owner); canInsert enables "Ввод".
    void Open(const QString& owner, bool canInsert);
    void Close();
    void UpdateActions();

    void InsertClick();
    void DeleteClick();
    void InfoClick();
    // The type named in the grid, stored when KLOBTYPE holds it.
    void StoreTypeName(const QString& name);
    void EditPeriod();
    // A date editor over the current row's last calibration cell with its calendar open; the date
    // chosen, or the editor left, stores it and posts.
    void EditLastDate();

    TkvIBDataSet* Equip;
    TKVGrid* Grid;
    QToolButton* InsertButton;   // "Ввод"
    QToolButton* DeleteButton;   // "Удалить"
    QToolButton* InfoButton;     // "Информация"
    QDateEdit* LastDateEditor = nullptr;

private:
    void reOpenAt(const QString& id);
    void storeLastDate();

    TVestraForm* form_;
    TDataSource* source_;
    QString owner_;
    bool canInsert_ = false;
};

}   // namespace hydrouse
