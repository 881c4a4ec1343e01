#include "shared/objpar/ObjParLinkPage.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/RefDataSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString LinkRowsSelect = QStringLiteral(
    "Select a.Task,a.ID lID,a.Typ lTyp,a.Name lName,a.ParType lParType,a.GR lGR,a.BLK lBLK,a.IND lIND,a.LID lLID,"
    "a.CheckID lCheckID,a.CheckVal lCheckVal,a.ReadOnly,a.Visible,a.ShowDoc,a.prec,\n"
    "b.ID sID,b.Typ sTyp,b.Name sName,b.ParType sParType\n"
    "from SPROBJPAR_LINK a\n"
    "left join SPROBJPAR b on b.Typ=a.Typ and b.ID=a.LID\n");

}   // namespace

TObjParLinkPage::TObjParLinkPage(TObjParForm* form)
    : form_(form), rows_(NewRefDataSet({}, false)), source_(std::make_unique<TDataSource>(rows_.get()))
{
    rows_->CanInsert = false;
    rows_->ModifySQL().SetText(QStringLiteral(
        "update SPROBJPAR_LINK set ID=:lID, Task=:Task, Typ=:lTyp, NAME=:lNAME, GR=:lGR, \n"
        "BLK=:lBLK, IND=:lIND, ParType=:lParType, LID=:lLID ,CheckID=:lCheckID,ShowDoc=:ShowDoc,prec=:prec, \n"
        "CheckVal=:lCheckVal, ReadOnly=:ReadOnly, Visible=:Visible where Task=:Old_Task and ID=:Old_LID and "
        "Typ=:Old_LTyp"));
    rows_->InsertSQL().SetText(QStringLiteral(
        "Insert into SPROBJPAR_LINK(TASK,ID,TYP,NAME,GR,BLK,IND,PARTYPE,LID) \n"
        "VALUES(:TASK,:lID,:lTYP,:lNAME,:lGR,:lBLK,:lIND,:lPARTYPE,:lLID)"));
    rows_->RefreshSQL().SetText(LinkRowsSelect + QStringLiteral("where a.Task=:OLD_Task and a.Typ=:OLD_lTYP and a.ID=:OLD_lID"));
    rows_->DeleteSQL().SetText(QStringLiteral("delete from SPROBJPAR_Link where Typ=:lTyp and ID=:lID and Task=:Old_TASK"));

    auto* kind = rows_->AddField<TStringField>(QStringLiteral("PARTYPEN"), fkCalculated);
    kind->Size = 25;
    auto* name = rows_->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated);
    name->Size = 250;
    rows_->OnCalcFields = [this](TDataSet*) {
        auto field = [this](const char* n) { return rows_->FieldByName(QString::fromLatin1(n)); };
        const TField* own = field("LPARTYPE");
        const TField* kindField = own->IsNull() ? field("SPARTYPE") : own;
        field("PARTYPEN")->SetAsString(kindField->IsNull() ? QString() : ParKindItem(kindField->AsInteger()));
        field("NAME")->SetAsString(field("LNAME")->IsNull() ? field("SNAME")->AsString() : field("LNAME")->AsString());
    };
    kind->OnSetText = [this](TField*, const QString& text) {
        if (rows_->State() != dsEdit && rows_->State() != dsInsert)
            rows_->Edit();
        TField* stored = rows_->FieldByName(QStringLiteral("LPARTYPE"));
        if (text.isEmpty())
            stored->Clear();
        else
            stored->SetAsInteger(ParKindOfItem(text));
        rows_->Post();
    };
    name->OnSetText = [this](TField*, const QString& text) {
        TField* stored = rows_->FieldByName(QStringLiteral("LNAME"));
        if (text.isEmpty())
            stored->Clear();
        else
            stored->SetAsString(text);
    };
    rows_->SetOnFilterRecord([this](TDataSet*, bool& accept) {
        accept = !sectioned_ || ComboBox2->currentIndex() == rows_->FieldByName(QStringLiteral("LGR"))->AsInteger() + 1;
    });
    rows_->AfterScroll = [this](TDataSet*) { rowChanged(); };
    rows_->OnNewRecord = [this](TDataSet*) { newRowDefaults(); };

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(NewAddDeleteBar([this] { AddRow(); }, [this] { DeleteRow(); }));
    SectionLabel = new QLabel(QStringLiteral("Раздел"));
    ComboBox2 = new QComboBox;
    bar->addWidget(SectionLabel);
    bar->addWidget(ComboBox2, 1);
    layout->addLayout(bar);
    KVGrid1 = NewRefGrid(source_.get());
    AddGridColumns(KVGrid1, {
        {"LID", "ID", 40},         {"LIND", "Порядок", 51}, {"NAME", "Наименование", 212},
        {"PARTYPEN", "Тип строки", 87}, {"LBLK", "Блок", 60}, {"LLID", "Параметр", 60},
        {"LGR", "Раздел", 60},     {"PREC", "Точность", 60},
    });
    KVGrid1->Column(3)->PickList = ParKindItems();
    layout->addWidget(KVGrid1, 1);
    auto* flags = new QHBoxLayout;
    ReadOnlyBox = new QCheckBox(QStringLiteral("Только чтение"));
    ShowDocBox = new QCheckBox(QStringLiteral("Привязывать документы"));
    VisibleBox = new QCheckBox(QStringLiteral("Видимый"));
    for (QCheckBox* box : {ReadOnlyBox, ShowDocBox, VisibleBox})
        flags->addWidget(box);
    layout->addLayout(flags);
    layout->addWidget(form_->KVGrid15);

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_ || !rows_->Active())
            return;
        if (rows_->State() == dsEdit || rows_->State() == dsInsert)
            rows_->Post();
        rows_->SetFiltered(false);
        rows_->SetFiltered(true);
    });
    connect(ReadOnlyBox, &QCheckBox::clicked, this, [this](bool on) { setFlag("READONLY", on); });
    connect(ShowDocBox, &QCheckBox::clicked, this, [this](bool on) {
        if (!rows_->FieldByName(QStringLiteral("LID"))->IsNull())
            setFlag("SHOWDOC", on);
    });
    connect(VisibleBox, &QCheckBox::clicked, this, [this](bool on) {
        if ((rows_->FieldByName(QStringLiteral("VISIBLE"))->AsInteger() == 1) != on)
            setFlag("VISIBLE", on);
    });
}

TObjParLinkPage::~TObjParLinkPage()
{
    rows_->AfterScroll = nullptr;
    KVGrid1->SetDataSource(nullptr);
}

void TObjParLinkPage::Load()
{
    const int type = form_->GetObjTypeID();
    const QString task = form_->GetCurrentTask();
    loading_ = true;
    QString sections;
    if (type >= 0)
        sections = GetSQL(QStringLiteral("select NAME from SPROBJPAR_Link where Typ = :TYP and ID = -1 and Task = :TASK"),
                          {type, task});
    ComboBox2->clear();
    sectioned_ = !sections.trimmed().isEmpty();
    if (sectioned_) {
        ComboBox2->addItem(QStringLiteral("Настройки"));
        for (QString section : sections.split(QLatin1Char('\n')))
            ComboBox2->addItem(section.remove(QLatin1Char('\r')));
    }
    SectionLabel->setVisible(sectioned_);
    ComboBox2->setVisible(sectioned_);
    ComboBox2->setCurrentIndex(0);
    loading_ = false;
    rows_->Close();
    if (type < 0)
        return;
    ReopenRefDataSet(*rows_, LinkRowsSelect + QStringLiteral("where (a.Task=:TASK or a.Task=:MAINTASK) and a.Typ=:TYP\nOrder by a.IND"),
                     {task, form_->GetMainTask(), type});
    rows_->SetFiltered(true);
    rowChanged();
}

void TObjParLinkPage::newRowDefaults()
{
    const int type = form_->GetObjTypeID();
    const QString task = form_->GetCurrentTask();
    const int group = sectioned_ ? ComboBox2->currentIndex() - 1 : -1;
    auto field = [this](const char* name) { return rows_->FieldByName(QString::fromLatin1(name)); };
    field("LTYP")->SetAsInteger(type);
    field("TASK")->SetAsString(task);
    field("LID")->SetAsInteger(
        GetIntSQL(QStringLiteral("select max(GNV(ID)) + 1 from SPROBJPAR_link where Typ = :TYP and Task = :TASK"), 0,
                  {type, task}));
    field("LGR")->SetAsInteger(group);
    field("LBLK")->SetAsInteger(-1);
    const QString ind = GetSQL(QStringLiteral("select max(GNV(IND)) + 1 from SPROBJPAR_link where Typ = :TYP and "
                                              "Task = :TASK and GR = :GR"),
                               {type, task, group});
    if (!ind.isEmpty())
        field("LIND")->SetAsInteger(ind.toInt());
}

void TObjParLinkPage::AddRow()
{
    if (form_->GetObjTypeID() < 0 || !rows_->Active())
        return;
    rows_->CanInsert = true;
    if (GetIntSQL(QStringLiteral("select count(*) from SPROBJPAR_LINK where Typ = :TYP and Task = :TASK"), 0,
                  {form_->GetObjTypeID(), form_->GetCurrentTask()}) == 0) {
        rows_->Append();
        rows_->FieldByName(QStringLiteral("LID"))->SetAsInteger(0);
        rows_->FieldByName(QStringLiteral("LIND"))->SetAsInteger(0);
        rows_->FieldByName(QStringLiteral("LNAME"))->SetAsString(QStringLiteral("Значение=VAL"));
        rows_->Post();
    }
    rows_->Append();
    rows_->CanInsert = false;
}

void TObjParLinkPage::DeleteRow()
{
    if (!rows_->IsEmpty() && AskYes(this, QStringLiteral(" Удалить? ")))
        rows_->Delete();
}

void TObjParLinkPage::setFlag(const char* field, bool on)
{
    if (!rows_->Active() || rows_->IsEmpty())
        return;
    if (rows_->State() != dsEdit && rows_->State() != dsInsert)
        rows_->Edit();
    rows_->FieldByName(QString::fromLatin1(field))->SetAsInteger(on ? 1 : 0);
    rows_->Post();
}

void TObjParLinkPage::rowChanged()
{
    const bool any = rows_->Active() && !rows_->IsEmpty();
    auto flag = [&](const char* field) { return any && rows_->FieldByName(QString::fromLatin1(field))->AsInteger() == 1; };
    ReadOnlyBox->setChecked(flag("READONLY"));
    ShowDocBox->setChecked(flag("SHOWDOC"));
    VisibleBox->setChecked(flag("VISIBLE"));
}
