#pragma once
// What the fire-depot window and the brigade number window share: the scenario list and its
// variants over FIRE_DEPO_CALCLIST and FIRE_DEPO_CALC_VAR, the plan tree's node lookup and fold
// buttons, the scheme window's notices to the tree, and the help button.

#include <QColor>
#include <QString>

#include <functional>

class QObject;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;
class TDataSource;
class TKVGrid;
class TMapForm;
class TkvIBDataSet;

namespace brigadeplan {

class TFireObjNode;
struct TFireObj;

// The scenario list's table, key and columns in the grid; its data source.
TDataSource* SetUpScenarioList(TkvIBDataSet* list, TKVGrid* grid);
// Positions the list on the scenario (reopened first when asked; the first row when the scenario is
// not found and the list is not reopened) with its after-scroll handler detached, then runs Scrolled once.
void LocateScenario(TkvIBDataSet* list, const QString& id, bool reopen, const std::function<void()>& scrolled);
// Opens the scenario's variants, making variant 1 (or one above the highest) when it has none, and
// runs Scrolled on every scroll and once now.
void OpenScenarioVariants(TkvIBDataSet* variants, const QString& scenario, const std::function<void()>& scrolled);
// "Удалить" of a scenario: asks, deletes the current scenario of the list and reopens the list at its
// first row; false when there is none or the user says no.
bool DeleteAskedScenario(QWidget* parent, TkvIBDataSet* list, const QString& scenario,
                         const std::function<void()>& scrolled);
// "Копировать" of a scenario: copies it with the variant under the wait window and locates the copy.
void CopyScenarioWaiting(TkvIBDataSet* list, const QString& scenario, int variant,
                         const std::function<void()>& scrolled);
// The current variant's number, "0" with none.
QString CurrentVariantOf(TkvIBDataSet* variants);

TFireObjNode* FindFireObjNode(const QTreeWidget* tree, const QString& id);
// A building zone's text takes the main colour of its layer on the scheme; invalid for other
// objects and for a zone without a layer (the tree's own colour).
QColor ZoneLayerColor(const TMapForm* scheme, const TFireObj& obj);
// The selection stays visible, on light grey, while another control has the focus.
void KeepSelectionVisible(QTreeWidget* tree);
// "Развернуть дерево" and "Свернуть дерево", with the tree's events held off by the lock meanwhile.
void AddTreeFoldActions(QToolBar* bar, QTreeWidget* tree, int& lock);
// A pick on the scheme selects the first picked object's node; a change of the selected object
// renews its node's name and point count (Variant tells a depot's kind).
void FollowScheme(TMapForm* scheme, QTreeWidget* tree, const std::function<int()>& variant);

// "Помощь" with the user's instruction and the normative documents at their topics.
QToolButton* AddBrigadeHelpButton(QToolBar* bar, QObject* owner, const QString& instructionTopic, const QString& normTopic);

}   // namespace brigadeplan
