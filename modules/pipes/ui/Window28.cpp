/*
 * Works out and prints the payment for land polluted by chemicals, in a panel driven by one
 * accident card. The constructor builds four datasets, their data sources, the actions and the
 * edits bound to them, and ends with OpenTable, which reads the rows of CardId. The user names a
 * laboratory in the protocol row, which unlocks the adding and filling of indicators, and picks
 * coefficients into the b3001 row; CalcActExecute joins both into FPAY_CH and PrintActExecute
 * passes the figures to a report. Each post commits at once, and TaskVariant 2 locks the rows
 * behind the payment.
 */
#include "modules/pipes/ui/Window28.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/ui/JavaReportPrint.h"
#include "modules/pipes/ui/LaboratoriesWnd.h"
#include "modules/pipes/ui/NatRecWnd.h"
#include "modules/pipes/ui/PickerCalls.h"
#include "modules/pipes/ui/RefTableWnd.h"
#include "modules/pipes/ui/RefTables.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// The EI code a new indicator row gets in BeforePost; SelectCodeActExecute can replace it
// afterwards.
constexpr int SoilUnit = 69;

// Fills the caller's pointer, which owns the dataset; the returned raw pointer is just for wiring
// up more hooks. A caller that assigns its own AfterPost or AfterDelete replaces the commit set
// here and has to call CommitRetaining itself, as the indicators do.
TkvIBDataSet* DataSetOf(std::unique_ptr<TkvIBDataSet>& set, const char* table)
{
    set = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    set->SetTablename(QString::fromLatin1(table));
    set->AutoGen = true;
    set->ForcedRefresh = true;
    set->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    return set.get();
}

// Leaves an edit or insert under way alone, so values already typed into the row stay. From
// browsing, an empty dataset gets a new row and a filled one is edited in place, which lets
// callers write a field without asking whether the row exists.
void EnsureEditing(TDataSet* data)
{
    if (data->State() != dsEdit && data->State() != dsInsert) {
        if (data->IsEmpty())
            data->Insert();
        else
            data->Edit();
    }
}

// A closed or empty dataset gives an empty string, so callers can test one value instead of the
// dataset's state.
QString Text(TDataSet* data, const char* column)
{
    return data->Active() && !data->IsEmpty() ? data->FieldByName(QString::fromLatin1(column))->AsString() : QString();
}

// Closed, empty and null all give 0. In CalcActExecute a missing coefficient therefore makes the
// whole product 0 instead of failing.
double Number(TDataSet* data, const char* column)
{
    if (!data->Active() || data->IsEmpty())
        return 0;
    const TField* field = data->FieldByName(QString::fromLatin1(column));
    return field->IsNull() ? 0 : field->AsFloat();
}

}   // namespace

// Builds from the data outwards: datasets with hooks, then data sources, then the widgets bound to
// them. OpenTable has to come last because it enables buttons and actions that are created on the
// way.
TWindow28::TWindow28(QWidget* owner, bool docked, int mode, const QString& cardId)
    : QWidget(owner), Mode(mode), Docked(docked), CardId(cardId)
{
    setObjectName(QStringLiteral("Window28"));
    setWindowTitle(QStringLiteral("Контролируемые показатели - почва"));

    DataSetOf(b3002, "b3002");
    TkvIBDataSet* indicators = DataSetOf(kvIBDataSet, "b3004par");
    // InsertGuard is a permit here: an insert is cancelled unless AddtActExecute raised the flag
    // just before it. A row started in another way, without a substance code, thus never stays.
    // The flag has the opposite sense in TWindow29, where true forbids the insert.
    indicators->OnNewRecord = [this](TDataSet* d) {
        if (!InsertGuard)
            d->Cancel();
    };
    // An empty ID marks a row that was never saved. Just then it gets its key, the card, the
    // default unit and the mode; a later post of the same row leaves them alone, so a unit picked
    // by the user survives.
    indicators->BeforePost = [this](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("ID3004"))->SetAsString(CardId);
        d->FieldByName(QStringLiteral("EI"))->SetAsString(QString::number(SoilUnit));
        d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
    };
    // Replaces the commit set by DataSetOf, hence the commit of its own. The requery reads the row
    // back in NAME order and finds it again by name, and lowering InsertGuard ends the permit that
    // AddtActExecute gave for one row.
    indicators->AfterPost = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            ResizeColumns();
        kvIBDataSet->ReQueryAndRelocate(QStringLiteral("NAME"));
        InsertGuard = false;
    };
    // The columns are fitted again when the list falls back from two rows to one, the counterpart
    // of the test for two rows in AfterPost.
    indicators->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            ResizeColumns();
    };
    TkvIBDataSet* protocol = DataSetOf(kvIBDataB3004, "B3004");
    // The protocol is tied to the card through ID3001 and to the mode through PT, once, when the
    // row has no ID yet.
    protocol->BeforePost = [this](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("ID3001"))->SetAsString(CardId);
        d->FieldByName(QStringLiteral("PT"))->SetAsInteger(Mode);
    };
    // The damage row has no key of its own: its ID is the card's ID, so a card has one such row
    // and OpenTable finds it by CardId.
    DataSetOf(b3001, "B3001")->BeforePost = [this](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            d->FieldByName(QStringLiteral("ID"))->SetAsString(CardId);
    };
    DataSourceB3002 = std::make_unique<TDataSource>(b3002.get());
    DataSource = std::make_unique<TDataSource>(kvIBDataSet.get());
    DataSourceB3004 = std::make_unique<TDataSource>(kvIBDataB3004.get());
    DataSourceB3001 = std::make_unique<TDataSource>(b3001.get());

    // Each action runs its slot through ShowingErrors, so an exception from a dataset or a picker
    // is reported there instead of escaping into Qt's event loop. The action is a child of the
    // window, which deletes it.
    const auto action = [this](const char* name, const QString& text, const QString& hint, std::function<void()> slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    AddtAct = action("AddtAct", QStringLiteral("Ввод"), QStringLiteral("Добавить протокол"), [this] { AddtActExecute(); });
    DelAct = action("DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить показатель"), [this] { DelActExecute(); });
    SelectCodeAct = action("SelectCodeAct", QStringLiteral("Ед. изм."), QStringLiteral("Выбор единиц измерения"),
                           [this] { SelectCodeActExecute(); });
    ListAct = action("ListAct", QStringLiteral("Заполнить"), QStringLiteral("Заполнить показатели из\r\nсписка лаборатории"),
                     [this] { ListActExecute(); });
    CalcAct = action("CalcAct", QStringLiteral("Расчет"), QStringLiteral("Расчет размера платы от загрязнения земель хим. веществами"),
                     [this] { CalcActExecute(); });
    PrintAct = action("PrintAct", QStringLiteral("Печать"), QStringLiteral("Печать расчета размера платы"), [this] { PrintActExecute(); });
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QStringLiteral("Выбор субъекта РФ"), [this] { Sel01ActExecute(); });
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QStringLiteral("Закрыть"), [this] { close(); });
    CloseAct->setEnabled(false);
    CloseAct->setVisible(false);

    auto* column = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->addActions({AddtAct, DelAct, SelectCodeAct, ListAct, CalcAct, PrintAct});
    column->addWidget(bar);

    // The object name comes from the column, for example FPNMBEdit for FPNMB. A read-only edit
    // also takes the button colour, to show that its value comes from a picker or a calculation.
    const auto edit = [](QWidget* parent, TDataSource* source, const char* field, bool readOnly) {
        auto* e = new TKVDBEdit(parent);
        e->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        e->SetDataField(QString::fromLatin1(field));
        e->SetDataSource(source);
        e->setReadOnly(readOnly);
        if (readOnly)
            e->setBackgroundRole(QPalette::Button);
        return e;
    };
    // The buttons share one slot and are told apart by pointer in SelClick, so each must also be
    // stored in its Sel member.
    const auto button = [this](QWidget* parent, const char* name) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, ShowingErrors(this, [this, b] { SelClick(b); }));
        return b;
    };
    auto* header = new QGridLayout;
    const std::pair<const char*, const char*> card[] = {
        {"SDEPOSIT", "Месторождение"}, {"NREG", "Регион"}, {"SNAME", "Наименование аварии"}, {"FDATE", "Дата аварии"}};
    for (const auto& [field, caption] : card) {
        const int at = header->rowCount();
        header->addWidget(new QLabel(QString::fromUtf8(caption), this), at, 0);
        header->addWidget(edit(this, DataSourceB3002.get(), field, true), at, 1);
    }
    auto* region = new QToolButton(this);
    region->setObjectName(QStringLiteral("BitBtn1"));
    region->setDefaultAction(Sel01Act);
    header->addWidget(region, 1, 2);
    const std::pair<const char*, const char*> protocolFields[] = {
        {"FPNMB", "№\r\nпротокола:"}, {"FCHDATE", "Дата отбора\r\nпроб:"}, {"FSNMB", "№ образца:"}, {"FCHPLACE", "Место отбора пробы:"}};
    for (const auto& [field, caption] : protocolFields) {
        const int at = header->rowCount();
        header->addWidget(new QLabel(QString::fromUtf8(caption), this), at, 0);
        header->addWidget(edit(this, DataSourceB3004.get(), field, false), at, 1);
    }
    const int lab = header->rowCount();
    header->addWidget(new QLabel(QStringLiteral("Лаборатория"), this), lab, 0);
    header->addWidget(edit(this, DataSourceB3004.get(), "LNAME", true), lab, 1);
    Sel2 = button(this, "Sel2");
    header->addWidget(Sel2, lab, 2);
    column->addLayout(header);

    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSource(DataSource.get());
    SetGridColumns(DBGrid, {{"NAME", "Наименование показателя", "Наименование показател", 220},
                            {"EI_NAME", "Ед. изм.", "Единица измерения", 70},
                            {"CONCENTRATION", "Концентрация", "Концентрация", 90},
                            {"NORM_VALUE", "Норматив", "Норматив", 80},
                            {"NORM_NAME", "Тип", "Тип норматива (ПДК,ОДК или ФОН)", 50},
                            {"LEV_CONT", "Степень загр.", "Степень загрязнения", 90},
                            {"L", "Zc", "Оценочная степень загрязнения земель химическими веществами", 50},
                            {"DEG_CONT", "Кз",
                             "Коэффициент (Кз) для расчета размера ущерба в зависимости от степени загрязнения земель химическими веществами", 50},
                            {"FAREA", "Площадь, м2", "Площадь загрязнения, м2", 90}});
    // Column 4 is NORM_NAME. The three texts must match those compared in the OnChange handler of
    // OpenTable, which turns them into NORM_TYPE.
    DBGrid->Columns()[4]->PickList = {QStringLiteral("ПДК"), QStringLiteral("ОДК"), QStringLiteral("ФОН")};
    // Columns 5 to 7 are LEV_CONT, L and DEG_CONT. Nothing in this window writes them;
    // CalcActExecute reads DEG_CONT as the degree factor of a row. Moving a column in the list
    // above means changing these numbers too.
    for (int read : {5, 6, 7})
        DBGrid->Columns()[read]->SetReadOnly(true);
    // Column 1 is the unit's name. The action's state is tested because a double click does not
    // pass through the action, which would otherwise refuse it while no laboratory is named or the
    // window is read-only.
    DBGrid->OnDblClick = [this](QObject*) {
        if (DBGrid->SelectedIndex() == 1 && SelectCodeAct->isEnabled())
            ShowingErrors(this, [this] { SelectCodeActExecute(); })();
    };
    // The resize is caught on the viewport, not on the grid, because the room for columns also
    // changes when a scroll bar comes or goes.
    DBGrid->viewport()->installEventFilter(this);
    column->addWidget(DBGrid, 1);

    auto* coefficients = new QGridLayout;
    // One entry makes a caption, a read-only edit and, unless the button name is null, a picker
    // button. The total FPAY_CH has none because CalcActExecute writes it.
    const struct
    {
        const char* field;
        const char* caption;
        const char* button;
    } rows[] = {{"FNORMSSZ", "Норматив стоимости сельскохозяйственных земель, руб\\га:", "Sel8"},
                {"FKPER_1", "Коэффициент пересчета в зависимости от периода времени по восстановлению\r\nзагрязненных с/х земель:", "Sel9"},
                {"FKPER_3", "Коэффициент пересчета в зависимости от глубины загрязнения земель:", "Sel11"},
                {"FECO_3", "Коэффициент экологической ситуации и экологической значимости экономического района:", "Sel12"},
                {"FPAY_CH", "Размер платы за ущерб от загрязнения земель хим. веществами, руб.:", nullptr}};
    for (const auto& r : rows) {
        const int at = coefficients->rowCount();
        coefficients->addWidget(new QLabel(QString::fromUtf8(r.caption), this), at, 0);
        coefficients->addWidget(edit(this, DataSourceB3001.get(), r.field, true), at, 1);
        if (r.button) {
            QToolButton* b = button(this, r.button);
            coefficients->addWidget(b, at, 2);
            (QLatin1String(r.button) == QLatin1String("Sel8")    ? Sel8
             : QLatin1String(r.button) == QLatin1String("Sel9")  ? Sel9
             : QLatin1String(r.button) == QLatin1String("Sel11") ? Sel11
                                                                 : Sel12) = b;
        }
    }
    column->addLayout(coefficients);
    OpenTable();
}

// The members, and with them the datasets and data sources, are destroyed before the QWidget base
// deletes the child widgets. The grid and the edits are therefore detached first, so that none of
// them reaches for a source that is gone, and the filter is removed so that no late resize calls
// back here.
TWindow28::~TWindow28()
{
    DBGrid->viewport()->removeEventFilter(this);
    DBGrid->SetDataSource(nullptr);
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->SetDataSource(nullptr);
}

// Sets the rights before opening, then loads the four datasets for CardId. The action states are
// worked out once after the opening and from then on by OnDataChange of the protocol.
void TWindow28::OpenTable()
{
    const bool allowed = Pipes.TaskVariant != 2;
    for (TkvIBDataSet* data : {kvIBDataSet.get(), kvIBDataB3004.get(), b3001.get()}) {
        data->CanEdit = allowed;
        data->CanInsert = allowed;
        data->CanDelete = allowed;
    }
    for (QWidget* b : {Sel2, Sel8, Sel9, Sel11, Sel12})
        b->setEnabled(allowed);
    DelAct->setEnabled(allowed);
    CalcAct->setEnabled(allowed);
    // The old SQL is cleared first and the parameter is set after the new text, because the
    // parameter list comes from that text. The refresh query names one row by its own ID, not by
    // the card.
    const auto open = [this](TkvIBDataSet* data, const QString& select, const QString& refresh) {
        data->CloseAndClearSql();
        data->SelectSQL().SetText(select);
        data->RefreshSQL().SetText(refresh);
        if (select.contains(QLatin1String(":ID")))
            data->Params().ParamByName(QStringLiteral("ID")).SetAsString(CardId);
        data->Open();
    };
    // Without a card the header dataset stays closed, and its edits show nothing.
    if (!CardId.isEmpty())
        open(b3002.get(), QStringLiteral("select * from b3002 where ID=:ID"), QStringLiteral("select * from b3002 where ID=:ID"));
    open(kvIBDataSet.get(), QStringLiteral("select * from b3004par where ID3004=:ID and mode=%1 order by NAME").arg(Mode),
         QStringLiteral("select * from b3004par where ID=:ID"));
    kvIBDataSet->FetchAll();
    // Set after the opening, when the field can be looked up in the dataset. Choosing ОДК, for
    // example, puts 2 into NORM_TYPE; a text outside the pick list leaves the former type as it
    // was.
    kvIBDataSet->FieldByName(QStringLiteral("NORM_NAME"))->OnChange = [this](TField* field) {
        const int type = field->AsString() == QStringLiteral("ПДК")   ? 1
                         : field->AsString() == QStringLiteral("ОДК") ? 2
                         : field->AsString() == QStringLiteral("ФОН") ? 3
                                                                      : 0;
        if (type != 0)
            kvIBDataSet->FieldByName(QStringLiteral("NORM_TYPE"))->SetAsInteger(type);
    };
    open(kvIBDataB3004.get(), QStringLiteral("select * from B3004 where (ID3001=:ID) and (PT=0)"),
         QStringLiteral("select * from B3004 where ID=:ID"));
    // The same text serves as select and refresh, since b3001 is keyed by the card. A column
    // needed by the edits or by CalcActExecute has to be listed here, or FieldByName will not find
    // it.
    const QString damage = QStringLiteral("select ID,KER,ksonz,FNORMSSZ,FKPER_1,FKPER_3,FECO_3,FPAY_CH from b3001 where ID=:ID");
    open(b3001.get(), damage, damage);
    updateActions();
    DataSourceB3004->OnDataChange = [this](TDataSource*, TField*) { updateActions(); };
}

// Adding, filling and changing units wait until the protocol row names a laboratory in ID3005.
// OpenTable sets deletion and calculation apart from this, since they depend on the rights alone.
void TWindow28::updateActions()
{
    const bool named = !Text(kvIBDataB3004.get(), "ID3005").isEmpty() && Pipes.TaskVariant != 2;
    for (QAction* a : {AddtAct, SelectCodeAct, ListAct})
        a->setEnabled(named);
}

// Post fires the BeforePost of b3001, which gives a row made here the card's ID, and then the
// AfterPost, which commits. A choice is thus stored at once, without a save step.
void TWindow28::storeCoefficient(const QString& column, const QVariant& value)
{
    EnsureEditing(b3001.get());
    b3001->FieldByName(column)->SetAsString(value.toString());
    b3001->Post();
}

void TWindow28::SelClick(QToolButton* sender)
{
    if (sender == Sel2) {
        // The laboratory is written into the protocol row, so that row must have been saved and
        // have an ID; until then the user is sent back to the number and the date.
        if (Text(kvIBDataB3004.get(), "ID").isEmpty()) {
            QMessageBox(QMessageBox::Information, QStringLiteral("Сообщение..."), QStringLiteral("Укажите номер протокола и дату отбора пробы"),
                        QMessageBox::Ok, this)
                .exec();
            return;
        }
        const QString chosen = SelectLaboratory(Text(kvIBDataB3004.get(), "ID3005"), Mode);
        // An empty answer and 0 both mean that no laboratory was chosen, and the former one stays.
        if (chosen.isEmpty() || chosen == QLatin1String("0"))
            return;
        EnsureEditing(kvIBDataB3004.get());
        kvIBDataB3004->FieldByName(QStringLiteral("ID3005"))->SetAsString(chosen);
        kvIBDataB3004->Post();
        // The row is read again to bring in the laboratory's name for the LNAME edit, since just
        // its code was written.
        kvIBDataB3004->ReQueryAndRelocate(QStringLiteral("ID"));
        updateActions();
    } else if (sender == Sel8) {
        // The choice goes into KSONZ, while the edit and CalcActExecute read FNORMSSZ, which this
        // window does not write. Sel12 works alike: it stores KER, and FECO_3 is what is shown and
        // multiplied.
        QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
        const QString chosen = SelectNewLandCostNorm(wait);
        if (!chosen.isEmpty())
            storeCoefficient(QStringLiteral("KSONZ"), chosen);
    } else if (sender == Sel9) {
        // This picker answers a number, with 0 for no choice, so the value is stored as a float
        // and does not pass through storeCoefficient and its text.
        const double chosen = SelectRecoveryCoefficient(0, Number(b3001.get(), "FKPER_1"));
        if (chosen != 0) {
            EnsureEditing(b3001.get());
            b3001->FieldByName(QStringLiteral("FKPER_1"))->SetAsFloat(chosen);
            b3001->Post();
        }
    } else if (sender == Sel11 || sender == Sel12) {
        const QString chosen = PickClassifier(sender == Sel11 ? QStringLiteral("klper_glb") : QStringLiteral("kler"), 0, 1, QString(), QString());
        if (!chosen.isEmpty())
            storeCoefficient(sender == Sel11 ? QStringLiteral("FKPER_3") : QStringLiteral("KER"), chosen);
    }
}

// Stores the code in REG of the accident card; the header shows the region from NREG of the same
// row.
void TWindow28::Sel01ActExecute()
{
    const QString chosen = PickClassifier(QStringLiteral("KLCITY"), 0, 1, QString(), QString());
    if (chosen.isEmpty() || b3002->IsEmpty())
        return;
    EnsureEditing(b3002.get());
    b3002->FieldByName(QStringLiteral("REG"))->SetAsString(chosen);
    b3002->Post();
}

// The picker starts from the substance of the current row. Raising InsertGuard right before Insert
// lets OnNewRecord keep the row; Post then runs BeforePost for the keys and AfterPost, which
// commits, sorts the row in and lowers the flag.
void TWindow28::AddtActExecute()
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    const QString code = SelectLandPollutant(wait, Text(kvIBDataSet.get(), "KZV"));
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    if (code.isEmpty())
        return;
    InsertGuard = true;
    kvIBDataSet->Insert();
    kvIBDataSet->FieldByName(QStringLiteral("KZV"))->SetAsString(code);
    kvIBDataSet->Post();
}

void TWindow28::DelActExecute()
{
    if (kvIBDataSet->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"),
                    QStringLiteral("Удалить ") + Text(kvIBDataSet.get(), "NAME") + QLatin1Char('?'),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // No, Cancel and closing the box all leave the row. The deletion is committed by the
    // AfterDelete hook.
    if (box.exec() == QMessageBox::Yes)
        kvIBDataSet->Delete();
}

void TWindow28::SelectCodeActExecute()
{
    if (kvIBDataSet->IsEmpty())
        return;
    const QString chosen = PickClassifier(QStringLiteral("kleiot"), 0, 1, QString(), Text(kvIBDataSet.get(), "EI"));
    if (chosen.isEmpty())
        return;
    if (kvIBDataSet->State() != dsEdit && kvIBDataSet->State() != dsInsert)
        kvIBDataSet->Edit();
    kvIBDataSet->FieldByName(QStringLiteral("EI"))->SetAsString(chosen);
    kvIBDataSet->Post();
}

// Replaces the card's list, so concentrations, norms and areas entered before are lost; hence the
// question. Just the substance and its unit come from the laboratory's list. The SQL does not pass
// through the dataset hooks, so MODE and ID3004 are given in the statement itself.
void TWindow28::ListActExecute()
{
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Заполнить список контролируемых показателей\r\nиз соответствующего списка лаборатории ")
                        + Text(kvIBDataB3004.get(), "LNAME") + QLatin1Char('?'),
                    QMessageBox::Yes | QMessageBox::No, this);
    if (ask.exec() != QMessageBox::Yes)
        return;
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет копирование данных..."));
    DM->ExecSql(QStringLiteral("delete from b3004par where ID3004 = ?"), {CardId});
    const QString laboratory = Text(kvIBDataB3004.get(), "ID3005");
    if (!laboratory.isEmpty())
        DM->ExecSql(QStringLiteral("insert into b3004par (KZV, EI, MODE, ID3004) select KZV, EI, ?, ? from b3005par where ID3005 = ?"),
                    {Mode, CardId, laboratory});
    kvIBDataSet->ReQueryAndRelocate(QStringLiteral("NAME"));
    ResizeColumns();
    FreeWaitForm(wait);
}

// The name takes what the other eight columns and the grid lines leave.
void TWindow28::ResizeColumns()
{
    int others = 0;
    for (int i = 1; i < DBGrid->Columns().Count(); ++i)
        others += ColumnWidth(DBGrid, i);
    // At the widths given to SetGridColumns, columns 1 to 8 take 70+90+80+50+90+50+50+90 = 570.
    // Nine columns add 9 for the lines and the constant 13 is added, so 592 is kept away from the
    // name.
    FitNameColumn(DBGrid, 0, others + DBGrid->Columns().Count() + 13);
}

// The event is only watched: the base class returns false, so the viewport still handles its own
// resize.
bool TWindow28::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid->viewport() && event->type() == QEvent::Resize)
        ResizeColumns();
    return QWidget::eventFilter(watched, event);
}

// Sums over the indicators the land norm times the three coefficients, the row's area and its
// DEG_CONT. A row with no area or no degree adds 0. The walk leaves the grid on the last
// indicator.
void TWindow28::CalcActExecute()
{
    // A card without a damage row gets an empty one first, so that there is a row to hold the
    // result; its factors count as 0 and so does the sum.
    if (b3001->IsEmpty()) {
        b3001->Insert();
        b3001->Post();
    }
    double sum = 0;
    // The norm is per hectare and FAREA is in square metres, hence the 10000. A norm of 100000
    // gives 10 per square metre; with coefficients 1.5, 1 and 1.2 the factor is 18, and 200 square
    // metres at a degree of 0.5 add 1800.
    const double factor = Number(b3001.get(), "FNORMSSZ") / 10000 * Number(b3001.get(), "FKPER_1") * Number(b3001.get(), "FKPER_3")
                          * Number(b3001.get(), "FECO_3");
    kvIBDataSet->First();
    while (!kvIBDataSet->Eof()) {
        sum += factor * Number(kvIBDataSet.get(), "FAREA") * Number(kvIBDataSet.get(), "DEG_CONT");
        kvIBDataSet->Next();
    }
    EnsureEditing(b3001.get());
    b3001->FieldByName(QStringLiteral("FPAY_CH"))->SetAsFloat(sum);
    b3001->Post();
    b3001->Refresh();
}

// Needs InfoId, which the host sets after construction; without it nothing happens. The figures
// are those stored in b3001, so CalcActExecute has to run after a coefficient changes for the
// printed total to agree with them.
void TWindow28::PrintActExecute()
{
    if (InfoId.isEmpty())
        return;
    const QString path = ProgramPath + TemplatesFolderName + QStringLiteral("CalcBlank3.jdbr");
    if (!QFileInfo(path).isFile()) {
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), QStringLiteral("Отсутствует файл шаблона ") + path,
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    // Two decimals are printed, whereas the calculation uses the stored value, so a coefficient
    // with three decimals looks rounded on paper.
    const auto number = [this](const char* column) { return FloatToStrF(Number(b3001.get(), column), TFloatFormat::ffFixed, 12, 2); };
    // Each line is a name, an equals sign and a value for the template. The first four carry the
    // record keys and the mode, the others the printed text. The formula in the text takes areas
    // in hectares, which agrees with the division by 10000 in CalcActExecute.
    const QStringList lines = {
        QStringLiteral("PIDTI=") + InfoId, QStringLiteral("PID=") + FailureId, QStringLiteral("IDS=") + CardId,
        QStringLiteral("MODE=") + QString::number(Mode),
        QStringLiteral("_Заголовок1=Расчет платы за загрязнение земель химическими веществами"),
        QStringLiteral("_Стр01=Размер платы за ущерб от загрязнения земель П определяется исходя из затрат на проведение полного объема "
                       "работпо очистке загрязненных земель. В случае невозможности оценить указанные затраты, размер ущерба от "
                       "загрязнения земель рассчитывается по формуле:"),
        QStringLiteral("_Стр02=<html><head></head><body><b>П = &#931;(Нс*S<sub>i</sub>*Кв*Кз<sub>i</sub>*Кэ*Кг)</b>, где:</body></html>"),
        QStringLiteral("_Стр03=Нс = ") + number("FNORMSSZ") + QStringLiteral(" руб./га - норматив стоимости сельскохозяйственных земель,"),
        QStringLiteral("_Стр04=<html><head></head><body>S<sub>i</sub> - площадь загрязнения химическим веществом i-ого вида, га,"),
        QStringLiteral("_Стр05=Кв = ") + number("FKPER_1")
            + QStringLiteral(" - коэффициент пересчета в зависимости от периода времени по восстановлению загрязненных с/х земель,"),
        QStringLiteral("_Стр06=<html><head></head><body>Кз<sub>i</sub> - коэффициент пересчета в зависимости от степени загрязнения с/х "
                       "земель химическим веществом i-ого вида,"),
        QStringLiteral("_Стр07=Кэ = ") + number("FECO_3")
            + QStringLiteral(" - коэффициент экологической ситуации и экологической значимости экономического района,"),
        QStringLiteral("_Стр08=Кг = ") + number("FKPER_3") + QStringLiteral(" - коэффициент пересчета в зависимости от глубины загрязнения земель"),
        QStringLiteral("_Стр09=Перечень химических веществ"),
        QStringLiteral("_Стр10=П=") + number("FPAY_CH") + QStringLiteral(" руб.")};
    // Whatever the report throws ends in a message box here, and the window goes on working.
    try {
        PrintJavaReport(path, lines, false);
    } catch (...) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), ExceptionMessage(std::current_exception()), QMessageBox::Ok, this)
            .exec();
    }
}

}   // namespace pipes
