#include "modules/ecopassport/ui/tables/YearTableWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/ui/tables/TableServices.h"
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace naturecard {

namespace {

const QColor ComputedBackground(0xC0, 0xC0, 0xC0);
const QStringList YearFields{QStringLiteral("YEAR1"), QStringLiteral("YEAR2"), QStringLiteral("YEAR3"),
                             QStringLiteral("YEAR4"), QStringLiteral("YEAR5")};

bool IsYearField(const QString& name)
{
    return YearFields.contains(name.toUpper());
}

}   // namespace

TYearTableWnd::TYearTableWnd(TYearTableSpec spec, QWidget* parent) : TChildForm(parent), spec_(std::move(spec))
{
    setObjectName(spec_.Name);
    setWindowTitle(spec_.Caption);
    setMinimumSize(spec_.MinimumSize);
    AddAct->setVisible(false);   // the rows come from the template only
    DelAct->setVisible(false);

    CloseAct = AddFormAction(this, "CloseAct", spec_.CloseCaption, QStringLiteral("Выход"),
                             QKeySequence(Qt::ALT | Qt::Key_F4));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);
    // only a table that recalculates has the calculation run after every entry
    CalcFieldsAct = spec_.Recalculates ? AddFormAction(this, "CalcFieldsAct", QStringLiteral("Расчет")) : nullptr;
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    if (CalcFieldsAct)
        connect(CalcFieldsAct, &QAction::triggered, this, ShowingErrors(this, [this] { CalcFieldsActExecute(); }));

    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    file->addAction(PrintAct);
    file->addSeparator();
    file->addAction(CloseAct);
    TopToolBar->addAction(HelpAct);
    if (spec_.ExitOnTopBar)
        TopToolBar->addAction(CloseAct);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (spec_.OffersLayouts) {
        QMenu* view = AddMenuButton(this, ToolBar1, QStringLiteral("Вид"));
        for (int i = 0; i < spec_.Layouts.size(); ++i) {
            if (!spec_.Layouts.at(i).Offered)
                continue;
            QAction* action = view->addAction(spec_.Layouts.at(i).Caption);
            action->setObjectName(QStringLiteral("Action%1").arg(i + 1));
            connect(action, &QAction::triggered, this, ShowingErrors(this, [this, i] { ActionExecute(i); }));
            LayoutActions << action;
        }
    }
    ToolBar1->addAction(PrintAct);
    ToolButton5 = new QToolButton(ToolBar1);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton5->setDefaultAction(CloseAct);
    toolButton5Action_ = ToolBar1->addWidget(ToolButton5);

    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(dgEditing | dgTitles | dgIndicator | dgTabs);
    DBGrid->SetDataSource(DataSource);
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Наименование показателей"));
    if (spec_.HasEdizm)
        AddGridColumn(DBGrid, QStringLiteral("EDIZM"), QStringLiteral("Ед.изм"));
    for (const QString& field : YearFields)
        AddGridColumn(DBGrid, field, field);
    DBGrid->OnGetCellParams = [this](QObject*, TField* field, QFont& font, QColor& fontColor, QColor& background,
                                     bool highlight) {
        const TYearRowClasses* classes = currentClasses();
        if ((highlight && !spec_.ColoursSelectedCells) || !field || !classes)
            return;
        const int npp = currentNpp();
        const bool computed = classes->ComputedRows.contains(npp);
        const bool grey = computed || classes->PlainGreyRows.contains(npp);
        if (!IsYearField(field->FieldName))
            background = ComputedBackground;
        else if (grey)
            background = ComputedBackground;
        else if (!classes->BoldRows.contains(npp))
            background = QColor(Qt::white);
        font.setBold(computed || classes->BoldRows.contains(npp));
        if (classes->HotLightRows.contains(npp))
            fontColor = QApplication::palette().color(QPalette::Link);
    };

    auto* status = new TTableStatusBar(this);
    StatusBar = status;
    for (int i = 0; i < 4; ++i)
        StatusPanels[i] = status->Panels[i];

    auto* frame = static_cast<QVBoxLayout*>(layout());
    frame->addWidget(ToolBar1);
    frame->addWidget(DBGrid, 1);
    if (spec_.ShowsFullName) {
        auto* panel = new QWidget(this);
        auto* row = new QHBoxLayout(panel);
        row->addWidget(new QLabel(QStringLiteral("Полное\nнаименование:"), panel));
        FullNameMemo = new QPlainTextEdit(panel);
        FullNameMemo->setObjectName(QStringLiteral("FullNameMemo"));
        FullNameMemo->setReadOnly(true);
        FullNameMemo->setMaximumHeight(48);
        FullNameMemo->setStyleSheet(QStringLiteral("background: #c0c0c0"));
        row->addWidget(FullNameMemo, 1);
        frame->addWidget(panel);
    }
    frame->addWidget(StatusBar);

    kvDataSet->BufferChunks = 32;
    kvDataSet->ForcedRefresh = true;
    kvDataSet->BeforeOpen = [this](TDataSet*) {
        TParams& params = kvDataSet->Params();
        if (TParam* kodp = params.FindParam(QStringLiteral("KODP")); kodp && !kvDataSet->DataSource())
            kodp->SetAsString(CurKODP);
        if (TParam* reg = params.FindParam(QStringLiteral("REG")))
            reg->SetAsString(CurRegion);
        if (TParam* year = params.FindParam(QStringLiteral("YEAR_")))
            year->SetAsInteger(copyYear());
    };
    kvDataSet->AfterOpen = [this](TDataSet*) {
        for (const QString& name : YearFields)
            if (TField* field = kvDataSet->FindField(name)) {
                if (spec_.Recalculates)
                    field->OnSetText = [this](TField* sender, const QString& text) { kvDataSetYEAR1SetText(sender, text); };
                else
                    field->OnSetText = [this](TField* sender, const QString& text) {
                        kvDataSet->SetNumericFieldText(sender, text);
                    };
            }
    };
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        if (!dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
        dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(copyYear());
    };
    kvDataSet->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    kvDataSet->AfterScroll = [this](TDataSet*) {
        applyRowClass();
        CountRecActUpdate();
    };
    // the texts follow the data while the window is idle (the status bar's timer dies with it)
    auto* idle = new QTimer(StatusBar);
    connect(idle, &QTimer::timeout, this, [this] { CountRecActUpdate(); });
    idle->start(200);

    FormCreate();
}

TYearTableWnd::~TYearTableWnd() = default;

void TYearTableWnd::FormCreate()
{
    if (spec_.BaseYearFromGrazr) {
        bool whole = false;
        const int grazr =
            DM->GetSqlValue(QStringLiteral("select GRAZR from B0002 where KOD = ?"), {CurKODP}).trimmed().toInt(&whole);
        ES.BaseYear = whole ? grazr : CurYear;
        if (spec_.SetsCurrentYear)
            CurYear = ES.BaseYear;
    }
    kvDataSet->CloseAndClearSql();
    kvDataSet->SelectSQL().SetText(YearTableSelect(spec_));
    kvDataSet->SetTablename(spec_.Table);
    kvDataSet->AutoGen = true;
    kvDataSet->Open();
    if (kvDataSet->IsEmpty() && !spec_.Layouts.isEmpty())
        seed(0);
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    ES.PrintBaseYear = ES.BaseYear;
    const QStringList titles = YearTitles(FirstColumnYear(spec_, ES.BaseYear, CurYear));
    const int first = spec_.HasEdizm ? 2 : 1;
    for (int i = 0; i < YearColumns; ++i)
        DBGrid->Column(first + i)->SetTitle(titles.at(i));
    applyRowClass();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TYearTableWnd::seed(int layout)
{
    DM->ExecSql(YearTableSeed(spec_, spec_.Layouts.at(layout)), {CurKODP, copyYear(), CurRegion});
    layout_ = layout;
    reopen();
}

void TYearTableWnd::reopen()
{
    kvDataSet->Close();
    kvDataSet->Open();
}

void TYearTableWnd::ActionExecute(int layout)
{
    if (!kvDataSet->IsEmpty()) {
        if (QMessageBox::question(this, QStringLiteral("Вопрос"),
                                  QStringLiteral("Заполнить таблицу заново?\r\nВнимание! Все ранее занесенные данные "
                                                 "будут удалены!"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        kvDataSet->Cancel();
        DM->ExecSql(YearTableDelete(spec_), {CurKODP, CurRegion, copyYear()});
    }
    seed(layout);
}

std::optional<int> TYearTableWnd::currentPris() const
{
    const TField* pris = kvDataSet->Active() ? kvDataSet->FindField(QStringLiteral("PRIS")) : nullptr;
    return pris && !pris->IsNull() ? std::optional<int>(pris->AsInteger()) : std::nullopt;
}

const TYearRowClasses* TYearTableWnd::currentClasses() const
{
    return RowClassesOf(spec_, currentPris());
}

int TYearTableWnd::copyYear() const
{
    return CopyYear(spec_, ES.BaseYear, CurYear);
}

int TYearTableWnd::currentNpp() const
{
    const TField* npp = kvDataSet->Active() ? kvDataSet->FindField(QStringLiteral("NPP")) : nullptr;
    return npp ? npp->AsInteger() : 0;
}

void TYearTableWnd::kvDataSetYEAR1SetText(TField* field, const QString& text)
{
    field->SetAsFloat(TypedYearValue(RemoveMaskBlanks(field, text)));
    CalcFieldsAct->trigger();
}

void TYearTableWnd::CalcFieldsActExecute()
{
    const TYearRowClasses* classes = kvDataSet->Active() ? CalculationClassesOf(spec_, currentPris()) : nullptr;
    if (calculating_ || !classes)
        return;
    calculating_ = true;
    const int typed = currentNpp();
    kvDataSet->DisableControls();
    const auto restore = qScopeGuard([this, typed] {
        kvDataSet->Locate(QStringLiteral("NPP"), typed, {});
        kvDataSet->EnableControls();
        calculating_ = false;
    });
    PostPending(kvDataSet);
    TYearRows rows;
    for (kvDataSet->First(); !kvDataSet->Eof(); kvDataSet->Next()) {
        TYearValues values;
        for (int i = 0; i < YearColumns; ++i)
            if (const TField* field = kvDataSet->FieldByName(YearFields.at(i)); !field->IsNull())
                values[i] = field->AsFloat();
        rows[kvDataSet->FieldByName(QStringLiteral("NPP"))->AsInteger()] = values;
    }
    const TYearRows changed = CalculateYearRows(spec_, *classes, rows);
    for (auto row = changed.cbegin(); row != changed.cend(); ++row) {
        if (!kvDataSet->Locate(QStringLiteral("NPP"), row.key(), {}))
            continue;
        kvDataSet->Edit();
        for (int i = 0; i < YearColumns; ++i) {
            TField* field = kvDataSet->FieldByName(YearFields.at(i));
            if (row.value()[i])
                field->SetAsFloat(*row.value()[i]);
            else
                field->Clear();
        }
        kvDataSet->Post();
    }
}

void TYearTableWnd::applyRowClass()
{
    if (FullNameMemo)
        FullNameMemo->setPlainText(kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString() : QString());
    const TYearRowClasses* classes = currentClasses();
    if (!classes)
        return;
    const int npp = currentNpp();
    const bool readOnly = YearCellsReadOnly(*classes, npp);
    const bool named = NameEditable(*classes, npp);
    for (int i = 0; i < DBGrid->Columns().Count(); ++i) {
        TkvColumn* column = DBGrid->Column(i);
        column->SetReadOnly(IsYearField(column->FieldName()) ? readOnly : !named);
    }
}

void TYearTableWnd::PrintActExecute()
{
    PostPending(kvDataSet);
    const QString layoutTemplate =
        layout_ < spec_.Layouts.size() ? spec_.Layouts.at(layout_).PrintTemplate : QString();
    PrintReportTemplate(layoutTemplate.isEmpty() ? spec_.PrintTemplate : layoutTemplate);
}

void TYearTableWnd::CountRecActUpdate()
{
    try {
        QWidget* focused = QApplication::focusWidget();
        if (focused == DBGrid && DBGrid->SelectedIndex() >= 0 && DBGrid->SelectedIndex() < DBGrid->Columns().Count())
            StatusPanels[1]->setText(DBGrid->Column(DBGrid->SelectedIndex())->Title());
        else
            StatusPanels[1]->setText(focused ? focused->toolTip() : QString());
        StatusPanels[3]->setText(kvDataSet->Active() ? QString::number(kvDataSet->RecordCount()) : QString());
    } catch (...) {
        StatusPanels[1]->clear();
        StatusPanels[3]->clear();
    }
}

void TYearTableWnd::showEvent(QShowEvent* event)
{
    const bool docked = !isWindow();
    StatusBar->setVisible(!docked);
    TopToolBar->setVisible(!docked);
    toolButton5Action_->setVisible(docked || spec_.ExitShownUndocked);
    TChildForm::showEvent(event);
    resizeColumns();
}

void TYearTableWnd::closeEvent(QCloseEvent* event)
{
    try {
        PostPending(kvDataSet);
        if (spec_.PostModifiedOnClose && kvDataSet->Active() && kvDataSet->Modified())
            kvDataSet->Post();
    } catch (...) {
        ShowCurrentException(this);
    }
    TChildForm::closeEvent(event);
}

void TYearTableWnd::resizeEvent(QResizeEvent* event)
{
    TChildForm::resizeEvent(event);
    resizeColumns();
}

void TYearTableWnd::resizeColumns()
{
    const int yearWidth = DBGrid->ColumnWidth(DBGrid->Columns().Count() - 1);
    const int unitWidth = spec_.HasEdizm ? DBGrid->ColumnWidth(1) : 0;
    const int rest = DBGrid->viewport()->width() - unitWidth - YearColumns * yearWidth - (spec_.HasEdizm ? 20 : 19);
    if (rest > 0)
        DBGrid->Column(0)->SetWidth(rest);
}

}   // namespace naturecard
