#include "modules/hazard/ui/register/MainWnd.h"

#include "modules/hazard/ui/register/UniversalAddInfoForm.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/register/ArchivePicks.h"
#include "modules/hazard/core/register/MethodLaunch.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/PeriodDialog.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

namespace heldra {

namespace {

bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

void Warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, parent);
    box.exec();
}

void Inform(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."), text, QMessageBox::Ok, parent);
    box.exec();
}

const QString TestExamplesMenuHint = QStringLiteral("\"Помощь\"-\"Показать тестовые примеры\"");

}   // namespace

TMainWnd::TMainWnd(int mode, const QString& filter, const QString& objectFilter, QWidget* parent)
    : TVestraForm(parent)
{
    setObjectName(QStringLiteral("MainWnd"));
    setWindowTitle(QStringLiteral("Перечень аварий на химически опасных объектах и транспорте"));
    buildWindow();
    Filter = Heldra.KindFilter;
    const TRegisterMode registerMode = RegisterModeOf(mode);
    Project = registerMode.Project;
    Section = registerMode.Section;
    DeclarationFilter = filter;
    ObjectFilter = objectFilter;
    const int year = CurYear > 0 ? CurYear : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    setColumns();
    setEditableColumns();
    ColourMode = ReadColourMode();
    const QString sectionName =
        DM->GetSqlValue(QStringLiteral("select NAME from HELDRA_SECTION where ID=?"), {Section});
    if (Project) {
        GetDatesForProject();
        CaptionLabel->setProperty("sectionCaption", QStringLiteral("Типовой расчет. ") + sectionName);
    } else {
        CaptionLabel->setProperty("sectionCaption",
                                  sectionName.isEmpty() ? QStringLiteral("Архив аварий") : sectionName);
    }
    setWindowTitle(CaptionLabel->property("sectionCaption").toString());
    UpdateData(QStringLiteral("FDATE"));
}

TMainWnd::~TMainWnd()
{
    disconnect(qApp, nullptr, this, nullptr);   // no focus notice reaches a window being taken down
    Grid->SetDataSource(nullptr);
}

void TMainWnd::buildWindow()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    column->addWidget(tools);
    auto add = [&](const QString& caption, const QString& hint, auto slot) {
        QAction* action = tools->addAction(caption);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    GetFailureAct = add(QStringLiteral("Выбор"), QStringLiteral("Выбрать аварию"), &TMainWnd::GetFailure);
    GetFailureAct->setVisible(false);
    GetFailureAct->setEnabled(false);
    AddAct = add(QStringLiteral("Ввод"), QStringLiteral("Воод"), &TMainWnd::AppendRecord);
    AddAct->setShortcut(Qt::Key_Insert);
    ShowCalcAct = add(QStringLiteral("Просмотр"), QStringLiteral("Просмотр расчета"), &TMainWnd::ShowCalculation);
    ShowMetListAct = add(QStringLiteral("Расчет параметров"), QStringLiteral("Расчет параметров"), [this] {
        BuildMethodMenu(0);
        MethodMenu->popup(mapToGlobal(QPoint(0, 40)));
    });
    PeriodAct = add(QStringLiteral("Период"), QStringLiteral("Выбор периода"), [this] {
        TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
        if (ShowPeriodDialog(start, end) == 0) {
            PeriodStart = DateToQt(start);
            PeriodEnd = DateToQt(end);
            CurYear = PeriodEnd.year();
            UpdateData(QStringLiteral("FDATE"));
        }
    });
    auto* fileMenu = new QMenu(QStringLiteral("Файл"), this);
    fileMenu->addAction(AddAct);
    CopyAct = fileMenu->addAction(QStringLiteral("Копировать расчет"), this, &TMainWnd::CopyCalculation);
    DelAct = fileMenu->addAction(QStringLiteral("Удалить"), this, &TMainWnd::DeleteRecord);
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    fileMenu->addSeparator();
    fileMenu->addAction(PeriodAct);
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("Выход"), this, &QDialog::reject);
    auto* helpMenu = new QMenu(QStringLiteral("Помощь"), this);
    ShowTestExAct = helpMenu->addAction(QStringLiteral("Показать тестовые примеры"));
    ShowTestExAct->setCheckable(true);
    connect(ShowTestExAct, &QAction::triggered, this, [this](bool checked) {
        if (checked)
            Inform(this, QStringLiteral("Для возврата в режим просмотра Ваших расчетов повторно выберите пункт меню ")
                             + TestExamplesMenuHint);
        UpdateData(QStringLiteral("FDATE"));
    });
    SaveAsTestExAct = new QAction(QStringLiteral("Сохранить как тестовый пример"), this);
    SaveAsTestExAct->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    addAction(SaveAsTestExAct);
    connect(SaveAsTestExAct, &QAction::triggered, this, &TMainWnd::SaveAsTestExample);
    auto* filterMenu = new QMenu(QStringLiteral("Отбор"), this);
    filterMenu->addAction(QStringLiteral("Отключить отбор"), this, [this] {
        WithoutCalcAct->setChecked(false);
        Filter.Clear();
        UpdateData(QStringLiteral("FDATE"));
    });
    filterMenu->addSeparator();
    WithoutCalcAct = filterMenu->addAction(QStringLiteral("Без расчетов"));
    WithoutCalcAct->setCheckable(true);
    connect(WithoutCalcAct, &QAction::triggered, this, [this] {
        Filter.Clear();
        UpdateData(QStringLiteral("FDATE"));
    });
    AllObjectsAct = filterMenu->addAction(QStringLiteral("По всем объектам расчетов (предприятиям)"));
    AllObjectsAct->setCheckable(true);
    connect(AllObjectsAct, &QAction::triggered, this, [this] {
        GetDatesForProject();
        UpdateData(QStringLiteral("FDATE"));
    });
    buildPickerActions(tools, fileMenu, filterMenu);
    buildTreeAndHelp(tools, fileMenu, helpMenu);
    for (QMenu* menu : {fileMenu, helpMenu, filterMenu}) {
        auto* button = new QToolButton(tools);
        button->setText(menu->title());
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        tools->addWidget(button);
    }
    MethodMenu = new QMenu(this);
    MethodMenu->setObjectName(QStringLiteral("MethodMenu"));

    // The object tree at the left; the caption, the list and the bottom panel beside it.
    auto* split = new QSplitter(Qt::Horizontal, this);
    column->addWidget(split, 1);
    split->addWidget(ObjectTree);
    auto* middle = new QWidget(split);
    auto* middleColumn = new QVBoxLayout(middle);
    middleColumn->setContentsMargins(0, 0, 0, 0);
    split->addWidget(middle);
    split->setStretchFactor(1, 1);
    CaptionLabel = new QLabel(middle);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    middleColumn->addWidget(CaptionLabel);
    list_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    list_->SetTablename(QStringLiteral("HELDRA_FAILURE"));
    list_->AutoGen = true;
    list_->PostAfterEdit = true;
    list_->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    list_->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    list_->AfterScroll = [this](TDataSet*) { afterScroll(); };
    source_ = std::make_unique<TDataSource>(list_.get());
    Grid = new TKVGrid(middle);
    Grid->setObjectName(QStringLiteral("KVGrid"));
    Grid->SetDataSource(source_.get());
    Grid->OnTitleClick = [this](TColumn* titleColumn) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == titleColumn)
                SortByColumn(i);
    };
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        drawColourLabel(painter, rect, dataCol);
    };
    Grid->OnEditButtonClick = [this](QObject*) { SubstanceEllipsis(); };
    Grid->OnDblClick = [this](QObject*) {
        if (ShowCalcAct->isEnabled())
            ShowCalculation();
    };
    middleColumn->addWidget(Grid, 1);
    watchGridSize();
    buildBottomPanel(middle);
    middleColumn->addWidget(BottomPanel);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    ColumnTitle = new QLineEdit(this);
    ColumnTitle->setObjectName(QStringLiteral("ColumnTitle"));
    ColumnTitle->setReadOnly(true);
    ColumnTitle->setFrame(false);
    Grid->SetColumnLabel(ColumnTitle);
    status->addWidget(ColumnTitle, 1);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    status->addWidget(CountLabel);
    column->addLayout(status);
}

void TMainWnd::setColumns()
{
    SetGridColumns(Grid, {
        {"", " ", "", 20},
        {Project ? "COUNT_NMB" : "FDATE", Project ? "№ расчета" : "Дата", Project ? "Номер расчета" : "Дата аварии", 80},
        {Project ? "FDATE" : "FTIME", Project ? "Дата" : "Время", Project ? "Дата аварии" : "Время аварии", 80},
        {"SIGNA", "Шифр аварии", "Шифр аварии по декларации пром. безопасности", 90},
        {"SIGNS", "Шифр сценария", "Шифр сценария", 90},
        {"ZV_NAME", "Вещество", "Наименование вещества, материала", 150},
        {"PLACE", "Место аварии", "Место аварии", 150},
        {"NOTE", "Описание", "Описание", 200},
        {"CLC_MODE", "Расчет по:", "нормативно-методическая документация", 200},
    });
}

void TMainWnd::UpdateData(const QString& sortField)
{
    fillObjectTree();
    if (CurKODP == QLatin1String("0"))
        CurKODP.clear();
    TRegisterSelection selection;
    selection.PeriodStart = PeriodStart;
    selection.PeriodEnd = PeriodEnd;
    selection.Mode = {Project, Section};
    selection.AllObjects = AllObjectsAct->isChecked();
    selection.TestExamples = ShowTestExAct->isChecked();
    selection.WithoutCalculation = WithoutCalcAct->isChecked();
    selection.Enterprise = CurKODP;
    selection.Region = CurRegion;
    selection.Filter = &Filter;
    selection.DeclarationFilter = DeclarationFilter;
    selection.ObjectFilter = ObjectFilter;
    selection.SortField = sortField;
    selection.Descending = SortMark < 0;
    const TSqlStatement statement = BuildRegisterSelect(selection);
    list_->Close();
    list_->SelectSQL().SetText(statement.Sql);
    for (int i = 0; i < statement.Params.size(); ++i)
        list_->Params().ParamByName(QStringLiteral("P%1").arg(i)).SetValue(statement.Params[i]);
    list_->Open();
    list_->FetchAll();
    ColourLabels.Load(ColourMode);
    CountLabel->setText(QString::number(list_->RecordCount()));
    const QString period = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    const QString listText = QStringLiteral("Перечень аварий на химически опасных объектах и транспорте, данные за ");
    CaptionLabel->setText(selection.AllObjects
                              ? listText + period
                              : DM->GetEnterpriseShortName(CurKODP) + QStringLiteral(". ") + listText + period);
    afterScroll();
    ResizeColumns();
}

void TMainWnd::GetDatesForProject()
{
    const QDate earliest = EarliestProjectDate(CurKODP, CurRegion, AllObjectsAct->isChecked());
    if (earliest.isValid())
        PeriodStart = earliest;
    PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
}

void TMainWnd::SortByColumn(int index)
{
    if (index < 0)
        return;
    SortMark = SortMark == index + 1 ? -(index + 1) : index + 1;
    const QString field = Grid->Columns()[index]->FieldName();
    if (field == QLatin1String("CLC_MODE") || field.isEmpty())
        return;
    UpdateData(field);
}

QString TMainWnd::fieldText(const char* name) const
{
    if (!list_->Active() || list_->IsEmpty())
        return QString();
    return list_->FieldByName(QString::fromLatin1(name))->AsString();
}

QString TMainWnd::CurrentId() const
{
    return fieldText("ID");
}

std::optional<int> TMainWnd::CurrentKind() const
{
    if (!list_->Active() || list_->IsEmpty() || list_->FieldByName(QStringLiteral("KIND"))->IsNull())
        return std::nullopt;
    return list_->FieldByName(QStringLiteral("KIND"))->AsInteger();
}

int TMainWnd::RecordCount() const
{
    return list_->Active() ? list_->RecordCount() : 0;
}

void TMainWnd::afterScroll()
{
    DockAddInfo();
    ShowCalcAct->setEnabled(CurrentKind().has_value());
    MethodEdit->setText(CalculatedByText(CurrentKind()));
    UpdatePickActions();
}

void TMainWnd::DockAddInfo()
{
    const std::optional<int> kind = CurrentKind();
    const int panelKind = !kind ? -1 : *kind > 1000 ? *kind - 1000 : *kind;
    if (AddInfo && (panelKind == -1 || panelKind == 99))
        delete AddInfo.data();
    if (AddInfo) {
        if (ControlTag(AddInfo) == panelKind) {
            AddInfo->AccidentId = CurrentId();
            AddInfo->LoadAccident();
            return;
        }
        delete AddInfo.data();
    }
    const QString id = CurrentId();
    if (id.isEmpty() || DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM=?"), {id}).toInt() == 0)
        return;
    AddInfo = new TUniversalAddInfoForm(id, DockPanel);
    AddInfo->setWindowFlags(Qt::Widget);
    DockPanel->layout()->addWidget(AddInfo);
    AddInfo->show();
}

void TMainWnd::relocate(const QString& id)
{
    UpdateData(QStringLiteral("FDATE"));
    LocateId(id);
}

bool TMainWnd::LocateId(const QString& id)
{
    const bool found = list_->Locate(QStringLiteral("ID"), id, {});
    afterScroll();
    return found;
}

void TMainWnd::EnablePicking()
{
    GetFailureAct->setVisible(true);
    GetFailureAct->setEnabled(true);
    SelectAct->setText(QStringLiteral("Справочник"));
}

void TMainWnd::GetFailure()
{
    const QString id = CurrentId();
    if (id.isEmpty())
        return;
    SelectedId = id;
    if (!DeclarationFilter.isEmpty() && DeclarationFilter != fieldText("ID_DECL")) {
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ID_DECL=? where ID=?"), {DeclarationFilter, id});
        const auto rows = DM->GetRows(QStringLiteral("select SHIFRA, SHIFRS, PRIZ_OV, KOD_OV from LARNDAT where ID=?"),
                                      {DeclarationFilter});
        if (!rows.empty() && !rows.front().value(0).toString().isEmpty() && !rows.front().value(1).toString().isEmpty()
            && !rows.front().value(2).toString().isEmpty())
            DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set SIGNA=?, SIGNS=?, ZV_SIGN=?, KOD=? where ID=?"),
                        {rows.front().value(0), rows.front().value(1),
                         rows.front().value(2).toDouble() != 0 ? QStringLiteral(" ") : QStringLiteral("*"),
                         rows.front().value(3), id});
    }
    if (!CurKODP.isEmpty() && fieldText("KODP") != CurKODP)
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KODP=? where ID=?"), {CurKODP, id});
    accept();
}

QString TMainWnd::rowEnterprise() const
{
    return !CurKODP.isEmpty() && CurKODP != QLatin1String("0") ? CurKODP : fieldText("KODP");
}

void TMainWnd::AppendRecord()
{
    if (CurKODP.isEmpty()) {
        Warn(this, QStringLiteral("Выберите предприятие, а не папку"));
        return;
    }
    TNewRecord record = NewRecordDefaults(ObjectFilter, DeclarationFilter);
    if (!PresetKod.isEmpty()) {
        record.Kod = PresetKod;
        record.ZvSign = PresetZvSign;
        record.CountNmb = RecordCount() + 1;
    }
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID,KODP,REG,FDATE,FTIME,IDM,ID_DECL,SIGNA,SIGNS,KOD,ZV_SIGN,"
                               "ADD_ID,PLACE,COUNT_NMB) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {id, CurKODP, CurRegion, QDate::currentDate(), QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                 record.Idm, record.IdDecl, record.SignA, record.SignS, record.Kod, record.ZvSign, record.AddId,
                 record.Place, record.CountNmb ? QVariant(*record.CountNmb) : QVariant()});
    relocate(id);
}

void TMainWnd::DeleteRecord()
{
    const QString id = CurrentId();
    if (id.isEmpty() || !AskYes(this, QStringLiteral("Удалить текущую запись?")))
        return;
    DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {id});
    UpdateData(QStringLiteral("FDATE"));
}

void TMainWnd::CopyCalculation()
{
    const QString id = CurrentId();
    if (id.isEmpty() || !AskYes(this, QStringLiteral("Скопировать выделенный расчет?")))
        return;
    QString error;
    if (!heldra::CopyCalculation(id, CurKODP, error))
        ShowError(error, this);
    relocate(id);
}

void TMainWnd::SaveAsTestExample()
{
    const QString id = CurrentId();
    if (id.isEmpty() || !AskYes(this, QStringLiteral("Сохранить выбранный расчет как тестовый пример?")))
        return;
    heldra::SaveAsTestExample(id);
    Inform(this, QStringLiteral("Тестовый пример успешно сформирован.\r\nДля просмотра тестовых примеров воспользуйтесь "
                                "пунктом меню ")
                     + TestExamplesMenuHint);
    relocate(id);
}

void TMainWnd::ShowCalculation()
{
    const QString id = CurrentId();
    const std::optional<int> kind = CurrentKind();
    if (id.isEmpty() || !kind)
        return;
    const auto rows = DM->GetRows(QStringLiteral("select LIB, TASK from HELDRA_METODICS where ID=?"),
                                  {MethodIdOfKind(*kind)});
    if (!rows.empty() && !rows.front().value(1).isNull())
        CalckByMethod(rows.front().value(0).toString(), rows.front().value(1).toInt());
    relocate(id);
}

void TMainWnd::BuildMethodMenu(int tag)
{
    MethodMenu->clear();
    QString where = QStringLiteral(" where GNV(MTYPE)=?");
    QVariantList params{tag};
    if (Section != 0) {
        where += QStringLiteral(" and GNV(SECTION)=?");
        params << Section;
    }
    // Kinds of the filter name the methods offered.
    QVariantList methodIds;
    for (const TKindCondition& condition : Filter.Conditions())
        if (condition.Column.compare(QLatin1String("KIND"), Qt::CaseInsensitive) == 0)
            for (const QVariant& kind : condition.Values)
                methodIds << MethodIdOfKind(kind.toInt());
    if (!methodIds.isEmpty()) {
        QStringList marks;
        for (const QVariant& methodId : methodIds) {
            marks << QStringLiteral("?");
            params << methodId;
        }
        where += QStringLiteral(" and ID in (%1)").arg(marks.join(QLatin1Char(',')));
    }
    const auto methods = DM->GetRows(
        QStringLiteral("select ID, NAME, NMD, SECTION, MGROUP from HELDRA_METODICS") + where + QStringLiteral(" order by ID"),
        params);
    auto addItem = [this](QMenu* menu, const QVariantList& method) {
        const int id = method.value(0).toInt();
        QAction* item = menu->addAction(method.value(1).toString() + QStringLiteral(". ") + method.value(2).toString());
        item->setData(id);
        connect(item, &QAction::triggered, this, [this, id] { MethodItemClick(id); });
    };
    const int groupColumn = methodIds.isEmpty() ? 3 : 4;
    std::map<int, QMenu*> submenus;
    std::map<int, QString> groupNames;
    if (methodIds.isEmpty()) {
        QVariantList sectionParams;
        QString sectionSql = QStringLiteral("select ID, NAME from HELDRA_SECTION");
        if (Section != 0) {
            sectionSql += QStringLiteral(" where ID=?");
            sectionParams << Section;
        }
        const auto sections = DM->GetRows(sectionSql + QStringLiteral(" order by ID"), sectionParams);
        if (sections.size() == 1) {
            for (const QVariantList& method : methods)
                addItem(MethodMenu, method);
            return;
        }
        for (const QVariantList& section : sections)
            groupNames[section.value(0).toInt()] = section.value(1).toString();
    } else {
        for (const QVariantList& group : DM->GetRows(QStringLiteral("select ID, NAME from METODICS_GROUP")))
            groupNames[group.value(0).toInt()] = group.value(1).toString();
    }
    for (const QVariantList& method : methods) {
        const QVariant group = method.value(groupColumn);
        if (group.isNull() && groupColumn == 4) {
            addItem(MethodMenu, method);
            continue;
        }
        if (!groupNames.count(group.toInt()))
            continue;
        QMenu*& submenu = submenus[group.toInt()];
        if (!submenu)
            submenu = MethodMenu->addMenu(groupNames[group.toInt()]);
        addItem(submenu, method);
    }
}

void TMainWnd::MethodItemClick(int methodId)
{
    const QString id = CurrentId();
    if (methodId == 0 || id.isEmpty())
        return;
    const std::optional<int> kind = CurrentKind();
    switch (MethodSwitchOf(kind, methodId)) {
    case TMethodSwitch::Keep:
        break;
    case TMethodSwitch::Relabel:
        RelabelDetailRows(id, *kind, methodId, Project);
        break;
    case TMethodSwitch::Replace: {
        const QString oldMethod = CalculatedByText(kind);
        const QString newMethod = DM->GetSqlValue(
            QStringLiteral("select GS(NAME)||'. '||GS(NMD) from HELDRA_METODICS where ID=?"), {methodId});
        if (!AskYes(this, QStringLiteral("Расчет данной аварии был произведен по %1.\nПроизвести расчет по %2?\n"
                                         "ВНИМАНИЕ! Результаты предыдущего расчета будут удалены.")
                              .arg(oldMethod, newMethod)))
            return;
        DeleteDetailRows(id, *kind);
        break;
    }
    }
    const auto rows = DM->GetRows(QStringLiteral("select LIB, TASK from HELDRA_METODICS where ID=?"), {methodId});
    if (!rows.empty() && !rows.front().value(1).isNull())
        CalckByMethod(rows.front().value(0).toString(), rows.front().value(1).toInt());
    relocate(id);
}

void TMainWnd::CalckByMethod(const QString& library, int task)
{
    const QString lib = library.toUpper();
    const QString id = CurrentId();
    if (lib != QLatin1String("HELDRA.DLL") && lib != QLatin1String("VURA.DLL")) {
        ShowModuleWithParams(library, id, task, QString::number(Project ? 1 : 0), rowEnterprise());
        return;
    }
    if (lib == QLatin1String("VURA.DLL")) {
        if (!Libraries.VuraShow)
            return;
        const int code = Project && task < 1000 ? task + 1000 : task;
        const QString taskText = QStringLiteral("%1;%2;%3;%4")
                                     .arg(code)
                                     .arg(Heldra.ApplicationType)
                                     .arg(Heldra.TaskFlag ? 1 : 0)
                                     .arg(id);
        if (Libraries.VuraSetParam)
            HandParams(Libraries.VuraSetParam);
        RunSiblingShow(Libraries.VuraShow, rowEnterprise(), taskText);
        return;
    }
    const TLaunchEntry* entry = FindLaunchEntry(task);
    if (!entry)
        return;
    if (entry->Shape == TLaunchShape::ESubstance && fieldText("ZV_NAME").isEmpty()) {
        Warn(this, QStringLiteral("Выберите вещество"));
        return;
    }
    TWindowCall call;
    call.MethodCode = LaunchCode(*entry, Project);
    call.AccidentId = id;
    call.ObjectText = fieldText("ZV_NAME");
    if (entry->Shape == TLaunchShape::E || entry->Shape == TLaunchShape::ESubstance)
        call.ExtraFilter = fieldText("ID_DECL");
    // The flame tilt (task 1002) searches its row behind the wait window too.
    if (entry->Shape == TLaunchShape::E || entry->Shape == TLaunchShape::ENoDecl || entry->Shape == TLaunchShape::ESubstance
        || entry->Shape == TLaunchShape::O || task == 1002)
        call.WaitForm = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    call.Mode = static_cast<int>(entry->Shape);
    const QString result = OpenWindowEntry(QString::fromLatin1(entry->Entry), call);
    if (task == 1025 && result == QLatin1String("-1"))
        SelectedId = result;
}

void RegisterAccidentRegisterEntry()
{
    RegisterWindowEntry(AccidentRegisterEntry, [](TWindowCall& call) {
        ++Heldra.RegisterDepth;
        auto lower = qScopeGuard([] { --Heldra.RegisterDepth; });
        TMainWnd window(call.Mode, call.ExtraFilter, call.ObjectFilter);
        if (call.WaitForm)
            delete call.WaitForm.data();
        if (call.OpenAtOnce) {
            window.ShowCalculation();
        } else {
            window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            window.exec();
        }
        return QString();
    });
    RegisterWindowEntry(AccidentRegisterPickerEntry, [](TWindowCall& call) {
        ++Heldra.RegisterDepth;
        auto lower = qScopeGuard([] { --Heldra.RegisterDepth; });
        const TPickerArguments arguments =
            PickerArgumentsOf(Heldra.KindFilter, call.KindFilter, call.ExtraFilter, call.Kod, call.ZvSign);
        TMainWnd window(call.Mode, arguments.DeclarationFilter, call.ObjectFilter);
        window.Filter = arguments.Filter;
        window.PresetKod = arguments.Kod;
        window.PresetZvSign = arguments.ZvSign;
        if (call.FlagA)
            window.EnablePicking();
        // a pick is made among the calculations listed, never by the group's objects
        window.ShowTreeAct->setVisible(false);
        window.ObjectTree->setVisible(false);
        window.UpdateData(QStringLiteral("FDATE"));
        bool opened = false;
        if (call.AccidentId.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
            const QString id = call.AccidentId.mid(1);
            window.LocateId(id);
            Heldra.LastSiblingResult = 0;
            if (call.WaitForm)
                delete call.WaitForm.data();
            window.ShowCalculation();
            window.SelectedId = Heldra.LastSiblingResult != 0 ? id : QString();
            opened = true;
        } else if (!call.AccidentId.isEmpty()) {
            window.LocateId(call.AccidentId);
        }
        if (call.WaitForm)
            delete call.WaitForm.data();
        if (!opened && !Heldra.PrintMode) {
            window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            window.exec();
        }
        return window.SelectedId;
    });
}

}   // namespace heldra
