#pragma once
// "Краткая техническая характеристика оборудования": the equipment units of an enterprise (sprinv)
// with their kind, place in the enterprise (site, production, workshop, section, process) and working
// time, and the air-emission sources, water outlets and waste codes other modules tie to each unit.
// The columns' order, captions and widths are the user's, kept in the module's ini file. The panel
// under the list shows the hazardous materials of the current unit. The equipment picker.

#include "modules/production/core/EquipmentLayout.h"
#include "modules/production/core/EquipmentPlaces.h"
#include "modules/production/ui/ReferenceForm.h"

#include <memory>

class QMenu;
class QWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefSt;
class TFProdrefStD;
class TFProdrefVV;
class TFProdrefoF;

class TFProdrefO : public TReferenceForm
{
    Q_OBJECT

public:
    explicit TFProdrefO(QWidget* owner = nullptr);
    ~TFProdrefO() override;

    TkvIBDataSet* ob;    // the units
    TkvIBDataSet* obf;   // the units a calling window lets be chosen, when open
    TDataSource* DS;
    QWidget* DataPanel;
    QWidget* LowerPanel;
    TKVGrid* KVGrid1;
    TFProdrefVV* HazardWindow = nullptr;   // in the lower panel while shown
    // The lower panel's group data: the flows of the current unit's group of like equipment, their
    // rows from a hidden structure window on the unit's node; both built again for every unit.
    std::unique_ptr<TFProdrefSt> GroupStructure;
    TFProdrefStD* GroupWindow = nullptr;
    bool GroupShown = false;
    TFProdrefoF* FilterDialog;
    QAction* MarkAllAct;      // "Отметить все"
    QAction* EnterAct;        // "Ввод"
    QAction* RepeatAct;       // "Повтор"
    QAction* DeleteAct;       // "Удалить"
    QMenu* DeleteMenu;
    QAction* N4;              // "Очистить поле"
    QAction* N5;              // "Удалить запись"
    QAction* ClassifierAct;   // "Классификатор"
    QAction* MaterialsAct;    // "Сырье,материалы"
    QAction* FilterAct;       // "Фильтр"
    QAction* FindAct;         // "Поиск"
    QAction* ServiceAct;      // "Сервис"
    QMenu* ServiceMenu;
    QMenu* PrintMenu;
    QAction* N7;              // "Сохранить настройки"
    QAction* N9;              // "Восстановить настройки по умолчанию"
    QAction* N6;              // "Восстановить структуру предприятия"
    QAction* N8;              // "Удалить структуру предприятия"
    TEquipmentLayout Layout;  // as read when the list opened
    QString CurrentOrder;
    int StretchedColumn = 1;
    // What a calling window gives new units.
    QString DefaultWorkshop, DefaultProduction, DefaultProcess, DefaultSite;
    int DefaultSection = -1;

    // The units a calling window offers: a condition on sprinv with its parameters.
    QString Restriction;
    QVariantMap RestrictionParams;

    // The calling window's units; a picker also keeps to the condition its caller gave the dispatcher.
    void OpenForFactory() override;
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("oborud.htm"); }

    // Opens the enterprise's units (also meeting Filter, a condition on sprinv's columns that the
    // calling code gives with its Params) in the stored layout.
    void OpenEquipmentList(const QString& filter, const QVariantMap& params = {});
    QString CurrentInventoryNumber() const;

    void ToolButton2Click();    // "Выбор"
    void ToolButton3Click();    // "Отметить"
    void ToolButton14Click();   // "Отметить все"
    void ToolButton6Click();    // "Ввод"
    void ToolButton11Click();   // "Повтор"
    void N4Click();             // "Очистить поле"
    void ToolButton7Click();    // "Удалить запись"
    void ToolButton8Click();    // "Классификатор"
    void ToolButton15Click();   // "Сырье,материалы"
    void ToolButton16Click();   // "Фильтр"
    // A Shift click with marks: every unmarked row after the last marked one, down to the clicked
    // row (to the last row when the clicked row lies above), is marked.
    void MarkDownToCurrent();
    void ToolButton4Click();    // "Назад"
    void ToolButton13Click();   // "Краткая характеристика оборудования"
    void N2Click();             // "Перечень оборудования, в котором обращается опасное вещество"
    void N3Click();             // "Данные о распределении опасных веществ по оборудованию"
    void N7Click();             // "Сохранить настройки"
    void N9Click();             // "Восстановить настройки по умолчанию"
    // The enterprise's object structure replaced by the tree of the units' places (after the
    // question when there is one); then, when the user wants, the structure window next.
    void N6Click();
    void N8Click();             // "Удалить структуру предприятия"

protected:
    void RepaintMarks() override;

private:
    bool scrolling_ = true;   // the scroll handling runs
    // Posts and commits; a failure says so (and with Cancel drops the row's changes). False on failure.
    bool postUnit(bool cancel);
    void afterScroll();
    void calcFields(TDataSet* row);
    void applyLayout();
    void fitStretchedColumn();
    bool inRestriction(const QString& inventoryNumber) const;
    // The place chosen for the column's field, when the object structure agrees, into the marked
    // units or the current one.
    void writePlace(const QString& field, const QVariant& value, std::optional<TPlaceKind> kind);
    void askPost();
    // The group data of the current unit in the lower panel; nothing for a unit the structure does
    // not place.
    void buildGroupPanel();
    void freeGroupPanel();
    int hazardHeight_ = 291;   // the lower panel's height with the hazardous materials
};

// Registers the window with the dispatcher under "SPRINV".
void RegisterEquipmentWindow();

}   // namespace prodref
