#pragma once
// The dialog that picks an object of a wanted type among the objects of the region's enterprises:
// the enterprise tree, the object tree of the chosen enterprise and its site plan beside them, on
// which a click selects the objects hit.

#include "shared/forms/VestraForm.h"

#include <QList>

class QAction;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TMapForm;

class TSelObjStrIDForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelObjStrIDForm(QObject* caller = nullptr);
    ~TSelObjStrIDForm() override;

    void SetWantedType(int type) { wantedType_ = type; }
    // With a preselected object only its children can be chosen and the enterprise stays fixed.
    void SetPreselected(const QString& id) { preselected_ = id; }
    // The object types listed, as a comma-separated list of numbers.
    void SetAllowedTypes(const QString& types) { allowedTypes_ = types; }
    void SchemaSync() override;
    void CloseForm() override;

    // The objects of the current enterprise; with a preselected object its branch opens on it.
    void LoadObjects();
    // The scheme's pick: every listed object found in the tree becomes selected.
    void SelMapItem(const QString& ids);
    // "Ввод": adds the chosen enterprise of the region's list as a root object of its own.
    void AddEnterprise();
    QString SelectedId() const { return selectedId_; }

    QToolBar* ToolBar;
    QTreeWidget* ObjTree;        // enterprises
    QTreeWidget* ItemTreeView;   // objects of the current enterprise
    TMapForm* Map;
    QAction* actSelect;
    QAction* actInsert;
    QAction* actDelete;

private:
    void objectChanged();
    void updateActions();
    QString currentKodp() const;
    QString currentObject() const;
    int currentObjectType() const;
    QList<int> allowedTypes() const;

    int wantedType_ = 0;
    QString preselected_;
    QString allowedTypes_ = QStringLiteral("0,1,2,3");
    QString selectedId_;
    QWidget* schemePanel_;
};

// Shows the picker for the region and enterprise; the chosen object's ID, empty when none.
QString ShowObjectPicker(const QString& reg, int type, const QString& kodp, const QString& preselected);
