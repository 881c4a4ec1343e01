#include "modules/hazard/ui/register/MetManageWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/HeaderPicks.h"
#include "modules/hazard/core/register/MethodList.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/GridRows.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace heldra {

TMetManageWnd::TMetManageWnd(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("MetManageWnd"));
    setWindowTitle(QStringLiteral("Управление списком расчетных методик"));
    resize(1000, 640);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    column->addWidget(tools);
    auto add = [&](const QString& caption, const QString& hint, const QKeySequence& key) {
        QAction* action = tools->addAction(caption);
        action->setToolTip(hint.isEmpty() ? caption : hint);
        action->setShortcut(key);
        return action;
    };
    AddAct = add(QStringLiteral("Ввод"), QStringLiteral("Добавить методику"), Qt::Key_Insert);
    DelAct = add(QStringLiteral("Удалить"), QStringLiteral("Удалить методику"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    SelectAct = add(QStringLiteral("Выбор"), QStringLiteral("Выбор из справочника"), {});
    SetUpColorAct = add(QStringLiteral("Цвет"), QStringLiteral("Выделить цветом"), {});
    FindAct = add(QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    HelpAct = add(QStringLiteral("Помощь"), {}, Qt::Key_F1);
    CloseAct = add(QStringLiteral("Назад"), QStringLiteral("Закрыть окно"), QKeySequence(Qt::ALT | Qt::Key_F4));
    OnTriggered(AddAct, this, [this] {
        if (substanceGridFocused())
            PickSubstance(false);
        else
            AddMethod();
    });
    OnTriggered(DelAct, this, [this] { DeleteCurrent(); });
    OnTriggered(SelectAct, this, [this] {
        UpdateActions();
        if (!SelectAct->isEnabled())
            return;
        if (substanceGridFocused())
            PickSubstance(true);
        else
            PickSection();
    });
    OnTriggered(SetUpColorAct, this, [this] {
        const QColor colour = QColorDialog::getColor(Qt::white, this);
        if (colour.isValid())
            SetMethodColour(colour);
    });
    OnTriggered(CloseAct, this, [this] { accept(); });
    TypeMenu = new QMenu(this);
    TypeMenu->setObjectName(QStringLiteral("TypeMenu"));
    for (int tag = 0; tag < 3; ++tag)
        TypeMenu->addAction(MethodTypeText(tag), this, ShowingErrors(this, [this, tag] { SetMethodType(tag); }));

    methods_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    methods_->SelectSQL().SetText(QStringLiteral("select * from HELDRA_METODICS order by ID"));
    methods_->ModifySQL().SetText(QStringLiteral("update HELDRA_METODICS set NAME=:NAME, NMD=:NMD, LIB=:LIB, TASK=:TASK "
                                                 "where ID=:OLD_ID"));
    methods_->DeleteSQL().SetText(QStringLiteral("delete from HELDRA_METODICS where ID=:OLD_ID"));
    methods_->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_METODICS where ID=:ID"));
    methods_->CanInsert = false;
    methods_->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    methods_->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    methods_->AfterScroll = [this](TDataSet*) {
        readSubstances();
        UpdateActions();
    };
    methodSource_ = std::make_unique<TDataSource>(methods_.get());
    substances_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    substances_->SelectSQL().SetText(QStringLiteral("select * from HELDRA_MATERIALS where IDM=:ID order by KOD"));
    substances_->CanInsert = false;
    substanceSource_ = std::make_unique<TDataSource>(substances_.get());

    MethodGrid = new TKVGrid(this);
    MethodGrid->setObjectName(QStringLiteral("MethodGrid"));
    MethodGrid->SetDataSource(methodSource_.get());
    SetGridColumns(MethodGrid, {{"", " ", "", 20},
                            {"ID", "№ п/п", "Порядковый номер", 50},
                            {"NAME", "Наименование", "Наименование расчетной методики", 200},
                            {"NMD", "Нормативная документация", "Наименование РД, ГОСТ или другой нормативной документации", 200},
                            {"LIB", "Библиотека", "Наименование библиотеки", 90},
                            {"TASK", "Код задачи", "Код задачи", 70},
                            {"STYPE", "Тип", "Тип методики", 120},
                            {"SECTION_NAME", "Раздел", "Наименование раздела", 150}});
    MethodGrid->Columns()[1]->SetReadOnly(true);
    MethodGrid->Columns()[6]->SetReadOnly(true);
    MethodGrid->Columns()[6]->ButtonStyle = cbsEllipsis;
    MethodGrid->Columns()[7]->SetReadOnly(true);
    // The type column is read-only: its ellipsis, or a double click on it, offers the types.
    MethodGrid->OnEditButtonClick = [this](QObject*) { TypeMenu->popup(QCursor::pos()); };
    MethodGrid->OnDblClick = [this](QObject*) {
        if (MethodGrid->SelectedIndex() == 6)
            TypeMenu->popup(QCursor::pos());
    };
    MethodGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !methods_->Active() || methods_->IsEmpty())
            return;
        const int label = methods_->FieldByName(QStringLiteral("LABEL"))->AsInteger();
        if (label != 0)
            painter.fillRect(rect.adjusted(1, 1, -1, -1), ColourOfLabel(label));
    };
    column->addWidget(MethodGrid, 3);
    MethodGrid->viewport()->installEventFilter(this);
    column->addWidget(new QLabel(QStringLiteral("Методика применяется для веществ:"), this));
    SubstanceGrid = new TKVGrid(this);
    SubstanceGrid->setObjectName(QStringLiteral("SubstanceGrid"));
    SubstanceGrid->ReadOnly = true;
    SubstanceGrid->SetDataSource(substanceSource_.get());
    SetGridColumns(SubstanceGrid, {{"KOD", "Код", "Код вещества", 70},
                               {"NAME", "Наименование", "Наименование вещества", 250},
                               {"PNAME", "Полное наименование", "Полное наименование", 300}});
    column->addWidget(SubstanceGrid, 2);
    SubstanceGrid->viewport()->installEventFilter(this);
    StatusBar.Build(column, this);
    OnTriggered(FindAct, this, [this] { MethodGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActions(); });
}

TMetManageWnd::~TMetManageWnd()
{
    disconnect(qApp, nullptr, this, nullptr);   // no focus notice reaches a window being taken down
    MethodGrid->SetDataSource(nullptr);
    SubstanceGrid->SetDataSource(nullptr);
}

void TMetManageWnd::ReadLists()
{
    methods_->Close();
    methods_->Open();
    methods_->FetchAll();
    readSubstances();
    fitColumns();
}

void TMetManageWnd::readSubstances()
{
    substances_->Close();
    substances_->Params().ParamByName(QStringLiteral("ID")).SetValue(CurrentMethodId().isEmpty()
                                                                         ? QVariant()
                                                                         : QVariant(CurrentMethodId().toInt()));
    substances_->Open();
    substances_->FetchAll();
}

void TMetManageWnd::relocate(const QString& methodId)
{
    ReadLists();
    if (!methodId.isEmpty())
        methods_->Locate(QStringLiteral("ID"), methodId.toInt(), {});
    readSubstances();
}

QString TMetManageWnd::CurrentMethodId() const
{
    return CurrentFieldText(methods_.get(), QStringLiteral("ID"));
}

int TMetManageWnd::MethodCount() const
{
    return OpenRecordCount(methods_.get());
}

int TMetManageWnd::SubstanceCount() const
{
    return OpenRecordCount(substances_.get());
}

bool TMetManageWnd::substanceGridFocused() const
{
    return SecondGridFocused(this, MethodGrid, SubstanceGrid, SubstanceGridMeant);
}

void TMetManageWnd::UpdateActions()
{
    if (!SelectAct)
        return;
    const bool substance = substanceGridFocused();
    StatusBar.Show(this, substance ? SubstanceGrid : MethodGrid, substance ? SubstanceCount() : MethodCount());
    const bool methodCurrent = !CurrentMethodId().isEmpty();
    const bool sectionColumn = MethodGrid->SelectedIndex() == 7;
    SelectAct->setEnabled(methodCurrent && (substance || sectionColumn));
}

void TMetManageWnd::AddMethod()
{
    const int id = ProposeMethodId();
    DM->ExecSql(QStringLiteral("insert into HELDRA_METODICS (ID, MTYPE, LABEL) values (?, 0, 0)"), {id});
    relocate(QString::number(id));
}

void TMetManageWnd::PickSubstance(bool replace)
{
    const QString methodId = CurrentMethodId();
    if (methodId.isEmpty() || !Libraries.WasteShowKl)
        return;
    const QString currentKod =
        replace && !substances_->IsEmpty() ? substances_->FieldByName(QStringLiteral("KOD"))->AsString() : QString();
    if (replace && currentKod.isEmpty() && substances_->IsEmpty())
        return;
    const QString answer = PickWithShowKl(Libraries.WasteShowKl, QStringLiteral("KLSV"), 1, 1, CurKODP,
                                          replace ? QStringLiteral(" ") + currentKod : QString());
    if (answer.isEmpty())
        return;
    const QString kod = PickedItem(answer);
    if (replace)
        DM->ExecSql(QStringLiteral("update HELDRA_MATERIALS set KOD=? where ID=?"),
                    {kod, substances_->FieldByName(QStringLiteral("ID"))->AsString()});
    else
        DM->ExecSql(QStringLiteral("insert into HELDRA_MATERIALS (ID, IDM, KOD) values (?, ?, ?)"),
                    {DM->NewId(), methodId.toInt(), kod});
    relocate(methodId);
    substances_->Locate(QStringLiteral("KOD"), kod, {});
}

void TMetManageWnd::PickSection()
{
    const QString methodId = CurrentMethodId();
    if (methodId.isEmpty())
        return;
    const QString section = PickedItem(PickWithShowKl(Libraries.CatShowKl, QStringLiteral("HELDRA_SECTION"), 1, 1,
                                                      QString(),
                                                      methods_->FieldByName(QStringLiteral("SECTION"))->AsString()));
    CloseClassifier();
    if (section.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("update HELDRA_METODICS set SECTION=? where ID=?"), {section.toInt(), methodId.toInt()});
    relocate(methodId);
}

void TMetManageWnd::SetMethodType(int mtype)
{
    const QString methodId = CurrentMethodId();
    if (methodId.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("update HELDRA_METODICS set MTYPE=? where ID=?"), {mtype, methodId.toInt()});
    relocate(methodId);
}

void TMetManageWnd::SetMethodColour(const QColor& colour)
{
    const QString methodId = CurrentMethodId();
    if (methodId.isEmpty())
        return;
    StoreLegendColour(1, methodId.toInt(), LabelOfColour(colour));
    relocate(methodId);
}

void TMetManageWnd::DeleteCurrent()
{
    const bool substance = substanceGridFocused();
    TkvIBDataSet* list = substance ? substances_.get() : methods_.get();
    if (!list->Active() || list->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + list->FieldByName(QStringLiteral("NAME"))->AsString() + QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    const QString methodId = CurrentMethodId();
    if (substance) {
        DM->ExecSql(QStringLiteral("delete from HELDRA_MATERIALS where ID=?"),
                    {substances_->FieldByName(QStringLiteral("ID"))->AsString()});
        relocate(methodId);
    } else {
        DM->ExecSql(QStringLiteral("delete from HELDRA_MATERIALS where IDM=?"), {methodId.toInt()});
        DM->ExecSql(QStringLiteral("delete from HELDRA_METODICS where ID=?"), {methodId.toInt()});
        ReadLists();
    }
}

void TMetManageWnd::fitColumns()
{
    TDBGridColumns& columns = MethodGrid->Columns();
    int others = 0;
    for (int i = 0; i < columns.Count(); ++i)
        if (i != 2 && i != 3)
            others += columns[i]->Width();
    const int rest = MethodGrid->viewport()->width() - others;
    const int name = qRound(rest / 2.0) - 11;
    columns[2]->SetWidth(qMax(40, name));
    columns[3]->SetWidth(qMax(40, rest - name - 21));
    TDBGridColumns& substanceColumns = SubstanceGrid->Columns();
    substanceColumns[2]->SetWidth(
        qMax(40, SubstanceGrid->viewport()->width() - substanceColumns[0]->Width() - substanceColumns[1]->Width() - 16));
}

bool TMetManageWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return TVestraForm::eventFilter(watched, event);
}

int ShowMethodListManager(QWidget* parent)
{
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    TMetManageWnd window(parent);
    window.ReadLists();
    FreeWaitForm(wait);
    window.exec();
    return 0;
}

}   // namespace heldra
