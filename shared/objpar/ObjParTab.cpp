#include "shared/objpar/ObjParTab.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/TextRoutines.h"
#include "shared/forms/ModuleShow.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/FormulaPaint.h"
#include "shared/forms/ShowHelp.h"
#include "shared/data/KLObj.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/ObjParGrid.h"
#include "shared/objpar/ObjParMemoDialog.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const ValueFields[3] = {"SVAL1", "SVAL2", "SVAL3"};
constexpr int FirstValueColumn = 3;
constexpr int DesignationColumn = 1;
constexpr int IconStep = 17;   // icons sit this far apart from the right edge of a cell

const QString RowsSelect = QStringLiteral(
    "select a.TASK, a.LID, a.TYP, a.NAME, a.GR, a.IND, a.BLK, a.PARTYPE, a.CHECKID, a.CHECKVAL, a.LLID, a.READONLY, "
    "a.SHOWDOC, a.ID, a.BLKNUM, a.VARIANT, a.DOCLINK, a.SID, a.DES, a.DEFVAL, a.KEI, a.EI, a.LISTSTR, a.NKEI, "
    "a.LINKID, a.LINKTYP, a.HELPFILE, a.HELPPATH, a.REM, a.PREC, a.FORMULA, a.METCOUNT, a.PREXT, a.SIND, "
    "a.DEFPROC, a.CALCDESC, b.UID, b.ISCALC, b.VAL, b.VAL1, b.VAL2 "
    "from OBJ_PAR_DATA(:TASK, :OBJID, :VARIANT, :OBJTYPE, :GR) a "
    "left join OBJ_PAR b on b.ID = a.ID and b.PARID = a.LLID and b.TYP = a.TYP and b.VARIANT = a.VARIANT "
    "and b.BLKNUM = a.BLKNUM");

}   // namespace

TObjParTab::TObjParTab(QObject* caller)
    : TVestraForm(caller),
      rows_(std::make_unique<TkvIBDataSet>(SqlDatabase(), SqlDatabase() ? SqlDatabase()->DefaultTransaction() : nullptr)),
      source_(std::make_unique<TDataSource>(rows_.get()))
{
    setObjectName(QStringLiteral("ObjParTab"));
    setWindowTitle(QStringLiteral("Параметры"));
    QVBoxLayout* layout = CreateDocPanel();
    Panel5 = new QLabel(QStringLiteral("Параметрические показатели объекта"));
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setFrameShadow(QFrame::Sunken);
    Panel5->setFixedHeight(24);
    TaskTab = new QTabBar;
    TabControl1 = new QTabBar;
    ParGrid = new TObjParGrid;
    ParGrid->setObjectName(QStringLiteral("ParGrid"));
    actChangeView = new QAction(QStringLiteral("Вид"), this);
    actSprav = new QAction(QStringLiteral("?"), this);
    actSprav->setToolTip(QStringLiteral("Справка"));
    actSprav->setEnabled(false);
    SpeedButton4 = new QToolButton;
    SpeedButton4->setDefaultAction(actChangeView);
    SpeedButton4->setAutoRaise(true);
    auto* titleLayout = new QHBoxLayout(Panel5);
    titleLayout->setContentsMargins(0, 0, 2, 0);
    titleLayout->addStretch(1);
    titleLayout->addWidget(SpeedButton4);
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Image1 = new QLabel;
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* helpButton = new QToolButton;
    helpButton->setDefaultAction(actSprav);
    helpButton->setFixedWidth(41);
    auto* remPanel = new QWidget;
    remPanel->setObjectName(QStringLiteral("RemPanel"));
    auto* remLayout = new QHBoxLayout(remPanel);
    remLayout->setContentsMargins(0, 0, 0, 0);
    remLayout->setSpacing(0);
    remLayout->addWidget(Memo1, 1);
    remLayout->addWidget(Image1);
    remLayout->addWidget(helpButton);
    remPanel->setFixedHeight(41);
    for (QWidget* part : std::initializer_list<QWidget*>{Panel5, TaskTab, TabControl1})
        layout->addWidget(part);
    layout->addWidget(ParGrid, 1);
    layout->addWidget(remPanel);
    connect(actChangeView, &QAction::triggered, this, [this] { ChangeView(); });
    connect(actSprav, &QAction::triggered, this, [this] { ShowHelp(text("HELPFILE"), text("HELPPATH")); });

    rows_->CanInsert = false;
    rows_->AddField<TStringField>(QStringLiteral("DESC"), fkCalculated);
    for (int n = 0; n < 3; ++n) {
        auto* value = rows_->AddField<TStringField>(QString::fromLatin1(ValueFields[n]), fkCalculated);
        value->Size = 250;
        value->OnSetText = [this, n](TField*, const QString& typed) { storeValue(n, typed); };
    }
    rows_->OnCalcFields = [this](TDataSet*) { calcFields(); };
    rows_->SetOnFilterRecord([this](TDataSet*, bool& accept) { acceptRow(accept); });
    rows_->SetFiltered(true);
    rows_->AfterScroll = [this](TDataSet*) { rowChanged(); };

    const struct { const char* field; const char* title; int width; } columns[] = {
        {"NAME", "Параметр", 176}, {"DESC", "Обозначение", 80}, {"NKEI", "Ед.изм", 85},
        {"SVAL1", "Значение", 163}, {"SVAL2", "", 50},          {"SVAL3", "", 50},
    };
    for (int i = 0; i < 6; ++i) {
        TColumn* column = ParGrid->Columns().Add(QString::fromLatin1(columns[i].field));
        column->SetTitle(QString::fromUtf8(columns[i].title));
        column->SetWidth(columns[i].width);
        column->SetReadOnly(i < FirstValueColumn);
    }
    ParGrid->SetDataSource(source_.get());
    ParGrid->OnGetCellParams = [this](QObject*, TField* field, QFont& font, QColor&, QColor& background, bool highlighted) {
        cellLook(field, font, background, highlighted);
    };
    ParGrid->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { gridKeyDown(key, shift); };
    // Only numbers take the other decimal separator for the system's: dates keep their points.
    ParGrid->SwapsSeparator = [this] {
        const int kind = number("PARTYPE");
        return kind == ParKind::Integer || kind == ParKind::Real;
    };
    ParGrid->OnMouseUp = [this](Qt::MouseButton button, int x, int y) { gridMouseUp(button, x, y); };
    ParGrid->OnDrawIcons = [this](QPainter& painter, const QRect& rect, int dataCol) { drawIcons(painter, rect, dataCol); };
    ParGrid->OnDrawTitleIcons = [this](QPainter& painter, const QRect& rect, int dataCol) {
        drawTitleIcons(painter, rect, dataCol);
    };
    ParGrid->OnTitleMouseUp = [this](Qt::MouseButton button, int x) {
        const int dataCol = ParGrid->ColumnAt(x);
        if (button == Qt::LeftButton && dataCol >= FirstValueColumn)
            ClickTitle(dataCol - FirstValueColumn, (ParGrid->CellRight(dataCol) - x) / IconStep);
    };
    ParGrid->OnDblClick = [this](QObject*) {
        if (editingLocked())
            SetEditing(false);
        else
            startEditing();
    };

    connect(TaskTab, &QTabBar::currentChanged, this, [this] { loadGroupTabs(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this] {
        if (!opening_)
            OpenParamTab();
    });
}

TObjParTab::~TObjParTab()
{
    ParGrid->SetDataSource(nullptr);
}

QString TObjParTab::GetFieldName(int index)
{
    return ValueColumnName(index);
}

QString TObjParTab::text(const char* field) const
{
    const TField* found = rows_->FindField(QString::fromLatin1(field));
    return found ? found->AsString() : QString();
}

int TObjParTab::number(const char* field, int absent) const
{
    const TField* found = rows_->FindField(QString::fromLatin1(field));
    return found && !found->IsNull() ? found->AsInteger() : absent;
}

void TObjParTab::SetObjType(int type)
{
    context_.ObjType = type;
    loadTaskTabs();
    loadGroupTabs();
}

void TObjParTab::SetMainTask(const QString& task)
{
    mainTask_ = task;
    loadTaskTabs();
}

void TObjParTab::SetCaptionText(const QString& caption)
{
    Panel5->setText(caption);
}

void TObjParTab::loadTaskTabs()
{
    if (mainTask_.isEmpty())
        return;
    const QSignalBlocker quiet(TaskTab);
    taskNumbers_.clear();
    while (TaskTab->count() > 0)
        TaskTab->removeTab(0);
    std::unique_ptr<TkvIBDataSet> tasks;
    OpenTab(QStringLiteral("select TASK, NAME from SPROBJTASK where MAINTASK = :MAINTASK order by ORD"), {}, tasks, {mainTask_});
    QList<QPair<QString, QString>> subtasks;
    for (tasks->First(); !tasks->Eof(); tasks->Next())
        subtasks << qMakePair(tasks->FieldByName(QStringLiteral("TASK"))->AsString(),
                              tasks->FieldByName(QStringLiteral("NAME"))->AsString());
    CloseTab(tasks);
    if (subtasks.size() > 1)
        for (const auto& [task, name] : subtasks)
            if (GetIntSQL(QStringLiteral("select count(*) from SPROBJPAR_LINK where TASK = :TASK and TYP = :TYP"), 0,
                          {task, context_.ObjType}) > 0) {
                TaskTab->addTab(name);
                taskNumbers_ << task;
            }
    TaskTab->setCurrentIndex(0);
}

QString TObjParTab::GetCurrentTask() const
{
    if (taskNumbers_.size() >= 2)
        return taskNumbers_.value(TaskTab->currentIndex());
    if (taskNumbers_.isEmpty())
        return mainTask_;
    return mainTask_.isEmpty() ? QStringLiteral("0") : mainTask_;
}

void TObjParTab::loadGroupTabs()
{
    opening_ = true;
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    const QString task = GetCurrentTask();
    if (!task.isEmpty()) {
        const QString names = GetSQL(QStringLiteral("select NAME from SPROBJPAR_LINK where TYP = :TYP and ID = -1 and TASK = :TASK"),
                                     {context_.ObjType, task});
        if (!names.isEmpty())
            for (QString name : names.split(QLatin1Char('\n')))
                TabControl1->addTab(name.remove(QLatin1Char('\r')));
    }
    opening_ = false;
    OpenParamTab();
}

void TObjParTab::OpenParamTab()
{
    context_.Task = GetCurrentTask();
    if (context_.Task.isEmpty() || context_.ObjId.isEmpty() || variant_.isEmpty())
        return;
    context_.Variant = variant_.toInt();
    const int section = TabControl1->count() > 0 ? TabControl1->currentIndex() : -1;
    filter_ = std::make_unique<TObjParRowFilter>(context_);
    rows_->Close();
    rows_->SelectSQL().SetText(RowsSelect + QStringLiteral(" order by a.SIND"));
    rows_->RefreshSQL().SetText(RowsSelect + QStringLiteral(
        " where a.ID = :ID and a.LLID = :LLID and a.TYP = :TYP and a.VARIANT = :VARIANT and a.BLKNUM = :BLKNUM"));
    const QVariantList values{context_.Task, context_.ObjId, context_.Variant, context_.ObjType, section};
    const QStringList names{"TASK", "OBJID", "VARIANT", "OBJTYPE", "GR"};
    for (int i = 0; i < names.size(); ++i)
        if (TParam* param = rows_->Params().FindParam(names[i]))
            param->SetValue(values[i]);
    if (rows_->Transaction())
        rows_->Transaction()->EnsureStarted();
    rows_->DisableControls();
    rows_->Open();
    rows_->FetchAll();
    rows_->EnableControls();
    defineValueColumns(section);
    updateTitleIcons(section);
    ResizeColumns();
}

void TObjParTab::updateTitleIcons(int section)
{
    const QString rows = QStringLiteral(
        "select count(*) from SPROBJPAR_LINK a left join SPROBJPAR b on b.ID = a.LID and b.TYP = a.TYP "
        "where a.TYP = :TYP and a.IND <> 0 and a.TASK = :TASK%1 and %2");
    const QString sectionCondition = section >= 0 ? QStringLiteral(" and a.GR = :GR") : QString();
    QVariantList params{context_.ObjType, context_.Task};
    if (section >= 0)
        params << section;
    titleIcons_.clear();
    if (GetIntSQL(rows.arg(sectionCondition, QStringLiteral("a.SHOWDOC is not null")), 0, params) > 0)
        titleIcons_ << TitleIcon::Documents;
    if (GetIntSQL(rows.arg(sectionCondition, QStringLiteral("(b.FORMULA is not null or b.DEFPROC = 1)")), 0, params) > 0)
        titleIcons_ << TitleIcon::Calculation;
    ParGrid->viewport()->update();
}

void TObjParTab::defineValueColumns(int section)
{
    QString definition = section >= 0
        ? GetSQL(QStringLiteral("select NAME from SPROBJPAR_LINK where TYP = :TYP and IND = 0 and TASK = :TASK and GR = :GR"),
                 {context_.ObjType, context_.Task, section})
        : GetSQL(QStringLiteral("select first 1 NAME from SPROBJPAR_LINK where TYP = :TYP and IND = 0 and TASK = :TASK"),
                 {context_.ObjType, context_.Task});
    for (int n = 0; n < 3; ++n)
        ParGrid->Column(FirstValueColumn + n)->SetVisible(false);
    // "caption=VAL;caption=VAL1;..." or captions alone, bound to VAL, VAL1, VAL2 in turn; the
    // table has three value columns, so further items are left out.
    const QStringList items = definition.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int n = 0; n < qMin(3, int(items.size())); ++n) {
        const QString item = items[n];
        const int equals = item.indexOf(QLatin1Char('='));
        const QString caption = equals < 0 ? item : item.left(equals);
        const QString name = (equals < 0 ? QStringLiteral("VAL%1").arg(n) : item.mid(equals + 1)).trimmed().toUpper();
        TkvColumn* column = ParGrid->Column(FirstValueColumn + n);
        column->SetVisible(true);
        column->SetTitle(caption);
        if (name == QLatin1String("VAL") || name == QLatin1String("VAL0"))
            valueIndexes_[n] = 1;
        else if (name == QLatin1String("VAL1"))
            valueIndexes_[n] = 2;
        else if (name == QLatin1String("VAL2"))
            valueIndexes_[n] = 3;
    }
}

void TObjParTab::ResizeColumns()
{
    int visibleValues = 0;
    for (int n = 0; n < 3; ++n)
        visibleValues += ParGrid->Column(FirstValueColumn + n)->Visible() ? 1 : 0;
    const int n = 1 + visibleValues;
    const int fixed = ParGrid->Column(1)->Width() + ParGrid->Column(2)->Width() + n;
    const int client = ParGrid->viewport()->width() - 11;   // less the indicator
    const int valueWidth = (client - fixed - 2) / n;
    for (int i = 0; i < 3; ++i)
        ParGrid->Column(FirstValueColumn + i)->SetWidth(valueWidth);
    ParGrid->Column(0)->SetWidth(qMax(40, client - fixed - (n - 1) * valueWidth - 4));
}

void TObjParTab::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void TObjParTab::calcFields()
{
    if (text("LLID").isEmpty())
        return;
    const bool noValues = text("UID").isEmpty();
    const int kind = number("PARTYPE");
    const char* const stored[3] = {"VAL", "VAL1", "VAL2"};
    for (int n = 0; n < 3; ++n) {
        QString shown;
        if (!noValues) {
            if (kind == ParKind::Text)
                shown = GetSQL(QStringLiteral("select MEMO from OBJ_PAR_MEMO where ID = :ID and IND = :IND"), {text("UID"), n + 1});
            else if (kind == ParKind::Classifier && number("ISCALC") == 5 && !text(stored[n]).isEmpty())
                shown = classifierName(text(stored[n]));
            else
                shown = ParDisplayText(kind, text(stored[n]), number("PREC"), text("LISTSTR"));
        }
        rows_->FieldByName(QString::fromLatin1(ValueFields[n]))->SetAsString(shown);
    }
}

void TObjParTab::acceptRow(bool& accept)
{
    if (!filter_)
        return;
    TObjParRowKey row{number("LID"), number("LLID"), number("TYP", 0), number("BLK"), number("PARTYPE"),
                      number("CHECKID"), text("CHECKVAL")};
    accept = filter_->Accept(row);
}

void TObjParTab::rowChanged()
{
    if (context_.ObjId == QLatin1String("0") || refreshing_ || rows_->IsEmpty())
        return;
    // A local list offers its lines in the value cells' editors.
    const QStringList choices = number("PARTYPE") == ParKind::LocalList
        ? text("LISTSTR").split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)
        : QStringList();
    for (int n = 0; n < 3; ++n)
        ParGrid->Column(FirstValueColumn + n)->PickList = choices;
    ParGrid->SetRowSelect(number("PARTYPE") == ParKind::Block);
    const int llid = number("LLID"), typ = number("TYP");
    if (llid >= 0 && typ >= 0) {
        const bool hadValues = !text("UID").isEmpty();
        CreateDefaultValues(context_, typ, llid, number("BLKNUM", 0));
        TakeParentValues(context_, typ, llid);
        if (!hadValues)
            refreshLater();
    }
    QString comment = text("REM");
    if (!text("DEFVAL").isEmpty()) {
        comment += QStringLiteral("\nЗначение по умолчанию: ") + text("DEFVAL");
        if (!text("EI").isEmpty())
            comment += QLatin1Char(' ') + GetSQL(QStringLiteral("select NAME from KLEI where KOD = :KOD"), {text("EI")});
    }
    Memo1->setPlainText(comment.trimmed());
    actSprav->setEnabled(!text("HELPFILE").isEmpty());
    showCalcDescription();
    isCalcToWrite_ = 0;
}

// The description is drawn into a picture beside the comment; a tall formula makes the strip taller.
void TObjParTab::showCalcDescription()
{
    QWidget* strip = Memo1->parentWidget();
    const QString description = text("CALCDESC");
    QImage picture(2000, 1000, QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Base));
    QSize size;
    if (!description.isEmpty()) {
        QPainter canvas(&picture);
        size = PaintFormulaText(canvas, description, QPoint(1, 0), 16, palette().color(QPalette::Text));
    }
    if (size.isEmpty()) {
        Image1->clear();
        Image1->setFixedWidth(0);
        strip->setFixedHeight(41);
        return;
    }
    size = size.boundedTo(picture.size() - QSize(2, 0));
    Image1->setPixmap(QPixmap::fromImage(picture.copy(0, 0, size.width() + 2, size.height())));
    Image1->setFixedWidth(size.width() + 2);
    strip->setFixedHeight(size.height() < 42 ? 41 : size.height());
}

void TObjParTab::SetAutoDocing(bool value)
{
    TVestraForm::SetAutoDocing(value);
    SpeedButton4->setVisible(!value);
}

void TObjParTab::ChangeView()
{
    QWidget* panel = DocPanel;
    if (!panel || !DockedPanel)
        return;   // only a table docked into a host's panel changes its height
    if (otherHeight_ < 0)
        otherHeight_ = DockedPanel->height() / 3 * 2;
    const int current = panel->height();
    panel->setFixedHeight(otherHeight_);
    otherHeight_ = current;
    viewState_ = 1 - viewState_;
}

void TObjParTab::storeValue(int column, const QString& typed)
{
    const int llid = number("LLID");
    if (storing_ || llid < 0)
        return;
    storing_ = true;
    // Written by its key, so a row whose value row the database has only just created stores too.
    const QString value = NormalizeParValue(number("PARTYPE"), typed, text("LISTSTR"));
    SetObjParValue(context_.ObjId, number("TYP", 0), llid, number("BLKNUM", 0), context_.Variant, column + 1, value,
                   isCalcToWrite_);
    const QString uid = GetSQL(QStringLiteral("select UID from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                              "and VARIANT = :VARIANT and BLKNUM = :BLKNUM"),
                               {context_.ObjId, llid, number("TYP", 0), context_.Variant, number("BLKNUM", 0)});
    storing_ = false;
    refreshLater();
    if (onParamChanged_ && !uid.isEmpty())
        onParamChanged_(uid);
}

void TObjParTab::refreshLater()
{
    // Not from inside the data set's own handlers: the refresh re-reads the rows under them.
    QTimer::singleShot(0, this, [this] {
        if (!rows_->Active())
            return;
        refreshing_ = true;
        rows_->ReQueryAndRelocate(QStringLiteral("SIND"));
        refreshing_ = false;
    });
}

// ---- typing into the table ----

namespace {

// The keys that start typing a value: digits and letters of any alphabet.
bool startsTyping(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return true;
    return key > 0xff && key < 0x10000 && QChar(key).isLetter();
}

}   // namespace

bool TObjParTab::editingLocked() const
{
    if (number("READONLY") != 1)
        return false;
    const int kind = number("PARTYPE");
    return !text("FORMULA").isEmpty() || number("METCOUNT", 0) > 0 || kind < ParKind::Classifier || kind > ParKind::Text;
}

void TObjParTab::SetEditing(bool on)
{
    // The rows come from a procedure: values are stored by their keys as they are set, so the
    // data set itself never goes into edit state.
    ParGrid->SetEditingOption(on);
}

void TObjParTab::startEditing()
{
    if (rows_->IsEmpty())
        return;
    SetEditing(true);
    ParGrid->OpenEditor();
    isCalcToWrite_ = 0;
}

void TObjParTab::gridKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_ScrollLock && (shift & Qt::ControlModifier) && (shift & Qt::ShiftModifier)) {
        key = 0;
        ShowObjParSettings(this, GetCurrentTask(), context_.ObjType);
        return;
    }
    if ((key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Tab) && ParGrid->EditorMode()) {
        key = 0;
        return;
    }
    if (!startsTyping(key))
        return;
    if (editingLocked()) {
        SetEditing(false);
        key = 0;
        return;
    }
    if (!ParGrid->EditorMode())
        startEditing();
}

// ---- the look of the cells ----

void TObjParTab::cellLook(const TField* field, QFont& font, QColor& background, bool highlighted) const
{
    const int kind = number("PARTYPE", -2);
    if (kind != -2) {
        const bool section = kind == ParKind::DataSection || kind == ParKind::Block;
        const bool header = kind == ParKind::GroupHeader || kind == ParKind::Structure
            || kind == ParKind::ClassifierStructure || kind == ParKind::BlockInstance;
        font.setBold(section || header);
        font.setUnderline(section);
    }
    if (highlighted || !field)
        return;
    const QPalette& colours = palette();
    const bool valueCell = field->FieldName.startsWith(QLatin1String("SVAL"), Qt::CaseInsensitive);
    // Columns of their own: the name, designation and unit in 3-D light, the values in the window colour.
    background = colours.color(valueCell ? QPalette::Base : QPalette::Midlight);
    if (number("READONLY") == 1) {
        background = colours.color(QPalette::Midlight);
        return;
    }
    if (kind >= ParKind::DataSection && kind <= ParKind::Block)
        background = colours.color(QPalette::Dark);
    else if (kind == ParKind::BlockInstance)
        background = colours.color(valueCell ? QPalette::Base : QPalette::Dark);
    else if (valueCell && kind >= ParKind::Integer && kind <= ParKind::String)
        background = colours.color(QPalette::Base);
    else if (valueCell)
        background = colours.color(QPalette::Midlight);
}

// ---- icons of the value cells ----

QList<TObjParTab::CellIcon> TObjParTab::ValueCellIcons() const
{
    QList<CellIcon> icons;
    if (rows_->IsEmpty() || text("LLID").isEmpty())
        return icons;
    const int kind = number("PARTYPE");
    const bool header = kind == ParKind::DataSection || kind == ParKind::GroupHeader || kind == ParKind::Block
        || kind == ParKind::Structure || kind == ParKind::ClassifierStructure || kind == ParKind::BlockInstance;
    if (!header && number("SHOWDOC", 0) > 0)
        icons << CellIcon::Documents;
    if (!text("FORMULA").isEmpty() || number("DEFPROC") == 1)
        icons << CellIcon::Calculation;
    if (number("METCOUNT", 0) > 0)
        icons << CellIcon::Methods;
    if (kind == ParKind::LibraryFunction)
        icons << CellIcon::LibraryFunction;
    if (number("READONLY") == 1)
        return icons;
    if (kind == ParKind::Text)
        icons << CellIcon::Text;
    else if (kind == ParKind::Classifier)
        icons << CellIcon::Classifier;
    else if (kind == ParKind::LocalList)
        icons << CellIcon::List;
    else if (kind == ParKind::BlockInstance)
        icons << CellIcon::DeleteBlock;
    return icons;
}

namespace {

// Small marks in place of a picture list: a letter on a framed square per icon, from the right edge.
void drawIconBox(QPainter& painter, const QRect& rect, int slot, const QString& mark, bool calculated)
{
    const QRect box(rect.right() + 1 - IconStep * (slot + 1), rect.top() + (rect.height() - 16) / 2, 16, 16);
    painter.fillRect(box, calculated ? QColor(255, 236, 180) : QColor(240, 240, 240));
    painter.setPen(Qt::darkGray);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, mark);
}

void useIconFont(QPainter& painter)
{
    QFont small = painter.font();
    small.setPixelSize(10);
    painter.setFont(small);
}

}   // namespace

void TObjParTab::drawIcons(QPainter& painter, const QRect& rect, int dataCol)
{
    if (rows_->IsEmpty())
        return;
    if (dataCol == DesignationColumn) {
        QString designation = text("DES");
        if (!text("SID").isEmpty())
            designation.replace(QStringLiteral("[x]"), text("SID"));
        painter.save();
        painter.setClipRect(rect);
        PaintFormulaText(painter, designation, rect.topLeft() + QPoint(2, 0), 13, Qt::black);
        painter.restore();
        return;
    }
    if (dataCol < FirstValueColumn)
        return;
    static const char* const marks[] = {"Д", "=", "М", "F", "T", "K", "▼", "×"};
    const QList<CellIcon> icons = ValueCellIcons();
    const bool calculated = number("ISCALC") == 7;
    painter.save();
    useIconFont(painter);
    for (int slot = 0; slot < icons.size(); ++slot)
        drawIconBox(painter, rect, slot, QString::fromUtf8(marks[int(icons[slot])]),
                    calculated && (icons[slot] == CellIcon::Calculation || icons[slot] == CellIcon::LibraryFunction));
    painter.restore();
}

void TObjParTab::drawTitleIcons(QPainter& painter, const QRect& rect, int dataCol)
{
    if (dataCol < FirstValueColumn || !ParGrid->Column(dataCol)->Visible())
        return;
    painter.save();
    useIconFont(painter);
    for (int slot = 0; slot < titleIcons_.size(); ++slot)
        drawIconBox(painter, rect, slot, titleIcons_[slot] == TitleIcon::Documents ? QStringLiteral("Д") : QStringLiteral("="),
                    false);
    painter.restore();
}

void TObjParTab::ClickTitle(int column, int slot)
{
    if (slot < 0 || slot >= titleIcons_.size())
        return;
    if (titleIcons_[slot] == TitleIcon::Calculation) {
        RecalculateColumn(column);
        return;
    }
    // The documents of the enterprise; the chosen code is not used.
    TKLObj classifiers;
    classifiers.SetParam(QStringLiteral("KODP"), SqlTextLiteral(kodp_));
    classifiers.SetParam(QStringLiteral("YEAR"), year_);
    QString code;
    classifiers.ShowClassifier(QStringLiteral("OBJDOC"), kodp_, QString(), QString(), nullptr, true, false, code);
}

void TObjParTab::RecalculateColumn(int column)
{
    if (!rows_->Active() || rows_->IsEmpty())
        return;
    const QString current = text("SIND");
    refreshing_ = true;   // no row-change work while the rows are walked
    for (rows_->First(); !rows_->Eof(); rows_->Next())
        if (!text("FORMULA").isEmpty() || number("DEFPROC") == 1)
            CalculateValue(column);
    rows_->Locate(QStringLiteral("SIND"), current, {});
    refreshing_ = false;
    refreshLater();
}

void TObjParTab::gridMouseUp(Qt::MouseButton button, int x, int)
{
    if (button != Qt::LeftButton || !rows_->Active() || rows_->IsEmpty())
        return;
    const int dataCol = ParGrid->ColumnAt(x);
    if (dataCol < FirstValueColumn)
        return;
    const int slot = (ParGrid->CellRight(dataCol) - x) / IconStep;
    ClickValueCell(dataCol - FirstValueColumn, slot);
    SetEditing(false);
}

void TObjParTab::ClickValueCell(int column, int slot)
{
    const QList<CellIcon> icons = ValueCellIcons();
    if (slot < 0 || slot >= icons.size())
        return;
    const CellIcon icon = icons[slot];
    // A read-only row lets only its documents act.
    if (number("READONLY") == 1 && icon != CellIcon::Documents)
        return;
    switch (icon) {
    case CellIcon::Calculation: CalculateValue(column); break;
    case CellIcon::Text: ShowParamText(text("UID"), column + 1); refreshLater(); break;
    case CellIcon::Classifier: ChooseClassifierCode(column); break;
    case CellIcon::List: showListMenu(column); break;
    case CellIcon::DeleteBlock: deleteBlockInstance(); break;
    case CellIcon::Methods: showMethodMenu(); break;
    case CellIcon::LibraryFunction: callLibraryFunction(column); break;
    case CellIcon::Documents: break;   // the document library is not part of the suite
    }
}

void TObjParTab::CalculateValue(int column)
{
    const TObjParKey key{context_.ObjId, number("TYP", 0), number("LLID"), number("BLKNUM", 0), context_.Variant};
    if (CalcObjParValue(key, column + 1, kodp_, year_)) {
        isCalcToWrite_ = 7;
        refreshLater();
        if (onParamChanged_)
            onParamChanged_(text("UID"));
    }
}

void TObjParTab::showListMenu(int column)
{
    QMenu menu(this);
    const QStringList lines = text("LISTSTR").split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        connect(menu.addAction(line), &QAction::triggered, this, [this, column, line] { storeValue(column, line); });
    const QRect cell = ParGrid->visualRect(ParGrid->currentIndex());
    menu.exec(ParGrid->viewport()->mapToGlobal(cell.bottomLeft()));
}

// At most 101 methods are offered; a single one runs at once.
void TObjParTab::showMethodMenu()
{
    std::unique_ptr<TkvIBDataSet> methods;
    OpenTab(QStringLiteral("select NAME, DLLNAME, TASKID, TASKTYPE, RO from SPROBJMET where IND = :IND and TYP = :TYP order by ID"),
            QString(), methods, {number("LLID"), number("TYP", 0)});
    QList<QStringList> entries;
    for (; methods && !methods->Eof() && entries.size() < 101; methods->Next()) {
        QStringList entry;
        for (const char* field : {"NAME", "DLLNAME", "TASKID", "TASKTYPE", "RO"})
            entry << methods->FieldByName(QString::fromLatin1(field))->AsString();
        entries << entry;
    }
    CloseTab(methods);
    if (entries.size() == 1) {
        runMethod(entries.first());
        return;
    }
    if (entries.isEmpty())
        return;
    QMenu menu(this);
    for (const QStringList& entry : entries)
        connect(menu.addAction(entry[0]), &QAction::triggered, this, [this, entry] { runMethod(entry); });
    const QRect cell = ParGrid->visualRect(ParGrid->currentIndex());
    menu.exec(ParGrid->viewport()->mapToGlobal(cell.bottomRight()));
}

void TObjParTab::runMethod(const QStringList& entry)
{
    const QString task = QStringList{entry[2], entry[3], entry[4], text("UID"), context_.ObjId, mainTask_}.join(QLatin1Char(';'));
    CallModuleShow(entry[1], task, kodp_, year_.toInt(), region_);
    refreshLater();
}

void TObjParTab::callLibraryFunction(int column)
{
    const QStringList items = text("LISTSTR").split(QLatin1Char(';'));
    QString library = items.value(0).trimmed();
    if (library.isEmpty())
        return;
    if (!library.contains(QLatin1Char('.')))
        library += QStringLiteral(".dll");
    const QString task = QStringLiteral("%1;%2|%3|%4").arg(items.value(1), text("ID"), variant_).arg(column + 1);
    if (CallModuleShow(library, task, kodp_, year_.toInt(), region_))
        isCalcToWrite_ = 7;
    refreshLater();
}

void TObjParTab::deleteBlockInstance()
{
    const QString blkNum = text("BLKNUM");
    if (QMessageBox::question(this, QStringLiteral("Предупреждение"),
                              QStringLiteral("Вы уверены в удалении блока данных %1?").arg(blkNum),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        ExecSQL(QStringLiteral("delete from OBJ_PAR where ID = :ID and TYP = :TYP and BLKNUM = :BLKNUM and VARIANT = :VARIANT"),
                {context_.ObjId, context_.ObjType, blkNum, context_.Variant});
    refreshLater();
}

// ---- classifier values ----

namespace {

// A table or column name taken from the reference's settings; anything else is refused.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return identifier.match(name).hasMatch();
}

// The table a classifier alias stands for: TABLE_ of its KL row, else the alias itself.
QString classifierTable(const QString& alias)
{
    const QString table = GetSQL(QStringLiteral("select TABLE_ from KL where ALIAS_ = :ALIAS and MASTERID is null"), {alias});
    return table.trimmed().isEmpty() ? alias : table.trimmed();
}

}   // namespace

QString TObjParTab::substituted(const QString& setting, int valueIndex) const
{
    // "$I<n>" a number, "$S<n>" a text of parameter n in block 0; "$B<n>" this parameter in block
    // instance n. Values come from users, so a text has its apostrophes doubled and a number is
    // read as one.
    static const QRegularExpression reference(QStringLiteral("\\$([ISBisb]?)(\\d+)"));
    QString result;
    int from = 0;
    for (auto match = reference.globalMatch(setting); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += setting.mid(from, found.capturedStart() - from);
        from = found.capturedEnd();
        const QChar letter = found.captured(1).isEmpty() ? QLatin1Char('I') : found.captured(1).at(0).toUpper();
        const int n = found.captured(2).toInt();
        const QString value = letter == QLatin1Char('B')
            ? GetObjParValue(context_.ObjId, context_.ObjType, number("LLID"), n, context_.Variant, valueIndex)
            : GetObjParValue(context_.ObjId, context_.ObjType, n, 0, context_.Variant, valueIndex);
        if (letter == QLatin1Char('I')) {
            const QString numeric = NormalizeParValue(ParKind::Real, value);
            result += numeric.isEmpty() ? QStringLiteral("0") : numeric;
        } else {
            result += SqlTextLiteral(value);
        }
    }
    return result + setting.mid(from);
}

void TObjParTab::ChooseClassifierCode(int column)
{
    const int valueIndex = column + 1;
    const QStringList lines = text("LISTSTR").split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return;
    const QStringList items = lines.first().split(QLatin1Char(';'));
    const QString alias = items.value(0).trimmed();
    const QString filter = substituted(items.value(3), valueIndex);
    const QString position = items.value(4).startsWith(QLatin1Char('$')) ? substituted(items.value(4), valueIndex) : items.value(4);
    TKLObj classifiers;
    const QStringList parameters = items.mid(5);
    for (const QString& item : parameters) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        classifiers.SetParam(name, value.compare(QLatin1String(":KODP"), Qt::CaseInsensitive) == 0 ? kodp_
                                   : value.startsWith(QLatin1Char('$')) ? substituted(value, valueIndex)
                                                                         : value);
    }
    QString code;
    classifiers.ShowClassifier(alias, kodp_, filter, position, nullptr, !parameters.isEmpty(), true, code);
    // Without the library the stand-by answers "0", which is no choice.
    if (code.isEmpty() || (!classifiers.Handle() && code == QLatin1String("0")))
        return;
    const int llid = number("LLID"), blkNum = number("BLKNUM", 0), typ = number("TYP", 0);
    isCalcToWrite_ = 5;
    storeValue(column, code);
    for (const QString& line : lines.mid(1)) {
        const QStringList more = line.split(QLatin1Char(';'));
        const QString table = classifierTable(more.value(0).trimmed());
        const QString keyField = more.value(1).trimmed(), valueField = more.value(2).trimmed();
        if (!isIdentifier(table) || !isIdentifier(keyField) || !isIdentifier(valueField))
            continue;
        const QString value = GetSQL(QStringLiteral("select %1 from %2 where %3 = :CODE").arg(valueField, table, keyField), {code});
        if (value.isEmpty())
            continue;
        if (blkNum == 0)
            SetObjParValue(context_.ObjId, typ, more.value(3).toInt(), 0, context_.Variant, valueIndex, value);
        else
            SetObjParValue(context_.ObjId, typ, llid, more.value(3).toInt(), context_.Variant, valueIndex, value);
    }
    refreshLater();
}

QString TObjParTab::classifierName(const QString& code) const
{
    const QStringList items = text("LISTSTR").section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')).split(QLatin1Char(';'));
    const QString alias = items.value(0).trimmed(), keyField = items.value(1).trimmed(), dataField = items.value(2).trimmed();
    if (dataField.compare(keyField, Qt::CaseInsensitive) == 0)
        return code;
    const QString table = classifierTable(alias);
    if (!isIdentifier(table) || !isIdentifier(keyField) || !isIdentifier(dataField))
        return {};
    // The filter is the reference's own setting, not a user's value.
    const QString filter = items.value(3).trimmed();
    return GetSQL(QStringLiteral("select %1 from %2 where %3 = :CODE%4")
                      .arg(dataField, table, keyField, filter.isEmpty() ? QString() : QStringLiteral(" and ") + filter),
                  {code});
}
