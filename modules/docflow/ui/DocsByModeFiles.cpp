// The attached files of the documents-by-direction window: «Документы» with its attach menu,
// «Открыть», «Заполнить» and the section's template set-up.

#include "modules/docflow/ui/DocsByModeWnd.h"

#include "modules/docflow/ui/DocumentTemplates.h"

#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/office/DocumentHandOver.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace paperflow {

// Runs inside buildWindow, after setUpData has created Files, because the attach menu handed to
// DocsAct belongs to that object.
void TDocsByModeWnd::buildFiles(QToolBar* bar)
{
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    DocsAct = AddFormAction(this, "DocsAct", QStringLiteral("Документы"), QStringLiteral("Прикрепить документы"));
    DocsAct->setMenu(Files->DocsMenu);
    OpenAct = on(AddFormAction(this, "OpenAct", QStringLiteral("Открыть"), QStringLiteral("Открыть файл")), [this] { Files->OpenFile(); });
    FillAct = on(AddFormAction(this, "FillAct", QStringLiteral("Заполнить")), [this] { Files->FillFile(); });
    bar->addAction(DocsAct);
    // The bar makes the button when the action is added, so it can be asked for only after
    // addAction. InstantPopup opens the menu on a plain click, as DocsAct has no handler of its
    // own.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(DocsAct)))
        button->setPopupMode(QToolButton::InstantPopup);
    bar->addActions({OpenAct, FillAct});
}

void TDocsByModeWnd::UpdateFileActions()
{
    // Covers data and focus events that come before buildFiles has made the actions.
    if (!DocsAct)
        return;
    // While the hand-over has Word in use, both opening and filling stay off; HandOverChanged
    // leads back here.
    const bool free = !Files->HandOver->WordInUse;
    const bool focused = DBGrid && DBGrid->hasFocus();
    DocsAct->setEnabled(focused && Files->HasDocument());
    OpenAct->setEnabled(focused && Files->HasFile() && free);
    FillAct->setEnabled(Files->HasFile() && free);   // «Заполнить» only needs the open list
}

void TDocsByModeWnd::SetUpTemplates()
{
    // The attach menu is built again afterwards, as the constructor did at the start.
    ShowDocumentTemplatesWindow(Section);
    Files->CreateDocsMenu();
}

}   // namespace paperflow
