#include "modules/air/ui/PdvIsForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

void AddDeveloperFields(QFormLayout* form, QWidget* parent, TDataSource* source, bool editable)
{
    auto memo = [parent, source, editable](const char* field) {
        auto* edit = new TDBMemo(parent);
        edit->setObjectName(QLatin1String(field) + QStringLiteral("Memo"));
        edit->SetDataSource(source);
        edit->SetDataField(QLatin1String(field));
        edit->setReadOnly(!editable);
        edit->setMaximumHeight(70);
        return edit;
    };
    form->addRow(QStringLiteral("Полное наименование"), memo("NISP"));
    const std::pair<const char*, const char*> edits[] = {
        {"ADR", "Юридический адрес"}, {"INN", "Код ИНН"}, {"TEL", "Телефон"}, {"FAK", "Факс"}, {"FIOR", "Ф.И.О. руководителя"},
    };
    for (const auto& [field, caption] : edits)
        form->addRow(QString::fromUtf8(caption), BoundEdit(parent, source, QLatin1String(field), !editable));
    form->addRow(new QLabel(QStringLiteral("Ответственный исполнитель:"), parent));
    form->addRow(QStringLiteral("Ф.И.О."), BoundEdit(parent, source, QStringLiteral("FIO1"), !editable));
    form->addRow(QStringLiteral("Телефон"), BoundEdit(parent, source, QStringLiteral("TELI"), !editable));
    form->addRow(new QLabel(QStringLiteral("исполнители:"), parent));
    form->addRow(QStringLiteral("должность"), BoundEdit(parent, source, QStringLiteral("DOL1"), !editable));
    form->addRow(QStringLiteral("Ф.И.О."), BoundEdit(parent, source, QStringLiteral("FIO2"), !editable));
    form->addRow(QStringLiteral("должность"), BoundEdit(parent, source, QStringLiteral("DOL2"), !editable));
    form->addRow(QStringLiteral("Ф.И.О."), BoundEdit(parent, source, QStringLiteral("FIO3"), !editable));
    form->addRow(QStringLiteral("Лицензии на разработку нормативов ПДВ:  "), memo("LIC"));
}

TPDV_ISF::TPDV_ISF(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("PDV_ISF"));
    setWindowTitle(QStringLiteral("Сведения о разработчике тома ПДВ"));
    PDV_IS = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    PDV_IS->SetTablename(QStringLiteral("PDV_IS"));
    PDV_IS->AutoGen = true;
    PDV_IS->PostAfterEdit = true;
    PDV_IS->SelectSQL().SetText(QStringLiteral("select * from PDV_IS WHERE KODP=:KODP AND REG=:REG AND YEAR_=:YEAR_"));
    PDV_IS->BeforeOpen = [this](TDataSet*) {
        if (!DM->MainTR.InTransaction())
            DM->MainTR.StartTransaction();
        PDV_IS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        PDV_IS->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        PDV_IS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    };
    PDV_IS->BeforePost = [](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    };
    PDV_IS->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    source_ = new TDataSource(PDV_IS);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Action1 = AddFormAction(this, "Action1", QStringLiteral("Печать"));
    Action2 = AddFormAction(this, "Action2", QStringLiteral("Выход"));
    bar->addAction(Action1);
    bar->addAction(Action2);
    layout->addWidget(bar);
    auto* form = new QFormLayout;
    AddDeveloperFields(form, this, source_, !ReadOnlyMode);
    layout->addLayout(form, 1);

    connect(Action1, &QAction::triggered, this, ShowingErrors(this, [this] { Action1Execute(); }));
    connect(Action2, &QAction::triggered, this, &QWidget::close);

    ApplyReadOnlyMode(PDV_IS);
    PDV_IS->Open();
    if (PDV_IS->IsEmpty() && !ReadOnlyMode) {
        PDV_IS->Append();
        PDV_IS->Post();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

TPDV_ISF::~TPDV_ISF()
{
    try {
        postPending();
    } catch (...) {
        // a record that cannot be stored now is dropped with the window
    }
    DetachDataControls(this);
    delete source_;
    delete PDV_IS;
}

void TPDV_ISF::postPending()
{
    if (PDV_IS->Active() && (PDV_IS->State() == dsEdit || PDV_IS->State() == dsInsert))
        PDV_IS->Post();
}

void TPDV_ISF::Action1Execute()
{
    postPending();
    PrintTemplate(QStringLiteral("PDV_IS.dbr"), nullptr, QString());
}

void TPDV_ISF::closeEvent(QCloseEvent* event)
{
    try {
        postPending();
    } catch (...) {
        PDV_IS->Cancel();
    }
    PDV_IS->Close();
    QDialog::closeEvent(event);
}
