#include "shared/objpar/ObjParRefPage.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/RefDataSets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

TObjParRefPage::TObjParRefPage(TObjParForm* form)
    : form_(form), entries_(NewRefDataSet(QStringLiteral("SPROBJPAR"))),
      source_(std::make_unique<TDataSource>(entries_.get())), filterTimer_(new QTimer(this))
{
    entries_->CanInsert = false;
    auto* kind = entries_->AddField<TStringField>(QStringLiteral("PARTYPEN"), fkCalculated);
    kind->Size = 25;
    entries_->OnCalcFields = [this](TDataSet*) {
        const TField* stored = entries_->FieldByName(QStringLiteral("PARTYPE"));
        entries_->FieldByName(QStringLiteral("PARTYPEN"))
            ->SetAsString(stored->IsNull() ? QString() : ParKindItem(stored->AsInteger()));
    };
    kind->OnSetText = [this](TField*, const QString& text) {
        if (entries_->State() != dsEdit && entries_->State() != dsInsert)
            entries_->Edit();
        entries_->FieldByName(QStringLiteral("PARTYPE"))->SetAsInteger(ParKindOfItem(text));
        entries_->Post();
    };
    entries_->SetOnFilterRecord([this](TDataSet*, bool& accept) {
        accept = filter_.isEmpty()
            || entries_->FieldByName(QStringLiteral("NAME"))->AsString().toUpper().contains(filter_.toUpper());
    });
    entries_->AfterScroll = [this](TDataSet*) { entryChanged(); };

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(NewAddDeleteBar([this] { AddEntry(); }, [this] { DeleteEntry(); }));
    bar->addWidget(new QLabel(QStringLiteral("Фильтр")));
    FilterEdit = new QLineEdit;
    bar->addWidget(FilterEdit, 1);
    layout->addLayout(bar);
    KVGrid4 = NewRefGrid(source_.get());
    AddGridColumns(KVGrid4, {
        {"ID", "Код", 40},        {"NAME", "Наименование", 250}, {"PARTYPEN", "Тип", 120},
        {"KEI", "Ед.изм.", 50},   {"NKEI", "Ед.изм.", 60},        {"PREC", "Точность", 50},
        {"DEFVAL", "Значение по умолчнию", 80}, {"LISTSTR", "Настройки источника данных", 150},
        {"FORMULA", "Формула", 150}, {"DES", "Обозначение", 80}, {"CALCDESC", "Формула вычисления", 120},
    });
    KVGrid4->Column(2)->PickList = ParKindItems();
    layout->addWidget(KVGrid4, 1);
    auto* labels = new QHBoxLayout;
    MLabel1 = new TMLabel;
    MLabel2 = new TMLabel;
    labels->addWidget(new QLabel(QStringLiteral("Обозначение")));
    labels->addWidget(MLabel1);
    labels->addWidget(new QLabel(QStringLiteral("Формула\nвычисления")));
    labels->addWidget(MLabel2, 1);
    layout->addLayout(labels);

    filterTimer_->setSingleShot(true);
    filterTimer_->setInterval(1000);
    connect(filterTimer_, &QTimer::timeout, this, [this] { applyFilter(); });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { filterTimer_->start(); });
    // Edits of the designation and the description show in their labels at once.
    entries_->AfterPost = [post = entries_->AfterPost, this](TDataSet* posted) {
        post(posted);
        entryChanged();
    };
}

TObjParRefPage::~TObjParRefPage()
{
    entries_->AfterScroll = nullptr;
    KVGrid4->SetDataSource(nullptr);
}

void TObjParRefPage::Load()
{
    ReopenRefDataSet(*entries_, QStringLiteral("Select * from SPROBJPAR where Typ=:ID\nOrder by ID"),
                     {form_->GetObjTypeID()});
    entries_->SetFiltered(true);
    entryChanged();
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

void TObjParRefPage::entryChanged()
{
    if (!entries_->Active() || entries_->IsEmpty()) {
        MLabel1->setText(QStringLiteral(" "));
        MLabel2->setText(QStringLiteral(" "));
        return;
    }
    const QString des = entries_->FieldByName(QStringLiteral("DES"))->AsString();
    const QString desc = entries_->FieldByName(QStringLiteral("CALCDESC"))->AsString();
    MLabel1->setText(des.isEmpty() ? QStringLiteral(" ") : des);
    MLabel2->setText(desc.isEmpty() ? QStringLiteral(" ") : desc);
}
