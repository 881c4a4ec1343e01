/*
 * Shows and edits the reference tables on dust and blasting gases in maximized dialogs. Two books
 * are a single grid over one table; the other three share a base that ties a master grid to a
 * detail grid. The base reopens the detail with the current master row's key after a scroll or a
 * post, and drops a current master row left without a name when the user moves to the detail or
 * returns. A subclass calls Build first and sets its numbering and add action afterwards, since
 * Build creates the data sets they attach to.
 */
#include "modules/methods/ui/UnorganisedBooks.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/OlderGrid.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace methodbook {

namespace {

QVariant value(TDataSet* dataSet, const char* name)
{
    return dataSet->FieldByName(QLatin1String(name))->AsVariant();
}

// The book lives on the stack and exec is modal, so it is closed and destroyed before this
// returns. It is maximized before exec starts the loop, because exec blocks until the book closes.
template <class Book>
void showDialog()
{
    Book book(nullptr);
    book.showMaximized();
    book.exec();
}

}   // namespace

// ---- materials and machines ----

TNEI_K1K2F::TNEI_K1K2F(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Значения коэффициентов k1, k2 для определения выбросов пыли"), 121)
{
    setObjectName(QStringLiteral("NEI_K1K2F"));
    // NZV is looked up in klzav and is not stored with the material. The code is cast because
    // klzav is matched on it as text.
    Materials = NewDataSet(QStringLiteral("select m.*, (select namek from klzav where kdzv=cast(m.KDZV as varchar(10))) NZV "
                                          "from METNE_K1 m order by m.ID"),
                           QStringLiteral("METNE_K1"));
    Materials->PostAfterEdit = true;
    // Numbering is attached before the table is opened, so it is in place for the first row added.
    NumberRows(Materials, QStringLiteral("METNE_K1"), QStringLiteral("ID"), {});
    DataSource = NewSource(Materials);
    Grid = NewGrid(this, "Grid", DataSource,
                   {{QStringLiteral("NAME"), QStringLiteral("Наименование,материала")},
                    {QStringLiteral("PLOTN"), QStringLiteral("Плотность, г/см3")},
                    {QStringLiteral("K1"), QStringLiteral("Коэффициент k1")},
                    {QStringLiteral("K2"), QStringLiteral("Коэффициент k2")},
                    {QStringLiteral("Q1"), QStringLiteral("q'")},
                    {QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                    {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ")}});
    // Counted from zero, column 6 is NZV, which follows from KDZV and is not typed.
    Grid->Column(6)->SetReadOnly(true);
    Content->addWidget(Grid, 1);
    OnAdd = [this] { Materials->Append(); };
    OpenWith(Materials, {});
}

TNEI_STANF::TNEI_STANF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Интенсивность пылевыделения некоторых машин в карьерах "), 122)
{
    setObjectName(QStringLiteral("NEI_STANF"));
    Machines = NewDataSet(QStringLiteral("select * from METNE_STAN order by ID"), QStringLiteral("METNE_STAN"));
    Machines->PostAfterEdit = true;
    // ID is not among the grid's columns: it orders the rows, and the numbering supplies it for
    // new ones.
    NumberRows(Machines, QStringLiteral("METNE_STAN"), QStringLiteral("ID"), {});
    DataSource = NewSource(Machines);
    Grid = NewGrid(this, "Grid", DataSource,
                   {{QStringLiteral("NAME"), QStringLiteral("Наименование станка, источника выделения пыли ")},
                    {QStringLiteral("KOL"), QStringLiteral("Интенсивность пылевыделения, г/ч")}});
    Content->addWidget(Grid, 1);
    OnAdd = [this] { Machines->Append(); };
    OpenWith(Machines, {});
}

// ---- the master-detail books ----

TUnorganisedMasterBook::TUnorganisedMasterBook(QWidget* owner, const QString& caption, int istInfCode)
    : TOlderBookForm(owner, caption, istInfCode)
{
    // The connections made by the base are removed first; otherwise its own return handler would
    // run as well as ReturnActExecute.
    ReturnAct->disconnect();
    connect(ReturnAct, &QAction::triggered, this, [this] { ReturnActExecute(); });
}

void TUnorganisedMasterBook::Build(const QString& masterSelect, const QString& masterTable, const QString& masterCaption,
                                   const QString& detailSelect, const QString& detailTable,
                                   const QString& detailHeading,
                                   const std::vector<std::pair<QString, QString>>& detailColumns,
                                   std::function<QVariantMap()> detailParams)
{
    // The parameters are kept as a function, not as values, because they depend on the master row
    // that is current when openDetail runs.
    detailParams_ = std::move(detailParams);
    Master = NewDataSet(masterSelect, masterTable);
    Detail = NewDataSet(detailSelect, detailTable);
    Master->PostAfterEdit = Detail->PostAfterEdit = true;
    // Once posted, the master row has its key, so the detail can be opened for it, and a row
    // without details gets one empty line to type into. That empty post relies on the handlers a
    // subclass attaches to Detail to fill the link column.
    Master->AfterPost = [this](TDataSet* row) {
        CommitRetaining(row);
        openDetail();
        if (Detail->IsEmpty()) {
            Detail->Append();
            Detail->Post();
        }
    };
    Master->AfterScroll = [this](TDataSet*) { openDetail(); };
    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource = NewSource(Master);
    MasterGrid = NewGrid(body, "MasterGrid", DataSource, {{QStringLiteral("NAME"), masterCaption}});
    DetailGrid = NewGrid(nullptr, "DetailGrid", NewSource(Detail), detailColumns);
    body->addWidget(CaptionedPanel(body, detailHeading, DetailGrid));
    Content->addWidget(body, 1);
    // Both grids and the master's handlers exist before the data is opened. The explicit
    // openDetail then loads the detail without depending on a scroll event from the opening.
    OpenWith(Master, {});
    openDetail();
}

void TUnorganisedMasterBook::openDetail()
{
    // A row being inserted may have no number yet, so the detail keeps its present rows until
    // AfterPost calls again.
    if (Master->State() == dsInsert)
        return;
    OpenWith(Detail, detailParams_());
}

// Does nothing unless the master row is being inserted or edited. A row not yet stored is
// cancelled, while a stored row whose name was cleared is deleted.
void TUnorganisedMasterBook::dropUnnamedMaster()
{
    if (IsEditing(Master) && value(Master, "NAME").toString().isEmpty())
        Master->State() == dsInsert ? Master->Cancel() : Master->Delete();
}

void TUnorganisedMasterBook::ReturnActExecute()
{
    // An open edit is settled before closing: a named row is posted, an unnamed one dropped.
    if (IsEditing(Master)) {
        if (value(Master, "NAME").toString().isEmpty())
            dropUnnamedMaster();
        else
            Master->Post();
    }
    // This catches a row that was already posted without a name, as AddGrade leaves it. It looks
    // at the current row only.
    if (!Master->IsEmpty() && value(Master, "NAME").toString().isEmpty())
        Master->Delete();
    close();
}

bool TUnorganisedMasterBook::event(QEvent* event)
{
    // Qt sends UpdateRequest when the window has to repaint, so this test runs often and notices
    // that focus is now in the detail grid. The repeats cost little, because the drop does nothing
    // unless the master is in edit.
    if (event->type() == QEvent::UpdateRequest && focusWidget() == DetailGrid && DetailGrid->SelectedIndex() >= 0)
        dropUnnamedMaster();
    return TOlderBookForm::event(event);
}

TNE_UGOLF::TNE_UGOLF(QWidget* owner) : TUnorganisedMasterBook(owner, QStringLiteral("Удельные пылеобразования угля "), 120)
{
    setObjectName(QStringLiteral("NE_UGOLF"));
    Build(QStringLiteral("select * from METNE_MAR order by ID"), QStringLiteral("METNE_MAR"), QStringLiteral("Марка угля"),
          QStringLiteral("select * from METNE_MARKL where IDMAR=:IDMAR order by ID"), QStringLiteral("METNE_MARKL"),
          QStringLiteral("Значения параметров для определения удельного пылевыделения "),
          {{QStringLiteral("NAME"), QStringLiteral("Класс крупности, мм")},
           {QStringLiteral("KL1"), QStringLiteral("Параметр 'n'")},
           {QStringLiteral("KL2"), QStringLiteral("Параметр 'a' ")},
           {QStringLiteral("KL3"), QStringLiteral("Параметр 'c'")}},
          [this] { return QVariantMap{{QStringLiteral("IDMAR"), value(Master, "ID")}}; });
    NumberRows(Master, QStringLiteral("METNE_MAR"), QStringLiteral("ID"), {});
    // Size classes are numbered within their grade, with IDMAR as the group. The callback takes
    // IDMAR from the current grade when it is empty; without it the class would not come back when
    // the detail is reopened.
    NumberRows(Detail, QStringLiteral("METNE_MARKL"), QStringLiteral("ID"), {QStringLiteral("IDMAR")},
               [this](TDataSet* row) { SetIfNull(row, "IDMAR", value(Master, "ID")); });
    OnAdd = [this] { AddGrade(); };
}

void TNE_UGOLF::AddGrade()
{
    // A grade is added only while the master grid has the focus and a selected column; otherwise
    // the action does nothing.
    if (focusWidget() != MasterGrid || MasterGrid->SelectedIndex() < 0)
        return;
    Master->Append();
    Master->Post();   // the grade gets its number and, through the post, one empty size class
}

TNEI_SPVZF::TNEI_SPVZF(QWidget* owner)
    : TUnorganisedMasterBook(owner, QStringLiteral("Типы взрызчетых веществ (ВВ), взрывные породы, выделяемые газы при взрыве"),
                             123)
{
    setObjectName(QStringLiteral("NEI_SPVZF"));
    // A type is identified by IDT and ID together, so its gases are selected by both.
    Build(QStringLiteral("select * from METNE_TIPBB order by IDT, ID"), QStringLiteral("METNE_TIPBB"),
          QStringLiteral("Тип ВВ, взрывная порода или удельный расход "),
          QStringLiteral("select * from METNE_ZVBB where IDT=:IDT and ID=:ID order by KDZV"), QStringLiteral("METNE_ZVBB"),
          QStringLiteral("Выделяемые при взрыве газы "),
          {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ ")},
           {QStringLiteral("NAMEZV"), QStringLiteral("Наименование ЗВ")},
           {QStringLiteral("KOL1"), QStringLiteral("Кол, л/кг ВВ")}},
          [this] { return QVariantMap{{QStringLiteral("IDT"), value(Master, "IDT")}, {QStringLiteral("ID"), value(Master, "ID")}}; });
    // Every new type is a blasting agent (IDT 3) numbered over the whole table.
    NumberRows(Master, QStringLiteral("METNE_TIPBB"), QStringLiteral("ID"), {}, [](TDataSet* row) { SetIfNull(row, "IDT", 3); });
    // ID in a gas row is the number of its type, not its own, so the detail gets no numbering.
    // Both link columns are copied from the current type when they are empty.
    Detail->BeforePost = [this](TDataSet* row) {
        SetIfNull(row, "IDT", value(Master, "IDT"));
        SetIfNull(row, "ID", value(Master, "ID"));
    };
    // An empty gas row waits for its pollutant code.
    Master->AfterPost = [this](TDataSet* row) {
        // This handler replaces the one set in Build, so it has to be assigned after that call.
        CommitRetaining(row);
        openDetail();
    };
    OnAdd = [this] {
        // Only gases are added here; with the focus in the master grid the action does nothing.
        if (focusWidget() == DetailGrid && DetailGrid->SelectedIndex() >= 0)
            Detail->Append();
    };
}

TNEI_SPBURF::TNEI_SPBURF(QWidget* owner)
    : TUnorganisedMasterBook(owner, QStringLiteral("Способы бурения, системы пылеочистки"), 124)
{
    setObjectName(QStringLiteral("NEI_SPBURF"));
    // The AfterPost from Build stays in force here, so posting a drilling method that has no
    // cleaning systems creates one empty system row.
    Build(QStringLiteral("select * from METNE_BUR1 order by ID"), QStringLiteral("METNE_BUR1"),
          QStringLiteral("Способ бурения "), QStringLiteral("select * from METNE_BUR2 where IDK=:IDK order by ID"),
          QStringLiteral("METNE_BUR2"), QStringLiteral("Системы пылеочистки"),
          {{QStringLiteral("NAME"), QStringLiteral("Система пылеочистки")},
           {QStringLiteral("KOL"), QStringLiteral("Степень очистки, доли ед.")}},
          [this] { return QVariantMap{{QStringLiteral("IDK"), value(Master, "ID")}}; });
    NumberRows(Master, QStringLiteral("METNE_BUR1"), QStringLiteral("ID"), {});
    // IDK holds the ID of the drilling method and groups the numbering, so systems are counted
    // separately for each method.
    NumberRows(Detail, QStringLiteral("METNE_BUR2"), QStringLiteral("ID"), {QStringLiteral("IDK")},
               [this](TDataSet* row) { SetIfNull(row, "IDK", value(Master, "ID")); });
    OnAdd = [this] {
        if (focusWidget() == DetailGrid && DetailGrid->SelectedIndex() >= 0)
            Detail->Append();
    };
}

// Each of these functions opens one book and returns when the user has closed it.
void OpenMaterialCoefficientsDialog() { showDialog<TNEI_K1K2F>(); }
void OpenMachineDustDialog() { showDialog<TNEI_STANF>(); }
void OpenCoalDustDialog() { showDialog<TNE_UGOLF>(); }
void OpenBlastingAgentsDialog() { showDialog<TNEI_SPVZF>(); }
void OpenDrillingMethodsDialog() { showDialog<TNEI_SPBURF>(); }

}   // namespace methodbook
