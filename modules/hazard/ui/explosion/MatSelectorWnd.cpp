/*
 * Shows combustible substances by sensitivity class and lets the user pick, add, delete or look
 * one up. A class button leads to UpdateData, which reopens the list for that class; the grid, the
 * synonym line and the status bar then follow the current row. Selecting stores the substance in
 * Code and closes the window, and SelectCombustibleSubstance returns it. Changes to the list go
 * straight to the database and are committed at once, so closing the window without a choice does
 * not undo them.
 */
#include "modules/hazard/ui/explosion/MatSelectorWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/AccidentRecords.h"
#include "modules/hazard/core/register/HeaderPicks.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/GridRows.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The position in this list is the class less one and also becomes the button id, so the order
// must stay.
const char* const ClassTexts[4] = {
    "1 класс. Особо чувствительные вещества  (Размер детонационной ячейки менее 2см)",
    "2 класс. Чувствительные вещества  (Размер детонационной ячейки от 2 до 10 см)",
    "3 класс. Средне-чувствительные вещества  (Размер детонационной ячейки от 10 до 40 см)",
    "4 класс. Слабо-чувствительные вещества  (Размер детонационной ячейки больше 40 см)",
};

}   // namespace

// Builds the controls and the data set but opens no query, so the list stays closed until
// UpdateData is called with a class.
TMatSelectorWnd::TMatSelectorWnd(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("MatSelectorWnd"));
    setWindowTitle(QStringLiteral("Классификация горючих веществ по степени чувствительности"));
    resize(900, 600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    column->addWidget(tools);
    // A null slot leaves the action unconnected; search, help and close are made that way and get
    // their own lambdas below.
    auto make = [this](const QString& caption, const QKeySequence& key, void (TMatSelectorWnd::*slot)()) {
        auto* action = new QAction(caption, this);
        action->setShortcut(key);
        if (slot)
            OnTriggered(action, this, [this, slot] { (this->*slot)(); });
        return action;
    };
    SelectAct = make(QStringLiteral("Выбор"), {}, &TMatSelectorWnd::SelectActExecute);
    AddInfoAct = make(QStringLiteral("Доп. инф."), {}, &TMatSelectorWnd::AddInfoActExecute);
    AddAct = make(QStringLiteral("Ввод"), Qt::Key_Insert, &TMatSelectorWnd::AddActExecute);
    DelAct = make(QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete), &TMatSelectorWnd::DelActExecute);
    FindAct = make(QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F), nullptr);
    HelpAct = make(QStringLiteral("Помощь"), Qt::Key_F1, nullptr);
    CloseAct = make(QStringLiteral("Назад"), {}, nullptr);
    OnTriggered(FindAct, this, [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    OnTriggered(HelpAct, this, [] { OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("RD0340901.htm#t01")); });
    OnTriggered(CloseAct, this, [this] { reject(); });
    auto* fileMenu = new QMenu(QStringLiteral("Файл"), this);
    fileMenu->addActions({SelectAct, AddInfoAct, AddAct, DelAct});
    fileMenu->addSeparator();
    fileMenu->addAction(FindAct);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    auto* fileButton = new QToolButton(tools);
    fileButton->setText(fileMenu->title());
    fileButton->setMenu(fileMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(fileButton);
    tools->addAction(HelpAct);
    auto* second = new QToolBar(this);
    second->addActions({SelectAct, AddInfoAct, FindAct, CloseAct});
    column->addWidget(second);

    auto* classBox = new QGroupBox(QStringLiteral("Класс"), this);
    auto* classColumn = new QVBoxLayout(classBox);
    RadioGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(ClassTexts[i]), classBox);
        RadioGroup->addButton(radio, i);
        classColumn->addWidget(radio);
    }
    column->addWidget(classBox);
    // The signal comes from a click by the user, not from setChecked, so UpdateData can set the
    // button itself without being called again.
    connect(RadioGroup, &QButtonGroup::idClicked, this, [this](int id) {
        UpdateData(id + 1);
        ResizeColumns();
    });

    list_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    list_->SetTablename(QStringLiteral("HELDRA_COMBMAT"));
    list_->AutoGen = true;
    list_->CanInsert = false;   // rows come only from "Ввод"
    // Commits each change while keeping the transaction going, so the open list can stay in use.
    list_->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    list_->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (list_->RecordCount() == 1)
            ResizeColumns();
    };
    source_ = std::make_unique<TDataSource>(list_.get());
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(source_.get());
    SetGridColumns(KVGrid, {
        {"NAME", "Наименование", "Наименование горючего вещества", 100},
        {"BETA", "Корр. параметр (РД 03-409-01)", "Корректировочный параметр по РД 03-409-01", 180},
        {"BETA404", "Корр. параметр (приказ № 404)", "Корректировочный параметр по Приказу МЧС РФ от 10 июля 2009 г. N 404", 180},
        {"BETA159", "Корр. параметр (приказ № 159)", "Корректировочный параметр по Приказу МЧС РФ от . N 159", 180},
    });
    column->addWidget(KVGrid, 1);
    // Watches the viewport and not the window, because its width is what ResizeColumns shares out.
    KVGrid->viewport()->installEventFilter(this);
    auto* sinonRow = new QHBoxLayout;
    sinonRow->addWidget(new QLabel(QStringLiteral("Синоним:"), this));
    SinonEdit = new QLineEdit(this);
    SinonEdit->setObjectName(QStringLiteral("SinonEdit"));
    SinonEdit->setReadOnly(true);
    sinonRow->addWidget(SinonEdit, 1);
    column->addLayout(sinonRow);
    StatusBar.Build(column, this);
    // Assigned after the synonym line and the status bar are built, since it writes to both on
    // each move to another row.
    list_->AfterScroll = [this](TDataSet*) {
        SinonEdit->setText(CurrentFieldText(list_.get(), QStringLiteral("SINON")));
        StatusBar.Show(this, KVGrid, RecordCount());
    };
    connect(qApp, &QApplication::focusChanged, this, [this] { StatusBar.Show(this, KVGrid, RecordCount()); });
    AddAct->setEnabled(true);
    DelAct->setEnabled(true);
}

TMatSelectorWnd::~TMatSelectorWnd()
{
    disconnect(qApp, nullptr, this, nullptr);   // no focus notice reaches a window being taken down
    // The members that hold the list and its source are destroyed before the base class deletes
    // the child widgets, so the grid must let go of the source while it still exists.
    KVGrid->SetDataSource(nullptr);
}

// Button ids start at 0 and classes at 1: the second button, id 1, means class 2. With no button
// checked the id is -1 and the result is 0, which is not a class.
int TMatSelectorWnd::SelectedClass() const
{
    return RadioGroup->checkedId() + 1;
}

int TMatSelectorWnd::RecordCount() const
{
    return OpenRecordCount(list_.get());
}

// The class must be from 1 to 4, because the button for it is used without a check. The list is
// closed before its text is replaced, and the parameter is set between the new text and the
// opening. Reopening loses the current row.
void TMatSelectorWnd::UpdateData(int sensitivityClass)
{
    if (RadioGroup->checkedId() != sensitivityClass - 1)
        RadioGroup->button(sensitivityClass - 1)->setChecked(true);
    list_->Close();
    list_->CloseAndClearSql();
    list_->SelectSQL().SetText(QStringLiteral("select * from HELDRA_COMBMAT where CLASS=:CLASS order by NAME"));
    list_->Params().ParamByName(QStringLiteral("CLASS")).SetValue(sensitivityClass);
    list_->Open();
    // Reads the whole class at once, so that counting and searching afterwards cover all of its
    // rows.
    list_->FetchAll();
}

void TMatSelectorWnd::ResizeColumns()
{
    // The name column takes what the three parameter columns leave, less 18 pixels. With those at
    // 180 each, a viewport of 900 gives 900 - 540 - 18 = 342; one of 500 would give a negative
    // width, so the minimum of 40 applies.
    TDBGridColumns& columns = KVGrid->Columns();
    columns[0]->SetWidth(qMax(40, KVGrid->viewport()->width() - columns[1]->Width() - columns[2]->Width()
                                      - columns[3]->Width() - 18));
}

bool TMatSelectorWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        ResizeColumns();
    // The event is passed on rather than consumed, so the grid still handles its own resize.
    return TVestraForm::eventFilter(watched, event);
}

// With no row to take, the window stays open and Code is left alone. Otherwise Code is the sign
// followed directly by the number, trimmed at its outer ends.
void TMatSelectorWnd::SelectActExecute()
{
    if (!list_->Active() || list_->IsEmpty())
        return;
    Code = (list_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString() + list_->FieldByName(QStringLiteral("KOD"))->AsString())
               .trimmed();
    accept();
}

// An empty answer means nothing was picked. The row is inserted by a direct statement, because the
// list itself refuses inserts, and goes into the class now shown. The list must then be reopened
// to contain it, and Locate puts the cursor on it by number and sign together.
void TMatSelectorWnd::AddSubstance(const QString& answer)
{
    if (answer.isEmpty())
        return;
    const TSubstanceRef substance = SubstanceOfPickerText(PickedItem(answer));
    DM->ExecSql(QStringLiteral("insert into HELDRA_COMBMAT (KOD, ZV_SIGN, CLASS) values (?, ?, ?)"),
                {substance.Kod, substance.Sign, SelectedClass()});
    UpdateData(SelectedClass());
    list_->Locate(QStringLiteral("KOD;ZV_SIGN"), QVariantList{substance.Kod, substance.Sign}, {});
    if (list_->RecordCount() == 2)
        ResizeColumns();
}

void TMatSelectorWnd::AddActExecute()
{
    const QString answer = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLSV"), 0, 1, QString(), QString());
    CloseClassifier();
    AddSubstance(answer);
}

void TMatSelectorWnd::DelActExecute()
{
    // The second test accepts the grid as the window's last focused widget, so the command also
    // works from a menu that has taken the focus. The shortcut does nothing while another control
    // of the window is in use.
    if (!(KVGrid->hasFocus() || focusWidget() == KVGrid) || !list_->Active() || list_->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить вещество ") + list_->FieldByName(QStringLiteral("NAME"))->AsString() + QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // No, Cancel and closing the box all keep the row. The commit follows in AfterDelete.
    if (box.exec() == QMessageBox::Yes)
        list_->Delete();
}

void TMatSelectorWnd::AddInfoActExecute()
{
    if (!list_->Active() || list_->IsEmpty())
        return;
    const QString kod = list_->FieldByName(QStringLiteral("KOD"))->AsString();
    const QString sign = list_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString();
    SetClassifierFactory(CurKODP);
    // Opens the classifier at the current substance just for viewing; the answer is dropped, so
    // neither the list nor Code changes.
    PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLSV_-1"), 1, 1, QString(), SubstancePickerPosition(sign, kod));
    CloseClassifier();
}

// Opens on class 1 and blocks until the window closes. The result is empty when the user leaves
// without selecting, so the caller has to test for that.
QString SelectCombustibleSubstance(QWidget* parent)
{
    TMatSelectorWnd window(parent);
    window.UpdateData(1);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return window.Code;
}

}   // namespace heldra
