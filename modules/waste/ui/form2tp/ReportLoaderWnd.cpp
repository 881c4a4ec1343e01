/*
 * Presents a list of reports held in memory, lets the user tick and correct its rows, and collects
 * the rules under which the ticked ones are loaded. The list belongs to the derived window, which
 * also fills it, builds the widgets through buildWindow and does the loading itself. Single rows
 * are edited in the grid and the boxes below it; groups of rows are handled on the processing
 * pages, whose actions run through forEachKeyRow and touch the rows with an equal INN, region or
 * territory code. Calculated fields add region names and whether the enterprise is known, and
 * colours and button states depend on them. As the list may die before this base class, detachList
 * has to cut the ties to it first.
 */
#include "modules/waste/ui/form2tp/ReportLoaderWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/form2tp/F2tpListDialogs.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

// The values serve as tab indexes, so they must keep the order in which buildProcessing adds the
// pages and buildWindow lists the menu items. RulesPage has no key field and is not meant for
// forEachKeyRow.
enum TPage { InnPage, RegionPage, OkatoPage, RulesPage };

QString Text(const TDataSet* set, const char* field)
{
    return set->FieldByName(QString::fromLatin1(field))->AsString();
}

// Changes one field of the current row and posts at once, so no edit stays open when the cursor
// moves on. Needs a current row.
void SetText(TDataSet* set, const QString& field, const QString& value)
{
    set->Edit();
    set->FieldByName(field)->SetAsString(value);
    set->Post();
}

void SetText(TDataSet* set, const char* field, const QString& value)
{
    SetText(set, QString::fromLatin1(field), value);
}

// An empty code is answered without asking the database.
QString RegionName(const QString& region)
{
    return region.isEmpty() ? QString() : DM->GetRegionFullName(region);
}

}   // namespace

// Just keeps the pointer to the list and creates the source. The widgets do not exist until the
// derived class calls buildWindow, which needs that source.
TReportLoaderWnd::TReportLoaderWnd(TkvMemoryData* list, TReportLoaderLook look)
    : TVestraForm(nullptr), Look(std::move(look)), List(list)
{
    setWindowTitle(Look.Caption);
    List->OnCalcFields = [this](TDataSet*) { calcFields(); };
    source_ = new TDataSource(List);
    // Replaceable, so that a folder can be supplied without a dialog. A cancelled dialog answers
    // an empty string.
    ChooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку с файлами отчетов"));
    };
}

TReportLoaderWnd::~TReportLoaderWnd()
{
    detachList();
}

// A derived class that owns the list as a member must call this in its own destructor, because its
// members are destroyed before the base destructor runs. The second call, from the base, then
// finds source_ null and returns without touching the list.
void TReportLoaderWnd::detachList()
{
    if (!source_)
        return;
    // Focus changes go on while the window is torn down, and their handler updates the status from
    // the list.
    disconnect(qApp, nullptr, this, nullptr);
    List->AfterScroll = nullptr;
    List->OnCalcFields = nullptr;
    // The grid is still alive here, so it drops the source before the source is deleted.
    Grid->SetDataSource(nullptr);
    delete source_;
    source_ = nullptr;
}

// Adds the fields that calcFields fills and looks up by name; a list handed to the window must
// have them.
void TReportLoaderWnd::AddCalculatedFields(TkvMemoryData& list)
{
    list.AddField<TStringField>(QStringLiteral("NREG"), fkCalculated)->Size = 250;
    list.AddField<TStringField>(QStringLiteral("NREGS"), fkCalculated)->Size = 500;
    list.AddField<TBooleanField>(QStringLiteral("isValid"), fkCalculated);
}

// Runs whenever the list recalculates a row and asks the database for the names and the
// enterprise, so long loops over the list pay for it on many rows.
void TReportLoaderWnd::calcFields()
{
    if (!DM)
        return;
    List->FieldByName(QStringLiteral("NREG"))->SetAsString(RegionName(Text(List, "REG")));
    QString names;
    // REGS holds several codes separated by semicolons: "77;50" gives two names, each followed by
    // a semicolon and a line break. Empty parts, as in "77;;50;", are skipped.
    for (const QString& region : Text(List, "REGS").split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names += RegionName(region) + QStringLiteral("; \r\n");
    List->FieldByName(QStringLiteral("NREGS"))->SetAsString(names);
    // Which field identifies the enterprise differs between the loaders, so its name comes from
    // Look. An empty code counts as unknown without a query.
    const QString code = List->FieldByName(Look.CardKeyField)->AsString();
    bool valid = false;
    try {
        valid = !code.isEmpty() &&
                DM->GetSqlValue(QStringLiteral("select count(*) from B0002 where KOD = ?"), {code}).toInt() > 0;
    } catch (const std::exception&) {
        valid = false;   // a failing look-up leaves the row black
    }
    List->FieldByName(QStringLiteral("isValid"))->SetAsBoolean(valid);
}

// Called once by the derived class, with its own load actions and grid columns. The handlers of
// the source and the list are set at the end, when the boxes, actions and labels they use exist.
void TReportLoaderWnd::buildWindow(const QList<QAction*>& loadActions, std::initializer_list<TGridColumnSpec> columns)
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    CheckAct = action(QStringLiteral("Отметить"), "CheckAct", QKeySequence(), [this] { ToggleChecked(); });
    CheckAllAct = action(QStringLiteral("Отметить все"), "CheckAllAct", QKeySequence(), [this] { CheckAll(); });
    // The selected column decides which classifier opens: the region name or the territory code.
    // In other columns, on an empty list or in a row without KODP nothing happens.
    SelAct = action(QStringLiteral("Классификатор"), "SelAct", QKeySequence(), [this] {
        const QString field = Grid->SelectedField() ? Grid->SelectedField()->FieldName : QString();
        if (List->IsEmpty() || Text(List, "KODP").isEmpty())
            return;
        if (field == QLatin1String("NREG")) {
            const QString code = PickClassifierCode(QStringLiteral("KLCITY"), 0, 1, QString(), Text(List, "REG"));
            // NREG is calculated and cannot be written, so the chosen code goes into REG, from
            // which the name is worked out again. An empty answer keeps the old code.
            if (!code.isEmpty())
                SetText(List, "REG", code);
        } else if (field == Look.TerritoryField) {
            const QString code = PickClassifierCode(QStringLiteral("KLOKATO"), 0, 1, QString(), List->FieldByName(Look.TerritoryField)->AsString());
            if (!code.isEmpty())
                SetText(List, Look.TerritoryField, code);
        }
    });
    SelAct->setToolTip(QStringLiteral("Выбор значения из классификатора"));
    ShowInfoAct = action(QStringLiteral("Общ. сведения"), "ShowInfoAct", QKeySequence(),
                         [this] { ShowNatureUserInfo(Text(List, "KODP")); });
    ShowListAct = action(QStringLiteral("Список отчетов"), "ShowListAct", QKeySequence(),
                         [this] { showReports(); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    GetAllAct = action(QStringLiteral("Принять"), "GetAllAct", QKeySequence(), [this] { GetAll(); });
    GetAllAct->setToolTip(QStringLiteral("Загрузить отмеченные отчеты"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
        // "No" and "Cancel" both keep the row.
        if (!List->IsEmpty() && ask(QStringLiteral("Удалить текущую строку?"),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
            List->Delete();
    });
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                     [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm023.htm")); });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* file = AddMenuButton(this, toolBar, QStringLiteral("Файл"));
    file->addActions(loadActions);
    file->addSeparator();
    file->addActions({CheckAct, CheckAllAct, SelAct, FindAct, DelAct});
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* processing = AddMenuButton(this, toolBar, QStringLiteral("Обработка"));
    int page = 0;
    for (const char* item : {"Обработка по ИНН", "Обработка по субъекту РФ", "Обработка по ОКАТО",
                             "Правила загрузки в базу данных"}) {
        QAction* show = processing->addAction(QString::fromUtf8(item));
        show->setObjectName(QStringLiteral("ProcessingAct%1").arg(page));
        // The page number is captured by value, so each item keeps its own although the counter
        // goes on.
        connect(show, &QAction::triggered, this, [this, page] { ShowProcessingPage(page); });
        ++page;
    }
    if (loadActions.size() > 1)   // several readers: one "Загрузить" button with their menu
        AddMenuButton(this, toolBar, QStringLiteral("Загрузить"))->addActions(loadActions);
    else
        toolBar->addActions(loadActions);
    toolBar->addActions({CheckAct, CheckAllAct, SelAct, ShowInfoAct, ShowListAct, FindAct, GetAllAct, DelAct,
                         HelpAct, CloseAct});
    column->addWidget(toolBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    Grid = new TKVGrid(splitter);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, columns);
    Grid->SetDataSource(source_);
    // The first column is painted by hand: the background is filled first to cover the number the
    // grid has drawn there, then the tick is put on top for a value of 1.
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol != 0 || List->IsEmpty())
            return;
        painter.fillRect(rect, palette().base());
        if (List->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1)
            painter.drawPixmap(rect.topLeft() + QPoint(4, 2),
                               style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(14, 14));
    };
    // Highlighted cells keep the grid's own colours. MODIFIED = 2 is tested first, so a report
    // that cannot be loaded is red even if its enterprise is known. The grey background of a
    // ticked row is independent of the font colour. buildLegend explains the same colours, so
    // change both together.
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (List->IsEmpty() || highlight)
            return;
        if (List->FieldByName(QStringLiteral("MODIFIED"))->AsInteger() == 2)
            font = Qt::red;
        else if (List->FieldByName(QStringLiteral("isValid"))->AsBoolean())
            font = palette().color(QPalette::Link);
        if (List->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1)
            background = QColor(0xC0, 0xC0, 0xC0);
    };
    // Double-clicking a column with a classifier opens it; double-clicking the first column
    // changes the tick.
    Grid->OnDblClick = [this](QObject*) {
        const QString field = Grid->SelectedField() ? Grid->SelectedField()->FieldName : QString();
        if (field == QLatin1String("NREG") || field == Look.TerritoryField)
            SelAct->trigger();
        else if (Grid->SelectedIndex() == 0)
            ToggleChecked();
    };
    // The event hands over the column object, while SortByColumn expects its position, so the
    // position is searched for.
    Grid->OnTitleClick = [this](TColumn* title) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Column(i) == title)
                SortByColumn(i);
    };

    auto* lower = new QWidget(splitter);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(4, 2, 4, 2);
    auto* info = new QFormLayout;
    // Creates a labelled box for a field and returns it with the field name, so that the source's
    // handler can refill it at each row change.
    const auto shown = [this, info, lower](const QString& label, const char* field, bool editable = false) {
        auto* box = new QLineEdit(lower);
        box->setReadOnly(!editable);
        box->setObjectName(QString::fromLatin1(field) + QStringLiteral("Box"));
        info->addRow(label, box);
        const QString name = QString::fromLatin1(field);
        // editingFinished also fires when the box merely loses the focus. Comparing with the
        // stored value avoids editing and posting the row when nothing was changed.
        if (editable)
            connect(box, &QLineEdit::editingFinished, this, [this, box, name] {
                if (!List->IsEmpty() && List->FieldByName(name)->AsString() != box->text())
                    SetText(List, name, box->text());
            });
        return std::make_pair(box, name);
    };
    // The elements of a braced list are evaluated from left to right, so the form rows appear in
    // the order written here.
    const std::vector<std::pair<QLineEdit*, QString>> boxes{
        shown(QStringLiteral("Наименование: "), "SNAZ", true), shown(QStringLiteral("Данные за год:"), "YEARS"),
        shown(QStringLiteral("Субъекты РФ:"), "NREGS"), shown(QStringLiteral("Юридич. адрес:"), "ADR", true),
        shown(QStringLiteral("Файл:"), "FN")};
    lowerColumn->addLayout(info);
    Progress = new QProgressBar(lower);
    Progress->setObjectName(QStringLiteral("Progress"));
    lowerColumn->addWidget(Progress);
    StateLabel = new QLabel(lower);
    StateLabel->setObjectName(QStringLiteral("StateLabel"));
    lowerColumn->addWidget(StateLabel);
    lowerColumn->addWidget(buildLegend(lower));
    Processing = static_cast<QTabWidget*>(buildProcessing());
    lowerColumn->addWidget(Processing);
    splitter->addWidget(Grid);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    column->addWidget(splitter, 1);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего предприятий:"));
    column->addWidget(StatusBar);
    // The sender is the application, which outlives the window; detachList takes this connection
    // off again.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
    // Runs on row changes and on edits of the current row. It refills the boxes, names the tick
    // action after what it would do to this row, and enables the two enterprise actions just for
    // rows whose enterprise is known. The boxes are captured by value because the vector is local
    // to this method.
    source_->OnDataChange = [this, boxes](TDataSource*, TField*) {
        for (const auto& [box, field] : boxes)
            box->setText(List->IsEmpty() ? QString() : List->FieldByName(field)->AsString());
        CheckAct->setText(!List->IsEmpty() && List->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1
                              ? QStringLiteral("Снять")
                              : QStringLiteral("Отметить"));
        const bool valid = !List->IsEmpty() && List->FieldByName(QStringLiteral("isValid"))->AsBoolean();
        ShowInfoAct->setEnabled(valid);
        ShowListAct->setEnabled(valid);
    };
    List->AfterScroll = [this](TDataSet*) { updateStatus(); };
}

// The colours must match those the grid's cell handler uses: red, the palette's link colour and
// its normal text colour.
QWidget* TReportLoaderWnd::buildLegend(QWidget* parent)
{
    auto* legend = new QWidget(parent);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Легенда:"), legend));
    auto* ticked = new QLabel(legend);
    ticked->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(14, 14));
    row->addWidget(ticked);
    row->addWidget(new QLabel(QStringLiteral("- загружать отчет в базу "), legend));
    auto* empty = new QLabel(legend);
    empty->setFixedSize(14, 14);
    empty->setFrameShape(QFrame::Box);
    row->addWidget(empty);
    row->addWidget(new QLabel(QStringLiteral("- не загружать отчет в базу "), legend));
    const std::pair<const char*, QColor> colours[] = {
        {"- отчет не может быть загружен в базу", Qt::red},
        {"- природопользователь есть в списке", palette().color(QPalette::Link)},
        {"- отчет может быть загружен в базу", palette().color(QPalette::Text)}};
    for (const auto& [text, colour] : colours) {
        auto* label = new QLabel(QString::fromUtf8(text), legend);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colour);
        label->setPalette(colours);
        row->addWidget(label);
    }
    row->addStretch(1);
    return legend;
}

// Gives the enterprise name the width the other columns leave, less a margin of 20, but at least
// 60. With a viewport of 1000 and 700 taken by the others it gets 280; with 950 taken it gets 60
// and the grid is wider than its viewport.
void TReportLoaderWnd::FitColumns()
{
    int nameColumn = -1;
    int others = 0;
    for (int i = 0; i < Grid->Columns().Count(); ++i) {
        if (Grid->Column(i)->FieldName() == QLatin1String("SNAZ"))
            nameColumn = i;
        else
            others += Grid->Column(i)->Width();   // hidden columns count as well
    }
    if (nameColumn >= 0)
        Grid->Column(nameColumn)->SetWidth(std::max(60, Grid->viewport()->width() - others - 20));
}

void TReportLoaderWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FitColumns();
}

// Builds the pages but leaves placing them to buildWindow. The tab bar is hidden, as pages are
// chosen from the "Обработка" menu, and the whole panel stays hidden until ShowProcessingPage.
QWidget* TReportLoaderWnd::buildProcessing()
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Processing"));
    tabs->tabBar()->hide();
    // Adds the tick, untick and delete buttons of a page; kind is the TPage value that decides
    // which field and edit the rows are matched by.
    const auto pageButtons = [this](QWidget* page, QGridLayout* grid, int row, int kind) {
        int column = 0;
        for (const auto& [caption, hint] : {std::pair{"Отметить", "Отметить"}, std::pair{"Снять отметки", "Снять отметки"},
                                            std::pair{"Удалить", "Удалить"}}) {
            auto* button = new QPushButton(QString::fromUtf8(caption), page);
            button->setToolTip(QString::fromUtf8(hint));
            button->setObjectName(QStringLiteral("Page%1Button%2").arg(kind).arg(column));
            grid->addWidget(button, row, column++);
            // Taken after the increment, so it runs from 1 to 3: the button placed in column 0
            // gets 1 and ticks, the next gets 2 and unticks, the third gets 3 and deletes.
            const int which = column;
            connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this, kind, which] {
                if (which == 3)
                    DeleteRows(kind);
                else
                    MarkRows(kind, which == 1 ? 1 : 0);
            }));
        }
    };
    // Makes the "..." button that fills an edit from a classifier, starting at the current row's
    // code. An empty answer leaves the edit and its name label unchanged.
    const auto picker = [this](QWidget* page, QLineEdit* edit, const QString& classifier, const QString& hint,
                               QLabel* name) {
        auto* button = new QPushButton(QStringLiteral("..."), page);
        button->setToolTip(hint);
        button->setMaximumWidth(30);
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this, edit, classifier, name] {
            const QString start = classifier == QLatin1String("KLCITY") ? Text(List, "REG") : List->FieldByName(Look.TerritoryField)->AsString();
            const QString code = PickClassifierCode(classifier, 0, 1, QString(), List->IsEmpty() ? QString() : start);
            if (code.isEmpty())
                return;
            edit->setText(code);
            // Region names come from the data module's look-up, OKATO names from the classifier
            // table itself.
            if (name)
                name->setText(classifier == QLatin1String("KLCITY")
                                  ? RegionName(code)
                                  : DM->GetSqlValue(QStringLiteral("select NAME from KLOKATO where KOD = ?"), {code}));
        }));
        return button;
    };
    // A code typed by hand gets its name when Enter is pressed. The picker sets the label itself,
    // because setting an edit's text from code does not emit returnPressed.
    const auto okatoName = [this](QLineEdit* edit, QLabel* name) {
        connect(edit, &QLineEdit::returnPressed, this, [this, edit, name] {
            name->setText(edit->text().isEmpty()
                              ? QString()
                              : DM->GetSqlValue(QStringLiteral("select NAME from KLOKATO where KOD = ?"), {edit->text()}));
            focusNextChild();
        });
    };

    // by INN
    auto* innPage = new QWidget(tabs);
    auto* innGrid = new QGridLayout(innPage);
    innGrid->addWidget(new QLabel(QStringLiteral("ИНН:"), innPage), 0, 0);
    InnEdit = new QLineEdit(innPage);
    InnEdit->setObjectName(QStringLiteral("InnEdit"));
    innGrid->addWidget(InnEdit, 0, 1, 1, 2);
    pageButtons(innPage, innGrid, 1, InnPage);
    innGrid->addWidget(new QLabel(QStringLiteral("Перекодировать: ИНН + код подразделения, начиная с:"), innPage), 2, 0, 1, 2);
    // Kept as text, since the leading zeros are part of the code that Recode appends to the INN.
    RecodeStartEdit = new QLineEdit(QStringLiteral("001"), innPage);
    RecodeStartEdit->setObjectName(QStringLiteral("RecodeStartEdit"));
    RecodeStartEdit->setMaxLength(3);
    innGrid->addWidget(RecodeStartEdit, 2, 2);
    auto* recode = new QPushButton(QStringLiteral("Перекодировать"), innPage);
    recode->setObjectName(QStringLiteral("RecodeButton"));
    innGrid->addWidget(recode, 2, 3);
    connect(recode, &QPushButton::clicked, this, ShowingErrors(this, [this] { Recode(); }));
    auto* choose = new QPushButton(QStringLiteral("Выбрать"), innPage);
    choose->setToolTip(QStringLiteral("Выбрать головную организацию"));
    connect(choose, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        const QString code = PickNatureUser();
        if (code.isEmpty())
            return;
        // SetHead works from HeadKodp; the label is just for the user. Leaving the picker without
        // a choice keeps the former head organisation.
        HeadKodp = code;
        HeadLabel->setText(QStringLiteral("Головная организация: ") + DM->GetEnterpriseShortName(code));
    }));
    auto* set = new QPushButton(QStringLiteral("Установить"), innPage);
    set->setObjectName(QStringLiteral("SetHeadButton"));
    set->setToolTip(QStringLiteral("Установить головную организацию для выбранных по ИНН подразделений"));
    connect(set, &QPushButton::clicked, this, ShowingErrors(this, [this] { SetHead(); }));
    HeadLabel = new QLabel(QStringLiteral("Головная организация:"), innPage);
    innGrid->addWidget(choose, 3, 0);
    innGrid->addWidget(set, 3, 1);
    innGrid->addWidget(HeadLabel, 3, 2, 1, 2);
    tabs->addTab(innPage, QStringLiteral("Отбор по ИНН"));

    // by region
    auto* regionPage = new QWidget(tabs);
    auto* regionGrid = new QGridLayout(regionPage);
    auto* regionName = new QLabel(regionPage);
    regionGrid->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), regionPage), 0, 0);
    RegionEdit = new QLineEdit(regionPage);
    RegionEdit->setObjectName(QStringLiteral("RegionEdit"));
    regionGrid->addWidget(RegionEdit, 0, 1);
    regionGrid->addWidget(picker(regionPage, RegionEdit, QStringLiteral("KLCITY"),
                                 QStringLiteral("Выбор субъекта РФ для обработки"), regionName), 0, 2);
    regionGrid->addWidget(regionName, 0, 3);
    pageButtons(regionPage, regionGrid, 1, RegionPage);
    auto* replaceName = new QLabel(regionPage);
    regionGrid->addWidget(new QLabel(QStringLiteral("Заменить на:"), regionPage), 2, 0);
    ReplaceRegionEdit = new QLineEdit(regionPage);
    ReplaceRegionEdit->setObjectName(QStringLiteral("ReplaceRegionEdit"));
    regionGrid->addWidget(ReplaceRegionEdit, 2, 1);
    regionGrid->addWidget(picker(regionPage, ReplaceRegionEdit, QStringLiteral("KLCITY"),
                                 QStringLiteral("Выбор субъекта РФ для обработки"), replaceName), 2, 2);
    auto* replaceRegion = new QPushButton(QStringLiteral("Заменить"), regionPage);
    replaceRegion->setToolTip(QStringLiteral("Заменить код субъекта РФ"));
    // A new edit is empty and has not yet emitted textChanged, so the button is disabled by hand
    // to begin with and follows the text from then on.
    replaceRegion->setEnabled(false);
    connect(ReplaceRegionEdit, &QLineEdit::textChanged, replaceRegion,
            [replaceRegion](const QString& text) { replaceRegion->setEnabled(!text.isEmpty()); });
    connect(replaceRegion, &QPushButton::clicked, this, ShowingErrors(this, [this] { ReplaceRegion(); }));
    regionGrid->addWidget(replaceRegion, 2, 3);
    tabs->addTab(regionPage, QStringLiteral("Отбор по субъекту РФ"));

    // by OKATO
    auto* okatoPage = new QWidget(tabs);
    auto* okatoGrid = new QGridLayout(okatoPage);
    OkatoName = new QLabel(okatoPage);
    // The label and the field behind this page come from Look, since the loaders keep the
    // territory in different fields. The picker offers the OKATO classifier in either case.
    okatoGrid->addWidget(new QLabel(Look.TerritoryLabel, okatoPage), 0, 0);
    OkatoEdit = new QLineEdit(okatoPage);
    OkatoEdit->setObjectName(QStringLiteral("OkatoEdit"));
    OkatoEdit->setMaxLength(11);
    okatoGrid->addWidget(OkatoEdit, 0, 1);
    okatoGrid->addWidget(picker(okatoPage, OkatoEdit, QStringLiteral("KLOKATO"),
                                QStringLiteral("Выбрать код по ОКАТО для обработки"), OkatoName), 0, 2);
    okatoGrid->addWidget(OkatoName, 0, 3);
    okatoName(OkatoEdit, OkatoName);
    pageButtons(okatoPage, okatoGrid, 1, OkatoPage);
    auto* replaceOkatoName = new QLabel(okatoPage);
    okatoGrid->addWidget(new QLabel(QStringLiteral("Заменить на:"), okatoPage), 2, 0);
    ReplaceOkatoEdit = new QLineEdit(okatoPage);
    ReplaceOkatoEdit->setObjectName(QStringLiteral("ReplaceOkatoEdit"));
    ReplaceOkatoEdit->setMaxLength(11);
    okatoGrid->addWidget(ReplaceOkatoEdit, 2, 1);
    okatoGrid->addWidget(picker(okatoPage, ReplaceOkatoEdit, QStringLiteral("KLOKATO"),
                                QStringLiteral("Выбрать код по ОКАТО для обработки"), replaceOkatoName), 2, 2);
    okatoName(ReplaceOkatoEdit, replaceOkatoName);
    auto* replaceOkato = new QPushButton(QStringLiteral("Заменить"), okatoPage);
    replaceOkato->setEnabled(false);
    connect(ReplaceOkatoEdit, &QLineEdit::textChanged, replaceOkato,
            [replaceOkato](const QString& text) { replaceOkato->setEnabled(!text.isEmpty()); });
    connect(replaceOkato, &QPushButton::clicked, this, ShowingErrors(this, [this] { ReplaceOkato(); }));
    okatoGrid->addWidget(replaceOkato, 2, 3);
    tabs->addTab(okatoPage, Look.TerritoryPage);

    // loading rules
    auto* rulesPage = new QWidget(tabs);
    auto* rules = new QGridLayout(rulesPage);
    // This page changes nothing in the list. Its values are read by Rules when the derived window
    // asks for them.
    YearRule = new QCheckBox(QStringLiteral("Установить везде год:"), rulesPage);
    YearRuleEdit = new QLineEdit(QString::number(WS.Year), rulesPage);
    YearRuleEdit->setMaxLength(4);
    RegionRule = new QCheckBox(QStringLiteral("установить везде субъект РФ:"), rulesPage);
    RegionRuleEdit = new QLineEdit(rulesPage);
    auto* ruleRegionName = new QLabel(rulesPage);
    OkatoRule = new QCheckBox(Look.TerritoryRule, rulesPage);
    OkatoRuleEdit = new QLineEdit(rulesPage);
    OkatoRuleEdit->setMaxLength(11);
    auto* ruleOkatoName = new QLabel(rulesPage);
    okatoName(OkatoRuleEdit, ruleOkatoName);
    KeepCardsRule = new QCheckBox(QStringLiteral("Не изменять сведения о природопользователе"), rulesPage);
    rules->addWidget(YearRule, 0, 0);
    rules->addWidget(YearRuleEdit, 0, 1);
    rules->addWidget(RegionRule, 1, 0);
    rules->addWidget(RegionRuleEdit, 1, 1);
    rules->addWidget(picker(rulesPage, RegionRuleEdit, QStringLiteral("KLCITY"), QStringLiteral("Выбор субъекта РФ"),
                            ruleRegionName), 1, 2);
    rules->addWidget(ruleRegionName, 1, 3);
    rules->addWidget(OkatoRule, 2, 0);
    rules->addWidget(OkatoRuleEdit, 2, 1);
    rules->addWidget(picker(rulesPage, OkatoRuleEdit, QStringLiteral("KLOKATO"), QStringLiteral("Выбор кода по ОКАТО"),
                            ruleOkatoName), 2, 2);
    rules->addWidget(ruleOkatoName, 2, 3);
    rules->addWidget(KeepCardsRule, 3, 0, 1, 2);
    tabs->addTab(rulesPage, QStringLiteral("Загрузка"));

    auto* closePanel = new QPushButton(QStringLiteral("Закрыть панель обработки"), tabs);
    tabs->setCornerWidget(closePanel);
    // Hides the panel without clearing it, so the codes and rules entered are still there when a
    // page is shown again, and Rules goes on reading them.
    connect(closePanel, &QPushButton::clicked, tabs, &QWidget::hide);
    tabs->hide();
    return tabs;
}

void TReportLoaderWnd::ShowProcessingPage(int page)
{
    Processing->setCurrentIndex(page);
    Processing->show();
}

// A value other than 1 counts as unticked and becomes 1.
void TReportLoaderWnd::ToggleChecked()
{
    if (List->IsEmpty())
        return;
    List->Edit();
    TField* checked = List->FieldByName(QStringLiteral("CHECKED"));
    checked->SetAsInteger(checked->AsInteger() == 1 ? 0 : 1);
    List->Post();
}

// The action's caption is the state that decides between ticking and unticking, whatever the
// single rows hold: the first call ticks the whole list and changes the caption to "Снять все",
// the next one unticks it and changes it back. The comparison and both assignments must therefore
// use the same text as buildWindow.
void TReportLoaderWnd::CheckAll()
{
    const bool tick = CheckAllAct->text() == QStringLiteral("Отметить все");
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    // The guard takes the message window away even if an edit throws.
    auto done = qScopeGuard([] { FreeMessageWindow(); });
    for (List->First(); !List->Eof(); List->Next()) {
        List->Edit();
        List->FieldByName(QStringLiteral("CHECKED"))->SetAsInteger(tick ? 1 : 0);
        List->Post();
    }
    List->First();
    CheckAllAct->setText(tick ? QStringLiteral("Снять все") : QStringLiteral("Отметить все"));
}

// Pages other than the INN and region ones use the territory field; keyValue makes the same choice
// among the edits, so the two must be changed together.
QString TReportLoaderWnd::keyField(int page) const
{
    return page == InnPage ? QStringLiteral("INN") : page == RegionPage ? QStringLiteral("REG") : Look.TerritoryField;
}

QString TReportLoaderWnd::keyValue(int page) const
{
    return (page == InnPage ? InnEdit : page == RegionPage ? RegionEdit : OkatoEdit)->text().trimmed();
}

// Runs the step on each row whose key field equals the page's edit, with that row as the current
// one. The comparison is exact, and an empty edit matches the rows whose field is empty. Field and
// value are read once before the loop, so the step may change the key field without affecting
// which rows are taken later. The cursor ends on the first row.
void TReportLoaderWnd::forEachKeyRow(int page, const std::function<void()>& step)
{
    const QString field = keyField(page);
    const QString value = keyValue(page);
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    auto done = qScopeGuard([this] {
        FreeMessageWindow();
        updateStatus();
    });
    // The maximum is the count before the run. Deleted rows are counted as visited too, so the bar
    // still reaches its end.
    Progress->setMaximum(List->RecordCount());
    int row = 0;
    List->First();
    while (!List->Eof()) {
        Progress->setValue(++row);
        if (List->FieldByName(field)->AsString() == value) {
            // Comparing the counts shows whether the step deleted the row. With rows A, B, C and A
            // deleted, the count falls from 3 to 2 and B is already current; calling Next as well
            // would skip it.
            const int before = List->RecordCount();
            step();
            if (List->RecordCount() < before)
                continue;   // the row left the list; the next one took its place
        }
        List->Next();
    }
    List->First();
}

void TReportLoaderWnd::MarkRows(int page, int checked)
{
    forEachKeyRow(page, [this, checked] {
        List->Edit();
        List->FieldByName(QStringLiteral("CHECKED"))->SetAsInteger(checked);
        List->Post();
    });
}

// Asks no question, unlike the deletion of a single row. Relies on forEachKeyRow noticing that the
// row has gone.
void TReportLoaderWnd::DeleteRows(int page)
{
    forEachKeyRow(page, [this] { List->Delete(); });
}

// Numbers the subdivisions that share an INN. The counter is captured by reference and moves on
// with each matching row, so codes follow the list's present order: with INN 1234567890 and start
// 001 the first row gets 1234567890001, the next one the counter that NextCounter returns.
void TReportLoaderWnd::Recode()
{
    const QString inn = InnEdit->text().trimmed();
    QString counter = RecodeStartEdit->text();
    forEachKeyRow(InnPage, [&] {
        SetText(List, "KODP", inn + counter);
        counter = NextCounter(counter);
    });
}

// Both values are required, because an empty INN would match the rows without one, and an empty
// head would clear their OLD_KODP.
void TReportLoaderWnd::SetHead()
{
    if (InnEdit->text().trimmed().isEmpty() || HeadKodp.isEmpty()) {
        inform(QStringLiteral("Укажите ИНН и выберите головную организацию"));
        return;
    }
    forEachKeyRow(InnPage, [this] { SetText(List, "OLD_KODP", HeadKodp); });
}

// Afterwards the rows carry the new code, so repeating the replacement with the old key finds none
// of them, unless both codes are equal.
void TReportLoaderWnd::ReplaceRegion()
{
    const QString region = ReplaceRegionEdit->text().trimmed();
    forEachKeyRow(RegionPage, [this, region] { SetText(List, "REG", region); });
}

// Writes the field that Look names, the same one keyField compares for this page.
void TReportLoaderWnd::ReplaceOkato()
{
    const QString okato = ReplaceOkatoEdit->text().trimmed();
    forEachKeyRow(OkatoPage, [this, okato] { SetText(List, Look.TerritoryField, okato); });
}

// The values are passed on whether or not their box is ticked; the Set flags tell the loading code
// which of them apply. A year that is not a number becomes 0.
TLoadRules TReportLoaderWnd::Rules() const
{
    TLoadRules rules;
    rules.SetYear = YearRule->isChecked();
    rules.Year = YearRuleEdit->text().toInt();
    rules.SetRegion = RegionRule->isChecked();
    rules.Region = RegionRuleEdit->text().trimmed();
    rules.SetOkato = OkatoRule->isChecked();
    rules.Okato = OkatoRuleEdit->text().trimmed();
    rules.KeepCards = KeepCardsRule->isChecked();
    return rules;
}

// The tick column and the calculated region name are not sorted by, so a click on their titles
// does nothing.
void TReportLoaderWnd::SortByColumn(int column)
{
    if (column <= 0 || column >= Grid->Columns().Count())
        return;
    const QString field = Grid->Column(column)->FieldName();
    if (field == QLatin1String("NREG"))
        return;
    // A click on a new column sorts ascending, a second one on the same column descending, a third
    // ascending again. The direction must be worked out before sortField_ is overwritten, or each
    // click would look like a repeated one.
    sortDescending_ = field == sortField_ && !sortDescending_;
    sortField_ = field;
    List->SortOnFields(field, false, sortDescending_);
    List->First();
}

QMessageBox::StandardButton TReportLoaderWnd::ask(const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text, buttons, this);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TReportLoaderWnd::inform(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."), text, QMessageBox::Ok, this);
    box.exec();
}

// Answers whether reading may go on; "Cancel" is the one answer that stops it. An empty list needs
// no question. How the list is emptied is left to the caller's function, which runs just on "Yes".
bool TReportLoaderWnd::prepareForReading(const std::function<void()>& emptyList)
{
    if (List->IsEmpty())
        return true;
    const auto answer = ask(QStringLiteral("Очистить существующую таблицу (кнопка \"Да\"),\r\n"
                                           "или добавить вновь загружаемые отчеты к ней (кнопка \"Нет\")?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        emptyList();
    return true;
}

// To be called once the rows are in the list. Sorting by INN brings the subdivisions of an
// enterprise together, which also sets the order in which Recode numbers them.
void TReportLoaderWnd::finishReading()
{
    Progress->setValue(0);
    StateLabel->setText(QStringLiteral("Файлы загружены"));
    List->SortOnFields(QStringLiteral("INN"));
    List->First();
    updateStatus();
    FitColumns();
}

// Runs work that changes many rows while the bound controls are switched off, so the grid does not
// follow each step.
void TReportLoaderWnd::waiting(const std::function<void()>& work)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    List->DisableControls();
    // The guard also runs when the work throws, so the controls cannot stay switched off. They are
    // enabled before the move to the first row so that the grid and the boxes follow it.
    auto done = qScopeGuard([this] {
        List->EnableControls();
        FreeMessageWindow();
        List->First();
        updateStatus();
        FitColumns();
    });
    work();
}

void TReportLoaderWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

}   // namespace waste
