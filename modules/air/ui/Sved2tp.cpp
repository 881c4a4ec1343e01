#include "modules/air/ui/Sved2tp.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"
#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/F2tpSvod.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

TSved2tpForm::TSved2tpForm(QObject* caller) : TSvedPodrForm(caller, true)
{
    setObjectName(QStringLiteral("Sved2tpForm"));
    setWindowTitle(QStringLiteral("Форма 2-тп (воздух)"));
    if (!DM2)
        dm2_ = std::make_unique<TDM2>();
    // The normative documents open at the 2-TP instructions.
    if (auto* normDoc = findChild<QAction*>(QStringLiteral("NormDocItem"))) {
        disconnect(normDoc, &QAction::triggered, this, nullptr);
        connect(normDoc, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("p41.html")); });
    }
    ListRowChanged();
}

TSved2tpForm::~TSved2tpForm() = default;

void TSved2tpForm::ListRowChanged()
{
    if (!DM2)
        return;
    QString registered;
    DM->GetQuerySQL(QStringLiteral("select ngdu from spisokkr where kodp=:KODP and ngdu=:REG"), registered,
                    {CurKODP, CurRegion});
    const bool entryWindow = !HasSubdivisions() && !registered.isEmpty();
    TVestraForm* docked = DockedForm();
    const bool consolidatedDocked = qobject_cast<TSvodForm*>(docked) != nullptr;
    if (docked && consolidatedDocked != entryWindow) {
        if (entryWindow)
            static_cast<TF2tpForm*>(docked)->ReloadSections();
        else
            static_cast<TSvodForm*>(docked)->RefreshConsolidated();
        return;
    }
    delete docked;
    if (entryWindow)
        dock(new TF2tpForm(this));
    else
        dock(new TSvodForm(this));
}

void TSved2tpForm::dock(TVestraForm* form)
{
    auto* window = static_cast<TF2tpForm*>(form);
    window->ToolBar2->hide();
    window->YearLabel->hide();
    window->Panel3->hide();
    DockDataForm(window);
}
