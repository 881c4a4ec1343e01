#include "modules/waste/ui/inventory/ConvValWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace waste {

TConvValWnd::TConvValWnd(const QString& wasteId, int unit) : TVestraForm(nullptr), WasteId(wasteId)
{
    setObjectName(QStringLiteral("ConvValWnd"));
    setWindowTitle(QStringLiteral("Перевод единиц измерения"));
    B1001OT = CreateWasteDataSet(this);
    B1001OT->Name = QStringLiteral("B1001OT");
    B1001OT->SetTablename(QStringLiteral("B1001OT"));
    B1001OT->AutoGen = true;
    B1001OT->CanDelete = false;
    B1001OT->SelectSQL().SetText(QStringLiteral("select * from B1001OT where ID1=:pID"));
    B1001OT->Params().ParamByName(QStringLiteral("pID")).SetAsString(wasteId);
    B1001OT->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID1"))->SetAsString(WasteId);
    };
    B1001OT->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    B1001OT->Open();
    // A waste without its card gets one with the typed factor on "Ок".
    if (B1001OT->IsEmpty())
        B1001OT->Append();
    DataSource = new TDataSource(B1001OT);

    const bool pieces = unit == 796;
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    ValueLabel = new QLabel(pieces ? QStringLiteral("Вес одной штуки:") : QStringLiteral("Плотность отхода:"), this);
    ValueEdit = new TDBEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    ValueEdit->SetDataSource(DataSource);
    ValueEdit->SetDataField(pieces ? QStringLiteral("WW") : QStringLiteral("WP"));
    UnitLabel = new QLabel(pieces ? QStringLiteral("т") : QStringLiteral("т/м3"), this);
    row->addWidget(ValueLabel);
    row->addWidget(ValueEdit, 1);
    row->addWidget(UnitLabel);
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ок"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setShortcut(Qt::Key_Escape);
    connect(ok, &QPushButton::clicked, this, ShowingErrors(this, [this] { Accept(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { Reject(); });
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
}

TConvValWnd::~TConvValWnd()
{
    ValueEdit->SetDataSource(nullptr);
    delete DataSource;
}

void TConvValWnd::Accept()
{
    PostPendingEdit(B1001OT);
    close();
}

void TConvValWnd::Reject()
{
    if (B1001OT->State() == dsEdit || B1001OT->State() == dsInsert)
        B1001OT->Cancel();
    close();
}

void ShowUnitConversionWnd(const QString& wasteId, int unit)
{
    TConvValWnd window(wasteId, unit);
    window.ShowModal();
}

}   // namespace waste
