#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/limits/WasteDirectoryCard.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/data/Params.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QMenu>

namespace waste {

TInventoryWnd::TInventoryWnd(QObject* owner, const QString& projectId, const QString& wasteId, const QString& ownTitle,
                             int kind)
    : TProjectSectionWnd(owner, projectId, ownTitle), Kind(kind), OwnTitle(ownTitle)
{
    Scope.ProjectId = projectId;
    Scope.WasteId = wasteId;
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    Scope.Year = WS.Year;
    Scope.HostMaster = HostMode() && Scope.Mode() == TSelectionMode::Period;
    Scope.SetDefaultPeriod(QDate::currentDate());
    StaticText->show();
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    PeriodAct = action(QStringLiteral("Период"), "PeriodAct", QKeySequence(), [this] { ChoosePeriod(); });
    PeriodAct->setToolTip(QStringLiteral("Выбор периода"));
    PeriodAct->setVisible(Scope.PeriodEnabled());
    PeriodAct->setEnabled(Scope.PeriodEnabled());
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        auto* grid = qobject_cast<TKVGrid*>(focusWidget());
        if (!grid)
            grid = findChild<TKVGrid*>();
        if (grid)
            grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    CloseAct->setText(QStringLiteral("Выход"));
    const char* captions[] = {"Наименование графы:", "", "  Всего записей:", ""};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(QString::fromUtf8(captions[i]), StatusBar);
        StatusBar->addWidget(StatusPanels[i], i == 1 ? 1 : 0);
    }
    // Bound to the status bar, which goes before the grids while the window is destroyed: a focused
    // grid going down then changes the focus with no panel left to write.
    connect(qApp, &QApplication::focusChanged, StatusBar, [this] { UpdateStatus(); });
}

void TInventoryWnd::UpdateStatus()
{
    QWidget* focused = focusWidget();
    StatusPanels[1]->clear();
    StatusPanels[3]->clear();
    auto* grid = qobject_cast<TKVGrid*>(focused);
    if (!grid) {
        if (focused)
            StatusPanels[1]->setText(focused->toolTip());
        return;
    }
    try {
        const int column = grid->SelectedIndex();
        if (column >= 0 && column < grid->Columns().Count())
            StatusPanels[1]->setText(grid->Column(column)->FullName);
        if (grid->DataSource() && grid->DataSource()->DataSet() && grid->DataSource()->DataSet()->Active())
            StatusPanels[3]->setText(QString::number(grid->DataSource()->DataSet()->RecordCount()));
    } catch (...) {
        StatusPanels[1]->clear();
        StatusPanels[3]->clear();
    }
}

void TInventoryWnd::MoveToolsToHost(std::initializer_list<QAction*> tools)
{
    if (!DockWnd)
        return;
    for (QAction* tool : tools)
        DockWnd->ToolBar->addAction(tool);
    ToolBar->hide();
}

TInventoryWnd::~TInventoryWnd() = default;

bool TInventoryWnd::HostMode() const
{
    return DockWndOpen && ProjectId.isEmpty();
}

TkvIBDataSet* TInventoryWnd::CreateInventoryDataSet(const QString& name, const QString& table,
                                                    std::function<void(TDataSet*)> after, bool guarded)
{
    TkvIBDataSet* set = CreateWasteDataSet(this);
    set->Name = name;
    set->SetTablename(table);
    set->OnlyDataField = true;
    set->AutoGen = !HostMode();
    set->CanEdit = set->CanInsert = set->CanDelete = !WS.ReadOnly && !HostMode();
    if (guarded)
        set->OnNewRecord = [this](TDataSet*) {
            if (InsertGuard)
                throw EAbort();
        };
    const auto committed = [after](TDataSet* changed) {
        DM->MainTR.CommitRetaining();
        if (after)
            after(changed);
    };
    set->AfterPost = committed;
    set->AfterDelete = committed;
    return set;
}

TkvIBDataSet* TInventoryWnd::CreateTechnoDataSet(TDataSource* wasteSource, std::function<void(TDataSet*)> after)
{
    TkvIBDataSet* techno = CreateInventoryDataSet(QStringLiteral("WASTE_TECHNO"), QStringLiteral("WASTE_TECHNO"), std::move(after));
    techno->SetDataSource(wasteSource);
    techno->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, FieldText(Wastes, "ID"), ProjectId, DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
    };
    return techno;
}

void TInventoryWnd::InsertRow(TkvIBDataSet* set)
{
    AppendWithGuardLowered(set, InsertGuard);
}

void TInventoryWnd::PostPickedValue(TkvIBDataSet* set, bool insert, const QString& field, const QString& value)
{
    if (insert || set->IsEmpty())
        InsertRow(set);
    else
        EditUnlessEditing(set);
    set->FieldByName(field)->SetAsString(value);
    set->Post();
}

void TInventoryWnd::PostPickedPurpose(TkvIBDataSet* purposes, bool insert, const QString& code)
{
    PostPickedValue(purposes, insert, QStringLiteral("KCP"), code);
    purposes->ReQuery();
    purposes->Locate(QStringLiteral("KCP"), code.toInt(), {});
}

bool TInventoryWnd::PickPurposeOperation(TDataSet* purposes, TkvIBDataSet* operations, bool insert)
{
    const TOperationClassifier* classifier = OperationClassifier(CurrentText(purposes, "KCP").toInt());
    if (!classifier)
        return false;
    const QString code = PickClassifierCode(QString::fromLatin1(classifier->Picker), 1, 1,
                                            QString::fromLatin1(classifier->Filter), CurrentText(operations, "CODE"));
    if (code.isEmpty())
        return false;
    const QString name = OperationName(*classifier, code);
    if (insert)
        InsertRow(operations);
    else
        EditUnlessEditing(operations);
    operations->FieldByName(QStringLiteral("CODE"))->SetAsString(code);
    operations->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
    operations->Post();
    return true;
}

QFormLayout* TInventoryWnd::AddWasteHeader(QWidget* parent, TDataSource* source, QToolButton*& unitButton,
                                          std::function<void()> changeUnit)
{
    auto* form = new QFormLayout;
    const auto edit = [parent, source](const QString& field) {
        auto* created = new TDBEdit(parent);
        created->setObjectName(field + QStringLiteral("Edit"));
        created->SetDataSource(source);
        created->SetDataField(field);
        created->setReadOnly(true);
        return created;
    };
    form->addRow(QStringLiteral("Наименование отхода\r\nпо РККО:"), edit(QStringLiteral("NKTV")));
    form->addRow(QStringLiteral("Код отхода по ФККО:"), edit(QStringLiteral("KTV786")));
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(edit(QStringLiteral("NKEI")), 1);
    unitButton = new QToolButton(parent);
    unitButton->setObjectName(QStringLiteral("UnitButton"));
    unitButton->setText(QStringLiteral("..."));
    connect(unitButton, &QToolButton::clicked, this, ShowingErrors(this, std::move(changeUnit)));
    unitRow->addWidget(unitButton);
    form->addRow(QStringLiteral("Единица измерения\r\nотхода на предприятии:"), unitRow);
    return form;
}

void TInventoryWnd::PrintForCurrentWaste(const std::function<void()>& print)
{
    WS.ReportId = ProjectId;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
    const bool borrowed = WS.Kodp.isEmpty();
    if (borrowed)
        WS.Kodp = CurrentText(Wastes, "KODP");
    try {
        print();
    } catch (...) {
        if (borrowed)
            WS.Kodp.clear();
        throw;
    }
    if (borrowed)
        WS.Kodp.clear();
}

void TInventoryWnd::ShowDirectoryCard(const QString& keyField, bool editable)
{
    if (!Wastes->Active() || Wastes->IsEmpty())
        return;
    ShowDirectoryWaste(FieldText(Wastes, "ID_WASTE"), editable ? 1 : 0, 0,
                       WS.Kodp.isEmpty() ? FieldText(Wastes, "KODP") : WS.Kodp);
    Wastes->ReQueryAndRelocate(keyField);
}

QString CurrentText(TDataSet* set, const char* field)
{
    return set->Active() && !set->IsEmpty() ? FieldText(set, field) : QString();
}

void KindColours(TDataSet* wastes, QColor& font, QColor& background)
{
    if (!ColorList() || !wastes->Active() || wastes->IsEmpty())
        return;
    const QString value = ColorValue(*ColorList(), FieldText(wastes, "WKIND"));
    if (FontColorOf(value).isValid())
        font = FontColorOf(value);
    if (BackgroundColorOf(value).isValid())
        background = BackgroundColorOf(value);
}

void ColourKindLegend(QLabel* other, QLabel* second, QLabel* household)
{
    const QStringList list = ColorList() ? *ColorList() : QStringList();
    for (const auto& [label, code] : {std::pair{other, "2"}, std::pair{second, "3"}, std::pair{household, "4"}}) {
        const QString value = ColorValue(list, QString::fromLatin1(code));
        QPalette palette = label->palette();
        const QColor font = FontColorOf(value);
        const QColor background = BackgroundColorOf(value);
        palette.setColor(QPalette::WindowText, font.isValid() ? font : QApplication::palette().color(QPalette::WindowText));
        palette.setColor(QPalette::Window, background.isValid() ? background : QApplication::palette().color(QPalette::Button));
        label->setPalette(palette);
    }
}

bool IsEditing(TDataSet* set)
{
    return set->State() == dsEdit || set->State() == dsInsert;
}

void EditUnlessEditing(TDataSet* set)
{
    if (!IsEditing(set))
        set->Edit();
}

void AppendWithGuardLowered(TDataSet* set, bool& guard)
{
    guard = false;
    try {
        set->Append();
    } catch (...) {
        guard = true;
        throw;
    }
    guard = true;
}

void TInventoryWnd::BuildFileMenu(std::initializer_list<QAction*> items)
{
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : items) {
        if (item)
            fileMenu->addAction(item);
        else
            fileMenu->addSeparator();
    }
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
}

void TInventoryWnd::ShowTitle()
{
    StaticText->setText(InventoryTitle(WS.FactoryName, OwnTitle, Docked(),
                                       Scope.Mode() == TSelectionMode::Period, Scope.PeriodStart, Scope.PeriodEnd));
}

void TInventoryWnd::OpenWasteRows(const QString& projectKinds, const QString& otherKinds)
{
    const QString own = QStringLiteral("WKIND=") + QString::number(Kind);
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    Wastes->Close();
    Wastes->CloseAndClearSql();
    Wastes->SetTablename(QStringLiteral("LIMIT_PHSV"));
    if (Scope.HostMaster && DockWnd)
        Wastes->SetDataSource(DockWnd->DataSource);
    Wastes->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            StampWasteRow(row, Scope, Kind, DM->NewId());
    };
    OpenNamed(Wastes, WasteRowsSelect(Scope, QStringLiteral("LIMIT_PHSV"), projectKinds.isEmpty() ? own : projectKinds,
                                      otherKinds.isEmpty() ? own : otherKinds));
    if (!Scope.WasteId.isEmpty() && Wastes->IsEmpty()) {
        InsertRow(Wastes);
        Wastes->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(Scope.WasteId);
        Wastes->Post();
        Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    }
    ShowTitle();
}

bool TInventoryWnd::AddWastesFromDirectory(const QString& journalNote, const std::function<void(const QString&)>& listed,
                                           const std::function<bool(const QString&)>& refused)
{
    return AddWastesFromDirectory([journalNote](const QStringList&) { return journalNote; }, listed, refused);
}

bool TInventoryWnd::AddWastesFromDirectory(const std::function<QString(const QStringList&)>& journalNote,
                                           const std::function<void(const QString&)>& listed,
                                           const std::function<bool(const QString&)>& refused)
{
    QString answer;
    if (!PickDirectoryWastes(Wastes->IsEmpty() ? QString() : Wastes->FieldByName(QStringLiteral("ID_WASTE"))->AsString(),
                             answer)) {
        if (Wastes->State() == dsInsert)
            Wastes->Cancel();
        return false;
    }
    const QStringList present = ColumnTexts(Wastes, QStringLiteral("ID_WASTE"));
    if (listed)
        for (const QString& id : NewDirectoryIds(answer, {}))
            if (present.contains(id))
                listed(id);
    QStringList ids = NewDirectoryIds(answer, present);
    if (refused)
        ids.removeIf(refused);
    if (ids.isEmpty())
        return false;
    const TNamedSql insert = DirectoryInsert(Scope, Kind, ids);
    QVariantList values;
    for (const auto& param : insert.Params)
        values.append(param.second);
    DM->ExecSql(insert.Sql, values);
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    Journal(journalNote(ids), QStringLiteral("LIMIT_PHSV"), QString(), false);
    return true;
}

bool TInventoryWnd::ReplaceWasteFromDirectory(const std::function<QString()>& journalNote)
{
    if (Wastes->IsEmpty())
        return false;
    const QString id = PickDirectoryWaste(FieldText(Wastes, "ID_WASTE"));
    if (id.isEmpty())
        return false;
    const QString rowId = FieldText(Wastes, "ID");
    bool listed = false;
    const TBookmark mark = Wastes->GetBookmark();
    Wastes->DisableControls();
    for (Wastes->First(); !Wastes->Eof() && !listed; Wastes->Next())
        listed = FieldText(Wastes, "ID_WASTE") == id && FieldText(Wastes, "ID") != rowId;
    Wastes->GotoBookmark(mark);
    Wastes->EnableControls();
    if (listed) {
        QMessageBox::warning(this, QStringLiteral("Предупреждение..."),
                             QStringLiteral("Данный отход уже есть в списке. При необходимости ввести еще один отход с "
                                            "тем же кодом по РККО и ФККО\r\nно другим составом или физико-химическими "
                                            "свойствами, продублируйте данный отход в справочнике отходов"));
        return false;
    }
    EditUnlessEditing(Wastes);
    Wastes->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(id);
    Wastes->Post();
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    Journal(journalNote(), QStringLiteral("LIMIT_PHSV"), rowId, false);
    return true;
}

void TInventoryWnd::DeleteInCurrentPeriod()
{
    if (Wastes->IsEmpty())
        return;
    const QString text = QStringLiteral("Удалить ") + Wastes->FieldByName(QStringLiteral("NKTV"))->AsString() +
                         QStringLiteral(" (") + Wastes->FieldByName(QStringLiteral("KTV"))->AsString() +
                         QStringLiteral(") в текущем периоде?");
    CloseRowInPeriod(Wastes, text);
}

void TInventoryWnd::CloseRowInPeriod(TDataSet* set, const QString& question)
{
    if (Ask(question) != QMessageBox::Yes)
        return;
    set->Edit();
    set->FieldByName(QStringLiteral("DATEK"))->SetAsDateTime(DateFromQt(DeleteInPeriodDate(Scope.PeriodStart)));
    set->Post();
    UpdateData();
}

bool TInventoryWnd::AskPeriod()
{
    TDateTime start = DateFromQt(Scope.PeriodStart);
    TDateTime end = DateFromQt(Scope.PeriodEnd);
    if (SelectPeriodWithPresets(start, end) != 0)
        return false;
    Scope.PeriodStart = DateToQt(start);
    Scope.PeriodEnd = DateToQt(end);
    return true;
}

void TInventoryWnd::ChoosePeriod()
{
    if (!AskPeriod())
        return;
    WS.Year = Scope.PeriodEnd.year();
    Scope.Year = WS.Year;
    UpdateData();
    ResizeAll();
}

QStringList TInventoryWnd::FillProjectMenu(QMenu* menu, const QString& question, int section, int listMode)
{
    menu->clear();
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    query.SetSQL(QStringLiteral("Select ID,KODP,REG,YEAR_,GOD_END,LREGN,NOTE from LIM_TIT where KODP=:pKODP and REG "
                                "starting :pREG and ID<>:pID"));
    query.ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    query.ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    query.ParamByName(QStringLiteral("pID")).SetAsString(ProjectId.isEmpty() ? QStringLiteral("0") : ProjectId);
    QList<QPair<QString, QString>> projects;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        projects.append({query.FieldByName(QStringLiteral("ID")).AsString(),
                         CopySourceCaption(query.FieldByName(QStringLiteral("LREGN")).AsString(),
                                            query.FieldByName(QStringLiteral("YEAR_")).AsString(),
                                            query.FieldByName(QStringLiteral("GOD_END")).AsString(),
                                            query.FieldByName(QStringLiteral("NOTE")).AsString())});
    query.Close();
    DM->MainTR.CommitRetaining();
    QStringList ids;
    for (const auto& [id, caption] : projects) {
        ids.append(id);
        QAction* item = menu->addAction(caption);
        connect(item, &QAction::triggered, this,
                ShowingErrors(this, [this, id = id, caption = caption, question, section, listMode] {
            if (Ask(question + QStringLiteral("(") + caption + QStringLiteral(")?\r\nРанее занесенные данные будут утеряны")) !=
                QMessageBox::Yes)
                return;
            if (ProjectId.isEmpty() && listMode != 0)
                DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_MAKESTLIST(?, ?, ?, ?, ?, ?)"),
                                {WS.Kodp, WS.Region, Scope.PeriodStart, Scope.PeriodEnd, id, listMode});
            else
                DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_COPYPROJECT(?, ?, ?)"), {id, ProjectId, section});
            UpdateData();
            ResizeAll();
        }));
    }
    return ids;
}

void TInventoryWnd::HostRowChanged()
{
    if (!HostMode())
        return;
    UpdateData();
}

void TInventoryWnd::SetActiveGrid(TKVGrid* grid)
{
    activeGrid_ = grid;
    UpdateActions();
}

bool TInventoryWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TKVGrid*>(watched))
            SetActiveGrid(grid);
    return TProjectSectionWnd::eventFilter(watched, event);
}

void TInventoryWnd::Journal(const QString& note, const QString& table, const QString& rowId, bool deletion)
{
    DM->WriteJournalRecord(note, deletion ? QStringLiteral("5400") : QStringLiteral("5033"), table, rowId,
                           deletion ? 1 : 0);
}

QMessageBox::StandardButton TInventoryWnd::Ask(const QString& text)
{
    return QMessageBox::question(this, QStringLiteral("Вопрос..."), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void TInventoryWnd::DockedModeChanged(bool docked)
{
    TProjectSectionWnd::DockedModeChanged(docked);
    StaticText->show();
    CloseAct->setText(docked ? QStringLiteral("Назад") : QStringLiteral("Выход"));
    ShowTitle();
    showDeleteTool(docked);   // the host sets the docked state only after this call
}

QAction* TInventoryWnd::AddDeleteTool(QAction* deleteAct)
{
    deleteAct_ = deleteAct;
    deleteTool_ = ToolBar->addAction(deleteAct->text());
    deleteTool_->setObjectName(QStringLiteral("DeleteTool"));
    deleteTool_->setToolTip(deleteAct->toolTip());
    connect(deleteTool_, &QAction::triggered, deleteAct, &QAction::trigger);
    connect(deleteAct, &QAction::changed, deleteTool_, [this] {
        deleteTool_->setEnabled(deleteAct_->isEnabled());
        showDeleteTool(Docked());
    });
    showDeleteTool(Docked());
    return deleteTool_;
}

void TInventoryWnd::showDeleteTool(bool docked)
{
    if (deleteTool_)
        deleteTool_->setVisible(deleteAct_->isVisible() && (docked || PeriodAct->isEnabled()));
}

void TInventoryWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    ResizeAll();
}

bool HasRows(TDataSet* set)
{
    return set && set->Active() && !set->IsEmpty();
}

QPoint PointUnder(const QWidget* widget)
{
    return widget && widget->isVisible() ? widget->mapToGlobal(QPoint(0, widget->height())) : QCursor::pos();
}

QDate FieldDate(TDataSet* set, const char* field)
{
    if (!HasRows(set))
        return {};
    TField* value = set->FieldByName(QString::fromLatin1(field));
    return value->IsNull() ? QDate() : DateToQt(value->AsDateTime());
}

QStringList ColumnTexts(TDataSet* set, const QString& field)
{
    QStringList texts;
    const TBookmark mark = set->GetBookmark();
    set->DisableControls();
    for (set->First(); !set->Eof(); set->Next())
        texts.append(set->FieldByName(field)->AsString());
    if (!mark.isEmpty())
        set->GotoBookmark(mark);
    set->EnableControls();
    return texts;
}

QString FieldText(TDataSet* set, const char* field)
{
    return set->FieldByName(QString::fromLatin1(field))->AsString();
}

QString PickClassifierCode(const QString& name, int flag1, int flag2, const QString& filter, const QString& current)
{
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    Siblings.CatShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                       ToWin1251(WS.DbPath).constData(), ToWin1251(name).constData(), std::uint8_t(flag1),
                       std::uint8_t(flag2), ToWin1251(filter).constData(), position);
    return FromShortString(result).trimmed();
}

QString PickAbsentPurpose(TDataSet* purposes)
{
    QList<int> present;
    for (const QString& code : ColumnTexts(purposes, QStringLiteral("KCP")))
        present.append(code.toInt());
    return PickClassifierCode(QStringLiteral("KLCPO"), 0, 1, PurposeFilter(present), QString());
}

bool PickDirectoryWastes(const QString& current, QString& answer, const QString& key)
{
    QByteArray buffer(ShowKlMBufferSize, '\0');   // the size the pickers write up to
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    const int confirmed = Siblings.WasteCatShowKlM(
        ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(),
        "klotx", buffer.data(), 1, 1, ToWin1251(key.isEmpty() ? DirectoryKey(WS.Kodp) : key).constData(), position);
    answer = FromWin1251(buffer.constData());
    return confirmed != 0;
}

QString PickDirectoryWaste(const QString& current, const QString& key)
{
    return ShowKeyedDirectoryWaste(current, 1, 1, key.isEmpty() ? DirectoryKey(WS.Kodp) : key);
}

QString PickProdrefCode(const QString& name, const QString& filter, const QString& current)
{
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    if (Siblings.ProdSetFactory)
        Siblings.ProdSetFactory(ToWin1251(WS.Kodp).constData());
    Siblings.ProdShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                        ToWin1251(WS.DbPath).constData(), ToWin1251(name).constData(), 1, 1,
                        ToWin1251(filter).constData(), position);
    return FromShortString(result).trimmed();
}

QStringList PickProdrefCodes(const QString& name, const QString& filter, const QString& current)
{
    QByteArray buffer(ShowKlMBufferSize, '\0');   // the size the pickers write up to
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    const int confirmed = Siblings.ProdShowKlM(
        ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(),
        ToWin1251(name).constData(), buffer.data(), 1, 1, ToWin1251(filter).constData(), position);
    if (!confirmed)
        return {};
    QStringList codes;
    for (const QString& line : FromWin1251(buffer.constData()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            codes.append(line.trimmed());
    return codes;
}

void TInventoryWnd::showEvent(QShowEvent* event)
{
    TProjectSectionWnd::showEvent(event);
    showDeleteTool(Docked());
    ResizeAll();
}

TKVGrid* NewWatchedGrid(QWidget* parent, const char* name, QObject* watcher)
{
    auto* created = new TKVGrid(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->installEventFilter(watcher);
    return created;
}

TDBEdit* NewFieldEdit(QWidget* parent, TDataSource* source, const char* field, bool readOnly)
{
    auto* created = new TDBEdit(parent);
    created->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
    created->SetDataSource(source);
    created->SetDataField(QString::fromLatin1(field));
    created->setReadOnly(readOnly);
    return created;
}

void BindNamedParams(TkvIBDataSet* set, const TNamedSql& sql)
{
    TParams& params = set->Params();
    for (int i = 0; i < params.Count(); ++i)
        for (const auto& [name, value] : sql.Params)
            if (params[i].Name.compare(name, Qt::CaseInsensitive) == 0) {
                if (!value.isValid() || value.isNull())
                    params[i].Clear();
                else if (value.typeId() == QMetaType::QDate)
                    params[i].SetAsDate(DateFromQt(value.toDate()));
                else if (value.typeId() == QMetaType::Int)
                    params[i].SetAsInteger(value.toInt());
                else
                    params[i].SetAsString(value.toString());
            }
}

void OpenNamed(TkvIBDataSet* set, const TNamedSql& sql)
{
    set->Close();
    set->SelectSQL().SetText(sql.Sql);
    BindNamedParams(set, sql);
    set->Open();
}

void ShowInventoryWindow(TInventoryWnd* window, bool maximised)
{
    window->setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    FreeMessageWindow();
    window->SetToTop();
    window->ShowModal();
    delete window;
}

}   // namespace waste
