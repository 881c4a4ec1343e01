#include "modules/air/ui/PrZVForm.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int BelowOwnerTop = 20;

}   // namespace

TPrZVForm::TPrZVForm(QWidget* owner, TDataSet* section2) : QDialog(owner), section2_(section2)
{
    setObjectName(QStringLiteral("PrZVForm"));
    setWindowTitle(QStringLiteral("Организации, выбрасывающие ЗВ в атмосферу"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* pollutant = new QFormLayout;
    CodeEdit = new QLineEdit(this);
    CodeEdit->setReadOnly(true);
    NameEdit = new QLineEdit(this);
    NameEdit->setReadOnly(true);
    pollutant->addRow(QStringLiteral("Код ЗВ"), CodeEdit);
    pollutant->addRow(QStringLiteral("Наименование ЗВ"), NameEdit);
    layout->addLayout(pollutant);

    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from ListPr_ZV(:YEAR_,:REG,:OKONH,:C1)"));
    kvDataSet->CanEdit = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    source_ = new TDataSource(kvDataSet);
    KVGrid1 = new TKVGrid(this);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    TColumn* name = KVGrid1->Columns().Add(QStringLiteral("NAME"));
    name->SetTitle(QStringLiteral("Наименование организации"));
    name->SetWidth(360);
    KVGrid1->SetDataSource(source_);
    layout->addWidget(KVGrid1, 1);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    layout->addWidget(CountLabel);
    resize(420, 360);
    if (owner)
        move(owner->mapToGlobal(QPoint(owner->width() - width(), BelowOwnerTop)));
    Refresh();
}

TPrZVForm::~TPrZVForm()
{
    KVGrid1->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
}

void TPrZVForm::Refresh()
{
    const bool row = section2_ && section2_->Active() && !section2_->IsEmpty();
    CodeEdit->setText(row ? section2_->FieldByName(QStringLiteral("C1"))->AsString() : QString());
    NameEdit->setText(row ? section2_->FieldByName(QStringLiteral("CB"))->AsString() : QString());
    const TField* activity = row ? section2_->FindField(QStringLiteral("OKONH")) : nullptr;
    kvDataSet->Close();
    kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    kvDataSet->Params().ParamByName(QStringLiteral("OKONH")).SetAsString(activity ? activity->AsString() : QString());
    kvDataSet->Params().ParamByName(QStringLiteral("C1")).SetAsInteger(
        row ? section2_->FieldByName(QStringLiteral("C1"))->AsInteger() : 0);
    kvDataSet->Open();
    kvDataSet->FetchAll();
    CountLabel->setText(QStringLiteral("Количество организаций - %1").arg(kvDataSet->RecordCount()));
}
