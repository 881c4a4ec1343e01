#include "shared/objpar/ObjParTab.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/IBTransaction.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const ValueFields[3] = {"SVAL1", "SVAL2", "SVAL3"};
constexpr int FirstValueColumn = 3;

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
    ParGrid = new TKVGrid;
    ParGrid->setObjectName(QStringLiteral("ParGrid"));
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(41);
    for (QWidget* part : std::initializer_list<QWidget*>{Panel5, TaskTab, TabControl1})
        layout->addWidget(part);
    layout->addWidget(ParGrid, 1);
    layout->addWidget(Memo1);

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
    ResizeColumns();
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
    isCalcToWrite_ = 0;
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
