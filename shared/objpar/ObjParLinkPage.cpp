/*
 * Edits the rows of one type's parameter table for the current task, with their sections, display
 * flags and XML identifiers. Load reads the section names, opens the rows and sets the section
 * filter; from then on each scroll runs rowChanged, which brings the boxes, the caption memo and
 * the XML list to the current row. A row may take its name and kind from the linked reference
 * parameter, and a value of its own overrides the reference. Many edits are posted at once by the
 * handlers. The form supplies the task and type and owns the task grid and the parameter picker
 * used here.
 */
#include "shared/objpar/ObjParLinkPage.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/ObjParParamPicker.h"
#include "shared/objpar/ObjParRefPage.h"
#include "shared/objpar/RefDataSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Columns starting with l are the row's own, those starting with s come from the linked parameter.
// Mind the names: field LID is the row's number (a.ID), while LLID is the linked parameter
// (a.LID). The left join keeps rows without a parameter, with the s columns null. Load and the
// refresh statement append their own where clause to this text.
const QString LinkRowsSelect = QStringLiteral(
    "Select a.Task,a.ID lID,a.Typ lTyp,a.Name lName,a.ParType lParType,a.GR lGR,a.BLK lBLK,a.IND lIND,a.LID lLID,"
    "a.CheckID lCheckID,a.CheckVal lCheckVal,a.ReadOnly,a.Visible,a.ShowDoc,a.prec,\n"
    "b.ID sID,b.Typ sTyp,b.Name sName,b.ParType sParType\n"
    "from SPROBJPAR_LINK a\n"
    "left join SPROBJPAR b on b.Typ=a.Typ and b.ID=a.LID\n");

// The position in this list is what VALIND stores, so reordering the items would change the
// meaning of saved records.
const QStringList ValueKindItems{QStringLiteral("Фактический"), QStringLiteral("Расчетный"), QStringLiteral("Нормативный")};

}   // namespace

TObjParLinkPage::TObjParLinkPage(TObjParForm* form)
    : form_(form), rows_(NewRefDataSet({}, false)), xml_(NewRefDataSet(QStringLiteral("SPROBJPAR_XML"))),
      source_(std::make_unique<TDataSource>(rows_.get())), xmlSource_(std::make_unique<TDataSource>(xml_.get()))
{
    rows_->CanInsert = false;
    // The record is found by its old key values, so a changed row number still updates the right
    // record.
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
        // The row's own kind goes first and the reference's fills in: with LPARTYPE null and
        // SPARTYPE 6 the row shows the item for 6. The name below follows the same rule.
        const TField* kindField = own->IsNull() ? field("SPARTYPE") : own;
        field("PARTYPEN")->SetAsString(kindField->IsNull() ? QString() : ParKindItem(kindField->AsInteger()));
        field("NAME")->SetAsString(field("LNAME")->IsNull() ? field("SNAME")->AsString() : field("LNAME")->AsString());
    };
    // The chosen item is stored as its number in LPARTYPE and posted at once. Empty text clears
    // the own kind, and the reference's kind shows again.
    kind->OnSetText = [this](TField*, const QString& text) {
        if (rows_->State() != dsEdit && rows_->State() != dsInsert)
            rows_->Edit();
        TField* stored = rows_->FieldByName(QStringLiteral("LPARTYPE"));
        if (text.isEmpty())
            stored->Clear();
        else
            stored->SetAsInteger(ParKindOfItem(text));
        rows_->Post();
        updateNameMemo(false);
    };
    // The text goes to LNAME, the row's own caption; clearing it brings back the reference's name
    // through the calculation above.
    name->OnSetText = [this](TField*, const QString& text) {
        TField* stored = rows_->FieldByName(QStringLiteral("LNAME"));
        if (text.isEmpty())
            stored->Clear();
        else
            stored->SetAsString(text);
    };
    rows_->SetOnFilterRecord([this](TDataSet*, bool& accept) {
        // Item 0 of the list is the settings section and stands for LGR -1, so the item index is
        // the section number plus one: a row with LGR 2 shows under item 3. Without sections each
        // row passes.
        accept = !sectioned_ || ComboBox2->currentIndex() == rows_->FieldByName(QStringLiteral("LGR"))->AsInteger() + 1;
    });
    rows_->AfterScroll = [this](TDataSet*) { rowChanged(); };
    rows_->OnNewRecord = [this](TDataSet*) { newRowDefaults(); };

    auto* layout = new QVBoxLayout(this);
    auto* tasksBar = NewAddDeleteBar([this] { AddTask(); }, [this] { DeleteTask(); });
    layout->addWidget(tasksBar);
    // The form's task grid is moved into this page; the form only creates it and binds it to its
    // data.
    layout->addWidget(form_->KVGrid15);
    auto* bar = new QHBoxLayout;
    QToolBar* rowsBar = NewAddDeleteBar([this] { AddRow(); }, [this] { DeleteRow(); });
    ClearParamAction = rowsBar->addAction(QStringLiteral("Очистить параметр"));
    connect(ClearParamAction, &QAction::triggered, this, [this] { ClearParameter(); });
    bar->addWidget(rowsBar);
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
    // The indexes follow the column list above: 3 is the kind and 5 the linked parameter.
    // Inserting a column before them means changing both.
    KVGrid1->Column(3)->PickList = ParKindItems();
    KVGrid1->Column(5)->ButtonStyle = cbsEllipsis;
    KVGrid1->OnEditButtonClick = [this](QObject*) { PickParameter(); };
    // A subtask's view shades the group's rows; otherwise a cell taken from the reference is shaded.
    KVGrid1->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
        // A highlighted cell keeps the selection's colours.
        if (highlight || !field)
            return;
        const QColor shaded = palette().color(QPalette::Light);
        const QString task = form_->GetCurrentTask(), group = form_->GetMainTask();
        // In a subtask's view the shade marks rows that belong to the main task, and the test for
        // own values below is skipped.
        if (!task.isEmpty() && task != group) {
            if (rows_->FieldByName(QStringLiteral("TASK"))->AsString() == group)
                background = shaded;
            return;
        }
        // The calculated columns are judged by the field that stores the own value: a NAME cell is
        // shaded when LNAME is null, as its text then comes from the reference.
        const QString name = field->FieldName.toUpper();
        const char* own = name == QLatin1String("NAME") ? "LNAME" : name == QLatin1String("PARTYPEN") ? "LPARTYPE"
                        : name == QLatin1String("LBLK") ? "LBLK" : name == QLatin1String("LID") ? "LID" : nullptr;
        if (own)
            background = rows_->FieldByName(QString::fromLatin1(own))->IsNull() ? shaded : palette().color(QPalette::Base);
    };
    layout->addWidget(KVGrid1, 1);

    lowerPanel_ = new QWidget;
    auto* lower = new QVBoxLayout(lowerPanel_);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(new QLabel(QStringLiteral("Наименование (строка данных)")));
    NameMemo = new TDBMemo;
    NameMemo->SetDataSource(source_.get());
    // The memo edits the own caption directly, so it is blank for a row whose name comes from the
    // reference.
    NameMemo->SetDataField(QStringLiteral("LNAME"));
    NameMemo->setMaximumHeight(60);
    NameMemo->installEventFilter(this);
    lower->addWidget(NameMemo);
    auto* condition = new QGroupBox(QStringLiteral("Условие отображения поля"));
    auto* conditionLayout = new QFormLayout(condition);
    for (const auto& [field, caption] : {std::pair{"LCHECKID", "Проверяемый ID"}, std::pair{"LCHECKVAL", "Значения"}}) {
        auto* edit = new TDBEdit;
        edit->SetDataSource(source_.get());
        edit->SetDataField(QString::fromLatin1(field));
        conditionLayout->addRow(QString::fromUtf8(caption), edit);
    }
    lower->addWidget(condition);
    auto* flags = new QHBoxLayout;
    ReadOnlyBox = new QCheckBox(QStringLiteral("Только чтение"));
    ShowDocBox = new QCheckBox(QStringLiteral("Привязывать документы"));
    VisibleBox = new QCheckBox(QStringLiteral("Видимый"));
    for (QCheckBox* box : {ReadOnlyBox, ShowDocBox, VisibleBox})
        flags->addWidget(box);
    lower->addLayout(flags);
    auto* xml = new QGroupBox(QStringLiteral("XML идентификаторы"));
    auto* xmlLayout = new QVBoxLayout(xml);
    xmlLayout->addWidget(NewAddDeleteBar([this] { AddXmlIdent(); }, [this] { DeleteXmlIdent(); }));
    KVGrid11 = NewRefGrid(xmlSource_.get());
    AddGridColumns(KVGrid11, {{"XMLPARAM", "Идентификатор XML", 300}, {"VALTYPE", "Индекс параметра", 109}});
    KVGrid11->Column(1)->PickList = ValueKindItems;
    xmlLayout->addWidget(KVGrid11);
    lower->addWidget(xml);
    layout->addWidget(lowerPanel_, 1);

    xml_->PostAfterEdit = true;
    xml_->CanInsert = false;
    auto* valueKind = xml_->AddField<TStringField>(QStringLiteral("VALTYPE"), fkCalculated);
    valueKind->Size = 15;
    xml_->OnCalcFields = [this](TDataSet*) {
        const TField* index = xml_->FieldByName(QStringLiteral("VALIND"));
        // An index outside the list gives an empty text, since value() returns an empty string
        // there.
        xml_->FieldByName(QStringLiteral("VALTYPE"))->SetAsString(index->IsNull() ? QString() : ValueKindItems.value(index->AsInteger()));
    };
    valueKind->OnSetText = [this](TField*, const QString& text) {
        if (xml_->State() != dsEdit && xml_->State() != dsInsert)
            xml_->Edit();
        // A text from the list is stored as its position, other text as a number: "Расчетный"
        // gives 1, "2" gives 2, and text that is no number gives 0, the first item.
        const int position = ValueKindItems.indexOf(text);
        xml_->FieldByName(QStringLiteral("VALIND"))->SetAsInteger(position >= 0 ? position : text.trimmed().toInt());
        // The record is saved and read again, then put back into edit state, so the set is still
        // editing when the handler returns.
        xml_->Post();
        xml_->Refresh();
        xml_->Edit();
    };

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
        // Load fills this list itself, and the signals from that must not touch the rows.
        if (loading_ || !rows_->Active())
            return;
        // An unfinished row is saved before the filter changes, as it may drop out of view under
        // the new section.
        if (rows_->State() == dsEdit || rows_->State() == dsInsert)
            rows_->Post();
        // Switching the filter off and on makes the data set test each row against the new
        // section.
        rows_->SetFiltered(false);
        rows_->SetFiltered(true);
    });
    // The boxes use clicked, which setChecked does not emit, so showing a row's flags in
    // rowChanged does not write them back.
    connect(ReadOnlyBox, &QCheckBox::clicked, this, [this](bool on) { setFlag("READONLY", on); });
    connect(ShowDocBox, &QCheckBox::clicked, this, [this](bool on) {
        if (!rows_->FieldByName(QStringLiteral("LID"))->IsNull())
            setFlag("SHOWDOC", on);
    });
    connect(VisibleBox, &QCheckBox::clicked, this, [this](bool on) {
        // The flag is written only when it differs from the stored value, which spares a needless
        // post.
        if ((rows_->FieldByName(QStringLiteral("VISIBLE"))->AsInteger() == 1) != on)
            setFlag("VISIBLE", on);
    });
}

TObjParLinkPage::~TObjParLinkPage()
{
    // The data sets are members and go before the child widgets are deleted, so the handler and
    // both grids are detached first.
    rows_->AfterScroll = nullptr;
    KVGrid1->SetDataSource(nullptr);
    KVGrid11->SetDataSource(nullptr);
}

void TObjParLinkPage::Load()
{
    const int type = form_->GetObjTypeID();
    const QString task = form_->GetCurrentTask();
    loading_ = true;
    QString sections;
    // The record with ID -1 holds the section names in its NAME, one on each line.
    if (type >= 0)
        sections = GetSQL(QStringLiteral("select NAME from SPROBJPAR_Link where Typ = :TYP and ID = -1 and Task = :TASK"),
                          {type, task});
    ComboBox2->clear();
    // With no names the section list is hidden and the filter lets all rows through.
    sectioned_ = !sections.trimmed().isEmpty();
    if (sectioned_) {
        ComboBox2->addItem(QStringLiteral("Настройки"));
        // The carriage returns of Windows line ends are stripped. For "A" and "B" on two lines the
        // list becomes settings, A, B, matching LGR -1, 0 and 1.
        for (QString section : sections.split(QLatin1Char('\n')))
            ComboBox2->addItem(section.remove(QLatin1Char('\r')));
    }
    SectionLabel->setVisible(sectioned_);
    ComboBox2->setVisible(sectioned_);
    ComboBox2->setCurrentIndex(0);
    loading_ = false;
    // Closed before the type is tested, so without a current type the page shows no rows of the
    // former one.
    rows_->Close();
    if (type < 0)
        return;
    // The subtask's rows come together with those of its main task, ordered by IND; for a main
    // task both parameters are the same.
    ReopenRefDataSet(*rows_, LinkRowsSelect + QStringLiteral("where (a.Task=:TASK or a.Task=:MAINTASK) and a.Typ=:TYP\nOrder by a.IND"),
                     {task, form_->GetMainTask(), type});
    rows_->SetFiltered(true);
    // LID is not among the fields added in the constructor, so its handler is set once the query
    // has been opened.
    rows_->FieldByName(QStringLiteral("LID"))->OnSetText = [this](TField*, const QString& text) { changeRowNumber(text); };
    // Called directly so that the boxes and the XML list match the new result, even an empty one.
    rowChanged();
}

// Runs for each appended row and fills its key and place. It reads numbers from the database, so a
// row not yet posted does not count.
void TObjParLinkPage::newRowDefaults()
{
    const int type = form_->GetObjTypeID();
    const QString task = form_->GetCurrentTask();
    // The reverse of the filter's rule: item 0 gives -1 and item 3 gives 2, so the new row stays
    // visible in the chosen section. Without sections it is -1.
    const int group = sectioned_ ? ComboBox2->currentIndex() - 1 : -1;
    auto field = [this](const char* name) { return rows_->FieldByName(QString::fromLatin1(name)); };
    field("LTYP")->SetAsInteger(type);
    field("TASK")->SetAsString(task);
    field("LID")->SetAsInteger(
        GetIntSQL(QStringLiteral("select max(GNV(ID)) + 1 from SPROBJPAR_link where Typ = :TYP and Task = :TASK"), 0,
                  {type, task}));
    field("LGR")->SetAsInteger(group);
    field("LBLK")->SetAsInteger(-1);
    // The order number continues within the section: after a highest IND of 4 comes 5. In a
    // section that has no rows yet the query gives an empty text and LIND stays unset.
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
    // Inserting is allowed only for the length of this call, so rows cannot be added past this
    // method.
    rows_->CanInsert = true;
    // The first row of a type and task is preceded by a row number 0 that names the value column.
    // Its number and order overwrite the defaults set on Append, and it has to be posted before
    // the second Append, which takes the highest stored number plus one.
    if (GetIntSQL(QStringLiteral("select count(*) from SPROBJPAR_LINK where Typ = :TYP and Task = :TASK"), 0,
                  {form_->GetObjTypeID(), form_->GetCurrentTask()}) == 0) {
        rows_->Append();
        rows_->FieldByName(QStringLiteral("LID"))->SetAsInteger(0);
        rows_->FieldByName(QStringLiteral("LIND"))->SetAsInteger(0);
        rows_->FieldByName(QStringLiteral("LNAME"))->SetAsString(QStringLiteral("Значение=VAL"));
        rows_->Post();
    }
    // The new row is left unposted for the user to fill in.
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
    // Without a row there is nothing to mark. Otherwise the flag is stored as 1 or 0 and posted at
    // once, along with other pending changes of the row.
    if (!rows_->Active() || rows_->IsEmpty())
        return;
    if (rows_->State() != dsEdit && rows_->State() != dsInsert)
        rows_->Edit();
    rows_->FieldByName(QString::fromLatin1(field))->SetAsInteger(on ? 1 : 0);
    rows_->Post();
}

bool TObjParLinkPage::editing() const
{
    return rows_->State() == dsEdit || rows_->State() == dsInsert;
}

// Finds the kind by the same rule as the calculated column, own before reference; -1 means no row
// or no kind at all.
int TObjParLinkPage::rowKind() const
{
    if (!rows_->Active() || rows_->IsEmpty())
        return -1;
    const TField* own = rows_->FieldByName(QStringLiteral("LPARTYPE"));
    const TField* kind = own->IsNull() ? rows_->FieldByName(QStringLiteral("SPARTYPE")) : own;
    return kind->IsNull() ? -1 : kind->AsInteger();
}

// The row's own caption is for lists and groups; a row change also allows it for structures.
void TObjParLinkPage::updateNameMemo(bool withStructures)
{
    const int kind = rowKind();
    NameMemo->setEnabled(kind == 6 || kind == 10 || (withStructures && kind == 14));
}

bool TObjParLinkPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NameMemo && event->type() == QEvent::FocusIn) {
        // The event is only observed: it goes on to the base class, so the memo still takes the
        // focus.
        updateNameMemo(true);
        form_->RefPage->ShowKindHint(true);
    }
    return QWidget::eventFilter(watched, event);
}

void TObjParLinkPage::rowChanged()
{
    const bool any = rows_->Active() && !rows_->IsEmpty();
    // Without a row each flag reads as off, which clears the boxes left from the last row.
    auto flag = [&](const char* field) { return any && rows_->FieldByName(QString::fromLatin1(field))->AsInteger() == 1; };
    ReadOnlyBox->setChecked(flag("READONLY"));
    ShowDocBox->setChecked(flag("SHOWDOC"));
    VisibleBox->setChecked(flag("VISIBLE"));
    updateNameMemo(true);
    ClearParamAction->setEnabled(any && !rows_->FieldByName(QStringLiteral("LID"))->IsNull());
    // Closed first, so that the list is empty when there is no current row.
    xml_->Close();
    // The identifiers are looked up under the current task, not the row's own TASK: a main task's
    // row seen from a subtask shows the identifiers kept for that subtask.
    if (any)
        ReopenRefDataSet(*xml_, QStringLiteral("select * from SPROBJPAR_XML where TASK = :TASK and PARID = :PARID and TYP = :TYP"),
                         {form_->GetCurrentTask(), rows_->FieldByName(QStringLiteral("LID"))->AsVariant(),
                          rows_->FieldByName(QStringLiteral("LTYP"))->AsVariant()});
}

void TObjParLinkPage::changeRowNumber(const QString& text)
{
    bool isNumber = false;
    // Text that is empty or no number becomes -1, the number of the record that holds the section
    // names: "12" gives 12, "abc" gives -1.
    int id = text.trimmed().toInt(&isNumber);
    if (text.trimmed().isEmpty() || !isNumber)
        id = -1;
    TField* field = rows_->FieldByName(QStringLiteral("LID"));
    // An unchanged number ends here, otherwise the row would find itself in the count below and be
    // reported as a duplicate.
    if (!field->IsNull() && field->AsInteger() == id)
        return;
    if (!editing())
        rows_->Edit();
    field->SetAsInteger(id);
    // The count runs before the post, while the database still holds the row's old number, so a
    // hit means another record. The row then stays in edit state with the taken number, unposted,
    // for the user to correct.
    if (GetIntSQL(QStringLiteral("select count(*) from SPROBJPAR_Link where ID = :ID and TASK = :TASK and TYP = :TYP"), 0,
                  {id, form_->GetCurrentTask(), form_->GetObjTypeID()}) > 0) {
        QMessageBox::information(this, QString(), QStringLiteral("Такйо код уже есть, измените данные"));
        return;
    }
    // Saved under the old key, then read again by the new one and reopened for editing.
    rows_->Post();
    rows_->Refresh();
    rows_->Edit();
}

void TObjParLinkPage::ClearParameter()
{
    if (!rows_->Active() || rows_->IsEmpty() || rows_->FieldByName(QStringLiteral("LID"))->IsNull())
        return;
    if (!editing())
        rows_->Edit();
    // This drops the link to the reference, not the row. The refresh below runs the join again,
    // which empties the name and kind inherited from the parameter.
    rows_->FieldByName(QStringLiteral("LLID"))->Clear();
    rows_->Post();
    rows_->Refresh();
    rows_->Edit();
}

void TObjParLinkPage::PickParameter()
{
    if (!rows_->Active() || rows_->IsEmpty())
        return;
    // The picker opens over the lower panel and returns the choice through the callback. The edit
    // state is tested inside the callback, because it may have changed by the time a parameter is
    // chosen.
    form_->ParamPicker->ShowOn(lowerPanel_, form_->GetObjTypeID(), [this](int id) {
        if (!editing())
            rows_->Edit();
        rows_->FieldByName(QStringLiteral("LLID"))->SetAsInteger(id);
        rows_->Post();
    });
}

void TObjParLinkPage::AddTask()
{
    TkvIBDataSet* tasks = form_->TaskList();
    if (!tasks->Active())
        return;
    tasks->CanInsert = true;
    tasks->Insert();
    // The new task joins the current group, which is also the condition that the task list selects
    // by. The record is left unposted, so its number and name can be typed in the grid.
    tasks->FieldByName(QStringLiteral("MAINTASK"))->SetAsString(form_->GetMainTask());
    // FindField tolerates a table without this column, where FieldByName would not.
    if (TField* type = tasks->FindField(QStringLiteral("TYP")))
        type->SetAsInteger(0);
    tasks->CanInsert = false;
}

void TObjParLinkPage::DeleteTask()
{
    TkvIBDataSet* tasks = form_->TaskList();
    if (tasks->Active() && !tasks->IsEmpty() && AskYes(this, QStringLiteral(" Удалить задачу? ")))
        tasks->Delete();
}

void TObjParLinkPage::AddXmlIdent()
{
    if (!xml_->Active() || rows_->IsEmpty())
        return;
    xml_->CanInsert = true;
    xml_->Insert();
    // The identifier gets its own key from GENID. TASK, TYP and PARID take the values that
    // rowChanged selects by, so the new record belongs to the list on screen.
    xml_->FieldByName(QStringLiteral("ID"))->SetAsString(GetSQL(QStringLiteral("select ID from GENID")));
    xml_->FieldByName(QStringLiteral("TASK"))->SetAsString(form_->GetCurrentTask());
    xml_->FieldByName(QStringLiteral("TYP"))->SetAsString(rows_->FieldByName(QStringLiteral("LTYP"))->AsString());
    xml_->FieldByName(QStringLiteral("PARID"))->SetAsString(rows_->FieldByName(QStringLiteral("LID"))->AsString());
    // Starts as the first item of the value kinds, "Фактический".
    xml_->FieldByName(QStringLiteral("VALIND"))->SetAsInteger(0);
    xml_->CanInsert = false;
}

void TObjParLinkPage::DeleteXmlIdent()
{
    // Deletes without asking, unlike the rows and tasks.
    if (xml_->Active() && !xml_->IsEmpty())
        xml_->Delete();
}
