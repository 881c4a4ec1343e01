/*
 * Shows the prodref rows of an enterprise in a grid with two memos on the same data set, edits
 * them and returns codes to a picker. openList chooses the statement: a leaf gets its own rows,
 * open to editing, while an enterprise with subordinates gets those of the group, read-only.
 * Pending changes go through postProduction when the cursor moves, before a choice, a print, a
 * close or a change of enterprise, and a refusal stops that step. New and changed codes come from
 * the classifier klproiz and are posted at once.
 */
#include "modules/production/ui/ProdrefPr.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/ProductRows.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBMemo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

namespace {

// One text serves a refused post, a refused insert and a refused change of code, so the user is
// not told which cause the database gave.
const QString RefusedCode = QStringLiteral("Данное производство уже описано или неверный код!");
// The position of a word is the value stored in PRIZ: 0 is "Основное", 1 is "Вспомогательное".
// Reordering the list would change the meaning of rows already saved.
const QStringList KindWords = {QStringLiteral("Основное"), QStringLiteral("Вспомогательное")};
// Positions are the stored values of SOOT, so the negative word has to stay first: 0 "не
// соответствует", 1 "соответствует".
const QStringList ConformityWords = {QStringLiteral("не соответствует"), QStringLiteral("соответствует")};

void TellRefused()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Краткая характеристика производств"), RefusedCode,
                    QMessageBox::Ok);
    box.exec();
}


}   // namespace

// Builds the controls and the closed data set; nothing is read until OpenForFactory or RFOpenBase
// calls openList. A null DM is tolerated here, but opening a list needs one.
TFProdrefPr::TFProdrefPr(QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefPr"));
    setWindowTitle(QStringLiteral("Краткая характеристика производств"));
    resize(900, 560);
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);
    EnterAct = AddOwnAction("EnterAct", QStringLiteral("Ввод"));
    DeleteAct = AddOwnAction("DeleteAct", QStringLiteral("Удалить"));
    ClassifierAct = AddOwnAction("ClassifierAct", QStringLiteral("Классификатор"));
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    Table41Act = PrintMenu->addAction(QStringLiteral("Характеристика производств (т.4.1 по ГОСТ Р17.0.0.06-2000)"));
    Table61Act = PrintMenu->addAction(QStringLiteral(
        "Характеристика производств (т.6.1 Табеля учетной информации для оценки техногенного воздействия)"));
    SetPrintMenu(PrintMenu);

    pr = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    pr->Name = QStringLiteral("pr");
    pr->SetTablename(QStringLiteral("prodref"));
    pr->OnlyDataField = true;   // the names beside the codes are the database's
    // Rows cannot be added from the grid: InsertProduction lifts this just for its own Append, so
    // a new row starts with a code from the classifier.
    pr->CanInsert = false;
    // A new row belongs to the current enterprise and starts as kind 0, "Основное";
    // InsertProduction adds the code after that.
    pr->OnNewRecord = [](TDataSet* data) {
        data->FieldByName(QStringLiteral("kodp"))->SetAsString(MS.Factory);
        data->FieldByName(QStringLiteral("priz"))->SetAsInteger(0);
    };
    // The text handlers sit on the fields, so they are attached after each open and not once here,
    // where pr has no statement yet.
    pr->AfterOpen = [this](TDataSet*) { bindFieldTexts(); };
    // Leaving a row saves it. When the save is refused, EAbort stops the move, so the cursor stays
    // on the row and the user can correct it.
    pr->BeforeScroll = [this](TDataSet*) {
        if (!postProduction(false))
            throw EAbort();
    };
    DS = new TDataSource(pr);

    auto* body = new QHBoxLayout;
    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    AddGridColumn(KVGrid1, QStringLiteral("KP"), QStringLiteral("Код пр-ва"))->ButtonStyle = cbsEllipsis;
    AddGridColumn(KVGrid1, QStringLiteral("NAME"), QStringLiteral("Наименование производства"), QString(), true)
        ->ButtonStyle = cbsEllipsis;
    AddGridColumn(KVGrid1, QStringLiteral("GOD"), QStringLiteral("Год ввода"));
    AddGridColumn(KVGrid1, QStringLiteral("PRIZ"), QStringLiteral("Вид производства"))->PickList = KindWords;
    AddGridColumn(KVGrid1, QStringLiteral("SOOT"), QStringLiteral("Наилучшей технологии"))->PickList = ConformityWords;
    // One width for each column in the order they were added. The 208 of the name column is only a
    // start, since fitNameColumn replaces it with the space the others leave.
    const int widths[] = {62, 208, 62, 130, 130};
    for (int i = 0; i < 5; ++i)
        KVGrid1->Columns()[i]->SetWidth(widths[i]);
    KVGrid1->SetDataSource(DS);
    // Marked productions are painted red. The check reads the code of pr's current record, so it
    // depends on pr standing on the row being painted.
    KVGrid1->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (pr->Active() && !pr->IsEmpty() && IndexOfMarked(CurrentCode()) >= 0)
            fontColor = Qt::red;
    };
    KVGrid1->OnDblClick = [this](QObject*) { KVGrid1DblClick(); };
    // The ellipsis buttons of the code and name columns lead to the same handler as the
    // "Классификатор" action, which looks at the selected column itself.
    KVGrid1->OnEditButtonClick = [this](QObject*) { ToolButton28Click(); };
    body->addWidget(KVGrid1, 1);
    auto* side = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("Описание продукции"), DocPanel);
    side->addWidget(label);
    KVDBMemo1 = new TDBMemo(DocPanel);
    KVDBMemo1->setObjectName(QStringLiteral("KVDBMemo1"));
    KVDBMemo1->SetDataSource(DS);
    KVDBMemo1->SetDataField(QStringLiteral("PROD"));
    side->addWidget(KVDBMemo1, 3);
    KVDBMemo2 = new TDBMemo(DocPanel);
    KVDBMemo2->setObjectName(QStringLiteral("KVDBMemo2"));
    KVDBMemo2->SetDataSource(DS);
    KVDBMemo2->SetDataField(QStringLiteral("SNAZ"));
    KVDBMemo2->setReadOnly(true);
    side->addWidget(KVDBMemo2, 1);
    body->addLayout(side);
    content->addLayout(body, 1);

    EnterAct->setVisible(!MS.ReadOnly);
    DeleteAct->setVisible(!MS.ReadOnly);
    // This holds until the first open; openList sets both flags again and also takes the leaf into
    // account.
    pr->CanEdit = pr->CanDelete = !MS.ReadOnly;
    ShowPickerBars();
    setWindowState(Qt::WindowMaximized);

    connect(SelectAct, &QAction::triggered, this, &TFProdrefPr::ToolButton24Click);
    connect(MarkAct, &QAction::triggered, this, &TFProdrefPr::ToolButton25Click);
    connect(EnterAct, &QAction::triggered, this, &TFProdrefPr::ToolButton26Click);
    connect(DeleteAct, &QAction::triggered, this, &TFProdrefPr::ToolButton27Click);
    connect(ClassifierAct, &QAction::triggered, this, &TFProdrefPr::ToolButton28Click);
    connect(BackAct, &QAction::triggered, this, &TFProdrefPr::ToolButton4Click);
    connect(TopBackAct, &QAction::triggered, this, &TFProdrefPr::ToolButton4Click);
    connect(Table41Act, &QAction::triggered, this, &TFProdrefPr::ToolButton1Click);
    connect(Table61Act, &QAction::triggered, this, &TFProdrefPr::N611Click);
}

TFProdrefPr::~TFProdrefPr()
{
    // The handlers go first, so that closing cannot post a row or touch a half-destroyed window.
    // The grid and memos are children that outlive this body, so they must let go of DS before it
    // is deleted, and DS goes before the data set it was built on.
    pr->BeforeScroll = nullptr;
    pr->AfterOpen = nullptr;
    KVGrid1->SetDataSource(nullptr);
    KVDBMemo1->SetDataSource(nullptr);
    KVDBMemo2->SetDataSource(nullptr);
    pr->Close();
    delete DS;
    delete pr;
}

// The kind and the conformity show as the words of their pick lists and take them back.
void TFProdrefPr::bindFieldTexts()
{
    const auto bind = [this](const char* name, const QStringList& words) {
        TField* field = pr->FindField(QString::fromLatin1(name));
        if (!field)
            return;
        // A null shows as an empty cell, and so does a number outside the list, because value()
        // returns an empty string there. PRIZ 1 shows as "Вспомогательное".
        field->OnGetText = [words](TField* sender, QString& text, bool) {
            text = sender->IsNull() ? QString() : words.value(sender->AsInteger());
        };
        // Turns a word back into its position, so "Вспомогательное" stores 1; text that is not in
        // the list is ignored. The "guard" property on the grid stops a nested call while
        // StartEdit and the assignment run.
        field->OnSetText = [this, words](TField* sender, const QString& text) {
            const qsizetype index = words.indexOf(text);
            if (index < 0 || KVGrid1->property("guard").toBool())
                return;
            KVGrid1->setProperty("guard", true);
            DM->StartEdit(*pr);
            sender->SetAsInteger(static_cast<int>(index));
            KVGrid1->setProperty("guard", false);
        };
    };
    bind("PRIZ", KindWords);
    bind("SOOT", ConformityWords);
}

// Gives an empty string for a closed or empty list, so callers may pass the result on without
// checking the state of pr first.
QString TFProdrefPr::CurrentCode() const
{
    if (!pr->Active() || pr->IsEmpty())
        return QString();
    return pr->FieldByName(QStringLiteral("KP"))->AsString();
}

// Callers pass false to keep the refused values on screen for correction. RFOpenBase passes true,
// which drops them.
bool TFProdrefPr::postProduction(bool cancel)
{
    try {
        DM->PostAndCommit(*pr, true);
        return true;
    } catch (const EAbort&) {
        // EAbort is a silent stop and not a refusal by the database, so it passes through without
        // the message.
        throw;
    } catch (...) {
        TellRefused();
        if (cancel && pr->Active())
            pr->Cancel();
        return false;
    }
}

// Rebuilds the statement from nothing on each call, because the leaf and group forms differ in
// text and in parameters. Whoever calls it must have settled pending changes and set MS.Factory.
void TFProdrefPr::openList(bool leaf)
{
    pr->CloseAndClearSql();
    EnterAct->setEnabled(leaf);
    if (leaf) {
        pr->AutoGen = true;
        pr->SelectSQL().SetText(QStringLiteral("select * from prodref where kodp=:kodp order by kp"));
        pr->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    } else {
        pr->AutoGen = false;
        // These names come from settings and can only enter the statement as text, since a
        // parameter cannot stand for a table or column. Both columns must therefore be found in
        // the database first; otherwise the plain group query below is used.
        const QString table = RF->TableBird, fac = RF->BirdFac, user = RF->BirdUField;
        if (!table.isEmpty() && IsTableColumn(table, fac) && IsTableColumn(table, user)) {
            // The join keeps the subordinates that the settings table lists for the current
            // Windows user; the enterprise's own rows come in regardless through the first
            // condition.
            pr->SelectSQL().SetText(QStringLiteral("select * from prodref where kodp=:kodp or kodp in (select s.kodp from "
                                                   "spisokallprname(:kodp2) s join %1 t on t.%2=s.kodp and t.%3=:usr) "
                                                   "order by kp")
                                        .arg(table.toUpper(), fac.toUpper(), user.toUpper()));
            pr->Params().ParamByName(QStringLiteral("usr")).SetAsString(MS.WindowsUser);
        } else {
            pr->SelectSQL().SetText(QStringLiteral("select * from prodref where kodp=:kodp or kodp in (select kodp "
                                                   "from spisokallprname(:kodp2)) order by kp"));
        }
        // The same code fills two parameters: kodp selects the enterprise's own rows, kodp2 is the
        // argument of spisokallprname.
        pr->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
        pr->Params().ParamByName(QStringLiteral("kodp2")).SetAsString(MS.Factory);
    }
    // Group rows belong to several enterprises, so editing and deleting are allowed for a leaf
    // only, and never in read-only mode.
    pr->CanEdit = pr->CanDelete = leaf && !MS.ReadOnly;
    KVDBMemo2->setVisible(!leaf);
    // The query runs inside MainTR, so the transaction has to be active before Open.
    DM->MainTR.EnsureStarted();
    pr->Open();
    // A picker starts on the code it was given.
    if (!InitialCode.isEmpty())
        pr->Locate(QStringLiteral("KP"), InitialCode, {});
    fitNameColumn();
}

void TFProdrefPr::OpenForFactory()
{
    // With no enterprise the leaf form is opened, whereas RFOpenBase hides the panel in that case.
    openList(DM->CurrentEnterpriseIsLeaf() || MS.Factory.isEmpty());
}

void TFProdrefPr::RFOpenBase()
{
    // Saving comes before MS.Factory changes. If it is refused, the row is cancelled and the
    // window stays on the old enterprise.
    if (pr->Active() && !postProduction(true))
        return;
    pr->Close();
    MS.Factory = RF->Factory;
    DocPanel->setVisible(!MS.Factory.isEmpty());
    if (MS.Factory.isEmpty())
        return;
    openList(DM->CurrentEnterpriseIsLeaf());
}

bool TFProdrefPr::HasData(const QString& factory)
{
    // One row is enough to answer, hence "first 1"; without a data module the answer is false.
    return DM && !DM->GetSQL(QStringLiteral("select first 1 kp from prodref where kodp=:kodp"), {factory}).isEmpty();
}

// Appends, sets the code and commits in one go, so no half-filled row waits in the grid. CanInsert
// is switched off again whether or not the post succeeds.
bool TFProdrefPr::InsertProduction(const QString& code)
{
    pr->CanInsert = true;
    bool posted = false;
    try {
        pr->Append();
        pr->FieldByName(QStringLiteral("KP"))->SetAsString(code);
        DM->PostAndCommit(*pr, true);
        posted = true;
    } catch (...) {
        // A failed post leaves the data set in insert state; cancelling removes the new row from
        // the list.
        if (pr->State() == dsInsert)
            pr->Cancel();
        TellRefused();
    }
    pr->CanInsert = false;
    if (!posted)
        return false;
    if (pr->RecordCount() == 2)
        fitNameColumn();
    // Reached only after the commit, so the enterprise is not flagged as having data for a refused
    // row.
    RF->SetHasData(MS.Factory, true);
    return true;
}

bool TFProdrefPr::ChangeCode(const QString& code)
{
    try {
        DM->StartEdit(*pr);
        pr->FieldByName(QStringLiteral("KP"))->SetAsString(code);
        DM->PostAndCommit(*pr, true);
        return true;
    } catch (...) {
        // Cancelling brings back the old code, together with the old values of other fields
        // changed in the same edit.
        if (pr->State() == dsEdit)
            pr->Cancel();
        TellRefused();
        return false;
    }
}

void TFProdrefPr::ToolButton24Click()
{
    if (!postProduction(false))
        return;
    // Marked rows take precedence: with two productions marked and the cursor on a third, the two
    // are returned. The current row counts only when nothing is marked.
    if (pr->Active() && !pr->IsEmpty() && Choices.isEmpty())
        Choices << CurrentCode();
    close();
}

void TFProdrefPr::ToolButton25Click()
{
    if (pr->Active() && !pr->IsEmpty())
        ToggleMark(CurrentCode());
}

void TFProdrefPr::ToolButton26Click()
{
    // The classifier opens at the current code, and an empty result means nothing was chosen, so
    // no row is added.
    const QString code =
        SelectFromClassifier(QStringLiteral("klproiz"), QString(), CurrentCode(), false, !MS.ReadOnly, true);
    if (!code.isEmpty())
        InsertProduction(code);
}

void TFProdrefPr::ToolButton27Click()
{
    DeleteRowMarkingData(*pr, [this] { fitNameColumn(); });
}

void TFProdrefPr::ToolButton28Click()
{
    const int column = KVGrid1->SelectedIndex();
    // Only columns 0 (code) and 1 (name) are filled from the classifier, so this test depends on
    // the column order set in the constructor.
    if (column != 0 && column != 1)
        return;
    const QString code =
        SelectFromClassifier(QStringLiteral("klproiz"), QString(), CurrentCode(), false, !MS.ReadOnly, true);
    if (!code.isEmpty())
        ChangeCode(code);
}

void TFProdrefPr::ToolButton4Click()
{
    // Clearing the marks makes going back return no choice to the picker.
    Choices.clear();
    CloseWindowOrNavigator(ReturnMode);
}

void TFProdrefPr::KVGrid1DblClick()
{
    ListDoubleClick([this] { ToolButton25Click(); }, [this] { ToolButton24Click(); }, [this] { ToolButton28Click(); });
}

void TFProdrefPr::ToolButton1Click()
{
    // The template reads the database itself, so changes still in the grid must be committed
    // before it runs.
    if (MS.AppType == 2 || !postProduction(false))
        return;
    PrintTemplateOfEnterprise(TemplatePath(QStringLiteral("EP_T41.jdbr")));
}

void TFProdrefPr::N611Click()
{
    if (MS.AppType == 2 || !postProduction(false))
        return;
    // The loop below moves the cursor through the whole list, so the code is kept to return to the
    // same row. Controls are disabled meanwhile to keep the grid from following.
    const QString current = CurrentCode();
    QList<TProductionRow> productions;
    pr->DisableControls();
    for (pr->First(); !pr->Eof(); pr->Next())
        productions << TProductionRow{pr->FieldByName(QStringLiteral("KP"))->AsString(),
                                      pr->FieldByName(QStringLiteral("NAME"))->AsString(),
                                      pr->FieldByName(QStringLiteral("GOD"))->AsString()};
    pr->Locate(QStringLiteral("KP"), current, {});
    pr->EnableControls();
    // Five text fields are declared, of which P2 and P4 take long text.
    PrintRowsReport(TemplatePath(QStringLiteral("XP_T61.jdbr")), 5, {2, 4}, Table61Rows(*DM, MS.Factory, productions),
                    QString(), TMissingTemplate::PrintsNothing);
}

void TFProdrefPr::closeEvent(QCloseEvent* event)
{
    // A refused row keeps the window open, so its values are not lost without the user's decision.
    if (pr->Active() && !postProduction(false)) {
        event->ignore();
        return;
    }
    TReferenceForm::closeEvent(event);
}

void TFProdrefPr::resizeEvent(QResizeEvent* event)
{
    TReferenceForm::resizeEvent(event);
    fitNameColumn();
}

void TFProdrefPr::fitNameColumn()
{
    // Column 1 is the name; it never gets narrower than 100 pixels, even if the columns then
    // exceed the grid.
    FitGridColumnToWidth(*KVGrid1, 1, 100);
}

void TFProdrefPr::RepaintMarks()
{
    // The red of marked rows is decided while painting, so a repaint is enough and the data need
    // not be reopened.
    KVGrid1->viewport()->update();
}

void RegisterProductionsWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Краткая характеристика производств");
    window.HelpTopic = QStringLiteral("proiz.htm");
    window.MarkSettings = true;
    window.Make = [](const QString&) { return new TFProdrefPr; };
    RegisterReferenceWindow(QStringLiteral("PRODREF"), window);
}

}   // namespace prodref
