/*
 * Gives method windows their shared behaviour and shows a calculation's emissions in a separate
 * grid window. The base window owns the results object and hands its dataset to the grid window,
 * so both work on the same rows and no copy is kept. The grid window is made on first request and
 * reused afterwards. Both closing and destroying the base window close the dataset.
 */
#include "modules/methods/ui/ZadezDDEForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/ListRast.h"

#include "shared/forms/VestraForm.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace methodbook {

TZVView::TZVView(QWidget* owner, TDataSet* dataSet) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ"));
    ZVSource = new TDataSource(dataSet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    KVGrid1 = new TKVGrid(this);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->SetIndicatorWidth(11);
    KVGrid1->SetDataSource(ZVSource);
    const QStringList titles = {QStringLiteral("Код ЗВ"), QStringLiteral("Наименование ЗВ"), QStringLiteral("Выброс, г/с"),
                                QStringLiteral("Выброс, т/год")};
    for (const QString& title : titles) {
        TColumn* column = KVGrid1->Columns().Add();
        column->SetTitle(title);
        column->SetTitleAlignment(taCenter);
    }
    SetColumnName({QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("MOS"), QStringLiteral("MOG")});
    layout->addWidget(KVGrid1);
    resize(600, 300);
}

void TZVView::SetColumnName(const QStringList& names)
{
    // The shorter of the two lists sets the range, and a name that raises is passed over, so one
    // failed column does not stop the rest from being bound.
    for (int i = 0; i < names.size() && i < KVGrid1->Columns().Count(); ++i) {
        try {
            KVGrid1->Columns()[i]->SetFieldName(names[i]);
        } catch (...) {
        }
    }
}

void TZVView::FitColumns()
{
    FitGridColumns(KVGrid1, {2, 4, 3, 3});
}

void TZVView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitColumns();
}

void TZVView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitColumns();
}

// Members are initialised in declaration order, so Results must stay declared ahead of ZVDS, which
// is only a reference into it.
TZadezDDEForm::TZadezDDEForm(int methodCode, TListRastForm* list, std::int64_t calculationId)
    : QDialog(list), Results(&DM->MainDB, &DM->MainTR), ZVDS(Results.ZVDS), list_(list)
{
    setWindowTitle(QStringLiteral("Методика"));
    SetControlTag(this, KeepHiddenTag);
    Results.MethodCode = methodCode;
    Results.CalculationId = calculationId;
    // Without a list, or with a source number of 0 or less, RequestedMethod keeps the value
    // Results gave it.
    if (list && list->SourceNumber > 0)
        Results.RequestedMethod = list->MethodNumber;
    // zvView_ is a QPointer, so the callback does nothing before the view exists or after it was
    // destroyed.
    Results.OnAdded = [this] {
        if (zvView_)
            zvView_->FitColumns();
    };
}

TZadezDDEForm::~TZadezDDEForm()
{
    ZVDS.Close();
}

bool TZadezDDEForm::AddPollutant(int code, double gramsPerSecond, double tonnesPerYear)
{
    return Results.AddPollutant(code, gramsPerSecond, tonnesPerYear);
}

void TZadezDDEForm::showZvView()
{
    if (!zvView_)
        zvView_ = new TZVView(this, &ZVDS);
    zvView_->show();
}

void TZadezDDEForm::BindListEdits()
{
    if (!list_)
        return;
    // The edits are found by object name. A window that lacks one of them is skipped without an
    // error, so renaming a control in a derived window leaves it unbound.
    for (const char* name : {"NizEdit", "NizEdit1"})
        if (auto* edit = findChild<TDBEdit*>(QString::fromLatin1(name)))
            edit->SetDataSource(list_->NizSource);
    if (auto* edit = findChild<TDBEdit*>(QStringLiteral("IstEdit")))
        edit->SetDataSource(list_->DataSource);
}

void TZadezDDEForm::closeEvent(QCloseEvent* event)
{
    ZVDS.Close();
    QDialog::closeEvent(event);
}

}   // namespace methodbook
