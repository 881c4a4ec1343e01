#pragma once
// What the section windows of a project of waste-generation standards and disposal limits share:
// the project they show, their tool bars, caption and status bar, which change when the main window
// docks them, and the reading and first post of the project's record.

#include "shared/forms/FormControls.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/GridColumnSpecs.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <initializer_list>

class QFormLayout;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TProjectSectionWnd : public TVestraForm
{
    Q_OBJECT

public:
    // ProjectId: the LIM_TIT row shown; empty for the rows of the module's enterprise and year.
    TProjectSectionWnd(QObject* owner, const QString& projectId, const QString& caption);
    ~TProjectSectionWnd() override;

    QString ProjectId;
    QToolBar* FileToolBar;   // the window's menus; hidden while docked
    QToolBar* ToolBar;       // its tools; the close button shows while docked
    QLabel* StaticText;      // the caption; shown while docked
    QStatusBar* StatusBar;   // hidden while docked
    QAction* CloseAct;
    QAction* HelpAct;

    // Posts a pending edit before the window closes or its host frees it.
    virtual void FinishEditing() {}

protected:
    QVBoxLayout* Body;   // between the tool bars and the status bar
    QString HelpTopic;   // of ud_waste_limit.chm

    // Ends the tools with the close button that only a docked window shows.
    void AddCloseButton();
    // Opens the project's LIM_TIT row with the columns (by id, else by the module's enterprise and
    // year with the region as a prefix); read-only in a read-only task.
    void OpenProjectRow(TkvIBDataSet* set, const QString& columns);
    // A labelled edit of a field in the form.
    TDBEdit* AddFieldEdit(QFormLayout* form, TDataSource* source, const QString& label, const QString& field);
    // The window's LIM_TIT row: a first post fills the new row; each post or delete commits and
    // writes a journal row of the note followed by the row's year.
    void TrackProjectRow(TkvIBDataSet* set, const QString& notePrefix);

    void DockedModeChanged(bool docked) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* closeButton_ = nullptr;   // the tool bar's item of the close button
};

// An action of the window with its short cut; what its slot raises is shown.
template <class Slot>
QAction* AddWindowAction(QWidget* window, const QString& caption, const char* name, const QKeySequence& keys, Slot slot)
{
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    QObject::connect(action, &QAction::triggered, window, ShowingErrors(window, slot));
    window->addAction(action);
    return action;
}

// The same with its hint.
template <class Slot>
QAction* AddHintedAction(QWidget* window, const QString& caption, const char* name, const QKeySequence& keys, const QString& hint,
                         Slot slot)
{
    QAction* action = AddWindowAction(window, caption, name, keys, slot);
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}


// A data set of the window on the module's connection, owned by the window.
TkvIBDataSet* CreateWasteDataSet(TVestraForm* window);
// Posts the data set's record when it is being edited or inserted.
void PostPendingEdit(TDataSet* set);
// A row of LIM_TIT without ID gets a new one and the module's enterprise, region and year.
void FillNewProjectRow(TDataSet* set);

}   // namespace waste
