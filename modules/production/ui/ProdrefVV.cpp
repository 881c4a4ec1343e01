/*
 * Keeps the list of hazardous materials held in one piece of equipment, the current record of the
 * equipment dataset passed in, which must outlive the window. The rows come from sprinvps joined
 * with the working year's consumption in sprrsy; the dataset's own SQL saves the first table and a
 * BeforePost handler the second. OpenForUnit loads the list for the current inventory number.
 * Materials are added or exchanged through the reference window, which returns ids that are
 * accepted only with a hazard code. Pending edits are posted before the list is reloaded or the
 * reference window opens.
 */
#include "modules/production/ui/ProdrefVV.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/RawMaterials.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefS.h"
#include "modules/production/ui/ProdrefSr.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

namespace {

// Positions in the grid's column table in the constructor; reordering the first four columns there
// means changing these too.
enum THazardColumn { HazOkps = 0, HazKod34, HazGost, HazNameGost };

// Holds the from and join parts as well as the columns, and ends in a space so that a where clause
// can follow. The left join keeps a material that has no consumption record for the year; its
// KOLTY is then null.
const QString MaterialColumns = QStringLiteral(
    "p.id,p.id1,p.ids,p.kodp,p.in_,p.agr,p.press,p.templ,p.kolt,p.kols,p.okps,p.nkobs,p.kod34,p.name34,p.gost,"
    "p.namegost,p.nkei,p.kl_op,p.kod_ov,p.priz_ov,p.name_ov,r.kolt kolty from sprinvps p left join sprrsy r on "
    "r.id=p.id and r.year_=:year_ ");

void ShowWarning(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, owner->windowTitle(), text, QMessageBox::Ok);
    box.exec();
}

}   // namespace

TFProdrefVV::TFProdrefVV(TkvIBDataSet& equipment, QWidget* owner) : TVestraForm(owner), equipment_(equipment)
{
    setObjectName(QStringLiteral("FProdrefVV"));
    setWindowTitle(QStringLiteral("Распределение опасных веществ по оборудованию"));
    resize(900, 300);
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
    InfoAct = AddFormAction(this, "InfoAct", QStringLiteral("Доп.инф."));
    CompositionAct = AddFormAction(this, "CompositionAct", QStringLiteral("Состав"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"));
    BackAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"));
    ToolBar->addActions({EnterAct, DeleteAct, ClassifierAct, InfoAct, CompositionAct, HelpAct, BackAct});
    CompositionAct->setVisible(false);
    content->addWidget(ToolBar);

    vv = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    vv->Name = QStringLiteral("vv");
    vv->SelectSQL().SetText(QStringLiteral("select ") + MaterialColumns +
                            QStringLiteral("where p.kodp=:kodp and p.in_=:in_ order by p.kod_ov"));
    vv->RefreshSQL().SetText(QStringLiteral("select ") + MaterialColumns + QStringLiteral("where p.id=:id"));
    // KOLTY is missing from the insert and update because it belongs to sprrsy;
    // writeYearlyConsumption stores it.
    vv->InsertSQL().SetText(QStringLiteral("insert into sprinvps (id,id1,ids,okps,agr,templ,press,kolt,kols,in_,kodp) "
                                           "values (:id,:id1,:ids,:okps,:agr,:templ,:press,:kolt,:kols,:in_,:kodp)"));
    vv->ModifySQL().SetText(QStringLiteral("update sprinvps set ids=:ids,okps=:okps,agr=:agr,templ=:templ,press=:press,"
                                           "kolt=:kolt,kols=:kols where id=:old_id"));
    vv->DeleteSQL().SetText(QStringLiteral("delete from sprinvps where id=:old_id"));
    // Set at each opening, so code that closes and reopens the list need not pass the year.
    // MS.Year is the value stored in year_, while the column choice below asks CalendarYear().
    vv->BeforeOpen = [](TDataSet* data) {
        static_cast<TkvIBDataSet*>(data)->Params().ParamByName(QStringLiteral("year_")).SetAsInteger(MS.Year);
    };
    vv->BeforePost = [this](TDataSet* row) { writeYearlyConsumption(row); };
    // Runs after opening, when the fields can be found by name. The three quantities are cast to
    // float fields, so a column added to this list must be one as well.
    vv->AfterOpen = [](TDataSet* data) {
        for (const char* name : {"KOLT", "KOLS", "KOLTY"})
            if (TField* field = data->FindField(QLatin1String(name)))
                static_cast<TFloatField*>(field)->DisplayFormat = QStringLiteral("#######0.######");
    };
    DSvv = new TDataSource(vv);

    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    const std::tuple<const char*, const char*, int> columns[] = {
        {"OKPS", "ОКП сырья", 70},          {"KOD34", "ОКПД2 сырья", 90},
        {"GOST", "ТУ, ГОСТ", 90},           {"NAMEGOST", "Наименование по ТУ, ГОСТ", 200},
        {"NKEI", "Ед.изм.", 60},            {"KL_OP", "Кл.оп.", 45},
        {"KOD_OV", "Код оп.в-ва", 70},      {"NAME_OV", "Наименование по справочнику опасных веществ", 200},
        {"AGR", "Агр.сост.", 70},           {"PRESS", "Давление,МПа", 80},
        {"TEMPL", "Темп-ра,°С", 75},        {"KOLT", "К-во  в произ-ве", 90},
        {"KOLS", "К-во  на складе", 90},    {"KOLTY", "Годовой расход", 90}};
    for (const auto& [field, title, width] : columns)
        AddGridColumn(KVGrid1, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(width);
    // The grid is for viewing; quantities are typed in the bound boxes below it, which are
    // read-only when the module is.
    KVGrid1->ReadOnly = true;
    KeepGridColumnFitted(*KVGrid1, [] { return int(HazNameGost); }, 100);
    KVGrid1->SetDataSource(DSvv);
    content->addWidget(KVGrid1, 1);

    auto* boxes = new QGridLayout;
    const std::pair<const char*, const char*> edits[] = {{"AGR", "Агр.сост."},         {"PRESS", "Давление,МПа"},
                                                         {"TEMPL", "Темп-ра,°С"},      {"KOLT", "К-во  в произ-ве"},
                                                         {"KOLS", "К-во  на складе"}, {"KOLTY", "Годовой расход"}};
    int column = 0;
    for (const auto& [field, caption] : edits) {
        boxes->addWidget(new QLabel(QString::fromUtf8(caption), DocPanel), 0, column);
        TDBEdit* edit = BoundEdit(DocPanel, DSvv, QString::fromLatin1(field), MS.ReadOnly);
        edit->setObjectName(QStringLiteral("Edit") + QString::fromLatin1(field));
        boxes->addWidget(edit, 1, column++);
    }
    content->addLayout(boxes);
    Memo1Label = new QLabel(QStringLiteral("Наименование по ОКП"), DocPanel);
    content->addWidget(Memo1Label);
    Memo1 = new TDBMemo(DocPanel);
    Memo1->SetDataSource(DSvv);
    Memo1->SetDataField(QStringLiteral("NKOBS"));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(40);
    content->addWidget(Memo1);

    // The two classifiers overlap. In 2013 only the OKP column shows, in 2014 and 2015 both do,
    // and from 2016 only OKPD2. The memo switches to the OKPD2 name in 2016, so during the overlap
    // it still shows the OKP one.
    const int year = MS.CalendarYear();
    KVGrid1->Column(HazOkps)->SetVisible(year <= 2015);
    KVGrid1->Column(HazKod34)->SetVisible(year >= 2014);
    if (year >= 2016) {
        Memo1Label->setText(QStringLiteral("Наименование по ОКПД2"));
        Memo1->SetDataField(QStringLiteral("NAME34"));
    }
    EnterAct->setVisible(!MS.ReadOnly);
    DeleteAct->setVisible(!MS.ReadOnly);
    vv->CanInsert = false;   // rows come from "Ввод" only
    vv->CanEdit = vv->CanDelete = !MS.ReadOnly;

    connect(EnterAct, &QAction::triggered, this, &TFProdrefVV::ToolButton14Click);
    connect(DeleteAct, &QAction::triggered, this, &TFProdrefVV::ToolButton17Click);
    connect(ClassifierAct, &QAction::triggered, this, &TFProdrefVV::ToolButton8Click);
    connect(InfoAct, &QAction::triggered, this, &TFProdrefVV::ToolButton1Click);
    connect(CompositionAct, &QAction::triggered, this, &TFProdrefVV::ToolButton2Click);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelpTopic(QStringLiteral("prodref"), QStringLiteral("mat.htm")); });
    connect(BackAct, &QAction::triggered, this, &QWidget::close);
    // Comes last, because opening relies on the SQL, the dataset handlers and the grid set up
    // above.
    OpenForUnit();
}

TFProdrefVV::~TFProdrefVV()
{
    try {
        // Saves an edit still pending. An exception must not leave a destructor, since that would
        // end the program.
        DM->PostAndCommit(*vv, true);
    } catch (...) {
        // the window goes in any case
    }
    // The handler captures this window, so it is removed before the dataset is closed and freed.
    vv->BeforePost = nullptr;
    // The controls are children of the window and are destroyed after this body ends, so they are
    // detached before the data source they point to is deleted.
    KVGrid1->SetDataSource(nullptr);
    Memo1->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    vv->Close();
    delete DSvv;
    delete vv;
}

// Gives an empty string when the equipment dataset is closed or has no rows; ToolButton14Click
// takes that as "no unit to add to".
QString TFProdrefVV::InventoryNumber() const
{
    return equipment_.Active() && !equipment_.IsEmpty() ? equipment_.FieldByName(QStringLiteral("IN_"))->AsString()
                                                        : QString();
}

void TFProdrefVV::OpenForUnit()
{
    // An edit made for the previous unit is saved before its rows are replaced.
    DM->PostAndCommit(*vv, true);
    vv->Close();
    NamePanel->setText(DM->GetSQL(QStringLiteral("select pnaz from b0002 where kod=:kod"), {MS.Factory}) +
                       QStringLiteral(" Инв.№ ") + InventoryNumber());
    DM->MainTR.EnsureStarted();
    // Factory and inventory number select the unit; the third parameter, year_, is filled in by
    // BeforeOpen.
    vv->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    vv->Params().ParamByName(QStringLiteral("in_")).SetAsString(InventoryNumber());
    vv->Open();
    fitNameColumn();
}

// Runs before the material row itself is posted, so ID must already be set; ToolButton14Click
// assigns it right after Append. A post that changes another field also writes the consumption
// again.
void TFProdrefVV::writeYearlyConsumption(TDataSet* row)
{
    const QVariant id = row->FieldByName(QStringLiteral("ID"))->AsVariant();
    TField* yearly = row->FieldByName(QStringLiteral("KOLTY"));
    // An empty consumption is stored as zero, so after a post the year has a record even if
    // nothing was typed.
    const double kolt = yearly->IsNull() ? 0.0 : yearly->AsFloat();
    // An empty answer means there is no record for this id and year yet. A new material with KOLTY
    // blank inserts 0; when 12.5 is typed later, the id is found and the record is updated to
    // 12.5. The values are listed in the order their names appear in each statement, which differs
    // between the two.
    if (DM->GetSQL(QStringLiteral("select first 1 id from sprrsy where id=:id and year_=:year_"), {id, MS.Year}).isEmpty())
        DM->ExecQuerySQL(QStringLiteral("insert into sprrsy (id, year_, kolt) values (:id, :year_, :kolt)"),
                         {id, MS.Year, kolt});
    else
        DM->ExecQuerySQL(QStringLiteral("update sprrsy set kolt=:kolt where id=:id and year_=:year_"), {kolt, id, MS.Year});
}

// Adds the materials chosen in the reference window, several at a time, to the current unit. Of
// three picks where the second has no hazard code, the first and third become rows and the second
// gives a warning.
void TFProdrefVV::ToolButton14Click()
{
    if (InventoryNumber().isEmpty())
        return;
    DM->PostAndCommit(*vv, true);
    const QStringList chosen =
        PickInReferenceWindow([] { return new TFProdrefSr; }, true, QString());
    // Inserting is open just for this loop and is closed again on both ways out, so the user
    // cannot add a row by hand.
    vv->CanInsert = true;
    try {
        for (const QString& id : chosen) {
            // The columns are read by position below: 0 is the hazard code, 1 the name for the
            // warning, 2 the OKP code. An id no longer in the reference is passed over without a
            // message.
            const auto material = DM->QueryRows(QStringLiteral("select kod_ov, namegost, okp from sprpsr where id=?"), {id});
            if (material.empty())
                continue;
            if (material.front().value(0).toString().isEmpty()) {
                ShowWarning(this, QStringLiteral("Вещество ") + material.front().value(1).toString() +
                                      QStringLiteral(" не опасно! Будьте внимательны при выборе"));
                continue;
            }
            vv->Append();
            vv->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            vv->FieldByName(QStringLiteral("KODP"))->SetAsString(MS.Factory);
            vv->FieldByName(QStringLiteral("IN_"))->SetAsString(InventoryNumber());
            vv->FieldByName(QStringLiteral("IDS"))->SetAsString(id);
            vv->FieldByName(QStringLiteral("OKPS"))->SetAsVariant(material.front().value(2));
            // Posts row by row, so each new record is finished before the next Append, and rows
            // already added are not taken back here if a later one fails.
            DM->PostAndCommit(*vv, true);
        }
    } catch (...) {
        vv->CanInsert = false;
        throw;
    }
    vv->CanInsert = false;
    // Append filled in just the keys and codes. Reopening reads the names and hazard codes from
    // the database and puts the new rows in kod_ov order.
    vv->Close();
    vv->Open();
    fitNameColumn();
}

void TFProdrefVV::ToolButton17Click()
{
    ConfirmAndDeleteRecordLogged(*vv);
    if (vv->RecordCount() == 1)
        fitNameColumn();
}

// Exchanges the material of the selected row and keeps the row's id, so its quantities and its
// consumption records, which are tied to that id, stay with it.
void TFProdrefVV::ToolButton8Click()
{
    if (!vv->Active() || vv->IsEmpty())
        return;
    DM->PostAndCommit(*vv, true);
    // The window opens for a single choice, with the present material passed as the starting one.
    // When nothing is chosen, value(0) of the empty list gives an empty string and the row is left
    // alone.
    const QString id = PickInReferenceWindow([] { return new TFProdrefSr; }, false,
                                             vv->FieldByName(QStringLiteral("IDS"))->AsString())
                           .value(0);
    if (id.isEmpty())
        return;
    const auto material = DM->QueryRows(QStringLiteral("select kod_ov, okp from sprpsr where id=?"), {id});
    // A material that is missing or has no hazard code is refused before editing starts, so the
    // old one stays in place.
    if (material.empty() || material.front().value(0).toString().isEmpty()) {
        ShowWarning(this, QStringLiteral("Вещество не опасно!"));
        return;
    }
    DM->StartEdit(*vv);
    vv->FieldByName(QStringLiteral("IDS"))->SetAsString(id);
    vv->FieldByName(QStringLiteral("OKPS"))->SetAsVariant(material.front().value(1));
    DM->PostAndCommit(*vv, true);
    // Rereads this one row, because its name, unit and hazard fields still describe the former
    // material.
    vv->Refresh();
}

void TFProdrefVV::ToolButton1Click()
{
    if (!vv->Active() || vv->IsEmpty())
        return;
    // The substance is identified by its code together with a flag, which is true only when
    // PRIZ_OV equals 1.
    ShowSubstanceInfo(SubstanceRef(vv->FieldByName(QStringLiteral("KOD_OV"))->AsString(),
                                   vv->FieldByName(QStringLiteral("PRIZ_OV"))->AsInteger() == 1, MS.Factory));
}

void TFProdrefVV::ToolButton2Click()
{
    if (vv->Active() && !vv->IsEmpty())
        ShowComposition(vv->FieldByName(QStringLiteral("IDS"))->AsString(),
                        vv->FieldByName(QStringLiteral("NAMEGOST"))->AsString());
}

void TFProdrefVV::fitNameColumn()
{
    // Uses the same column and the same 100 as the KeepGridColumnFitted call in the constructor;
    // change them together.
    FitGridColumnToWidth(*KVGrid1, HazNameGost, 100);
}

}   // namespace prodref
