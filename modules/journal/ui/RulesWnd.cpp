/*
 * Edits the load formats of one kind: a grid of formats on the left, and on the right tab pages of
 * spin boxes holding the rules of the current format. Scrolling the grid calls showRules, which
 * reads the rules into the boxes and lets SetMode pick the visible pages; a change in a box or in
 * the mode list goes straight back through SetRuleValue. The flag filling_ separates values set by
 * code from values entered by the user, so loading a format never writes it back. ChooseLoadFormat
 * runs the window modally and returns the identifier left in ChosenId.
 */
#include "modules/journal/ui/RulesWnd.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/ui/LoaderFooter.h"
#include "modules/journal/ui/StagingGrid.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/EnterPostsRow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tattler {

namespace {

// Field serves as the box's object name, its key in edits_ and the name given to SetRuleValue, so
// it has to match what RuleValue understands. Label is UTF-8 text for both the form row and the
// tooltip.
struct TRuleField
{
    const char* Field;
    const char* Label;
};

struct TRulePage
{
    const char* Title;
    std::vector<TRuleField> Fields;
};

// The order of the pages is fixed: SetMode addresses them by index, 0 and 1 for air sources and 2
// to 4 for the other kinds. A field name may recur on several pages with another meaning, as COL01
// does, because one format shows only the pages of its own kind.
const std::vector<TRulePage>& RulePages()
{
    static const std::vector<TRulePage> pages = {
        {"Источники выделения",
         {{"WORKSHEET", "Лист:"}, {"ROW", "Первая строка:"}, {"COL01", "№ цеха:"}, {"COL02", "Наименование цеха:"},
          {"COL03", "№ источника выделения:"}, {"COL04", "Наименование источника выделения:"},
          {"COL05", "Время работы, ч/сут:"}, {"COL06", "Всего за год:"}, {"COL07", "Код ЗВ:"},
          {"COL08", "Наименование ЗВ:"}, {"COL09", "Количество ЗВ, г/с:"}, {"COL10", "Количество ЗВ, т/год:"},
          {"COL26", "№ источника выбросов:"}, {"COL27", "Концентрация:"}, {"COL29", "Количество:"}}},
        {"Источники выбросов",
         {{"CNT", "Лист:"}, {"COL", "Первая строка:"}, {"COL11", "№ источника:"},
          {"COL12", "Наименование источника выбросов:"}, {"COL13", "Тип источника:"}, {"COL14", "Высота источника"},
          {"COL15", "Диаметр источника:"}, {"COL16", "Длина устья источника:"}, {"COL17", "Ширина устья источника:"},
          {"COL18", "Координата источника X1:"}, {"COL19", "Координата источника X2:"},
          {"COL20", "Координата источника Y1:"}, {"COL21", "Координата источника Y2:"},
          {"COL22", "Ширина площадного источника:"}, {"COL23", "Скорость выхода ГВС:"},
          {"COL24", "Объем (расход) ГВС:"}, {"COL25", "Температура ГВС:"}, {"COL28", "Код ЗВ:"},
          {"COL30", "Географическая координата источника X1:"}, {"COL31", "Географическая координата источника Y1:"},
          {"COL32", "Географическая координата источника X2:"}, {"COL33", "Географическая координата источника Y2:"}}},
        {"График контроля",
         {{"WORKSHEET", "Лист:"}, {"COL", "Первая строка:"}, {"COL11", "№ источника:"},
          {"COL12", "Наименование источника выбросов:"}, {"COL01", "Периодичность проб:"}, {"COL02", "Код методики:"},
          {"COL03", "№ источника выделения:"}, {"COL04", "Наименование источника выделения:"}, {"COL07", "Код ЗВ:"},
          {"COL08", "Наименование ЗВ:"}}},
        {"Сведения о природопользователе",
         {{"WORKSHEET", "Лист:"}, {"COL01", "Наименование природопользователя:"}, {"COL02", "Адрес:"},
          {"COL03", "Контактный телефон:"}, {"COL04", "Дата гос. регистрации:"},
          {"COL05", "№ свидетельства о гос. регистрации"}, {"COL06", "Дата свидетельства ИНН:"}, {"COL07", "ИНН:"},
          {"COL08", "КПП:"}, {"COL09", "ОГРН:"}, {"COL10", "Дата получения ОГРН:"}, {"COL11", "ОКПО:"},
          {"COL12", "ФИО заявителя:"}, {"COL13", "Наименование ОНВ:"}}},
        {"План-график ПДВ",
         {{"WORKSHEET", "Лист:"}, {"COL", "Первая строка:"}, {"COL11", "№ источника:"},
          {"COL12", "Наименование источника выбросов:"}, {"COL01", "Периодичность проб:"},
          {"COL02", "Методика проведения контроля:"}, {"COL07", "Код ЗВ:"}, {"COL08", "Наименование ЗВ:"},
          {"COL24", "Объем ГВС м3/с:"}}},
    };
    return pages;
}

// The plain names are compared first, since the last line takes whatever follows the third
// character as a column number: COL07 gives 7. COL by itself has no digits there and would become
// column 0, so it needs its own test above.
int RuleValue(const TLoadRules& rules, const QString& field)
{
    if (field == QLatin1String("MODE"))
        return rules.Mode;
    if (field == QLatin1String("WORKSHEET"))
        return rules.Worksheet;
    if (field == QLatin1String("ROW"))
        return rules.Row;
    if (field == QLatin1String("CNT"))
        return rules.Cnt;
    if (field == QLatin1String("COL"))
        return rules.Col;
    return rules.Column(field.mid(3).toInt());
}

}   // namespace

// Builds the controls first and fills them last: fillGrid ends in showRules and SetMode, which
// need the dataset, the boxes, the mode list and the pages to exist.
TRulesWnd::TRulesWnd(TFormatKind kind, const QString& currentId) : TVestraForm(nullptr), Kind(kind)
{
    setObjectName(QStringLiteral("RulesWnd"));
    setWindowTitle(QStringLiteral("Настройка формата загрузки"));
    resize(820, 560);
    auto* column = new QVBoxLayout(this);
    HeaderLabel = new QLabel(FormatKindHeader(kind), this);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    HeaderLabel->setWordWrap(true);
    column->addWidget(HeaderLabel);
    auto* modeRow = new QHBoxLayout;
    auto* modeLabel = new QLabel(QStringLiteral("Тип:"), this);
    modeRow->addWidget(modeLabel);
    ModeBox = new QComboBox(this);
    ModeBox->setObjectName(QStringLiteral("ModeBox"));
    // The order of the items is the stored mode less one: the first item is mode 1, the last is
    // mode 3. Reordering them would change the meaning of saved formats.
    ModeBox->addItems({QStringLiteral("Источники выделения и источники выбросов в одном файле"),
                       QStringLiteral("Только источники выделения"), QStringLiteral("Только источники выбросов")});
    modeRow->addWidget(ModeBox, 1);
    column->addLayout(modeRow);
    modeLabel->setVisible(kind == TFormatKind::AirSources);
    ModeBox->setVisible(kind == TFormatKind::AirSources);

    auto* body = new QHBoxLayout;
    Formats = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Formats->SetTablename(QStringLiteral("PAYMENT_XLS_FORMATS"));
    Formats->AutoGen = true;
    // A posted row, such as a renamed format, is committed at once, while the transaction stays
    // open for the dataset still on screen.
    Formats->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    // Also fires while fillGrid opens the dataset and locates a row; showRules returns at once
    // then because filling_ is set.
    Formats->AfterScroll = [this](TDataSet*) { ShowingErrors(this, [this] { showRules(); })(); };
    FormatSource = std::make_unique<TDataSource>(Formats.get());
    FormatGrid = new TKVGrid(this);
    FormatGrid->setObjectName(QStringLiteral("FormatGrid"));
    SetGridColumns(FormatGrid, {{"NAME", "Наименование", "Наименование формата", 300}});
    FormatGrid->SetDataSource(FormatSource.get());
    RefitOnResize(FormatGrid, [this] { FitFieldColumn(FormatGrid, QStringLiteral("NAME"), 14); });
    PostRowOnEnter(FormatGrid);
    body->addWidget(FormatGrid, 1);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    for (const TRulePage& page : RulePages()) {
        auto* widget = new QWidget(Pages);
        auto* form = new QFormLayout(widget);
        QHash<QString, QSpinBox*> edits;
        for (const TRuleField& f : page.Fields) {
            auto* edit = new QSpinBox(widget);
            edit->setObjectName(QString::fromLatin1(f.Field));
            // A spin box clamps what it is given, so a stored number outside this range would be
            // shown as the nearest limit. It is not written back, because filling_ is set while
            // values are loaded.
            edit->setRange(0, 16384);
            edit->setToolTip(QString::fromUtf8(f.Label));
            form->addRow(QString::fromUtf8(f.Label), edit);
            edits.insert(QString::fromLatin1(f.Field), edit);
            const QString field = QString::fromLatin1(f.Field);
            // valueChanged is emitted for changes made by code as well, hence the filling_ test.
            // There is no separate save step: typing 12 over a selected value passes 1 and then
            // 12. With no current format the change stays on screen only.
            connect(edit, &QSpinBox::valueChanged, this, ShowingErrors(this, [this, field, edit] {
                        if (!filling_ && CurrentFormat() >= 0)
                            SetRuleValue(*DM, CurrentFormat(), field, edit->value());
                    }));
        }
        // Appended in step with addTab, so an index into edits_ is also the tab index that
        // FieldEdit expects.
        edits_.append(edits);
        Pages->addTab(widget, QString::fromUtf8(page.Title));
    }
    body->addWidget(Pages, 2);
    column->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text) { return AddNamedButton(this, buttons, name, text); };
    InsertButton = button("InsertButton", QStringLiteral("Ввод"));
    DeleteButton = button("DeleteButton", QStringLiteral("Удалить"));
    buttons->addStretch();
    ChooseButton = button("ChooseButton", QStringLiteral("Выбор"));
    QPushButton* help = button("HelpButton", QStringLiteral("Помощь"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    BackButton = button("BackButton", QStringLiteral("Назад"));
    BackButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    column->addLayout(buttons);
    column->addWidget(NewColumnStatusBar(this, StatusPanel));

    connect(InsertButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { InsertFormat(); }));
    connect(DeleteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DeleteFormat(); }));
    // the keys of both act only while the grid has the focus
    for (auto [key, button] : {std::pair{QKeySequence(Qt::Key_Insert), InsertButton},
                               std::pair{QKeySequence(Qt::CTRL | Qt::Key_Delete), DeleteButton}}) {
        auto* shortcut = new QAction(FormatGrid);
        shortcut->setShortcut(key);
        shortcut->setShortcutContext(Qt::WidgetShortcut);
        FormatGrid->addAction(shortcut);
        // The keys go through the buttons' click, so both ways of starting the action share one
        // handler and its error display, and a disabled button blocks its key too.
        connect(shortcut, &QAction::triggered, button, &QPushButton::click);
    }
    connect(help, &QPushButton::clicked, this,
            [] { ShowHelp(QStringLiteral("zarodad.chm"), QStringLiteral("permitload.htm#p01")); });
    // ChosenId is set only here and only when a format is current; leaving by the back button
    // closes the window without touching it.
    connect(ChooseButton, &QPushButton::clicked, this, [this] {
        if (CurrentFormat() >= 0)
            ChosenId = QString::number(CurrentFormat());
        close();
    });
    connect(BackButton, &QPushButton::clicked, this, [this] { close(); });
    // Unlike currentIndexChanged, activated is emitted only for a user's choice, so
    // setCurrentIndex in showRules cannot write the mode back. The pages are switched even when
    // there is no format to store the mode in.
    connect(ModeBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            if (CurrentFormat() >= 0)
                SetRuleValue(*DM, CurrentFormat(), QStringLiteral("MODE"), index + 1);
            SetMode();
        })();
    });
    // An identifier of "-1" gives -1, and fillGrid then skips the search for a row. Text that is
    // not a number gives 0, which is searched for.
    fillGrid(currentId.toInt());
}

// Returns null both for a page out of range and for a field the page does not have, so callers
// must test the result.
QSpinBox* TRulesWnd::FieldEdit(int page, const QString& field) const
{
    return page >= 0 && page < edits_.size() ? edits_[page].value(field) : nullptr;
}

// The grid is a child widget, destroyed by the base class after the members that own the dataset
// and its source are gone, so it has to let go of them here. Clearing AfterScroll keeps a late
// scroll from calling into a window being torn down.
TRulesWnd::~TRulesWnd()
{
    Formats->AfterScroll = nullptr;
    FormatGrid->SetDataSource(nullptr);
}

// The result -1 stands for a closed or empty dataset. Callers test for it before they read, write
// or delete rules.
int TRulesWnd::CurrentFormat() const
{
    return Formats->Active() && !Formats->IsEmpty() ? Formats->FieldByName(QStringLiteral("ID"))->AsInteger() : -1;
}

// Reloads the list and makes selectId current; a negative value leaves the cursor where opening
// put it. The formats of a kind are told apart solely by the range their ID falls in, both ends
// included.
void TRulesWnd::fillGrid(int selectId)
{
    const TFormatRange range = FormatRange(Kind);
    // Holds back the scroll events of Open and Locate, so the rules are read once, for the final
    // row, by the showRules call at the end.
    filling_ = true;
    Formats->Close();
    Formats->SelectSQL().SetText(
        QStringLiteral("select * from PAYMENT_XLS_FORMATS where ID between :pLOW and :pHIGH order by ID"));
    // The parameters are set by position, in the order they appear in the query: low bound first,
    // then high.
    Formats->Params()[0].SetValue(range.Low);
    Formats->Params()[1].SetValue(range.High);
    DM->MainTR.EnsureStarted();
    Formats->Open();
    if (selectId >= 0)
        Formats->Locate(QStringLiteral("ID"), selectId, {});
    filling_ = false;
    showRules();
}

// A row still being edited in the grid is settled before the window goes, while the dataset is
// open and errors can still be shown.
void TRulesWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] {
        if (Formats->Active())
            Formats->CheckBrowseMode();
    })();
    TVestraForm::closeEvent(event);
}

// The flag does two jobs: if it is already set, a reload is under way and nothing is done;
// otherwise it is set here to silence the boxes' handlers while they are filled.
void TRulesWnd::showRules()
{
    if (filling_)
        return;
    filling_ = true;
    const std::optional<TLoadRules> rules = CurrentFormat() >= 0 ? ReadLoadRules(*DM, QString::number(CurrentFormat()))
                                                                  : std::nullopt;
    // Boxes on hidden pages are filled too, so switching the mode needs no new read. Without a
    // format or its rules all boxes drop to 0 and the mode list shows no selection.
    for (const auto& page : edits_)
        for (auto it = page.begin(); it != page.end(); ++it)
            it.value()->setValue(rules ? RuleValue(*rules, it.key()) : 0);
    ModeBox->setCurrentIndex(rules ? rules->Mode - 1 : -1);
    filling_ = false;
    SetMode();
}

// For air sources, mode 1 shows pages 0 and 1, mode 2 page 0 and mode 3 page 1. An empty mode list
// has index -1, which gives mode 0 and leaves page 0 visible. The other kinds ignore the mode and
// show one fixed page.
void TRulesWnd::SetMode()
{
    const int mode = ModeBox->currentIndex() + 1;
    const auto show = [&](int page, bool visible) { Pages->setTabVisible(page, visible); };
    // Everything is hidden first, and hiding the current tab makes Qt pick another, so each branch
    // below sets the current page explicitly.
    for (int page = 0; page < Pages->count(); ++page)
        show(page, false);
    switch (Kind) {
    case TFormatKind::AirSources:
        show(0, mode < 3);
        show(1, mode == 1 || mode == 3);
        Pages->setCurrentIndex(mode < 3 ? 0 : 1);
        break;
    case TFormatKind::AirSchedule: show(2, true); Pages->setCurrentIndex(2); break;
    case TFormatKind::Applications: show(3, true); Pages->setCurrentIndex(3); break;
    case TFormatKind::EmissionSchedule: show(4, true); Pages->setCurrentIndex(4); break;
    }
    // Only mode 1 of air sources has two pages to switch between; elsewhere a tab bar would hold a
    // single tab.
    Pages->tabBar()->setVisible(Kind == TFormatKind::AirSources && mode == 1);
}

void TRulesWnd::InsertFormat()
{
    // The new format's ID is passed on as the row to select, so the user lands on it with its
    // rules shown.
    fillGrid(CreateLoadFormat(*DM, Kind));
}

void TRulesWnd::DeleteFormat()
{
    if (CurrentFormat() < 0)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + Formats->FieldByName(QStringLiteral("NAME"))->AsString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // Declining, cancelling or closing the box all leave the format in place.
    if (box.exec() != QMessageBox::Yes)
        return;
    DeleteLoadFormat(*DM, CurrentFormat());
    // The deleted ID can no longer be located, so no row is asked for; if the list is now empty,
    // showRules resets the boxes.
    fillGrid(-1);
}

QString ChooseLoadFormat(const QString& currentFormatId, TFormatKind kind)
{
    TRulesWnd window(kind, currentFormatId);
    // Centred from the size set in the constructor, as the window is not shown yet. Without a
    // screen the position is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.activateWindow();
    window.ShowModal();
    return window.ChosenId;
}

}   // namespace tattler
