/*
 * Lets the user tick which sections of LIMIT_SODF are enabled for the current enterprise and
 * region. The constructor reads the rows in CMD order into the check list and keeps each row's
 * code at the same index in Codes. Ticking goes through the TContentsCheckList helper, and Save
 * writes the ticks back by that index, commits, journals the change, calls OnSaved and closes the
 * window. The toolbars change with the docked state, so that an exit button stays reachable.
 */
#include "modules/waste/ui/project/TreeSetUpWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "shared/forms/ContentsCheckList.h"

#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"

#include "platform/db/IBSQL.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/ControlTag.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "platform/ui/MessageBoxes.h"

#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

TTreeSetUpWnd::TTreeSetUpWnd(QObject* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("TreeSetUpWnd"));
    setWindowTitle(QStringLiteral("Настройка содержания ПНООЛР"));
    setMinimumSize(600, 400);
    SetControlTag(this, KeepDockedTag);
    QVBoxLayout* content = CreateDocPanel();
    TopToolBar = new QToolBar(DocPanel);
    TopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    ToolBar1 = new QToolBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    CheckListBox = new QListWidget(DocPanel);
    CheckListBox->setObjectName(QStringLiteral("CheckListBox"));
    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    content->addWidget(TopToolBar);
    content->addWidget(ToolBar1);
    content->addWidget(CheckListBox, 1);
    content->addWidget(StatusBar);

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    // A docked window is deleted rather than closed. The deletion is deferred because this
    // handler, and Save when it triggers the action, still run inside the object.
    CancelAct = action(QStringLiteral("Выход"), "CancelAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] {
        if (Docked())
            deleteLater();
        else
            close();
    });
    SaveAct = action(QStringLiteral("Сохранить"), "SaveAct", {}, [this] { Save(); });
    SaveAct->setToolTip(QStringLiteral("Сохранить изменения"));
    MarkAct = action(QStringLiteral("Отметить все"), "MarkAct", QKeySequence(Qt::CTRL | Qt::Key_A),
                     [this] { SetAllChecked(true); });
    UnMarkAct = action(QStringLiteral("Снять выделение"), "UnMarkAct", {}, [this] { SetAllChecked(false); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", Qt::Key_F1,
                     [] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um31.htm")); });

    AddMenuButton(this, TopToolBar, QStringLiteral("Файл"))->addActions({MarkAct, UnMarkAct, SaveAct, CancelAct});
    TopToolBar->addAction(HelpAct);
    TopToolBar->addAction(CancelAct);
    ToolBar1->addActions({MarkAct, UnMarkAct, SaveAct});
    auto* cancelButton = new QToolButton(ToolBar1);
    cancelButton->setDefaultAction(CancelAct);
    // A widget placed in a toolbar is shown and hidden through the action that addWidget returns,
    // not through the button itself, so that action is what is kept.
    cancelButton_ = ToolBar1->addWidget(cancelButton);
    cancelButton_->setVisible(false);

    // This query object belongs to DM and is shared, so it is closed before its SQL is replaced
    // and again after reading.
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    query.SetSQL(QStringLiteral("select CMD, NAME, EN, HC from LIMIT_SODF where KODP = ? and REG = ? order by CMD"));
    query.Prepare();
    query.Params(0).SetAsString(WS.Kodp);
    query.Params(1).SetAsString(WS.Region);
    query.ExecQuery();
    for (; !query.Eof(); query.Next()) {
        // A non-zero HC shifts the caption right by four spaces; the indent is part of the item's
        // text.
        const QString indent = query.Fields(3).AsInteger() != 0 ? QStringLiteral("    ") : QString();
        auto* item = new QListWidgetItem(indent + query.Fields(1).AsString(), CheckListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(query.Fields(2).AsString() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
        // Codes grows in step with the list, so row i of the list has code Codes[i]. Sorting the
        // list or removing an item alone would make Save update the wrong sections.
        Codes.append(query.Fields(0).AsInteger());
    }
    query.Close();
    DM->MainTR.CommitRetaining();
    // The helper is created after the list is filled, so it plays no part while the stored ticks
    // are being set.
    checks_ = new TContentsCheckList(CheckListBox);
}

TTreeSetUpWnd::~TTreeSetUpWnd() = default;

void TTreeSetUpWnd::ClickLine(int index, bool checked)
{
    checks_->SetChecked(index, checked);
}

void TTreeSetUpWnd::SetAllChecked(bool checked)
{
    checks_->SetAllChecked(checked);
}

void TTreeSetUpWnd::Save()
{
    ShowMessageWindow(QStringLiteral("Подождите, формирование дерева задач..."));
    {
        // The guard belongs to this inner block, so the wait window goes away before OnSaved runs,
        // and also if an update throws.
        auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
        // Each row is written, changed or not, and one commit follows the loop.
        for (int i = 0; i < CheckListBox->count(); ++i)
            DM->ExecSql(QStringLiteral("update LIMIT_SODF set EN = ? where KODP = ? and REG = ? and CMD = ?"),
                        {CheckListBox->item(i)->checkState() == Qt::Checked ? 1 : 0, WS.Kodp, WS.Region, Codes[i]});
        DM->MainTR.CommitRetaining();
        DM->WriteJournalRecord(QStringLiteral("Изменено содержание ПНООЛР ID_LIMIT=") + ProjectId,
                               QStringLiteral("5400"), QStringLiteral("LIMIT_SODF"), ProjectId, 4);
    }
    if (OnSaved)
        OnSaved();
    // This stays last: when docked it schedules the deletion of the window, otherwise it closes
    // it.
    CancelAct->trigger();
}

// Docking hides the top toolbar with its exit action, so the exit button in ToolBar1 takes its
// place; undocking reverses this.
void TTreeSetUpWnd::DockedModeChanged(bool docked)
{
    StatusBar->setVisible(!docked);
    TopToolBar->setVisible(!docked);
    cancelButton_->setVisible(docked);
}

}   // namespace waste
