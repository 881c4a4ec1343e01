#include "modules/ecopassport/ui/SubdivisionsWindow.h"

#include "modules/ecopassport/core/DM.h"

#include "shared/forms/ChildForm.h"
#include "shared/forms/Templ.h"
#include "shared/nav/SvedPodr.h"

#include "shared/data/kvIBDataSet.h"

#include <QPointer>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// A window that is no TVestraForm goes into the subdivisions window through one that holds it.
class TDockedTable final : public TVestraForm
{
public:
    explicit TDockedTable(QWidget* table)
    {
        setObjectName(table->objectName() + QStringLiteral("Holder"));
        setWindowTitle(table->windowTitle());
        table->setParent(nullptr);
        table->setWindowFlags(Qt::Widget);
        CreateDocPanel()->addWidget(table);
        table->setParent(DocPanel);
        table->show();
    }
};

// The table's rows follow the enterprise chosen in the list.
class TPassportSubdivisions final : public TSvedPodrForm
{
public:
    TPassportSubdivisions(QWidget* table) : TSvedPodrForm(nullptr, true), table_(table) {}

protected:
    void ListRowChanged() override
    {
        TkvIBDataSet* rows = nullptr;
        if (auto* child = qobject_cast<TChildForm*>(table_.data()))
            rows = child->kvDataSet;
        else if (auto* form = qobject_cast<TKvForm*>(table_.data()))
            rows = form->kvDataSet;
        if (!rows || !rows->Active())
            return;
        rows->Close();
        rows->Open();
    }

private:
    QPointer<QWidget> table_;
};

}   // namespace

QWidget* WrapInSubdivisionsWindow(QWidget* tableWindow, bool bindSum)
{
    if (!DM || !DM->CurrentHasSubdivisions())
        return tableWindow;
    auto* window = new TPassportSubdivisions(tableWindow);
    window->setObjectName(QStringLiteral("SvedPodrForm"));
    if (auto* child = qobject_cast<TChildForm*>(tableWindow); child && bindSum) {
        QPointer<TChildForm> table(child);
        window->SetCallSumAct([table] {
            if (table)
                table->ToggleSummaryMode();
        });
    }
    auto* docked = qobject_cast<TVestraForm*>(tableWindow);
    window->DockDataForm(docked ? docked : new TDockedTable(tableWindow));
    return window;
}

}   // namespace naturecard
