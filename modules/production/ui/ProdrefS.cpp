/*
 * Builds a window that lists the substances making up one raw material, lets the user add, replace
 * and delete them, and shows it modally. ShowComposition drives it: it sets the caption and
 * MasterKey, calls OpenComposition to load the matching sprpsrs rows, then runs the window.
 * MasterKey must be set before opening, because both the query filter and the id1 of new rows come
 * from it. The toolbar handlers all work on the current row of DS, the set behind the grid, and
 * whatever is still pending is posted when the window is destroyed.
 */
#include "modules/production/ui/ProdrefS.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/RawMaterials.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

namespace {

// The values are grid column positions, so they must stay in step with the parts array in the
// constructor: CompositionName is 1 because NAME is its second entry.
enum TPartColumn { CompositionCode = 0, CompositionName, CompositionContent };

}   // namespace

TFProdrefS::TFProdrefS(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("FProdrefS"));
    setWindowTitle(QStringLiteral("Состав сырья"));
    resize(600, 400);
    QVBoxLayout* content = CreateDocPanel();
    NamePanel = new QLabel(DocPanel);
    NamePanel->setObjectName(QStringLiteral("NamePanel"));
    content->addWidget(NamePanel);
    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    EnterAct = AddFormAction(this, "EnterAct", QStringLiteral("Ввод"));
    DeleteAct = AddFormAction(this, "DeleteAct", QStringLiteral("Удалить"));
    ClassifierAct = AddFormAction(this, "ClassifierAct", QStringLiteral("Классификатор"));
    InfoAct = AddFormAction(this, "InfoAct", QStringLiteral("Доп.инф"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"));
    BackAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"));
    ToolBar->addActions({EnterAct, DeleteAct, ClassifierAct, InfoAct, HelpAct, BackAct});
    content->addWidget(ToolBar);

    DS = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    DS->Name = QStringLiteral("DS");
    DS->SetTablename(QStringLiteral("sprpsrs"));
    DS->AutoGen = true;
    DS->SelectSQL().SetText(QStringLiteral("select * from sprpsrs where id1=:id1 order by id"));
    // A new row gets its own ID and the parent's key in ID1; without ID1 it would not match the
    // id1 filter and would drop out of the list at the next opening.
    DS->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID1"))->SetAsString(MasterKey);
    };
    DS->CanInsert = DS->CanEdit = DS->CanDelete = !MS.ReadOnly;
    DSComposition = new TDataSource(DS);
    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    const std::tuple<const char*, const char*, int> parts[] = {
        {"KOD_KOM", "Код в-ва", 70}, {"NAME", "Наименование вещества", 300}, {"PROC", "Содержание,%", 90}};
    // Field names are plain Latin text, but the titles are Cyrillic and have to be decoded as
    // UTF-8 to come out readable.
    for (const auto& [field, title, width] : parts)
        AddGridColumn(KVGrid1, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(width);
    // Code and name are not typed by hand: ToolButton3Click writes them together with PROC_VV, so
    // the three keep describing the same substance. The content column stays open to typing.
    for (const int readOnly : {int(CompositionCode), int(CompositionName)})
        KVGrid1->Column(readOnly)->SetReadOnly(true);
    KVGrid1->SetDataSource(DSComposition);
    KeepGridColumnFitted(*KVGrid1, [] { return int(CompositionName); }, 100);
    content->addWidget(KVGrid1, 1);
    EnterAct->setVisible(!MS.ReadOnly);
    DeleteAct->setVisible(!MS.ReadOnly);

    connect(EnterAct, &QAction::triggered, this, &TFProdrefS::ToolButton1Click);
    connect(DeleteAct, &QAction::triggered, this, &TFProdrefS::ToolButton2Click);
    connect(ClassifierAct, &QAction::triggered, this, &TFProdrefS::ToolButton3Click);
    connect(InfoAct, &QAction::triggered, this, &TFProdrefS::ToolButton4Click);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelpTopic(QStringLiteral("prodref"), QStringLiteral("mat.htm")); });
    connect(BackAct, &QAction::triggered, this, &QWidget::close);
}

// Posts what is still being edited, then takes the window apart from the outside in: the grid lets
// go of the source, the set closes, and the source is deleted before the set it was built on. The
// catch is needed because an exception leaving a destructor would end the program.
TFProdrefS::~TFProdrefS()
{
    try {
        DM->PostAndCommit(*DS, true);
    } catch (...) {
        // the window goes in any case
    }
    KVGrid1->SetDataSource(nullptr);
    DS->Close();
    delete DSComposition;
    delete DS;
}

// The set is closed first so that the new id1 takes effect on a fresh opening, and the transaction
// must be running before the query is executed.
void TFProdrefS::OpenComposition()
{
    DS->Close();
    DM->MainTR.EnsureStarted();
    DS->Params().ParamByName(QStringLiteral("id1")).SetAsString(MasterKey);
    DS->Open();
    fitNameColumn();
}

void TFProdrefS::ToolButton1Click()
{
    AddChosenSubstances(*DS, *this, !MS.ReadOnly, MS.Factory);
    fitNameColumn();
}

void TFProdrefS::ToolButton2Click()
{
    ConfirmAndDeleteRecordLogged(*DS);
    if (DS->RecordCount() == 1)
        fitNameColumn();
}

void TFProdrefS::ToolButton3Click()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    // Without a readable choice, such as a picker that was left with nothing chosen, the row stays
    // as it was and no edit is started.
    const auto substance = ReadChosenSubstance(PickSubstance(!MS.ReadOnly, MS.Factory));
    if (!substance)
        return;
    DM->StartEdit(*DS);
    DS->FieldByName(QStringLiteral("KOD_KOM"))->SetAsString(substance->Code);
    DS->FieldByName(QStringLiteral("NAME"))->SetAsString(SubstanceName(*DM, *substance, MS.Factory));
    // PROC_VV records which list the code belongs to: 0 for an own substance, 1 otherwise.
    // ToolButton4Click tests it for 1 to find the right card again.
    DS->FieldByName(QStringLiteral("PROC_VV"))->SetAsInteger(substance->Own ? 0 : 1);
    DM->PostAndCommit(*DS, true);
}

void TFProdrefS::ToolButton4Click()
{
    if (DS->Active() && !DS->IsEmpty())
        ShowSubstanceCard(DS->FieldByName(QStringLiteral("KOD_KOM"))->AsString(),
                          DS->FieldByName(QStringLiteral("PROC_VV"))->AsInteger() == 1, !MS.ReadOnly, MS.Factory);
}

void TFProdrefS::fitNameColumn()
{
    FitGridColumnToWidth(*KVGrid1, CompositionName, 100);
}

// An empty id opens nothing. The window lives on the stack, so its destructor posts the pending
// row once exec returns, before the caller goes on.
void ShowComposition(const QString& rawMaterialId, const QString& name)
{
    if (rawMaterialId.isEmpty())
        return;
    TFProdrefS window;
    window.NamePanel->setText(name);
    window.MasterKey = rawMaterialId;
    window.OpenComposition();
    window.exec();
}

}   // namespace prodref
