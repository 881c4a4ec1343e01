#include "shared/objpar/ObjParRefPage.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/ObjParRefHints.h"
#include "shared/objpar/ObjParUnitPicker.h"
#include "shared/objpar/RefDataSets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

const QStringList AutoCalcItems{QStringLiteral("Нет"), QStringLiteral("Да")};

bool isEditing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

}   // namespace

TObjParRefPage::TObjParRefPage(TObjParForm* form)
    : form_(form), entries_(NewRefDataSet(QStringLiteral("SPROBJPAR"))), methods_(NewRefDataSet(QStringLiteral("SPROBJMET"))),
      source_(std::make_unique<TDataSource>(entries_.get())), methodsSource_(std::make_unique<TDataSource>(methods_.get())),
      filterTimer_(new QTimer(this))
{
    entries_->CanInsert = false;
    auto* kind = entries_->AddField<TStringField>(QStringLiteral("PARTYPEN"), fkCalculated);
    kind->Size = 30;
    entries_->OnCalcFields = [this](TDataSet*) {
        const TField* stored = entries_->FieldByName(QStringLiteral("PARTYPE"));
        entries_->FieldByName(QStringLiteral("PARTYPEN"))
            ->SetAsString(stored->IsNull() ? QString() : ParKindItem(stored->AsInteger()));
    };
    kind->OnSetText = [this](TField*, const QString& text) {
        editEntry();
        entries_->FieldByName(QStringLiteral("PARTYPE"))->SetAsInteger(ParKindOfItem(text));
        entries_->Post();
    };
    entries_->SetOnFilterRecord([this](TDataSet*, bool& accept) {
        accept = filter_.isEmpty()
            || entries_->FieldByName(QStringLiteral("NAME"))->AsString().toUpper().contains(filter_.toUpper());
    });
    entries_->AfterScroll = [this](TDataSet*) { entryChanged(); };

    methods_->CanInsert = false;
    auto* autoCalc = methods_->AddField<TStringField>(QStringLiteral("AUTOCALCP"), fkCalculated);
    autoCalc->Size = 5;
    methods_->OnCalcFields = [this](TDataSet*) {
        const TField* stored = methods_->FieldByName(QStringLiteral("AUTOCALC"));
        methods_->FieldByName(QStringLiteral("AUTOCALCP"))->SetAsString(stored->IsNull() ? QString() : AutoCalcItems.value(stored->AsInteger()));
    };
    autoCalc->OnSetText = [this](TField*, const QString& text) {
        const int position = AutoCalcItems.indexOf(text);
        if (position < 0)
            return;
        if (!isEditing(*methods_))
            methods_->Edit();
        methods_->FieldByName(QStringLiteral("AUTOCALC"))->SetAsInteger(position);
        methods_->Post();
    };

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(NewAddDeleteBar([this] { AddEntry(); }, [this] { DeleteEntry(); }));
    bar->addWidget(new QLabel(QStringLiteral("Фильтр")));
    FilterEdit = new QLineEdit;
    bar->addWidget(FilterEdit, 1);
    layout->addLayout(bar);
    KVGrid4 = NewRefGrid(source_.get());
    AddGridColumns(KVGrid4, {
        {"ID", "Код", 40}, {"NAME", "Наименование", 212}, {"PARTYPEN", "Тип данных", 87}, {"KEI", "Код ЕИ", 46},
        {"NKEI", "Наименование ЕИ", 98}, {"USEPAR", "Использование", 102}, {"PREC", "Точность", 60},
    });
    KVGrid4->Column(2)->PickList = ParKindItems();
    KVGrid4->Column(3)->ButtonStyle = cbsEllipsis;
    KVGrid4->Column(4)->ButtonStyle = cbsEllipsis;   // the unit's name has the button but no picker
    KVGrid4->OnEditButtonClick = [this](QObject*) {
        if (KVGrid4->SelectedIndex() == 3)
            PickUnit();
    };
    KVGrid4->OnTitleClick = [this](TColumn* column) {
        const QString field = column->FieldName().toUpper();
        if (field == QLatin1String("ID") || field == QLatin1String("NAME"))
            SortBy(field);
    };
    layout->addWidget(KVGrid4, 1);

    PageControl2 = new QTabWidget;
    PageControl2->addTab(descriptionPage(), QStringLiteral("Описание"));
    PageControl2->addTab(settingsPage(), QStringLiteral("Настройки"));
    PageControl2->addTab(dataPage(), QStringLiteral("Данные"));
    layout->addWidget(PageControl2, 1);

    UnitPicker = new TObjParUnitPicker(this);
    UnitPicker->OnSelect = [this](int code) {
        editEntry();
        entries_->FieldByName(QStringLiteral("KEI"))->SetAsInteger(code);
        entries_->Post();
        editEntry();
    };

    filterTimer_->setSingleShot(true);
    filterTimer_->setInterval(1000);
    connect(filterTimer_, &QTimer::timeout, this, [this] { applyFilter(); });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { filterTimer_->start(); });
}

TObjParRefPage::~TObjParRefPage()
{
    entries_->AfterScroll = nullptr;
    KVGrid4->SetDataSource(nullptr);
    KVGrid8->SetDataSource(nullptr);
}

TDBEdit* TObjParRefPage::fieldEdit(const char* field)
{
    auto* edit = new TDBEdit;
    edit->SetDataSource(source_.get());
    edit->SetDataField(QString::fromLatin1(field));
    return edit;
}

TDBMemo* TObjParRefPage::fieldMemo(const char* field)
{
    auto* memo = new TDBMemo;
    memo->SetDataSource(source_.get());
    memo->SetDataField(QString::fromLatin1(field));
    return memo;
}

QWidget* TObjParRefPage::descriptionPage()
{
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("Наименование\nпараметра"), fieldMemo("NAME"));
    layout->addRow(QStringLiteral("Комментарий"), fieldMemo("REM"));
    TDBEdit* ident = fieldEdit("IDENT");
    ident->setToolTip(QStringLiteral("Идентификатор параметра, для организации выгрузки в XML"));
    layout->addRow(QStringLiteral("Идентификатор"), ident);
    layout->addRow(QStringLiteral("Файл помощи"), fieldEdit("HELPFILE"));
    layout->addRow(QStringLiteral("Путь к разделу"), fieldEdit("HELPPATH"));
    auto* formula = new QHBoxLayout;
    DefProcBox = new QCheckBox;
    formula->addWidget(DefProcBox);
    TDBEdit* formulaEdit = fieldEdit("FORMULA");
    formulaEdit->setToolTip(FormulaHint());
    formula->addWidget(formulaEdit, 1);
    layout->addRow(QStringLiteral("Формула"), formula);
    auto* designation = new QHBoxLayout;
    TDBEdit* des = fieldEdit("DES");
    designation->addWidget(des);
    MLabel1 = new TMLabel;
    designation->addWidget(MLabel1, 1);
    layout->addRow(QStringLiteral("Обозначение"), designation);
    connect(des, &QLineEdit::textChanged, this,
            [this](const QString& text) { MLabel1->setText(text.isEmpty() ? QStringLiteral(" ") : text); });
    connect(DefProcBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (entries_->IsEmpty())
            return;
        editEntry();
        entries_->FieldByName(QStringLiteral("DEFPROC"))->SetAsInteger(checked ? 1 : 0);
        entries_->Post();
        editEntry();
    });
    return page;
}

QWidget* TObjParRefPage::settingsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Настройки источника данных")));
    ListStrMemo = fieldMemo("LISTSTR");
    ListStrMemo->setToolTip(DataSourceHint());
    ListStrMemo->installEventFilter(this);
    layout->addWidget(ListStrMemo, 1);
    layout->addWidget(new QLabel(QStringLiteral("Методики")));
    layout->addWidget(NewAddDeleteBar([this] { AddMethod(); }, [this] { DeleteMethod(); }));
    KVGrid8 = NewRefGrid(methodsSource_.get());
    AddGridColumns(KVGrid8, {{"NAME", "Наименование", 286}, {"DLLNAME", "Библиотека", 124}, {"TASKID", "Задача", 0},
                             {"TASKTYPE", "Задача", 0}, {"RO", "чт/ред", 0}, {"AUTOCALCP", "Авто", 0}});
    KVGrid8->Column(3)->PickList = {QStringLiteral("1"), QStringLiteral("2")};
    KVGrid8->Column(4)->PickList = {QStringLiteral("0"), QStringLiteral("1")};
    KVGrid8->Column(5)->PickList = AutoCalcItems;
    layout->addWidget(KVGrid8, 1);
    return page;
}

QWidget* TObjParRefPage::dataPage()
{
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("Значение по умолчнию"), fieldEdit("DEFVAL"));
    auto* link = new QGroupBox(QStringLiteral("Связь данных с др.объектом"));
    auto* linkLayout = new QFormLayout(link);
    TDBEdit* linkType = fieldEdit("LINKTYP");
    linkType->setEnabled(false);
    linkLayout->addRow(QStringLiteral("Тип объекта"), linkType);
    linkLayout->addRow(QStringLiteral("Источник данных"), fieldEdit("LINKID"));
    layout->addRow(link);
    auto* description = new QHBoxLayout;
    TDBEdit* calcDesc = fieldEdit("CALCDESC");
    description->addWidget(calcDesc);
    MLabel2 = new TMLabel;
    description->addWidget(MLabel2, 1);
    layout->addRow(QStringLiteral("Формула\nвычисления"), description);
    connect(calcDesc, &QLineEdit::textChanged, this,
            [this](const QString& text) { MLabel2->setText(text.isEmpty() ? QStringLiteral(" ") : text); });
    return page;
}

bool TObjParRefPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListStrMemo && event->type() == QEvent::FocusIn)
        ShowKindHint(true);
    return QWidget::eventFilter(watched, event);
}

void TObjParRefPage::Load()
{
    const QString order = sortField_.isEmpty() ? QStringLiteral("Order by ID")
                                               : QStringLiteral(" ORDER BY %1 %2").arg(sortField_, sortDescending_ ? "DESC" : "ASC");
    ReopenRefDataSet(*entries_, QStringLiteral("Select * from SPROBJPAR where Typ=:ID\n") + order, {form_->GetObjTypeID()});
    entries_->SetFiltered(true);
    entryChanged();
}

void TObjParRefPage::SortBy(const QString& field)
{
    sortDescending_ = sortField_ == field && !sortDescending_;
    sortField_ = field;
    const QVariant current = entries_->IsEmpty() ? QVariant() : entries_->FieldByName(QStringLiteral("ID"))->AsVariant();
    Load();
    if (current.isValid())
        entries_->Locate(QStringLiteral("ID"), current, {});
}

void TObjParRefPage::applyFilter()
{
    filter_ = FilterEdit->text();
    entries_->SetFiltered(false);
    entries_->SetFiltered(true);
}

int TObjParRefPage::NewEntryId(const QList<int>& ids, const int* current)
{
    if (!current)
        return 0;
    const int c = *current;
    std::optional<int> below, above;
    for (const int a : ids) {
        if (ids.contains(a + 1))
            continue;
        if (a > 0 && a < c && (!below || a + 1 > *below))
            below = a + 1;
        if (a > c && (!above || a + 1 < *above))
            above = a + 1;
    }
    return below ? *below : above ? *above : c + 1;
}

void TObjParRefPage::editEntry()
{
    if (!isEditing(*entries_))
        entries_->Edit();
}

int TObjParRefPage::currentKind() const
{
    return entries_->Active() && !entries_->IsEmpty() ? entries_->FieldByName(QStringLiteral("PARTYPE"))->AsInteger() : -1;
}

void TObjParRefPage::AddEntry()
{
    const int type = form_->GetObjTypeID();
    if (type < 0)
        return;
    QList<int> ids;
    std::optional<int> current;
    if (!entries_->IsEmpty())
        current = entries_->FieldByName(QStringLiteral("ID"))->AsInteger();
    std::unique_ptr<TkvIBDataSet> used;
    OpenTab(QStringLiteral("select ID from SPROBJPAR where TYP = :TYP"), {}, used, {type});
    for (; used && !used->Eof(); used->Next())
        ids << used->FieldByName(QStringLiteral("ID"))->AsInteger();
    CloseTab(used);
    const int id = NewEntryId(ids, current ? &*current : nullptr);
    entries_->CanInsert = true;
    entries_->Append();
    entries_->FieldByName(QStringLiteral("TYP"))->SetAsInteger(type);
    entries_->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    entries_->FieldByName(QStringLiteral("BLK"))->SetAsInteger(-1);
    entries_->FieldByName(QStringLiteral("BLKIND"))->SetAsInteger(0);
    entries_->CanInsert = false;
    entries_->Post();
    entries_->Edit();
}

void TObjParRefPage::DeleteEntry()
{
    if (!entries_->IsEmpty())
        entries_->Delete();
}

void TObjParRefPage::AddMethod()
{
    if (entries_->IsEmpty() || entries_->FieldByName(QStringLiteral("TYP"))->IsNull()
        || entries_->FieldByName(QStringLiteral("ID"))->IsNull())
        return;
    methods_->CanInsert = true;
    methods_->Append();
    methods_->FieldByName(QStringLiteral("ID"))->SetAsString(GetSQL(QStringLiteral("select ID from GENID")));
    methods_->FieldByName(QStringLiteral("TYP"))->SetAsInteger(entries_->FieldByName(QStringLiteral("TYP"))->AsInteger());
    methods_->FieldByName(QStringLiteral("IND"))->SetAsInteger(entries_->FieldByName(QStringLiteral("ID"))->AsInteger());
    methods_->CanInsert = false;
    methods_->Post();
}

void TObjParRefPage::DeleteMethod()
{
    if (methods_->Active() && !methods_->IsEmpty() && AskYes(this, QStringLiteral("Удалить ссылку на методику?")))
        methods_->Delete();
}

void TObjParRefPage::PickUnit()
{
    if (entries_->IsEmpty())
        return;
    const QRect cell = KVGrid4->visualRect(KVGrid4->currentIndex());   // the unit cell whose button was pressed
    const QRect placed(KVGrid4->viewport()->mapTo(this, cell.topLeft()), cell.size());
    UnitPicker->ShowFor(entries_->FieldByName(QStringLiteral("KEI"))->AsString(), placed,
                        KVGrid4->mapTo(this, QPoint(KVGrid4->width(), 0)).x());
}

void TObjParRefPage::ShowKindHint(bool entering)
{
    const int kind = currentKind();
    ListStrMemo->setEnabled(KindHasDataSource(kind));
    const QString description = KindDescription(kind, entering);
    if (!description.isEmpty())
        form_->setToolTip(description);
}

void TObjParRefPage::entryChanged()
{
    const bool hasEntry = entries_->Active() && !entries_->IsEmpty();
    const QString des = hasEntry ? entries_->FieldByName(QStringLiteral("DES"))->AsString() : QString();
    const QString desc = hasEntry ? entries_->FieldByName(QStringLiteral("CALCDESC"))->AsString() : QString();
    MLabel1->setText(des.isEmpty() ? QStringLiteral(" ") : des);
    MLabel2->setText(desc.isEmpty() ? QStringLiteral(" ") : desc);
    DefProcBox->setChecked(hasEntry && entries_->FieldByName(QStringLiteral("DEFPROC"))->AsInteger() == 1);
    if (hasEntry)
        ReopenRefDataSet(*methods_, QStringLiteral("Select * from SPROBJMET where Typ=:Typ and IND=:ID\nORDER BY ID"),
                         {entries_->FieldByName(QStringLiteral("TYP"))->AsVariant(), entries_->FieldByName(QStringLiteral("ID"))->AsVariant()});
    else
        methods_->Close();
    ShowKindHint(false);
}
