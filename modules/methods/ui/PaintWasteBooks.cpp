/*
 * Builds four reference-book windows for editing, where each constructor wires data sets to grids
 * and hands the add, delete and choose callbacks to the common base form. Two windows hold a pair
 * of tables: the lower data set takes its parameter from the current row of the upper one through
 * DataSource, and a new lower row copies the upper row's ID when it is posted. Keys are filled in
 * BeforePost handlers, so these are set before a data set opens. The paint materials depend in
 * addition on a plain list of kinds, which is no data source, so ChooseKind passes its key by
 * hand.
 */
#include "modules/methods/ui/PaintWasteBooks.h"

#include "modules/methods/core/MDM.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>

namespace methodbook {

namespace {

// The position in this list is the number stored in ISGAZ: 0 is "Жидкое", 1 is "Газ". Reordering
// or inserting at the front would change the meaning of rows already stored; a new kind can go at
// the end.
const QStringList FuelKinds = {QStringLiteral("Жидкое"), QStringLiteral("Газ")};

// Used as a BeforePost handler, so an appended row has no ID until it is posted. Code that links
// to a new row has to wait for that post.
void idFromGenerator(TDataSet* dataSet)
{
    // The same generator serves all the books here, which is why the handler needs nothing but the
    // data set.
    SetIfNull(dataSet, "ID", DM->GetNewId());
}

// Null for a null grid or one without a source, so the result of FocusedGrid() can be passed in
// unchecked. notEmpty takes that null in turn.
TDataSet* dataOf(TKVGrid* grid)
{
    return grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
}

// The tests run in this order for a reason: IsEmpty is asked only of a data set that exists and is
// open. Null and closed both count as having no rows.
bool notEmpty(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

// The label above a control, both in a column of their own.
QWidget* titled(QWidget* parent, const QString& title, QWidget* control)
{
    // The box becomes the parent of both the label and the control and so deletes them with
    // itself. The caller still has to put the returned box into a layout or splitter.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(title, box));
    // The control may come with another parent or with none; it is moved into the box here.
    control->setParent(box);
    column->addWidget(control);
    return box;
}

}   // namespace

// ---- TSprLK1Form ----

TSprLK1Form::TSprLK1Form(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Состав лакокрасочных материалов"));
    IstInfCode = 17;
    // :PARID has no master data set behind it. ChooseKind supplies it from the list, so this data
    // set is opened there and not by a plain Open.
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRLK11 where PARID = :PARID order by MAR"),
                           QStringLiteral("METSPRLK11"));
    // A new material gets its own ID and the kind that is current in VidBox at the moment of the
    // post.
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        idFromGenerator(dataSet);
        SetIfNull(dataSet, "PARID", KindId());
    };
    DataSource->SetDataSet(kvDataSet);
    ZVDS = NewDataSet(QStringLiteral("select * from METSPRLK12 where ID = :ID order by KDZV"), QStringLiteral("METSPRLK12"));
    // :ID is taken from the current material, so the components follow the cursor of the upper
    // grid.
    ZVDS->SetDataSource(DataSource);
    ZVDS->PostAfterEdit = true;
    ZVDS->ForcedRefresh = true;
    // ID in METSPRLK12 is the key of the material and not of the component, hence no generator
    // here: the rows of one material share it.
    ZVDS->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "ID", kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    // FitColumns touches both grids, so this data set must not open before KVGrid and ZVGrid have
    // been created below.
    ZVDS->AfterOpen = [this](TDataSet*) { FitColumns(); };
    TDataSource* zvSource = NewSource(ZVDS);

    auto* row = new QHBoxLayout;
    VidBox = new QListWidget;
    VidBox->setObjectName(QStringLiteral("VidBox"));
    QWidget* kinds = titled(this, QStringLiteral("Вид материалов"), VidBox);
    kinds->setMaximumWidth(200);
    row->addWidget(kinds);
    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource,
                     {{QStringLiteral("MAR"), QStringLiteral("Марка")},
                      {QStringLiteral("FP"), QStringLiteral("Доля, %"),
                       QStringLiteral("Доля летучей части (растворителя) fp, %, мас.")}});
    ZVGrid = NewGrid(split, "ZVGrid", zvSource,
                     {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QStringLiteral("Код загрязняющего вещества")},
                      {QStringLiteral("NZV"), QStringLiteral("Наименование"),
                       QStringLiteral("Наименование загрязняющего вещества"), true},
                      {QStringLiteral("QX"), QStringLiteral("Содержание, %"),
                       QStringLiteral("Содержание компонента x в летучей части лакокрасочного материала, %, мас.")}});
    // The cursor goes to the code column before the picker is handed over, so a choice started
    // from the name column also begins at KDZV. The list is returned through the reference
    // argument.
    ZVGrid->OnSelectedList = [this, zvSource](QObject*, TLookupList*& list) {
        ZVGrid->SetSelectedIndex(0);
        list = PollutantPicker(zvSource);
    };
    // Columns 0 and 1, code and name, are filled from the pollutant picker; column 2, the content
    // QX, is typed by hand. Moving the columns above changes which of them count here.
    const auto onPollutant = [this] { return ZVGrid->SelectedIndex() <= 1; };
    PickOnEnter(ZVGrid, onPollutant);
    row->addWidget(split, 1);
    Content->addLayout(row);

    // A component is added only with the focus in the lower grid; from anywhere else, the list of
    // kinds included, a material is added.
    OnAdd = [this] {
        if (FocusedGrid() == ZVGrid)
            ZVDS->Append();
        else
            kvDataSet->Append();
    };
    // A component needs the ID of its material, so adding one waits until that ID exists. Adding a
    // material has no such condition.
    AddEnabled = [this] { return FocusedGrid() != ZVGrid || materialHasId(); };
    OnDelete = [this] {
        // The focus is read once, before the question is shown, so the wording and the deletion
        // refer to the same table even if the dialog moves the focus.
        const bool component = FocusedGrid() == ZVGrid;
        if (AskDelete(component ? QStringLiteral("Удалить компонент?") : QStringLiteral("Удалить материал?"), false))
            (component ? ZVDS : kvDataSet)->Delete();
    };
    // With no focused grid dataOf gives null and notEmpty turns that into false, so nothing can be
    // deleted.
    DelEnabled = [this] { return notEmpty(dataOf(FocusedGrid())); };
    OnChoose = [this] { ZVGrid->ShowLookupList(); };
    // Choosing needs the keyboard focus in the component grid itself and a column that the picker
    // fills; in the QX column it is off.
    VubEnabled = [this, onPollutant] { return FocusedGrid() == ZVGrid && ZVGrid->hasFocus() && onPollutant(); };

    FillKindList(VidBox, QStringLiteral("select ID, NAME from METSPRLK1 order by ID"));
    // Connected after the list is filled, so filling it does not start ChooseKind. The direct call
    // below then makes the first opening.
    connect(VidBox, &QListWidget::currentRowChanged, this, [this](int index) { ChooseKind(index); });
    ChooseKind(VidBox->currentRow());
}

// The key of the kind lies in the item's UserRole data. Without a current item the result is 0,
// and the materials are then queried with PARID = 0.
int TSprLK1Form::KindId() const
{
    const QListWidgetItem* item = VidBox->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// The index is ignored: the kind is read from VidBox through KindId. Calling this with another
// number does not move the selection, it just reads the materials of the current kind again.
void TSprLK1Form::ChooseKind(int)
{
    // Components are settled before materials, because their BeforePost copies the ID of the
    // current material, and reopening the materials below changes which one is current.
    PostOrCancel(ZVDS);
    PostOrCancel(kvDataSet);
    OpenWithParams(kvDataSet, {{QStringLiteral("PARID"), KindId()}});
    // Needed for the first call; afterwards the open component set follows the materials through
    // DataSource.
    if (!ZVDS->Active())
        ZVDS->Open();
}

// An appended material is a row already but has a null ID until its post, so testing for emptiness
// alone would let a component be added without a parent key.
bool TSprLK1Form::materialHasId() const
{
    return notEmpty(kvDataSet) && !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull();
}

std::vector<TDataSet*> TSprLK1Form::PendingOnClose()
{
    // The component comes first for the same reason as in ChooseKind: it takes its key from the
    // material that is still current.
    return {ZVDS, kvDataSet};
}

void TSprLK1Form::FitColumns()
{
    FitFirstColumn(KVGrid);
    // The numbers stand for the three component columns in order, with the name in the middle; a
    // change of columns in the constructor has to be matched here.
    FitGridColumns(ZVGrid, {0, 1, 0});
}

// ---- TSprLK2Form ----

TSprLK2Form::TSprLK2Form(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Выделение ЗВ при нанесении лакокрасочных покрытий"));
    IstInfCode = 18;
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRLK2 order by ID"), QStringLiteral("METSPRLK2"));
    // One table without a parent, so the plain key handler is enough.
    kvDataSet->BeforePost = idFromGenerator;
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Способ окраски")},
                      {QStringLiteral("QA"), QStringLiteral("Доля аэрозоля при окраске, %"),
                       QStringLiteral("Доля аэрозоля при окраске. (%, мас.)")},
                      {QStringLiteral("QP1"), QStringLiteral("Пары растворителя при окраске, %"),
                       QStringLiteral("Пары растворителя (%, мас. от общего содержания растворителя в краске) при окраске")},
                      {QStringLiteral("QP2"), QStringLiteral("Пары растворителя при сушке, %"),
                       QStringLiteral("Пары растворителя (%, мас. от общего содержания растворителя в краске) при сушке")}});
    Content->addWidget(KVGrid);
    EditRows(kvDataSet, QStringLiteral("Удалить строку?"), false, true);
    // Opened last, when the post handler, the grid and the row editing are all in place.
    kvDataSet->Open();
}

void TSprLK2Form::FitColumns()
{
    FitFirstColumn(KVGrid);
}

// ---- TSprTBOForm ----

TSprTBOForm::TSprTBOForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Элементный состав бытовых отходов"));
    IstInfCode = 23;
    // A deletion here waits for the connection's next commit.
    kvDataSet = NewDataSet(QStringLiteral("select * from SPRTBO"), QStringLiteral("SPRTBO"), false);
    kvDataSet->BeforePost = idFromGenerator;
    DataSource->SetDataSet(kvDataSet);
    // Builds a column whose hint names the element: for field C it reads "Состав углерода в
    // рабочей массе отходов C, %". The last per cent sign has no digit after it, so arg leaves it
    // as text.
    const auto share = [](const char* field, const char* title, const char* element, const char* letter) {
        return TBookColumn{QString::fromLatin1(field), QString::fromUtf8(title),
                           QStringLiteral("Состав %1 в рабочей массе отходов %2, %")
                               .arg(QString::fromUtf8(element), QString::fromUtf8(letter))};
    };
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Компонент")},
                      share("C", "Углерод", "углерода", "C"),
                      share("H", "Водород", "водорода", "H"),
                      share("O", "Кислород", "кислорода", "О"),
                      share("N", "Азот", "азота", "N"),
                      share("S", "Сера", "серы", "S"),
                      share("A", "Зола", "золы", "A"),
                      {QStringLiteral("W"), QStringLiteral("Влажность"), QStringLiteral("Влажность в рабочей массе отходов W, %")},
                      {QStringLiteral("LO"), QStringLiteral("Летучие"), QStringLiteral("Выход летучих, %")},
                      {QStringLiteral("QDG"), QStringLiteral("Теплота, МДж/кг"), QStringLiteral("Низшая теплота сгорания Q, МДж/кг")},
                      {QStringLiteral("QKK"), QStringLiteral("Теплота, ккал/кг"),
                       QStringLiteral("Низшая теплота сгорания Q, ккал/кг")}});
    Content->addWidget(KVGrid);
    EditRows(kvDataSet, QStringLiteral("Удалить строку?"), false, true);
    kvDataSet->Open();
}

void TSprTBOForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

// ---- TSprTBOToplForm ----

TSprTBOToplForm::TSprTBOToplForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Элементный состав рабочей массы дополнительного топлива"));
    IstInfCode = 24;
    kvDataSet = NewDataSet(QStringLiteral("select * from SPRTBOTOPL"), QStringLiteral("SPRTBOTOPL"));
    kvDataSet->PostAfterEdit = true;
    kvDataSet->BeforePost = idFromGenerator;
    // ISGAZ is shown and typed as the entry of the kind list at its index (the data set opens once).
    kvDataSet->AfterOpen = [](TDataSet* dataSet) {
        // The handlers hang on the field object, which is looked up once the data set is open.
        TField* kind = dataSet->FieldByName(QStringLiteral("ISGAZ"));
        kind->OnGetText = [](TField* field, QString& text, bool) {
            // Null becomes -1, and a number outside the list gives empty text instead of an access
            // past its end. A stored 1 shows as "Газ".
            const int index = field->IsNull() ? -1 : field->AsInteger();
            text = index >= 0 && index < FuelKinds.size() ? FuelKinds[index] : QString();
        };
        // The data set's own handler (which posts the row) gets the index.
        kind->OnSetText = [store = kind->OnSetText](TField* field, const QString& text) {
            // The match ignores surrounding spaces but not case: "Газ " gives "1", while "газ" is
            // not found and clears the field.
            const qsizetype index = FuelKinds.indexOf(text.trimmed());
            const QString value = index < 0 ? QString() : QString::number(index);
            if (store)
                store(field, value);
            else
                field->SetAsString(value);
        };
    };
    DataSource->SetDataSet(kvDataSet);
    RashDS = NewDataSet(QStringLiteral("select * from SPRTBORAST where TOPL = :ID order by Q"), QStringLiteral("SPRTBORAST"));
    RashDS->SetDataSource(DataSource);
    RashDS->PostAfterEdit = true;
    RashDS->ForcedRefresh = true;
    // A consumption row belongs to the fuel that is current when it is posted; TOPL holds that
    // fuel's ID.
    RashDS->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "TOPL", kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };

    // Here the field name doubles as the symbol in the hint, so C gives "Содержание углерода C,
    // %".
    const auto content = [](const char* field, const char* title, const char* element) {
        return TBookColumn{QString::fromLatin1(field), QString::fromUtf8(title),
                           QStringLiteral("Содержание %1 %2, %").arg(QString::fromUtf8(element), QString::fromLatin1(field))};
    };
    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Наименование топлива")},
                      content("C", "Углерод", "углерода"),
                      content("H", "Водород", "водорода"),
                      content("O", "Кислород", "кислорода"),
                      content("N", "Азот", "азота"),
                      content("S", "Сера", "серы"),
                      content("A", "Зола", "золы"),
                      {QStringLiteral("W"), QStringLiteral("Влажность"), QStringLiteral("Влажность W, %")},
                      {QStringLiteral("QDG"), QStringLiteral("Теплота"), QStringLiteral("Теплота сгорания Q, МДж/кг  (MДж/м3)")},
                      {QStringLiteral("ISGAZ"), QStringLiteral("Вид"), QStringLiteral("Вид топлива ")}});
    // The list of kinds goes to whichever column is last, so ISGAZ has to stay at the end of the
    // columns above.
    KVGrid->Columns()[KVGrid->Columns().Count() - 1]->PickList = FuelKinds;
    // Created without a parent, since titled puts it into its own box just below.
    RashGrid = NewGrid(nullptr, "RashGrid", NewSource(RashDS),
                       {{QStringLiteral("Q"), QStringLiteral("Теплота сгорания отходов Q, МДж/кг")},
                        {QStringLiteral("X"), QStringLiteral("Расход топлива X, м3/кг (кг/кг)")}});
    split->addWidget(titled(split, QStringLiteral("Расход топлива"), RashGrid));
    Content->addWidget(split);

    // The focused grid's data set is used without a null check; AddEnabled holds just for the two
    // grids of this window, and both have a source.
    OnAdd = [this] { dataOf(FocusedGrid())->Append(); };
    // A consumption row needs a fuel to take TOPL from; a fuel can be added to an empty table.
    AddEnabled = [this] { return FocusedGrid() == KVGrid || (FocusedGrid() == RashGrid && notEmpty(kvDataSet)); };
    OnDelete = [this] {
        if (AskDelete(QStringLiteral("Удалить строку?"), false))
            dataOf(FocusedGrid())->Delete();
    };
    DelEnabled = [this] { return notEmpty(dataOf(FocusedGrid())); };
    // The fuels open first, so that a current row exists to supply :ID for the consumption.
    kvDataSet->Open();
    RashDS->Open();
}

// The fuel and the consumption row are posted each on its own.
void TSprTBOToplForm::closeEvent(QCloseEvent* event)
{
    // The fuel goes first: its BeforePost gives a new fuel the ID that the consumption row then
    // copies into TOPL.
    PostPending({kvDataSet});
    PostPending({RashDS});
    TSprKlForm::closeEvent(event);
}

void TSprTBOToplForm::FitColumns()
{
    FitFirstColumn(KVGrid);
    FitGridColumns(RashGrid, {1, 1});
}

}   // namespace methodbook
