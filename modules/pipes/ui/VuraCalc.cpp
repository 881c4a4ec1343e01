/*
 * Calculates how long it takes to bring response forces to an oil spill and contain it, and how
 * many earth-moving machines the dam needs. Inputs and results live in the parameter row
 * HELDRA_INFO, the transport machines in rows of HELDRA_ADDONS; edits and combo boxes are views of
 * these. The calculation steps read the row and post their results back, so a later step works on
 * what an earlier one stored: travel and loading hours, then the total, then the earthworks. Each
 * post commits and recolours the total. The two prints read the same row and controls.
 */
#include "modules/pipes/ui/VuraCalc.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/core/SpillResponse.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/PickerCalls.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// The formula texts under the dam profile. The localisation print takes its third line from the
// label that shows them, so a change here also changes the report.
const QString TrapezoidLine = QStringLiteral("Fs= ((a + b) : 2) х Hд - площадь поперечного сечения дамбы, м2");
const QString TriangleLine = QStringLiteral("Fs= Hд х m - площадь поперечного сечения дамбы, м2");
const QString NoProfileLine = QStringLiteral("Выберите форму профиля дамбы");

// Two decimals whatever display format the field has, unlike Text, which follows that format.
QString F2(double value)
{
    return F(value, 15, 2);
}

}   // namespace

// Sets up the machine dataset and its handlers before the pages, because the grid built on the
// first page binds to DataSourceMachines at once. The window body is set last, when both pages are
// complete.
TVuraCalcWnd::TVuraCalcWnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : TSpillResponseWnd(QStringLiteral("VuraCalcWnd"), QStringLiteral("Расчет достаточности сил и средств ЛЧС(Н)"), methodCode, recordId,
                        paramRowId, QStringLiteral("Нормативные документы"), parent)
{
    CalcAct->setObjectName(QStringLiteral("MainCalcAct"));
    // The notification time ANGLE_DELTA starts at 0.3 hours, the provisional value that the first
    // page's text names for use until it has been measured.
    SetNewRowValues({{QStringLiteral("KATM"), 0}, {QStringLiteral("ANGLE_DELTA"), 0.3}});
    HELDRA_INFO->AfterPost = [this](TDataSet*) { afterPost(); };

    Machines = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Machines->SetTablename(QStringLiteral("HELDRA_ADDONS"));
    Machines->AutoGen = true;
    Machines->ForcedRefresh = true;
    Machines->Tag = 1;
    // A machine row may start while AddMachine holds insertAllowed_ and the window has a record.
    // An insert begun in another way, or without a record, is cancelled here before it gets an Id.
    Machines->OnNewRecord = [this](TDataSet* d) {
        if (RecordId.isEmpty() || !insertAllowed_) {
            d->Cancel();
            return;
        }
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        // IDM ties the machine to the record; OpenDetails selects by it, so a row without it would
        // not come back on the next opening.
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(RecordId);
    };
    Machines->AfterPost = [this](TDataSet* d) {
        // CommitRetaining writes the change but keeps the transaction context, so the open
        // datasets can go on working without being reopened.
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() > 1)
            ResizeColumns();
    };
    Machines->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            ResizeColumns();
    };
    // Moving to another row can change whether deletion is possible, so the actions are checked
    // again.
    Machines->AfterScroll = [this](TDataSet*) { updateRowActions(); };
    DataSourceMachines = std::make_unique<TDataSource>(Machines.get());

    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
    // Makes the button action of one calculation step. The tag goes to CalcActExecute, where 1 is
    // travel, 2 is loading and 3 is earthworks; 0 is kept for the whole chain.
    const auto step = [this](const char* name, int tag) {
        auto* act = new QAction(QStringLiteral("Расчет"), this);
        act->setObjectName(QString::fromLatin1(name));
        act->setToolTip(QStringLiteral("Расчет"));
        connect(act, &QAction::triggered, this, ShowingErrors(this, [this, tag] { CalcActExecute(tag); }));
        return act;
    };
    Calc01Act = step("Calc01Act", 1);
    Calc02Act = step("Calc02Act", 2);
    Calc03Act = step("Calc03Act", 3);
    auto* printMenu = new QMenu(this);
    printMenu->addAction(QStringLiteral("Расчет достаточности сил и средств ЛЧС(Н)"), this,
                         ShowingErrors(this, [this] { PrintItemClick(); }));
    LocalPrintAct = printMenu->addAction(QStringLiteral("Локализация разлива"), this, ShowingErrors(this, [this] { LocalPrintClick(); }));
    PrintAct->setMenu(printMenu);
    // the window's "Файл" menu holds "Назад" alone
    if (auto* file = findChild<QToolButton*>(QStringLiteral("FileButton")))
        for (QAction* act : file->menu()->actions())
            if (act != CloseAct)
                file->menu()->removeAction(act);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* first = new QWidget(PageControl);
    auto* second = new QWidget(PageControl);
    buildFirstPage(first);
    buildSecondPage(second);
    PageControl->addTab(first, QStringLiteral("Доставка сил и средств ЛЧС(Н) к месту ЧС(Н)"));
    PageControl->addTab(second, QStringLiteral("Локализация разлива                                          "));
    SetBody(PageControl);
    // Adding and deleting depend on the grid having the focus, so each focus change in the
    // application rechecks them. With this window as context object the connection ends when the
    // window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateRowActions(); });
}

TVuraCalcWnd::~TVuraCalcWnd()
{
    // The data source and the dataset are members and are gone before the base class deletes the
    // child widgets. The grid has to let go of them first, or it would still point at a destroyed
    // source.
    Grid->SetDataSource(nullptr);
    // A scroll event raised while the dataset is torn down must not call back into a window that
    // is already being destroyed.
    Machines->AfterScroll = nullptr;
}

// Column names don't tell what the page stores in them: DT is the travel time, Z1 loading, HISP
// unloading and METEO_PMM their sum, while K1 is the distance and K2 the speed. In the total,
// ANGLE_DELTA is the notification time, K3 the gathering time, K4 the readiness time, WIND_DEGREE
// the boom installation time and WIND_SPEED the result.
void TVuraCalcWnd::buildFirstPage(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    const auto edit = [&](const char* name, bool readOnly) {
        return DataEdit(page, DataSourceTI.get(), QString::fromLatin1(name), readOnly);
    };
    const auto button = [&](QAction* act) {
        auto* b = new QToolButton(page);
        b->setDefaultAction(act);
        return b;
    };
    // Puts a formula caption and its edits in one row; the stretch at the end keeps them together
    // at the left.
    const auto line = [&](const QString& formula, std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        row->addWidget(Formula(page, formula));
        for (QWidget* w : widgets)
            row->addWidget(w);
        row->addStretch(1);
        column->addLayout(row);
    };
    // Kept as a member because afterPost colours this edit when the total exceeds the norm.
    TotalEdit = edit("WIND_SPEED", true);
    // The edits stand in the order of the formula's terms, with the total last. METEO_PMM is
    // read-only among them because step 0 calculates it.
    line(QStringLiteral("Т _лн = Т_оп + T _сб + T _г + Т _пб + Т _бз = "),
         {edit("ANGLE_DELTA", false), edit("K3", false), edit("K4", false), edit("METEO_PMM", true), edit("WIND_DEGREE", false), TotalEdit,
          HelpButton(page, QStringLiteral("SpeedInfo01Button"), QStringLiteral("Metoda070.htm#_Toc108667307"))});
    for (const QString& text :
         {QStringLiteral("Топ - время, затраченное на оповещение об РН (до определения хронометражным методом ориентировочно принимается 0.3 часа)"),
          QStringLiteral("Тсб - время сбора по паспорту АСФ"), QStringLiteral("Тг - время готовности АСФ"),
          QStringLiteral("Тпб - время перебазирования механизмов на место РН (час)"),
          QStringLiteral("Тбз - время установки комплекса боновых заграждений на водных объектах, подпорных стенок на территории (согласно "
                         "технической документации изготовителей) или обвалования (час.)")})
        AddText(column, page, text);
    line(QStringLiteral("Т _пб = Т _дв + Т _п + Т _р ="), {edit("DT", true), edit("Z1", true), edit("HISP", true), edit("METEO_PMM", true)});
    auto* distance = new QGridLayout;
    distance->addWidget(new QLabel(QStringLiteral("Расстояние между объектами, L:"), page), 0, 0);
    distance->addWidget(edit("K1", false), 0, 1);
    distance->addWidget(new QLabel(QStringLiteral("Средняя скорость передвижения транспортного средства , V:"), page), 1, 0);
    distance->addWidget(edit("K2", false), 1, 1);
    column->addLayout(distance);
    // K1 and K2 repeat here as read-only edits of the same fields, so the formula shows the
    // distance and speed entered above.
    line(QStringLiteral("Т _дв = L : V = "), {edit("K1", true), edit("K2", true), edit("DT", true), button(Calc01Act)});
    line(QStringLiteral("Т _п = Т' _п : К _так ="), {edit("Z1", true)});
    line(QStringLiteral("Т _р = 0.5 * Т' _п : К _так = "), {edit("HISP", true)});
    column->addWidget(new QLabel(QStringLiteral("Используемые машины и механизмы"), page));
    Grid = new TKVGrid(page);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Cells can't be typed into: the values of a row come from the classifier through AddMachine.
    Grid->ReadOnly = true;
    Grid->SetDataSource(DataSourceMachines.get());
    SetGridColumns(Grid, {{"NAME", "Наименование", "Наименование марки машин", 200},
                          {"VAR1", "Норма (чел/час)", "Норма времени на погрузку или разгрузку, чел/час", 100},
                          {"VAR2", "Кол-во такелажников", "Количество такелажников для выполнения погрузочно-разгрузочных работ", 120}});
    column->addWidget(Grid, 1);
    auto* controls = new QHBoxLayout;
    controls->addWidget(button(Calc02Act));
    CheckBox = new QCheckBox(QStringLiteral("Машины и механизмы заранее погружены"), page);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    // The signal clicked, like activated on the combo boxes, comes from the user and not from
    // setChecked or setCurrentIndex. AfterScroll can therefore load the controls without writing
    // the row back.
    connect(CheckBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] { CheckBoxClick(); }));
    controls->addWidget(CheckBox);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Все машины и мезанизмы грузятся одновременно"), QStringLiteral("Машины и мезанизмы грузятся поочередно")});
    connect(ComboBox1, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(0); }));
    controls->addWidget(ComboBox1, 1);
    column->addLayout(controls);
}

// The columns used here: H is the dam height, D the top width a or the triangle's m, T the base b,
// SF the cross-section, N the perimeter, X the earthwork volume and K8 the productivity. V holds
// the calculated hours, MAP_STEP the norm hours and KATM the number of machines.
void TVuraCalcWnd::buildSecondPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    const auto edit = [&](const char* name, bool readOnly) {
        return DataEdit(page, DataSourceTI.get(), QString::fromLatin1(name), readOnly);
    };
    const auto label = [&](const QString& text) { return new QLabel(text, page); };
    grid->addWidget(label(QStringLiteral("Профиль дамбы (обваловки):")), 0, 0);
    ComboBox2 = new QComboBox(page);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The order of the entries is part of the stored data: CL03 holds the index plus one, so 1 is
    // the trapezoid and 2 the triangle. Swapping them would change the meaning of existing
    // records.
    ComboBox2->addItems({QStringLiteral("Трапециидальный"), QStringLiteral("Треугольный")});
    connect(ComboBox2, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(1); }));
    grid->addWidget(ComboBox2, 0, 1);
    ProfileImage = new QLabel(page);
    ProfileImage->setObjectName(QStringLiteral("ProfileImage"));
    ProfileImage->setFixedSize(100, 100);
    grid->addWidget(ProfileImage, 0, 2, 4, 1);
    grid->addWidget(HelpButton(page, QStringLiteral("SpeedInfo02Button"), QStringLiteral("Metoda070.htm#_Toc113034552")), 0, 3);
    QLabel* heightLabel = label(QStringLiteral("Hд"));
    TKVDBEdit* heightEdit = edit("H", false);
    grid->addWidget(heightLabel, 1, 0);
    grid->addWidget(heightEdit, 1, 1);
    // Label and edit are kept together so that ShowPict can show or hide the whole line for a
    // profile.
    heightRow_ = {heightLabel, heightEdit};
    WidthLabel = label(QStringLiteral("a"));
    TKVDBEdit* widthEdit = edit("D", false);
    grid->addWidget(WidthLabel, 2, 0);
    grid->addWidget(widthEdit, 2, 1);
    widthRow_ = {WidthLabel, widthEdit};
    QLabel* baseLabel = label(QStringLiteral("b"));
    TKVDBEdit* baseEdit = edit("T", false);
    grid->addWidget(baseLabel, 3, 0);
    grid->addWidget(baseEdit, 3, 1);
    baseRow_ = {baseLabel, baseEdit};
    FsLabel = label(NoProfileLine);
    FsLabel->setObjectName(QStringLiteral("FsLabel"));
    grid->addWidget(FsLabel, 4, 0, 1, 2);
    grid->addWidget(edit("SF", true), 4, 2);
    grid->addWidget(label(QStringLiteral("Wz= Fs х Lо - объем земляных работ, м3")), 5, 0, 1, 2);
    grid->addWidget(edit("X", true), 5, 2);
    grid->addWidget(label(QStringLiteral("Периметр обваловывания, Lo:")), 6, 0, 1, 2);
    grid->addWidget(edit("N", false), 6, 2);
    grid->addWidget(label(QStringLiteral("Производительность землеройной техники, w:")), 7, 0, 1, 2);
    grid->addWidget(edit("K8", false), 7, 2);
    grid->addWidget(HelpButton(page, QStringLiteral("SpeedInfo03Button"), QStringLiteral("Metoda070.htm#b01")), 7, 3);
    grid->addWidget(label(QStringLiteral("Расчетное время, необходимое на проведение земляных работ:")), 8, 0, 1, 3);
    grid->addWidget(Formula(page, QStringLiteral("Тлок.р =Wz : w")), 9, 0, 1, 2);
    grid->addWidget(edit("V", true), 9, 2);
    auto* calc = new QToolButton(page);
    calc->setDefaultAction(Calc03Act);
    grid->addWidget(calc, 9, 3);
    grid->addWidget(label(QStringLiteral("Нормативное время на локализацию РН:")), 10, 0, 1, 3);
    grid->addWidget(Formula(page, QStringLiteral("Тлок.н=6 – (Тпб+Топ)")), 11, 0);
    // The norm hours come first, followed by the two times that the formula to their left
    // subtracts from 6.
    auto* norm = new QHBoxLayout;
    for (const char* column : {"MAP_STEP", "METEO_PMM", "ANGLE_DELTA"})
        norm->addWidget(edit(column, true));
    grid->addLayout(norm, 11, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Количество машин для проведения земляных работ:")), 12, 0, 1, 3);
    grid->addWidget(Formula(page, QStringLiteral("N=Тлок.н : Тлок.р ")), 13, 0, 1, 2);
    grid->addWidget(edit("KATM", true), 13, 2);
    grid->setRowStretch(14, 1);
}

// ---- opening ----

void TVuraCalcWnd::OpenDetails()
{
    // The query is closed and emptied before new text and the record's Id are set. The select
    // lists the machines of the record by IDM, whereas the refresh statement reads a single row by
    // its own ID.
    Machines->CloseAndClearSql();
    Machines->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDONS where IDM=:IDM"));
    Machines->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_ADDONS where ID=:ID"));
    Machines->Params().ParamByName(QStringLiteral("IDM")).SetAsString(RecordId);
    Machines->Open();
}

void TVuraCalcWnd::SetDetailRights(bool)
{
    // the machines stay editable in every task variant; "Ввод" alone adds them
}

void TVuraCalcWnd::Opened()
{
    // These columns show two decimals in the edits and in the print lines made with Text. Columns
    // not listed, such as Z1 and WIND_DEGREE, keep the format they already have.
    Accident.SetFormat({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("K8"),
                        QStringLiteral("DT"), QStringLiteral("HISP"), QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("T"),
                        QStringLiteral("SF")},
                       QStringLiteral("0.00"));
    for (QAction* act : {AddAct, DelAct})
        act->setVisible(true);
    updateRowActions();
    // Called directly so that the check box, the combo boxes and the dam picture match the row
    // just opened.
    AfterScroll();
    PageControl->setCurrentIndex(0);
    ResizeColumns();
}

void TVuraCalcWnd::AfterScroll()
{
    // Turns a stored code, counted from 1, into a combo index, counted from 0: code 2 gives entry
    // 1. A missing column, a null and a code of 0 all give -1, which leaves a combo box without a
    // selection.
    const auto index = [this](const QString& column) {
        const TField* field = HELDRA_INFO->FindField(column);
        return field && !field->IsNull() ? field->AsInteger() - 1 : -1;
    };
    // The check box uses the same conversion: CL01 of 1 gives index 0 and is checked, while 0 or
    // null gives -1 and is not.
    CheckBox->setChecked(index(QStringLiteral("CL01")) == 0);
    ComboBox1->setCurrentIndex(index(QStringLiteral("CL02")));
    ComboBox2->setCurrentIndex(index(QStringLiteral("CL03")));
    ShowPict();
}

// Adapts the second page to the profile stored in CL03, not to the combo box, so a new choice has
// to be posted before this is called. The trapezoid shows height, a and b; the triangle shows
// height and m and hides the base; without a profile all three lines are hidden.
void TVuraCalcWnd::ShowPict()
{
    const int profile = static_cast<int>(Param(QStringLiteral("CL03")));
    ProfileImage->clear();
    if (profile == 1 || profile == 2)
        ProfileImage->setPixmap(NamedPicture(profile == 1 ? QStringLiteral("DamTrapezoid") : QStringLiteral("DamTriangle")));
    for (QWidget* w : heightRow_ + widthRow_)
        w->setVisible(profile == 1 || profile == 2);
    for (QWidget* w : baseRow_)
        w->setVisible(profile == 1);
    // Both profiles keep this size in column D, and the caption alone tells which it is: the width
    // a of the trapezoid or the factor m of the triangle.
    WidthLabel->setText(profile == 2 ? QStringLiteral("m") : QStringLiteral("a"));
    FsLabel->setText(profile == 1 ? TrapezoidLine : profile == 2 ? TriangleLine : NoProfileLine);
}

// Returns what ShowPict last put on the label, so the printed picture matches the one on screen;
// it is a null pixmap when no profile is chosen.
QPixmap TVuraCalcWnd::ProfilePicture() const
{
    return ProfileImage->pixmap();
}

void TVuraCalcWnd::ResizeColumns()
{
    // the name takes what the other two columns leave
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TVuraCalcWnd::resizeEvent(QResizeEvent* event)
{
    TSpillResponseWnd::resizeEvent(event);
    ResizeColumns();
}

void TVuraCalcWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter in an edit goes on to the next control
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && qobject_cast<TKVDBEdit*>(focusWidget())) {
        // The event ends here, so the frame's own key handling does not see this Enter.
        focusNextChild();
        return;
    }
    TSpillResponseWnd::keyPressEvent(event);
}

void TVuraCalcWnd::updateRowActions()
{
    // A scroll or focus event can arrive before the grid or the dataset exists.
    if (!Grid || !Machines)
        return;
    const bool focused = Grid->hasFocus();
    AddAct->setEnabled(focused);
    // Deletion also needs a current row with an ID; an empty grid or a closed dataset leaves the
    // action disabled even with the focus.
    DelAct->setEnabled(focused && Machines->Active() && !Machines->IsEmpty()
                       && !FieldText(Machines.get(), QStringLiteral("ID")).isEmpty());
}

// ---- controls ----

void TVuraCalcWnd::CheckBoxClick()
{
    // Stored as 1 or 0, the form in which AfterScroll and the loading step read it back.
    EditParams([&] { SetParam(QStringLiteral("CL01"), CheckBox->isChecked() ? 1 : 0); });
    if (CheckBox->isChecked())
        ComboBox1->setCurrentIndex(0);
}

// Tag 0 is the loading order and stores CL02; any other tag is the dam profile and stores CL03.
// Both save the index plus one, so the second entry is stored as 2.
void TVuraCalcWnd::ComboBoxChange(int tag)
{
    if (tag == 0) {
        EditParams([&] { SetParam(QStringLiteral("CL02"), ComboBox1->currentIndex() + 1); });
        return;
    }
    EditParams([&] {
        SetParam(QStringLiteral("CL03"), ComboBox2->currentIndex() + 1);
        // The cross-section belongs to the previous profile's formula, so it is cleared until the
        // earthworks are calculated again.
        SetParam(QStringLiteral("SF"), QVariant());
    });
    // Comes after the post because the picture and the visible lines are chosen from the stored
    // CL03.
    ShowPict();
}

// ---- machines ----

void TVuraCalcWnd::AddActExecute()
{
    // An empty code means there is nothing to add, and the machine list stays as it is.
    const QString code = PickClassifier(QStringLiteral("KLTIMELOADING"), 0, 1, QString(), QString());
    if (!code.isEmpty())
        AddMachine(code);
}

// Copies a classifier entry into a machine row of the record: its name, the time norm TIMEN as
// VAR1 and the number of riggers KTAK as VAR2. The flag insertAllowed_ opens the way through
// OnNewRecord and is lowered again on success and on an exception alike; left raised, it would let
// other inserts through.
void TVuraCalcWnd::AddMachine(const QString& code)
{
    insertAllowed_ = true;
    try {
        // A row already being inserted or edited is filled in place; otherwise a new one is
        // appended.
        if (Machines->State() != dsInsert && Machines->State() != dsEdit)
            Machines->Append();
        const auto value = [&](const char* column) {
            return DM->GetSqlValue(QStringLiteral("select %1 from KLTIMELOADING where ID=?").arg(QLatin1String(column)), {code});
        };
        Machines->FieldByName(QStringLiteral("NAME"))->SetAsString(value("NAME"));
        Machines->FieldByName(QStringLiteral("VAR1"))->SetAsFloat(ParseNumberText(value("TIMEN")));
        Machines->FieldByName(QStringLiteral("VAR2"))->SetAsFloat(ParseNumberText(value("KTAK")));
        Machines->Post();
    } catch (...) {
        insertAllowed_ = false;
        throw;
    }
    insertAllowed_ = false;
    // The loading and unloading hours depend on the list of machines, so they are calculated again
    // at once, as after a deletion.
    CalcActExecute(2);
}

void TVuraCalcWnd::DelActExecute()
{
    if (!Machines->Active() || Machines->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + FieldText(Machines.get(), QStringLiteral("NAME")) + QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // No, Cancel and closing the box all keep the row.
    if (box.exec() != QMessageBox::Yes)
        return;
    Machines->Delete();
    CalcActExecute(2);
}

// ---- calculation ----

void TVuraCalcWnd::PostPending()
{
    // The casts give the list one element type, since the datasets are held in different kinds of
    // pointers and classes. PostIfPending then handles them in the listed order.
    for (TDataSet* data : {static_cast<TDataSet*>(kvIBDataSet3009.get()), static_cast<TDataSet*>(HELDRA_INFO),
                           static_cast<TDataSet*>(Machines.get()), static_cast<TDataSet*>(HELDRA_FAILURE)})
        PostIfPending(data);
}

// Runs one step or, for tag 0, the whole chain. A single step changes its own results and leaves
// those of the other steps as stored.
void TVuraCalcWnd::CalcActExecute(int tag)
{
    SaveAll();
    if (tag == 0)
        for (int step : {1, 2, 0, 3})
            CalcValues(step);
    else
        CalcValues(tag);
    AddDescriptor();
}

// Each step is one edit and one post of the parameter row, so afterPost runs once per step and the
// next step reads posted values.
void TVuraCalcWnd::CalcValues(int step)
{
    EditParams([&] {
        switch (step) {
        case 1:
            // When TravelHours gives no result, DT is cleared and no old value stays behind.
            SetOptional(QStringLiteral("DT"), TravelHours(Param(QStringLiteral("K1")), Param(QStringLiteral("K2"))));
            break;
        case 2: {
            std::vector<TMachineLoad> loads;
            // The walk uses the dataset behind the grid, so it moves the grid's current row and
            // the selection from before is not restored. The number of riggers is cut to a whole
            // number, so 2.7 counts as 2.
            for (Machines->First(); !Machines->Eof(); Machines->Next())
                loads.push_back({FieldValue(Machines.get(), QStringLiteral("VAR1")),
                                 static_cast<int>(FieldValue(Machines.get(), QStringLiteral("VAR2")))});
            // CL02 passes the loading order, 1 for all at once and 2 for one after another, and
            // the last argument says whether the machines are already loaded. One call gives both
            // the loading and the unloading hours.
            const TLoadingHours hours =
                LoadingHours(loads, static_cast<int>(Param(QStringLiteral("CL02"))), static_cast<int>(Param(QStringLiteral("CL01"))) == 1);
            SetParam(QStringLiteral("HISP"), hours.Unloading);
            SetParam(QStringLiteral("Z1"), hours.Loading);
            break;
        }
        case 0: {
            // With DT 1.5, Z1 0.4 and HISP 0.2 the relocation takes 2.1 hours. Adding 0.3 for
            // notification, 0.5 for gathering, 0.2 for readiness and 1 for the booms gives a total
            // of 4.1 hours in WIND_SPEED.
            const double relocation = Param(QStringLiteral("DT")) + Param(QStringLiteral("Z1")) + Param(QStringLiteral("HISP"));
            SetParam(QStringLiteral("METEO_PMM"), relocation);
            SetParam(QStringLiteral("WIND_SPEED"), Param(QStringLiteral("ANGLE_DELTA")) + Param(QStringLiteral("K3")) + Param(QStringLiteral("K4"))
                                                       + relocation + Param(QStringLiteral("WIND_DEGREE")));
            break;
        }
        // Step 3, the earthworks. By the page's formulas a trapezoid with a 1, b 3 and height 1.5
        // has a section of 3 m2; a perimeter of 100 m makes 300 m3, which takes 5 hours at 60 m3
        // per hour. With a relocation of 2.1 and a notification time of 0.3 hours the norm is 6 -
        // 2.4 = 3.6 hours.
        default: {
            TBundInputs in;
            in.Profile = static_cast<int>(Param(QStringLiteral("CL03")));
            in.Height = Param(QStringLiteral("H"));
            // Carries a for the trapezoid and m for the triangle, as the column D does on the
            // page.
            in.Width = Param(QStringLiteral("D"));
            in.Base = Param(QStringLiteral("T"));
            in.Perimeter = Param(QStringLiteral("N"));
            in.Productivity = Param(QStringLiteral("K8"));
            in.RelocationHours = Param(QStringLiteral("METEO_PMM"));
            in.NotificationHours = Param(QStringLiteral("ANGLE_DELTA"));
            const TBundWorks works = BundWorks(in);
            // Section, hours and number of machines may have no value and then clear their
            // columns; volume and norm hours are written each time.
            SetOptional(QStringLiteral("SF"), works.Section);
            SetParam(QStringLiteral("X"), works.Volume);
            SetOptional(QStringLiteral("V"), works.Hours);
            SetParam(QStringLiteral("MAP_STEP"), works.NormHours);
            SetOptional(QStringLiteral("KATM"), works.Machines);
            break;
        }
        }
    });
}

void TVuraCalcWnd::afterPost()
{
    DM->MainTR.CommitRetaining();
    QPalette palette = TotalEdit->palette();
    // Red marks a total above the norm; a total equal to it is not marked. The other branch takes
    // the window text colour, because the Text colour of this palette may still be red from an
    // earlier post.
    palette.setColor(QPalette::Text, Param(QStringLiteral("WIND_SPEED")) > LocalisationNormHours ? QColor(Qt::red)
                                                                                                 : palette.color(QPalette::WindowText));
    TotalEdit->setPalette(palette);
}

// The window's one result line is the total localisation time, given in hours with two decimals.
QList<TResultLine> TVuraCalcWnd::DescriptorLines() const
{
    return {{1, QStringLiteral("Время локализации (Тлн) разлива нефти и нефтепродуктов"), QStringLiteral("ч"), 255,
             FixedResultText(Param(QStringLiteral("WIND_SPEED")), 2)}};
}

// ---- prints ----

QStringList TVuraCalcWnd::PrintLines() const
{
    const auto f2 = [this](const char* column) { return F2(Param(QString::fromLatin1(column))); };
    // The check box wins over the combo box, since the loading order doesn't matter for machines
    // that are already loaded.
    const QString loading = CheckBox->isChecked()                ? QStringLiteral("Машины и механизмы заранее погружены")
                            : ComboBox1->currentIndex() == 0 ? QStringLiteral("Все машины и мезанизмы грузятся одновременно")
                                                             : QStringLiteral("Машины и мезанизмы грузятся поочередно");
    return {loading,
            QStringLiteral("Время погрузки Тп = ") + Text(QStringLiteral("Z1")) + QStringLiteral(" ч."),
            QStringLiteral("Время разгрузки Тр = ") + Text(QStringLiteral("HISP")) + QStringLiteral(" ч."),
            QStringLiteral("Тдв = ") + f2("K1") + QStringLiteral(" : ") + f2("K2") + QStringLiteral(" = ") + f2("DT"),
            QStringLiteral("L = ") + f2("K1") + QStringLiteral(" км, V = ") + f2("K2") + QStringLiteral(" км/ч."),
            QStringLiteral("Тпб = ") + f2("DT") + QStringLiteral(" + ") + Text(QStringLiteral("Z1")) + QStringLiteral(" + ") + f2("HISP")
                + QStringLiteral(" = ") + f2("METEO_PMM") + QStringLiteral(" ч."),
            QStringLiteral("Время, затраченное на оповещение об РН:  Топ = ") + Text(QStringLiteral("ANGLE_DELTA")) + QStringLiteral(" ч."),
            QStringLiteral("Время, установки боновых заграждений: Тбз = ") + Text(QStringLiteral("WIND_DEGREE")) + QStringLiteral(" ч."),
            QStringLiteral("Тлн = Топ + Тсб + Тг + Тпб + Тбз = ")
                + QStringList{Text(QStringLiteral("ANGLE_DELTA")), Text(QStringLiteral("K3")), Text(QStringLiteral("K4")),
                              Text(QStringLiteral("METEO_PMM")), Text(QStringLiteral("WIND_DEGREE"))}
                      .join(QStringLiteral(" + "))
                + QStringLiteral(" = ") + Text(QStringLiteral("WIND_SPEED")) + QStringLiteral(" ч.")};
}

QStringList TVuraCalcWnd::LocalPrintVariables() const
{
    const auto f2 = [this](const char* column) { return F2(Param(QString::fromLatin1(column))); };
    const auto line = [](int n, const QString& text) { return QStringLiteral("_Стр%1=").arg(n, 2, 10, QLatin1Char('0')) + text; };
    QStringList variables;
    // Counted from 0 here, so 0 is the trapezoid and 1 the triangle, one less than the code in
    // CL03.
    const int profile = ComboBox2->currentIndex();
    variables << line(1, profile == 0   ? QStringLiteral("Профиль дамбы трапециидальный")
                         : profile == 1 ? QStringLiteral("Профиль дамбы треугольный")
                                        : QStringLiteral("Профиль дамбы не указан"));
    variables << line(2, QStringLiteral("Производительность землеройной техники, w=") + f2("K8") + QStringLiteral(" м3/ч"))
              << line(3, FsLabel->text()) << line(4, QStringLiteral("Где:"));
    if (profile == 0 || profile == 1) {
        variables << line(5, QStringLiteral("Нд - высота дамбы: Нд=") + f2("H") + QStringLiteral(" м."));
        if (profile == 0)
            variables << line(6, QStringLiteral("a - ширина дамбы: a=") + f2("D") + QStringLiteral(" м."))
                      << line(7, QStringLiteral("b - ширина основания дамбы: b=") + f2("T") + QStringLiteral(" м."))
                      << line(8, QStringLiteral("Fs=((") + f2("D") + QStringLiteral("+") + f2("T") + QStringLiteral("):2) x ") + f2("H")
                                     + QStringLiteral("=") + f2("SF") + QStringLiteral(" м2"));
        else
            variables << line(6, QStringLiteral("m - ширина основания дамбы: m=") + f2("D") + QStringLiteral(" м.")) << line(7, QString())
                      << line(8, QStringLiteral("Fs=") + f2("H") + QStringLiteral("x") + f2("D") + QStringLiteral("=") + f2("SF")
                                     + QStringLiteral(" м2"));
    }
    variables << line(9, QStringLiteral("Периметр обваловывания, Lo=") + f2("N") + QStringLiteral(" м."))
              << line(10, QStringLiteral("Wz= Fs х Lо - объем земляных работ, м3"))
              << line(11, QStringLiteral("Wz = ") + f2("SF") + QStringLiteral(" x ") + f2("N") + QStringLiteral(" = ") + f2("X") + QStringLiteral(" м3"))
              << line(12, QStringLiteral("Расчетное время, необходимое на проведение земляных работ:"))
              << line(13, QStringLiteral("Тлок.р =Wz : w")) << line(14, QStringLiteral("Нормативное время на локализацию РН:"))
              << line(15, QStringLiteral("Тлок.р = ") + f2("X") + QStringLiteral(" : ") + f2("K8") + QStringLiteral(" = ") + f2("V") + QStringLiteral(" ч."))
              << line(16, QStringLiteral("Тлок.н=6 – (Тпб+Топ)"))
              << line(17, QStringLiteral("Тлок.н = 6 - (") + f2("METEO_PMM") + QStringLiteral(" + ") + f2("ANGLE_DELTA") + QStringLiteral(") = ")
                              + f2("MAP_STEP") + QStringLiteral(" ч."))
              << line(18, QStringLiteral("Количество машин для проведения земляных работ:")) << line(19, QStringLiteral("N=Тлок.н : Тлок.р "))
              << line(20, QStringLiteral("N = ") + f2("MAP_STEP") + QStringLiteral(" : ") + f2("V") + QStringLiteral(" = ") + f2("KATM")
                              + QStringLiteral(" шт."));
    return variables;
}

void TVuraCalcWnd::PrintItemClick()
{
    // PrintLines supplies bare texts, and NumberedLines makes the template's variables of them;
    // the localisation print numbers its own lines instead.
    PrintReport(TemplateFile(), NumberedLines(PrintLines()));
}

void TVuraCalcWnd::LocalPrintClick()
{
    // Limited to this record by IDM, so the pictures of other records stay. It is used twice,
    // before the insert to clear a row left from an earlier print and afterwards as the cleanup.
    const auto removeProfile = [this] {
        DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR where ID=1000 and IDM=?"), {RecordId});
        DM->MainTR.CommitRetaining();
    };
    // the template shows the profile through the record's row 1000; it goes after the print, also
    // after a failed one
    PrintReport(QStringLiteral("lchsn.jdbr"), LocalPrintVariables(), [this, removeProfile] {
        removeProfile();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The picture is written as PNG into memory and stored as the bytes of IMG. Without a
        // profile the pixmap is null and nothing is written, so the row goes in with empty bytes.
        ProfilePicture().save(&buffer, "PNG");
        DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, IMG) values (1000, ?, ?)"), {RecordId, bytes});
        // Committed before the preparation ends, so the row is already stored when the template is
        // printed.
        DM->MainTR.CommitRetaining();
    }, removeProfile);
}

// Makes the window available under the entry name ShowVuraCalcWnd; code that opens it by name must
// use the same text.
void RegisterVuraCalcEntry()
{
    RegisterPipeCalcEntry<TVuraCalcWnd>(QStringLiteral("ShowVuraCalcWnd"));
}

}   // namespace pipes
