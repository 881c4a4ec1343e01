/*
 * Shows a register of enterprises in one grid, fed by predp or, in the selected-enterprises mode,
 * by predp1; selected_ makes that choice for the life of the window. ExecuteDocked gives control
 * to the navigator, whose OnOpenBase stores the region in the shared IR state and calls
 * OpenRegister to build the SQL, bind its values and open the data. Moving to another row runs
 * afterScroll, which enables the commands. A command takes the row's code before its dialog runs,
 * lends it to the dialog through IR.Factory where needed, and then reopens the register on that
 * code. Opening units pushes the owner and filter on two parallel stacks, which Back pops.
 */
#include "modules/impact/ui/ImpactregGnd.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/core/Registrations.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregGndD.h"
#include "modules/impact/ui/ImpactregGndF.h"
#include "modules/impact/ui/ImpactregReg.h"
#include "modules/impact/ui/ImpactregReg16.h"
#include "modules/impact/ui/ImpactregRegi.h"
#include "modules/impact/ui/RegisterPrints.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridSort.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

// The values are grid column indexes, so their order must match the columns array in the
// constructor and the fields list in setColumns. The two date columns share a title: orders 545
// and 553 use ColDate1, order 867 uses ColDate2, and the other layouts hide both.
enum TColumnIndex { ColImage = 0, ColCode, ColInn, ColName, ColAddress, Col867, Col545, Col863, Col553, ColDate1, ColDate2 };

// A parameter the statement doesn't mention is skipped, so callers can offer one fixed set of
// values to selects that use different subsets of it.
void SetParam(TkvIBDataSet* data, const QString& name, const QVariant& value)
{
    if (TParam* param = data->Params().FindParam(name))
        param->SetValue(value);
}

}   // namespace

// Builds the controls and handlers but opens no dataset; the first query waits for OpenRegister,
// when the region is known.
TFImpactregGnd::TFImpactregGnd(TRegisterMode mode, const QString& select, bool selectedEnterprises, QWidget* parent)
    : TVestraForm(parent), mode_(mode), select_(select), selected_(selectedEnterprises)
{
    setObjectName(QStringLiteral("FImpactregGnd"));
    setWindowTitle(QStringLiteral("Реестр объектов негативного воздействия"));
    resize(1100, 640);
    QVBoxLayout* content = CreateDocPanel();
    ToolBar1 = new QToolBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    OpenAct = ToolAction(this, ToolBar1, "OpenAct", QStringLiteral("Открыть"));
    RegisterAct = ToolAction(this, ToolBar1, "RegisterAct", QStringLiteral("Регистрация"));
    ActualAct = ToolAction(this, ToolBar1, "ActualAct", QStringLiteral("Актуализация"));
    CancelAct = ToolAction(this, ToolBar1, "CancelAct", QStringLiteral("Отмена регистрации"));
    FindAct = ToolAction(this, ToolBar1, "FindAct", QStringLiteral("   Поиск   "));
    FilterAct = ToolAction(this, ToolBar1, "FilterAct", QStringLiteral("Фильтр"));
    FilterAct->setCheckable(true);
    AddInfoAct = ToolAction(this, ToolBar1, "AddInfoAct", QStringLiteral("Доп.информация"));
    DocsAct = ToolAction(this, ToolBar1, "DocsAct", QStringLiteral("Документооборот"));
    PrintButton = new QToolButton(ToolBar1);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    PrintButtonAct = ToolBar1->addWidget(PrintButton);
    BackAct = ToolAction(this, ToolBar1, "BackAct", QStringLiteral("Назад"));
    BackAct->setVisible(false);
    content->addWidget(ToolBar1);

    createData();
    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    Grid->ReadOnly = true;
    // One entry per TColumnIndex value, in the same order. The titles are narrow literals holding
    // Cyrillic text, hence fromUtf8 below.
    const std::pair<const char*, int> columns[] = {{" ", 21},
                                                   {"Код предприятия(подразделения)", 95},
                                                   {"ИНН", 85},
                                                   {"Наименование предприятия(подразделения)", 150},
                                                   {"Юрид./Факт. адрес предприятия (подразделения)", 150},
                                                   {"Рег.№ объекта по №867(ОНВ)", 110},
                                                   {"Рег.№ объекта по №545(ИНН)", 200},
                                                   {"Рег.№ объекта по №863(ИСКИ)", 140},
                                                   {"Рег.№ объекта по №553(ОНВ)", 130},
                                                   {"Дата рег.", 75},
                                                   {"Дата рег.", 75}};
    for (const auto& [title, width] : columns) {
        // Columns start without a field; setColumns binds them by index once all eleven exist.
        TColumn* column = Grid->Columns().Add(QString());
        column->SetTitle(QString::fromUtf8(title));
        column->SetWidth(width);
    }
    setColumns();
    Grid->SetDataSource(source_);
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        // Painting can happen while the register is closed or has no rows, so both are ruled out
        // before a field is read.
        if (dataCol != ColImage || selected_ || !predp->Active() || predp->IsEmpty())
            return;
        if (predp->FieldByName(QStringLiteral("FKFLAG"))->AsInteger() != 0)
            painter.drawPixmap(rect.topLeft() + QPoint(2, 1), style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16, 16));
    };
    Grid->OnTitleClick = [this](TColumn* column) {
        if (selected_)
            return;
        // The grid reports the column object while SortByColumn needs its index, so the index is
        // found by comparing pointers.
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                SortByColumn(i);
    };
    Grid->OnDblClick = [this](QObject*) {
        if (!selected_)
            OpenUnits();
    };
    // The column clicked is known once the grid has moved to it.
    Grid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        // Passing this as the context drops the queued call if the window is destroyed before the
        // event loop gets to it.
        QTimer::singleShot(0, this, [this] {
            lastColumn_ = Grid->SelectedIndex();
            afterScroll();
            // The strict comparison leaves out the icon column, which has no field, and also a
            // negative index when nothing is selected. The temporary Latin-1 text lives until the
            // full expression ends, so the pointer stays valid inside CurrentText.
            if (lastColumn_ > ColImage)
                StatusText->setText(CurrentText(Grid->Columns()[lastColumn_]->FieldName().toLatin1().constData()));
        });
    };
    content->addWidget(Grid, 1);
    auto* status = new QStatusBar(DocPanel);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    StatusText = new QLabel(status);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    status->addWidget(StatusText, 1);
    content->addWidget(status);

    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    FillRegisterPrintMenu(this, PrintMenu);
    PrintButton->setMenu(PrintMenu);
    // A widget placed in a tool bar is shown or hidden through the action that addWidget returned,
    // so PrintButtonAct is switched here and not the button.
    PrintButtonAct->setVisible(mode_ != ModeAll);
    ActualAct->setVisible(mode_ == Mode553 || selected_);
    const QDate today = QDate::currentDate();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so the period is the current Monday to
    // Sunday. On a Wednesday the shift is 1 - 3 = -2 days, back to Monday, and six more days give
    // Sunday.
    PeriodBegin = today.addDays(1 - today.dayOfWeek());
    PeriodEnd = PeriodBegin.addDays(6);
    if (selected_) {
        for (QAction* hidden : {PrintButtonAct, FindAct, OpenAct, BackAct, FilterAct, DocsAct})
            hidden->setVisible(false);
        // The action stays visible in this mode whatever the register mode, but is disabled until
        // afterScroll finds a suitable row and column.
        ActualAct->setEnabled(false);
    }

    connect(OpenAct, &QAction::triggered, this, &TFImpactregGnd::OpenUnits);
    connect(BackAct, &QAction::triggered, this, &TFImpactregGnd::Back);
    connect(RegisterAct, &QAction::triggered, this, &TFImpactregGnd::RegisterCurrent);
    connect(CancelAct, &QAction::triggered, this, &TFImpactregGnd::CancelRegistration);
    connect(ActualAct, &QAction::triggered, this, &TFImpactregGnd::Actualise);
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(); });
    connect(FilterAct, &QAction::triggered, this, &TFImpactregGnd::ShowFilter);
    connect(AddInfoAct, &QAction::triggered, this, &TFImpactregGnd::ShowAdditionalInfo);
    connect(DocsAct, &QAction::triggered, this, &TFImpactregGnd::ShowDocumentFlow);
}

TFImpactregGnd::~TFImpactregGnd()
{
    // The handlers go first, so that closing the datasets can't call afterScroll on a window being
    // torn down.
    predp->AfterScroll = predp1->AfterScroll = nullptr;
    // The grid is a child widget and is destroyed after this body has run, so it must let go of
    // the source before the source is deleted.
    Grid->SetDataSource(nullptr);
    CloseRegister();
    delete source_;
    delete predp;
    delete predp1;
}

// Creates both datasets whatever the mode, on the shared database and transaction and closed to
// editing. They have no parent object, so the destructor deletes them.
void TFImpactregGnd::createData()
{
    predp = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    predp->Name = QStringLiteral("predp");
    predp->CanInsert = predp->CanDelete = predp->CanEdit = false;
    predp->AddField<TIntegerField>(QStringLiteral("FKFLAG"), fkCalculated);
    predp->OnCalcFields = [this](TDataSet*) {
        // The count below costs one query per calculated row, so it is skipped while the icon
        // column is hidden. afterScroll and OpenUnits read FKFLAG too, so hiding that column in
        // another mode would leave them without it.
        if (!Grid || !Grid->Columns()[ColImage]->Visible())
            return;
        // FKFLAG holds the number of b0002 rows owned by this enterprise, not a 0/1 flag: three
        // units give 3. Readers must therefore test for non-zero.
        predp->FieldByName(QStringLiteral("FKFLAG"))
            ->SetAsInteger(DM->GetSQL(QStringLiteral("select count(*) from b0002 where ownerid=:kod"),
                                      {predp->FieldByName(QStringLiteral("KODP"))->AsString()})
                               .toInt());
    };
    predp1 = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    predp1->Name = QStringLiteral("predp1");
    predp1->CanInsert = predp1->CanDelete = predp1->CanEdit = false;
    const std::pair<const char*, int> numbers[] = {{"REG867", 25}, {"REG545", 52}, {"ISKI", 25}, {"REG553", 16}};
    for (const auto& [name, size] : numbers)
        predp1->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = size;
    // One lookup per row fills all four numbers. It uses IR.Region as it is when the row is
    // calculated, so the region must be set before predp1 is opened.
    predp1->OnCalcFields = [this](TDataSet*) {
        const TRegisterNumbers found =
            ReadRegisterNumbers(*DM, predp1->FieldByName(QStringLiteral("KOD"))->AsString(), IR.Region);
        predp1->FieldByName(QStringLiteral("REG867"))->SetAsString(found.Reg867);
        predp1->FieldByName(QStringLiteral("REG545"))->SetAsString(found.Reg545);
        predp1->FieldByName(QStringLiteral("ISKI"))->SetAsString(found.Iski);
        predp1->FieldByName(QStringLiteral("REG553"))->SetAsString(found.Reg553);
    };
    // The source stays bound to this dataset, so OpenData has to make the same choice.
    source_ = new TDataSource(selected_ ? predp1 : predp);
}

// The columns' fields and visibility by the mode.
void TFImpactregGnd::setColumns()
{
    // Indexed by TColumnIndex. An empty name leaves the column unbound, and SortByColumn ignores
    // such columns.
    QStringList fields = {QString(), QStringLiteral("KODP"), QStringLiteral("INN"), QStringLiteral("NAIP"),
                          QStringLiteral("MESTO"), QString(), QString(), QString(), QString(), QString(), QString()};
    QList<int> hidden;
    if (selected_) {
        fields[ColName] = QStringLiteral("SNAZ");
        fields[Col867] = QStringLiteral("REG867");
        fields[Col545] = QStringLiteral("REG545");
        fields[Col863] = QStringLiteral("ISKI");
        fields[Col553] = QStringLiteral("REG553");
        hidden = {ColImage, ColCode, ColInn, ColAddress, ColDate1, ColDate2};
    } else {
        switch (mode_) {
        // For example, order 867 puts SREGN in column 5 and DATER in column 10, and hides columns
        // 6 to 9 between them.
        case Mode867:
            fields[Col867] = QStringLiteral("SREGN");
            fields[ColDate2] = QStringLiteral("DATER");
            hidden = {Col545, Col863, Col553, ColDate1};
            break;
        case Mode545:
            fields[Col545] = QStringLiteral("SREGINN");
            fields[ColDate1] = QStringLiteral("DATEI");
            hidden = {Col867, Col863, Col553, ColDate2};
            break;
        case Mode863:
            fields[Col863] = QStringLiteral("ISKI");
            hidden = {Col867, Col545, Col553, ColDate1, ColDate2};
            break;
        case Mode553:
            fields[Col553] = QStringLiteral("REGN");
            fields[ColDate1] = QStringLiteral("DATER");
            hidden = {Col867, Col545, Col863, ColDate2};
            break;
        // These four fields must come from the select list given to the constructor, because
        // FKFLAG is the one calculated field predp defines itself.
        case ModeAll:
            fields[Col867] = QStringLiteral("REG867");
            fields[Col545] = QStringLiteral("REG545");
            fields[Col863] = QStringLiteral("ISKI");
            fields[Col553] = QStringLiteral("REG553");
            hidden = {ColDate1, ColDate2};
            break;
        }
    }
    for (int i = 0; i < Grid->Columns().Count(); ++i) {
        Grid->Columns()[i]->SetFieldName(fields[i]);
        Grid->Columns()[i]->SetVisible(!hidden.contains(i));
    }
}

TkvIBDataSet* TFImpactregGnd::OpenData() const
{
    return selected_ ? predp1 : predp;
}

// Returns an empty string for a closed or empty dataset, a blank field name or a field the select
// lacks, so callers can't tell these from a blank value. Text is trimmed, so a value made of
// spaces also counts as empty.
QString TFImpactregGnd::CurrentText(const char* field) const
{
    TkvIBDataSet* data = OpenData();
    if (!data->Active() || data->IsEmpty() || !*field)
        return QString();
    const TField* found = data->FindField(QString::fromLatin1(field));
    return found ? found->AsString().trimmed() : QString();
}

// The enterprise code has a different field name in each dataset: KOD in predp1 and KODP in predp.
QString TFImpactregGnd::CurrentCode() const
{
    return CurrentText(selected_ ? "KOD" : "KODP");
}

int TFImpactregGnd::CurrentOrder() const
{
    if (mode_ != ModeAll)
        return mode_ == Mode867 ? 867 : mode_ == Mode545 ? 545 : mode_ == Mode863 ? 863 : 553;
    // With all orders on show, the selected column names the order. A cell outside the four number
    // columns gives 0, on which RegisterCurrent and CancelRegistration do no more than reload.
    switch (Grid->SelectedIndex()) {
    case Col867:
        return 867;
    case Col545:
        return 545;
    case Col863:
        return 863;
    case Col553:
        return 553;
    default:
        return 0;
    }
}

// Closes both datasets, including the unused one, so it can be called in either mode. OpenRegister
// begins with it, and OnOpenBase calls it before changing the region.
void TFImpactregGnd::CloseRegister()
{
    predp->Close();
    predp1->Close();
}

// Rebuilds the statement from the present owner, filter and region, so any change to these takes
// effect through this method. A sort chosen by a title click is lost in the process.
void TFImpactregGnd::OpenRegister()
{
    CloseRegister();
    TkvIBDataSet* data = OpenData();
    // Opening and locating both move the row. Without the handler these moves don't run
    // afterScroll, with its leaf check, on intermediate rows; it is called once at the end.
    data->AfterScroll = nullptr;
    DM->MainTR.EnsureStarted();
    if (selected_) {
        predp1->SelectSQL().SetText(SelectedEnterprisesSelect());
        // The navigator's enterprise is used once ExecuteDocked has created RF; before that the
        // shared state supplies it.
        SetParam(predp1, QStringLiteral("kodp"), RF ? RF->Factory : IR.Factory);
        predp1->Open();
    } else {
        // The top of OwnerStack limits the list to one enterprise's units, and an empty stack
        // means the top level. The condition is kept in where_ because SortByColumn has to bind
        // its values again.
        where_ = RegisterWhere(OwnerStack.isEmpty() ? QString() : OwnerStack.last(), IR.Region, FilterCondition);
        // select_ starts after the select keyword, which is why the word is added here.
        predp->SelectSQL().SetText(QStringLiteral("select ") + select_ + where_.Text + QStringLiteral(" order by b0002.KOD"));
        SetParam(predp, QStringLiteral("reg"), IR.Region);
        SetParam(predp, QStringLiteral("kodp"), IR.Factory);
        // Both spellings of the year are offered, since the mode's select may name either one and
        // SetParam ignores the one that is missing.
        SetParam(predp, QStringLiteral("year_"), IR.Year);
        SetParam(predp, QStringLiteral("year"), IR.Year);
        for (const auto& [name, value] : where_.Values)
            SetParam(predp, name, value);
        // The new text is ordered by code, so the remembered sort and the grid's sort mark are
        // reset along with it.
        sortMark_ = 0;
        Grid->SortColumn = 0;
        predp->Open();
        // LocateCode is kept after use, so a later reload, such as one after a filter change,
        // looks for the same enterprise again.
        if (!LocateCode.isEmpty())
            predp->Locate(QStringLiteral("KODP"), LocateCode, {});
    }
    data->AfterScroll = [this](TDataSet*) { afterScroll(); };
    afterScroll();
    fitNameColumn();
}

// For predp the row is found inside OpenRegister through LocateCode. The selected-enterprises
// branch doesn't look at LocateCode, so predp1 is positioned here, with the scroll handler already
// back in place. An empty code leaves the register on its first row.
void TFImpactregGnd::reopenOn(const QString& code)
{
    LocateCode = code;
    OpenRegister();
    if (selected_ && !code.isEmpty())
        predp1->Locate(QStringLiteral("KOD"), code, {});
}

// The commands follow the current row: units to open, an object to register.
void TFImpactregGnd::afterScroll()
{
    TkvIBDataSet* data = OpenData();
    const bool any = data->Active() && !data->IsEmpty();
    // The order of the tests matters: FKFLAG is read from predp, which is closed in the
    // selected-enterprises mode or may have no row.
    OpenAct->setEnabled(any && !selected_ && predp->FieldByName(QStringLiteral("FKFLAG"))->AsInteger() != 0);
    RegisterAct->setEnabled(any && DM->IsLeafEnterprise(CurrentCode()));
    // lastColumn_ changes on mouse clicks and not on keyboard moves. It starts at -1, so
    // actualisation stays disabled until the 553 column has been clicked.
    ActualAct->setEnabled(RegisterAct->isEnabled() && lastColumn_ == Col553);
}

void TFImpactregGnd::fitNameColumn()
{
    FitGridColumnToWidth(*Grid, ColName, 150);
}

void TFImpactregGnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitNameColumn();
}

void TFImpactregGnd::showFilterState()
{
    // A checkable action flips its own state when clicked, so the check is set again from the
    // filter itself. Closing the dialog with an empty condition thus leaves the button unchecked.
    FilterAct->setChecked(!FilterCondition.IsEmpty());
}

void TFImpactregGnd::OpenUnits()
{
    // A double click gets here without going through OpenAct, so the conditions for opening units
    // are tested again.
    if (selected_ || !predp->Active() || predp->IsEmpty() || predp->FieldByName(QStringLiteral("FKFLAG"))->AsInteger() == 0)
        return;
    // The owner and its filter are pushed together so that the stacks stay equal in length, and
    // CurrentCode must be read while the dataset is still open. The units then start unfiltered,
    // with no code to look for.
    OwnerStack << CurrentCode();
    FilterStack << FilterCondition;
    FilterCondition = {};
    LocateCode.clear();
    showFilterState();
    BackAct->setVisible(true);
    OpenRegister();
}

void TFImpactregGnd::Back()
{
    if (OwnerStack.isEmpty())
        return;
    // The owner just left becomes the row to find. After opening A and then its unit B, the stack
    // is A, B; Back takes B, lists the units of A and lands on B.
    LocateCode = OwnerStack.takeLast();
    FilterCondition = FilterStack.takeLast();
    showFilterState();
    BackAct->setVisible(!OwnerStack.isEmpty());
    OpenRegister();
}

void TFImpactregGnd::SortByColumn(int column)
{
    const QString field = Grid->Columns()[column]->FieldName();
    // Unbound columns such as the icon column can't be sorted by.
    if (selected_ || field.isEmpty() || !predp->Active())
        return;
    // The column is also passed as a position counted from 1, so ColInn, index 2, goes in as 3.
    const QString select = OrderSelectByColumn(predp->SelectSQL().Text(), field, column + 1, sortMark_);
    // The code has to be read before Close, because CurrentText returns nothing from a closed
    // dataset.
    const QString code = CurrentCode();
    predp->AfterScroll = nullptr;
    predp->Close();
    predp->SelectSQL().SetText(select);
    SetParam(predp, QStringLiteral("reg"), IR.Region);
    for (const auto& [name, value] : where_.Values)
        SetParam(predp, name, value);
    predp->Open();
    Grid->SortColumn = static_cast<qint16>(sortMark_);
    predp->Locate(QStringLiteral("KODP"), code, {});
    predp->AfterScroll = [this](TDataSet*) { afterScroll(); };
    afterScroll();
}

void TFImpactregGnd::ShowFilter()
{
    // The dialog is created on first use and kept, so its controls hold the earlier choices when
    // it is shown again.
    if (!filter_)
        filter_ = new TFImpactregGndF(this, mode_);
    filter_->exec();
    // The result of exec isn't looked at: the condition is taken and the register reloaded however
    // the dialog was closed. The print period changes only if one was chosen.
    FilterCondition = filter_->Condition();
    if (filter_->PeriodChosen()) {
        PeriodBegin = filter_->FromEdit->date();
        PeriodEnd = filter_->ToEdit->date();
    }
    showFilterState();
    OpenRegister();
}

void TFImpactregGnd::withCurrentObject(const std::function<void()>& work)
{
    // The dialogs started from work take their enterprise from the shared IR.Factory. The old
    // value comes back after work returns, so work has to finish its modal dialog before
    // returning.
    const QString previous = IR.Factory;
    IR.Factory = CurrentCode();
    work();
    IR.Factory = previous;
}

void TFImpactregGnd::RegisterCurrent()
{
    TkvIBDataSet* data = OpenData();
    const int order = CurrentOrder();
    // Taken before any dialog runs, so the final reload can find the same enterprise again.
    const QString code = CurrentCode();
    if (!data->Active() || data->IsEmpty() || order == 0) {
        reopenOn(code);
        return;
    }
    withCurrentObject([&] {
        if (order == 867) {
            TFImpactregReg dialog(this, !IR.ReadOnly);
            dialog.exec();
        } else if (order == 545) {
            // Numbers under order 545 are stored by INN and not by enterprise code. With no stored
            // row for the region prefix, the dialog receives the INN alone.
            const QString inn = CurrentText("INN");
            QVariantMap values{{QStringLiteral("INN"), inn}};
            const QList<QVariantList> stored = DM->SelectRows(
                QStringLiteral("select first 1 regn,dater,pipecs,pipecp from ereinn where inn=:inn and reg starting with "
                               ":prefix order by reg"),
                {inn, IR.RegionPrefix});
            if (!stored.isEmpty()) {
                // These keys are matched to the selected columns by position, so the list and the
                // select must keep the same order.
                const char* const names[] = {"REGN", "DATER", "PIPECS", "PIPECP"};
                for (int i = 0; i < 4; ++i)
                    values.insert(QString::fromLatin1(names[i]), stored[0][i]);
            }
            TFImpactregIReg dialog(this, values, !IR.ReadOnly);
            dialog.exec();
        } else if (order == 863) {
            ShowRegistration863Dialog(this, *data);
        } else {
            TFImpactregReg16 dialog(this);
            dialog.RegisterButton->setVisible(!IR.ReadOnly);
            dialog.exec();
        }
    });
    reopenOn(code);
}

void TFImpactregGnd::CancelRegistration()
{
    TkvIBDataSet* data = OpenData();
    const int order = CurrentOrder();
    const QString code = CurrentCode();
    if (!data->Active() || data->IsEmpty() || order == 0) {
        reopenOn(code);
        return;
    }
    // The row's own region wins where the select supplies REG; otherwise the current region is
    // used. Two characters are kept, so a region 12345 gives the subject 12.
    const QString subject = CurrentText("REG").isEmpty() ? IR.Region.left(2) : CurrentText("REG").left(2);
    if (order == 867) {
        // The number is looked up before the user is asked. If there is none, or the user
        // declines, the method returns without reloading the register.
        const QString regn =
            DM->GetSQL(QStringLiteral("select first 1 regn from eren where kodp=:kodp and reg starting with :subject"),
                       {code, subject});
        if (regn.isEmpty() || !ConfirmCancellation(this, QStringLiteral("Запрос на отмену регистрации ОНВ")))
            return;
        Cancel867(*DM, code, subject, regn.toInt());
    } else if (order == 545) {
        const QString inn = CurrentText("INN");
        // The ordering matches the one in RegisterCurrent, so an INN with several rows under the
        // same prefix yields the same record in both places.
        const QString regninn = DM->GetSQL(
            QStringLiteral("select first 1 regn from ereinn where inn=:inn and reg starting with :subject order by reg"),
            {inn, subject});
        if (regninn.isEmpty() || !ConfirmCancellation(this, QStringLiteral("Запрос на отмену регистрации ИНН")))
            return;
        Cancel545(*DM, inn, subject, regninn.toInt());
    } else if (order == 863) {
        // An eren row can carry a regn without an iski, so rows lacking this number are excluded
        // explicitly.
        const QString iski =
            DM->GetSQL(QStringLiteral("select first 1 iski from eren where kodp=:kodp and reg starting with :subject and "
                                      "iski is not null"),
                       {code, subject});
        if (iski.isEmpty() || !ConfirmCancellation(this, QStringLiteral("Запрос на отмену регистрации ОНВ")))
            return;
        Cancel863(*DM, code, subject, iski);
    } else {
        // Order 553 asks no question here: its dialog has its own remove button, which is hidden
        // in read-only mode.
        withCurrentObject([this] {
            TFImpactregUReg16 dialog(this);
            dialog.RemoveButton->setVisible(!IR.ReadOnly);
            dialog.exec();
        });
    }
    reopenOn(code);
}

void TFImpactregGnd::Actualise()
{
    // The method is public, so it repeats the check that the disabled action gives the tool bar.
    if (!ActualAct->isEnabled())
        return;
    withCurrentObject([this] {
        TFImpactregAReg16 dialog(this);
        dialog.ActualiseButton->setVisible(!IR.ReadOnly);
        dialog.exec();
    });
    reopenOn(CurrentCode());
}

void TFImpactregGnd::ShowAdditionalInfo()
{
    if (mode_ == ModeAll) {
        ShowOtherModuleTask(QStringLiteral("statereg.dll"), QStringLiteral("111"));
        return;
    }
    if (!predp->Active() || predp->IsEmpty())
        return;
    // The window queries its permits by IR.Factory from its constructor onwards, so the code must
    // be set before the window is created.
    IR.Factory = CurrentCode();
    {
        TFImpactregGndD window(this, CurrentText("NAIP"), mode_ == Mode867);
        window.exec();
    }
    // The inner block has already destroyed the window here. Unlike withCurrentObject, this leaves
    // the current object empty and doesn't bring back the previous one.
    IR.Factory.clear();
}

void TFImpactregGnd::ShowDocumentFlow()
{
    // The selection is passed as one semicolon-separated string: region 12 and enterprise 345 give
    // 12;345;5;.
    SelectFromModule(QStringLiteral("paperflow.dll"), QStringLiteral("DOCS_MAIN"),
                     IR.Region + QLatin1Char(';') + CurrentCode() + QStringLiteral(";5;"), QString(), false, false);
}

void TFImpactregGnd::RFGetHasData(const QString& region, const QString& enterprise, bool& hasData)
{
    // An empty region stands for the current one.
    hasData = ReadRegisterNumbers(*DM, enterprise, region.isEmpty() ? IR.Region : region).Any();
}

void TFImpactregGnd::ExecuteDocked(const TImpactTask& task)
{
    setWindowTitle(task.Caption);
    RF = new TRFormObj(this);
    RF->Transaction = &DM->MainTR;
    RF->Factory = task.Navigator.Factory;
    RF->Region = task.Navigator.Region;
    RF->RegionFilterStr = task.Navigator.RegionFilterStr;
    RF->Year = QString::number(IR.Year);
    RF->VILLAGE = task.Navigator.VILLAGE;
    RF->Help_Form = task.Navigator.Help_Form;
    RF->Help_Instruction = task.Navigator.Help_Instruction;
    // The navigator's callbacks hold this guarded pointer and test it, so a call arriving after
    // the window is gone does nothing.
    QPointer<TFImpactregGnd> self(this);
    if (selected_) {
        RF->Style = fsNew;
        RF->ShowFactory = true;
        RF->BirdFac = QStringLiteral("kodp");
        RF->BirdField = QStringLiteral("flag");
        RF->TableBird = QStringLiteral("GOS_FACTORYLIST");
        RF->OnGetHasData = [self](const QString& region, const QString& factory, const QString&, bool& has) {
            if (self)
                self->RFGetHasData(region, factory, has);
        };
    }
    // The region must change between closing and opening: IR.Region is read by the calculated
    // fields of predp1 and by the where-clause, and the prefix is derived from it for the 545
    // lookup.
    RF->OnOpenBase = [self] {
        if (!self)
            return;
        self->CloseRegister();
        IR.Region = self->RF->Region;
        IR.RegionPrefix = IR.Region.left(2);
        // The navigator's enterprise is the starting row just when no other row is already wanted.
        if (self->LocateCode.isEmpty())
            self->LocateCode = self->RF->Factory;
        self->OpenRegister();
    };
    RF->OnResizeDockWindow = [self](QWidget* panel) {
        if (self)
            self->resize(panel->size());
    };
    // Docking needs the navigator's window to exist, while the wait window is hidden in either
    // case.
    RF->OnBeforeShow = [self](TRFormObj* sender) {
        if (self && sender->Window())
            self->ManualDock(sender->Window()->Panel70);
        HideWaitWindow();
    };
    // Runs last, since the handlers and settings above must be in place before the navigator
    // starts calling back.
    RF->Execute();
}

void RegisterRegisterWindow()
{
    RegisterOpener(QStringLiteral("TFImpactregGnd"), [](const TImpactTask& task) {
        // The task number is cast straight to the mode, so the numbers in tasks must equal the
        // TRegisterMode values. The window is a local object and lives until ExecuteDocked
        // returns.
        TFImpactregGnd window(static_cast<TRegisterMode>(task.Task), task.Values.value(QStringLiteral("Select")).toString(),
                              task.Values.value(QStringLiteral("SelectedEnterprises")).toBool());
        window.setWindowState(Qt::WindowMaximized);
        window.ExecuteDocked(task);
        return QString();
    });
}

}   // namespace impactreg
