/*
 * Runs the modal reference-book forms for woodworking, which open datasets on the METDER_ tables,
 * bind them to grids and edit the rows in place. Where one grid depends on another, moving in the
 * upper one fires AfterScroll, which reopens the lower dataset with the new key, and BeforePost or
 * the numbering callback copies that key into new rows. The constructors therefore install the
 * handlers first, open the leading dataset near the end and call AfterScroll directly to load the
 * first details. Resins and water dispersions share METDER_SM1 to METDER_SM3 and are kept apart by
 * IDT: 1 domestic, 2 foreign, 3 dispersions.
 */
#include "modules/methods/ui/WoodBooks.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/OlderGrid.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace methodbook {

namespace {

// Values of KDZV in METDER_SM5. TDER_SPFAMF::Action1Execute ties them to the columns KL1 and KL2,
// so changing one would orphan the rows already stored under the old code.
constexpr int Formaldehyde = 1325;
constexpr int Ammonia = 303;

// The kinds of dust that stand in the emission table under pseudo codes.
QString dustName(int code)
{
    // An empty result means that the code is not a pseudo code; the text handlers of the emission
    // grid test for exactly that. A new kind of dust added here is picked up by both the code and
    // the name column.
    switch (code) {
    case 9994: return QStringLiteral("Пыль грунтовая");
    case 9995: return QStringLiteral("Пыль лаковая");
    case 9996: return QStringLiteral("Пыль пасты полировальной");
    default: return {};
    }
}

// The form lives on the stack without an owner, so it is destroyed as soon as the modal loop ends.
// Its constructor arguments are passed on by value after the null owner.
template <class Book, class... Args>
void showBook(Args... args)
{
    Book book(nullptr, args...);
    book.exec();
}

}   // namespace

// ---- equipment and its specific emissions ----

TDER_SPMEXF::TDER_SPMEXF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Оборудование и удельные выбросы от него при механической обработке древесины"),
                     101)
{
    setObjectName(QStringLiteral("DER_SPMEXF"));
    Action1->setText(QStringLiteral("Источники "));
    // Only productions with an ID below 10 are offered; other rows of METDER_TO do not reach the
    // combo box.
    Productions = NewDataSet(QStringLiteral("select ID, NAME from METDER_TO where ID<10 order by ID"));
    Equipment = NewDataSet(QStringLiteral("select * from METDER_TP where IDTO=:IDTO order by ID"), QStringLiteral("METDER_TP"));
    Emissions = NewDataSet(QStringLiteral("select * from METDER_ZV where IDTP=:IDTP and IDTO=:IDTO order by KDZV"),
                           QStringLiteral("METDER_ZV"));
    // The callback reads production_ when a row is being filled, not when the form is built, so
    // new equipment goes to the production selected at that moment.
    NumberRows(Equipment, QStringLiteral("METDER_TP"), QStringLiteral("ID"), {QStringLiteral("IDT")},
               [this](TDataSet* row) {
                   SetIfNull(row, "IDT", 1);
                   SetIfNull(row, "IDTO", production_);
               });
    // An emission belongs to a production and a piece of equipment together. Both parts come from
    // the current selection, so the equipment row must already have its ID when an emission is
    // posted.
    Emissions->BeforePost = [this](TDataSet* row) {
        SetIfNull(row, "IDTO", production_);
        SetIfNull(row, "IDTP", Equipment->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    MapDuplicateKey(Emissions);
    // Each change of equipment reopens the dataset, and the text handlers are set again on the
    // fields it has after every opening.
    Emissions->AfterOpen = [](TDataSet* dataSet) {
        // Pseudo codes are hidden from the user: a row with 9995 shows a blank code, while an
        // ordinary code such as 1325 is shown as it is. The stored value does not change.
        dataSet->FieldByName(QStringLiteral("KDZV"))->OnGetText = [](TField* field, QString& text, bool) {
            text = dustName(field->AsInteger()).isEmpty() ? field->AsString() : QString();
        };
        // A stored name takes precedence, and the dust name is only a fallback. With code 9995 and
        // no NAMEZV the cell reads "Пыль лаковая"; with an ordinary code and no name it stays
        // blank.
        dataSet->FieldByName(QStringLiteral("NAMEZV"))->OnGetText = [](TField* field, QString& text, bool) {
            const QString dust = dustName(field->DataSet()->FieldByName(QStringLiteral("KDZV"))->AsInteger());
            text = field->AsString().isEmpty() ? dust : field->AsString();
        };
    };
    // Emissions are keyed by both IDs, so the query needs the equipment ID from the current row
    // and the production from production_. The latter has to be set before this handler runs.
    Equipment->AfterScroll = [this](TDataSet*) {
        OpenWith(Emissions, {{QStringLiteral("IDTP"), Equipment->FieldByName(QStringLiteral("ID"))->AsVariant()},
                             {QStringLiteral("IDTO"), production_}});
    };

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Производство"), this));
    Production = new QComboBox(this);
    Production->setObjectName(QStringLiteral("Production"));
    Production->setToolTip(QStringLiteral("Производство"));
    top->addWidget(Production, 1);
    Content->addLayout(top);
    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource = NewSource(Equipment);
    EquipGrid = NewGrid(body, "EquipGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Наименование оборудования")}});
    EquipGrid->Column(0)->FullName = QStringLiteral("Наименование оборудования ");
    // Created without a parent, since the grid goes into the captioned panel built below and that
    // panel, not the grid, is put into the splitter.
    ZvGrid = NewGrid(nullptr, "ZvGrid", NewSource(Emissions),
                     {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                      {QStringLiteral("NAMEZV"), QStringLiteral("Наименование ЗВ")},
                      {QStringLiteral("KOL"), QStringLiteral("Удельный показатель пыли,кг/ч  ")}});
    ZvGrid->Column(0)->FullName = QStringLiteral("Код ЗВ по классификатору ");
    ZvGrid->Column(2)->FullName = QStringLiteral("Удельный показатель пылеобразования на единицу оборудования, кг/ч ");
    // The text in this column may be the substituted dust name, which is not what NAMEZV holds, so
    // the cell is not open to typing.
    ZvGrid->Columns()[1]->SetReadOnly(true);
    body->addWidget(CaptionedPanel(body, QStringLiteral("Содержание свободного формальдегида и свободного фенола, ацетона в смоле"),
                              ZvGrid));
    Content->addWidget(body, 1);
    OnAdd = [this] { AppendToFocusedGrid(); };

    OpenWith(Productions, {});
    // The database ID travels as item data, because the position in the list need not match it.
    // SelectProduction expects this ID, not the index.
    for (; !Productions->Eof(); Productions->Next())
        Production->addItem(Productions->FieldByName(QStringLiteral("NAME"))->AsString(),
                            Productions->FieldByName(QStringLiteral("ID"))->AsInteger());
    // The activated signal is emitted for a choice by the user and not for setCurrentIndex, which
    // is why the first production is selected by an explicit call below.
    connect(Production, &QComboBox::activated, this, [this](int index) { SelectProduction(Production->itemData(index).toInt()); });
    // With no productions there is no ID to filter by, so the equipment dataset is left unopened.
    if (Production->count() > 0) {
        Production->setCurrentIndex(0);
        SelectProduction(Production->itemData(0).toInt());
    }
}

void TDER_SPMEXF::SelectProduction(int production)
{
    // Must come before the datasets are touched: the AfterScroll handler of Equipment and the
    // callbacks for new rows all read production_.
    production_ = production;
    OpenWith(Equipment, {{QStringLiteral("IDTO"), production}});
    // Called directly so that the emissions follow the new production even if opening the
    // equipment did not fire the handler itself.
    Equipment->AfterScroll(Equipment);
}

// ---- resins ----

TDerResinBook::TDerResinBook(QWidget* owner, const QString& caption, int istInfCode, int origin)
    : TOlderBookForm(owner, caption, istInfCode), Origin(origin)
{
    // The three levels share a growing key: a resin is IDT and ID, a brand adds IDS, a substance
    // adds KDZV. Every query filters by IDT, so the domestic and foreign books never show each
    // other's rows.
    Resins = NewDataSet(QStringLiteral("select * from METDER_SM1 where IDT=:IDT order by ID"), QStringLiteral("METDER_SM1"));
    Brands = NewDataSet(QStringLiteral("select * from METDER_SM2 where IDT=:IDT and ID=:ID order by IDS"),
                        QStringLiteral("METDER_SM2"));
    Substances = NewDataSet(QStringLiteral("select * from METDER_SM3 where IDT=:IDT and ID=:ID and IDS=:IDS order by KDZV"),
                            QStringLiteral("METDER_SM3"));
    NumberRows(Resins, QStringLiteral("METDER_SM1"), QStringLiteral("ID"), {QStringLiteral("IDT")},
               [origin](TDataSet* row) { SetIfNull(row, "IDT", origin); });
    // A brand takes the ID of the resin selected at that moment, which places it under that resin.
    // IDT and ID are also passed as the columns that group the numbering of IDS.
    NumberRows(Brands, QStringLiteral("METDER_SM2"), QStringLiteral("IDS"), {QStringLiteral("IDT"), QStringLiteral("ID")},
               [this](TDataSet* row) {
                   SetIfNull(row, "IDT", Origin);
                   SetIfNull(row, "ID", Resins->FieldByName(QStringLiteral("ID"))->AsVariant());
               });
    Substances->BeforePost = [this](TDataSet* row) {
        if (Origin == 2 && Resins->FieldByName(QStringLiteral("ID"))->IsNull()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("     Внимание !"),
                            QStringLiteral("Заполните графы: \"Производство\""), QMessageBox::Ok, this);
            box.exec();
        }
        // The full parent key is collected from the form's origin, the current resin and the
        // current brand. CheckDetails keeps substances closed to editing until a brand with an IDS
        // exists.
        SetIfNull(row, "IDT", Origin);
        SetIfNull(row, "ID", Resins->FieldByName(QStringLiteral("ID"))->AsVariant());
        SetIfNull(row, "IDS", Brands->FieldByName(QStringLiteral("IDS"))->AsVariant());
    };
    MapDuplicateKey(Substances);
    // Moving to another resin reloads two levels. The brands are reopened first, and then their
    // handler is called directly, because the substances depend on the brand that is current after
    // the reopening.
    Resins->AfterScroll = [this](TDataSet*) {
        OpenWith(Brands, {{QStringLiteral("IDT"), Origin}, {QStringLiteral("ID"), Resins->FieldByName(QStringLiteral("ID"))->AsVariant()}});
        Brands->AfterScroll(Brands);
    };
    // Uses the keys of both upper levels, so it must run after Brands has been reopened for the
    // current resin; otherwise the resin ID and IDS would come from different branches.
    Brands->AfterScroll = [this](TDataSet*) {
        OpenWith(Substances, {{QStringLiteral("IDT"), Origin},
                              {QStringLiteral("ID"), Resins->FieldByName(QStringLiteral("ID"))->AsVariant()},
                              {QStringLiteral("IDS"), Brands->FieldByName(QStringLiteral("IDS"))->AsVariant()}});
    };

    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource = NewSource(Resins);
    // The titles left blank here and in the substance grid are supplied by the derived
    // constructors, which run after this one and address the columns by index. Reordering columns
    // means changing those constructors too.
    ResinGrid = NewGrid(body, "ResinGrid", DataSource, {{QStringLiteral("NAME"), QString()}});
    BrandGrid = NewGrid(body, "BrandGrid", NewSource(Brands), {{QStringLiteral("MAR"), QStringLiteral("Марка смолы")}});
    BrandGrid->Column(0)->FullName = QStringLiteral("Марка смолы ");
    SubstanceGrid = NewGrid(body, "SubstanceGrid", NewSource(Substances),
                            {{QStringLiteral("KDZV"), QString()},
                             {QStringLiteral("NAMEZV"), QString()},
                             {QStringLiteral("NPR"), QStringLiteral("Интервал %")},
                             {QStringLiteral("PRMIN"), QString()},
                             {QStringLiteral("PRMAX"), QString()}});
    SubstanceGrid->Column(2)->FullName = QStringLiteral("Интервал возможного процентного содержания ЗВ в смоле");
    // The group headings count columns: 2 for code and name plus 3 for interval, minimum and
    // maximum give the 5 columns of the grid. Adding a column requires adjusting these spans.
    body->addWidget(origin == 1 ? ColumnHeaderPanels(body, SubstanceGrid,
                                                     {{QStringLiteral("ЗВ,содержащиеся  в смоле"), 2},
                                                      {QStringLiteral("Массовая доля, % "), 3}})
                                : CaptionedPanel(body, QStringLiteral("Содержание свободного формальдегида и фенола в смоле"),
                                                 SubstanceGrid));
    Content->addWidget(body, 1);
    OnAdd = [this] { AppendToFocusedGrid(); };
    // Opening comes last, when the handlers and grids are in place. The direct AfterScroll call
    // then fills brands and substances for the first resin.
    OpenWith(Resins, {{QStringLiteral("IDT"), Origin}});
    Resins->AfterScroll(Resins);
}

// Keeps the lower grids consistent with the upper ones. It is driven by window events rather than
// by the grids, so it has to tolerate being called at any moment, also when nothing has changed.
void TDerResinBook::CheckDetails()
{
    QWidget* focused = focusWidget();
    // Moving into brands or substances while the resin being edited has no name abandons that
    // resin. A row still being inserted is cancelled, since it is not in the table yet; an
    // existing row is deleted.
    if ((focused == BrandGrid || focused == SubstanceGrid) && IsEditing(Resins) &&
        Resins->FieldByName(QStringLiteral("NAME"))->AsString().isEmpty())
        Resins->State() == dsInsert ? Resins->Cancel() : Resins->Delete();
    // Substances need IDS as part of their key. The Active test comes first so that the field is
    // not read while the brands are closed, and a null IDS means there is no numbered brand to
    // attach to.
    const bool brand = Brands->Active() && !Brands->FieldByName(QStringLiteral("IDS"))->IsNull();
    Substances->CanEdit = Substances->CanInsert = brand;
}

bool TDerResinBook::event(QEvent* event)
{
    // A repaint request or window activation serves as the moment to recheck. The check runs
    // before the base class handles the event, so the repaint already sees the updated
    // permissions. As repaints are frequent, CheckDetails should stay cheap.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::WindowActivate)
        CheckDetails();
    return TOlderBookForm::event(event);
}

TDER_SPSM4F::TDER_SPSM4F(QWidget* owner)
    : TDerResinBook(owner, QStringLiteral("Отечественные клеевые материалы (смолы)"), 102, 1)
{
    // The base constructor has already built the grids and loaded the data for origin 1, so only
    // names and column captions remain to be set here.
    setObjectName(QStringLiteral("DER_SPSM4F"));
    ResinGrid->Columns()[0]->SetTitle(QStringLiteral("Наименование смолы, пленки"));
    ResinGrid->Column(0)->FullName = QStringLiteral("Наименование смолы, пленки (отечественной) ");
    const QString titles[] = {QStringLiteral("Код "), QStringLiteral("Наименование"), QStringLiteral("Интервал %"),
                              QStringLiteral("Минимальный %"), QStringLiteral("Максим %")};
    // The bound equals both the number of titles and the number of columns created by
    // TDerResinBook; the three must change together.
    for (int c = 0; c < 5; ++c)
        SubstanceGrid->Columns()[c]->SetTitle(titles[c]);
    SubstanceGrid->Column(0)->FullName = QStringLiteral("Код ЗВ по классификатору ");
    SubstanceGrid->Column(1)->FullName = QStringLiteral("Наименование ЗВ");
    SubstanceGrid->Column(3)->FullName = QStringLiteral("Массовая доля - минимальный % ЗВ в смоле");
    SubstanceGrid->Column(4)->FullName = QStringLiteral("Массовая доля - максимальный % ЗВ в смоле");
}

TDER_SPSMOLF::TDER_SPSMOLF(QWidget* owner)
    : TDerResinBook(owner, QStringLiteral("Смолы зарубежных марок, применяемые в деревообработке"), 103, 2)
{
    // Same layout as the domestic book but for origin 2, where the NAME of the upper level holds
    // the country of the producer instead of the resin, and the brands are listed under that
    // country.
    setObjectName(QStringLiteral("DER_SPSMOLF"));
    ResinGrid->Columns()[0]->SetTitle(QStringLiteral("Страна"));
    ResinGrid->Column(0)->FullName = QStringLiteral("Страна-производитель смолы  ");
    const QString titles[] = {QStringLiteral("Код ЗВ"), QStringLiteral("Наименование ЗВ"), QStringLiteral("Интервал %"),
                              QStringLiteral("Миним %"), QStringLiteral("Макс %")};
    // Follows the column order fixed in TDerResinBook: KDZV, NAMEZV, NPR, PRMIN, PRMAX.
    for (int c = 0; c < 5; ++c)
        SubstanceGrid->Columns()[c]->SetTitle(titles[c]);
    SubstanceGrid->Column(0)->FullName = QStringLiteral("Код ЗВ по классификатору ");
    SubstanceGrid->Column(3)->FullName = QStringLiteral("Массовая доля - минимальный % ЗВ");
    SubstanceGrid->Column(4)->FullName = QStringLiteral("Массовая доля - максимальный % ЗВ");
}

// ---- water dispersions ----

TDER_SPDISF::TDER_SPDISF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Водные дисперсии, используемые в деревообрабатывающей промышленности"), 104)
{
    setObjectName(QStringLiteral("DER_SPDISF"));
    // Dispersions use the resin tables with IDT=3 but have no visible brand level. Each gets one
    // brand row with IDS=1, written by ensureBrand, so the three-part key of the substances still
    // has a parent.
    Dispersions = NewDataSet(QStringLiteral("select * from METDER_SM1 where IDT=3 order by ID"), QStringLiteral("METDER_SM1"));
    Substances = NewDataSet(QStringLiteral("select * from METDER_SM3 where IDT=3 and ID=:ID order by KDZV"),
                            QStringLiteral("METDER_SM3"));
    NumberRows(Dispersions, QStringLiteral("METDER_SM1"), QStringLiteral("ID"), {QStringLiteral("IDT")},
               [](TDataSet* row) { SetIfNull(row, "IDT", 3); });
    // The dispersion is committed before its brand row is added, because ensureBrand reads the ID
    // of the stored row. This runs after every post, including a mere change of name.
    Dispersions->AfterPost = [this](TDataSet* row) {
        CommitRetaining(row);
        ensureBrand();
    };
    Substances->BeforePost = [this](TDataSet* row) {
        SetIfNull(row, "IDT", 3);
        SetIfNull(row, "ID", Dispersions->FieldByName(QStringLiteral("ID"))->AsVariant());
        // Matches the single brand row that ensureBrand creates; a different value here would
        // leave the substance without its brand.
        SetIfNull(row, "IDS", 1);
    };
    Dispersions->AfterScroll = [this](TDataSet*) {
        OpenWith(Substances, {{QStringLiteral("ID"), Dispersions->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };
    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource = NewSource(Dispersions);
    DispersionGrid = NewGrid(body, "DispersionGrid", DataSource,
                             {{QStringLiteral("NAME"), QStringLiteral("Виды дисперсий (латексов)")}});
    DispersionGrid->Column(0)->FullName = QStringLiteral("Виды дисперсий (латексов) ");
    SubstanceGrid = NewGrid(nullptr, "SubstanceGrid", NewSource(Substances),
                            {{QStringLiteral("KDZV"), QStringLiteral("Код ")},
                             {QStringLiteral("NAMEZV"), QStringLiteral("Наименование")},
                             {QStringLiteral("NPR"), QStringLiteral("Интервал %")},
                             {QStringLiteral("PRMAX"), QStringLiteral("Максимальный  %")}});
    SubstanceGrid->Column(3)->FullName = QStringLiteral("Массовая доля - максимальный % ЗВ в водной дисперсии");
    body->addWidget(CaptionedPanel(body, QStringLiteral("Мономеры и вредные выделения"), SubstanceGrid));
    Content->addWidget(body, 1);
    OnAdd = [this] {
        // The focused grid decides what is added: a substance for the current dispersion, or in
        // all other cases a new dispersion.
        if (focusWidget() == SubstanceGrid) {
            Substances->Append();
            return;
        }
        // A new dispersion is stored at once, with its brand row, so that its substances can follow.
        Dispersions->Append();
        // Posting fires AfterPost and so ensureBrand. The row is stored while its name may still
        // be empty, and ReturnActExecute removes such a row if it is current and the user leaves
        // without naming it.
        Dispersions->Post();
    };
    // Drops the connections already made to the action, so that closing goes through
    // ReturnActExecute alone and the unnamed row is dealt with before the window goes away.
    ReturnAct->disconnect();
    connect(ReturnAct, &QAction::triggered, this, [this] { ReturnActExecute(); });
    OpenWith(Dispersions, {});
    Dispersions->AfterScroll(Dispersions);
}

// Creates the hidden brand row of the current dispersion if it does not exist. Repeated calls are
// harmless: the first finds a count of 0 and inserts, later ones find 1 and return. A null ID, as
// with no current row, is skipped.
void TDER_SPDISF::ensureBrand()
{
    const QVariant id = Dispersions->FieldByName(QStringLiteral("ID"))->AsVariant();
    if (id.isNull() || DM->GetIntSQL(QStringLiteral("select count(*) from METDER_SM2 where IDT=3 and ID=:ID and IDS=1"), 0, {id}) > 0)
        return;
    DM->ExecSQL(QStringLiteral("insert into METDER_SM2 (IDT, ID, IDS) values (3, :ID, 1)"), {id});
}

// Settles the pending edit before closing. A named dispersion is posted; an unnamed one is
// cancelled if it was still being inserted and deleted if it was already stored.
void TDER_SPDISF::ReturnActExecute()
{
    auto unnamed = [this] { return Dispersions->FieldByName(QStringLiteral("NAME"))->AsString().isEmpty(); };
    if (IsEditing(Dispersions)) {
        if (unnamed())
            Dispersions->State() == dsInsert ? Dispersions->Cancel() : Dispersions->Delete();
        else
            Dispersions->Post();
    }
    // Catches the row that OnAdd stored without a name and that is no longer being edited, which
    // the branch above does not see. The test for an empty dataset is needed because the deletion
    // above may have removed the last row.
    if (!Dispersions->IsEmpty() && unnamed())
        Dispersions->Delete();
    close();
}

// ---- formaldehyde and ammonia ----

TDER_SPFAMF::TDER_SPFAMF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Удельные выделения от смол, содержащих формальдегид и аммиак"), 105)
{
    setObjectName(QStringLiteral("DER_SPFAMF"));
    // METDER_SM4 holds one row per resin content with both emissions side by side. Action1Execute
    // spreads each row into METDER_SM5, one row per pollutant, under the same ID.
    Contents = NewDataSet(QStringLiteral("select * from METDER_SM4 order by ID"), QStringLiteral("METDER_SM4"));
    NumberRows(Contents, QStringLiteral("METDER_SM4"), QStringLiteral("ID"), {});
    DataSource = NewSource(Contents);
    Grid = NewGrid(this, "Grid", DataSource,
                   {{QStringLiteral("PR"), QStringLiteral("Содержание формальдегида или аммиака в смоле, %  ")},
                    {QStringLiteral("KL1"), QStringLiteral("Формальдегид")},
                    {QStringLiteral("KL2"), QStringLiteral("Аммиак")}});
    Grid->Column(1)->FullName = QStringLiteral("Удельные выделения формальдегида, г/кг ");
    Grid->Column(2)->FullName = QStringLiteral("Удельные выделения аммиака, г/кг ");
    Content->addWidget(ColumnHeaderPanels(this, Grid, {{QStringLiteral("Удельные выделения ЗВ в смоле г/кг "), 2}}, 1), 1);
    OnAdd = [this] { Contents->Append(); };
    connect(VubButton, &QToolButton::clicked, this, [this] { Action1Execute(); });
    // Replaces the earlier reaction to the action, so that METDER_SM5 is brought up to date from
    // the grid before the form closes.
    ReturnAct->disconnect();
    connect(ReturnAct, &QAction::triggered, this, [this] {
        Action1Execute();
        close();
    });
    OpenWith(Contents, {});
}

// Rebuilds the per-pollutant rows of METDER_SM5 from the whole grid, not just from the changed
// row. It can be run repeatedly, because existing rows are updated by their ID and KDZV instead of
// being added again.
void TDER_SPFAMF::Action1Execute()
{
    // The pending edit is posted first, since the loop moves the cursor and should read the values
    // the user has just typed.
    if (IsEditing(Contents))
        Contents->Post();
    for (Contents->First(); !Contents->Eof(); Contents->Next()) {
        const QVariant id = Contents->FieldByName(QStringLiteral("ID"))->AsVariant();
        // Each grid row yields two statements. A row with KL1 = 12 and KL2 = 0 stores 12 under
        // code 1325 and deletes the row with code 303.
        for (const auto& [column, pollutant] : {std::pair{"KL1", Formaldehyde}, {"KL2", Ammonia}}) {
            const double value = Contents->FieldByName(QLatin1String(column))->AsFloat();
            // Rounding only decides whether a row is kept; the value is stored unrounded. In the
            // default rounding mode 0.5 rounds to 0 and its row is deleted, while 0.6 rounds to 1
            // and is stored as 0.6. Negative values are deleted too.
            if (std::nearbyint(value) < 1)
                DM->ExecSQL(QStringLiteral("delete from METDER_SM5 where ID=:ID and KDZV=:KDZV"), {id, pollutant});
            else
                DM->ExecSQL(QStringLiteral("update or insert into METDER_SM5 (ID, KDZV, KOL) values (:ID, :KDZV, :KOL) "
                                           "matching (ID, KDZV)"),
                            {id, pollutant, value});
        }
    }
    // The loop leaves the cursor at the end, so it is put back on the first row; the row selected
    // before is not restored.
    Contents->First();
}

// ---- kinds of wood dust ----

TDER_SPOTXF::TDER_SPOTXF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Виды отходов (пыли) при механической обработке древесины"), 107)
{
    setObjectName(QStringLiteral("DER_SPOTXF"));
    // The key KDZV is a pollutant code shown as an editable column, so unlike the other books this
    // one sets up no automatic numbering of new rows.
    Kinds = NewDataSet(QStringLiteral("select * from METDER_LAK order by KDZV"), QStringLiteral("METDER_LAK"));
    DataSource = NewSource(Kinds);
    Grid = NewGrid(this, "Grid", DataSource,
                   {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")}, {QStringLiteral("NAME"), QStringLiteral("Наименование ,ЗВ ")}});
    Grid->Column(0)->FullName = QStringLiteral("Код загрязняющего вещества ");
    Grid->Column(1)->FullName = QStringLiteral("Наименование загрязняющего вещества");
    Content->addWidget(Grid, 1);
    OnAdd = [this] { Kinds->Append(); };
    OpenWith(Kinds, {});
}

// ---- dust collectors ----

TDER_SPGOUF::TDER_SPGOUF(QWidget* owner, int mode)
    : TOlderBookForm(owner, QStringLiteral("Пылеулавливающее оборудование, применяемое в деревообрабатывающей промышленности"),
                     106)
{
    setObjectName(QStringLiteral("DER_SPGOUF"));
    // One form serves both for maintaining the list of collectors and for picking one from it; the
    // mode decides near the end which toolbars are visible and whether rows can be changed.
    Collectors = NewDataSet(QStringLiteral("select * from METDER_GOU order by ID"), QStringLiteral("METDER_GOU"));
    NumberRows(Collectors, QStringLiteral("METDER_GOU"), QStringLiteral("ID"), {});
    DataSource = NewSource(Collectors);
    Grid = NewGrid(this, "Grid", DataSource,
                   {{QStringLiteral("NAME"), QStringLiteral("Наименование, тип или марка пылеулавливающего оборудования ")},
                    {QStringLiteral("PROC"), QStringLiteral("% улавливания")},
                    {QStringLiteral("SPOS"), QStringLiteral("Способ очистки")}});
    Grid->Column(0)->FullName = QStringLiteral("Наименование , тип или марка пылеулавливающего оборудования");
    Grid->Column(1)->FullName = QStringLiteral("Эффективность улавливания, %");
    Content->addWidget(Grid, 1);
    OnAdd = [this] { Collectors->Append(); };
    ChoiceBar = new QToolBar(this);
    ChoiceBar->setObjectName(QStringLiteral("ChoiceBar"));
    ChoiceBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // ChosenId is set before accept, because SelectWoodDustCollector reads it once the dialog has
    // been accepted. With an empty table there is nothing to choose, and the dialog stays open.
    ChooseAct = ChoiceBar->addAction(QStringLiteral("Выбор"), this, [this] {
        if (Collectors->IsEmpty())
            return;
        ChosenId = Collectors->FieldByName(QStringLiteral("ID"))->AsInteger();
        accept();
    });
    ChooseAct->setObjectName(QStringLiteral("ChooseAct"));
    ExitAct = ChoiceBar->addAction(QStringLiteral("Выход"), this, [this] { reject(); });
    ExitAct->setObjectName(QStringLiteral("ExitAct"));
    Content->addWidget(ChoiceBar);
    // Mode 1 shows the editing toolbars; every other value gives the choice bar with a read-only
    // list.
    const bool editing = mode == 1;
    ToolBar1->setVisible(editing);
    ToolBar2->setVisible(editing);
    ChoiceBar->setVisible(!editing);
    if (!editing)
        Collectors->CanEdit = Collectors->CanInsert = Collectors->CanDelete = false;
    // Opened after the permissions are set, so in choice mode the list is read-only from its first
    // display.
    OpenWith(Collectors, {});
}

void ShowWoodEquipmentEmissions() { showBook<TDER_SPMEXF>(); }
void ShowDomesticResins() { showBook<TDER_SPSM4F>(); }
void ShowForeignResins() { showBook<TDER_SPSMOLF>(); }
void ShowWaterDispersions() { showBook<TDER_SPDISF>(); }
void ShowResinFormaldehydeAmmonia() { showBook<TDER_SPFAMF>(); }
void ShowWoodDustKinds() { showBook<TDER_SPOTXF>(); }

// Returns the ID of the chosen collector, or 0 if the dialog was left without a choice, so callers
// must test for 0 before using the result. The form is still alive when ChosenId is read, as exec
// only hides it.
int SelectWoodDustCollector(int mode)
{
    TDER_SPGOUF book(nullptr, mode);
    return book.exec() == QDialog::Accepted ? book.ChosenId : 0;
}

}   // namespace methodbook
