#pragma once
// "Перечень объектов базы данных, относящихся к данному пункту": the objects of other modules
// linked to the current item of the general plan's explication (ZEMEXPRIV), added through those
// modules' pickers, removed and looked at.

#include "shared/forms/VestraForm.h"

#include "platform/data/DataSource.h"

#include <memory>

class QAction;
class QMenu;
class QTextEdit;
class TKVGrid;
class TkvIBDataSet;

namespace landuse {

class TFLandusePriv : public TVestraForm
{
    Q_OBJECT

public:
    // Items: the main window's explication of the general plan, whose current row the list follows.
    TFLandusePriv(QWidget* owner, TDataSource* items, bool readOnly);
    ~TFLandusePriv() override;

    std::unique_ptr<TkvIBDataSet> Links;
    TDataSource LinksSource;
    TKVGrid* Grid = nullptr;
    QTextEdit* NameMemo = nullptr;
    QAction* InputAct = nullptr;    // "Ввод" with its menu
    QMenu* InputMenu = nullptr;
    QAction* DeleteAct = nullptr;
    QAction* FindAct = nullptr;     // "Поиск"
    QAction* BackAct = nullptr;     // "Назад"

    void Open();
    void Close();

    // The production reference's multiple choice; each chosen line a link of kind 0, one commit.
    void AddEquipment();
    // One object of a picker: water sources (2), outlets (3), temporary storages (4), disposal
    // objects (5).
    void AddObject(int kind);
    void DeleteLink();
    // The current link's object in its module's picker.
    void ShowObject();

private:
    void addLink(const QString& id2, int kind);
    void fit();
    TDataSource* items_;
    const bool readOnly_;
};

}   // namespace landuse
