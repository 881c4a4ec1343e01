#include "modules/expert/ui/MainForm.h"

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertColors.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/CostEstimate.h"
#include "modules/expert/ui/ExpertPictures.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/MainFilter.h"
#include "modules/expert/ui/PersonList.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColorSetupWnd.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace expert {

namespace {

QString Text(TDataSet* d, const char* field)
{
    return d->FieldByName(QString::fromLatin1(field))->AsString();
}

// The column of the field takes the grid's width left by the others less the margin.
void StretchColumn(TKVGrid* grid, const QString& field, int margin)
{
    int others = 0;
    TColumn* stretched = nullptr;
    for (int i = 0; i < grid->Columns().Count(); ++i) {
        TColumn* column = grid->Columns()[i];
        if (column->FieldName() == field)
            stretched = column;
        else
            others += column->Width();
    }
    if (stretched)
        stretched->SetWidth(std::max(60, grid->viewport()->width() - others - margin));
}

struct TDetailSpec
{
    const char* Table;
    const char* Select;
    const char* StretchField;
    int Margin;
};

// By tag; index 0 is the case list.
const TDetailSpec DetailSpecs[] = {
    {"EXPERT_OBJECT", "", "NAME", 20},
    {"EXPERT_PAYMENTS", "select * from EXPERT_PAYMENTS where IDM=:ID order by PDATE", "NOTE", 18},
    {"EXPERT_MATERIALS", "select * from EXPERT_MATERIALS where IDM=:ID and GNV(MODE)=0 order by ID", "DESCRIPTION", 16},
    {"EXPERT_MATERIALS", "select * from EXPERT_MATERIALS where IDM=:ID and GNV(MODE)=1 order by ID", "DESCRIPTION", 14},
    {"EXPERT_COM_HISTORY", "", "NOTE", 14},
    {"EXPERT_COM_CONSIST", "select * from EXPERT_COM_CONSIST where IDM=:ID order by FIO", "FIO", 16},
    {"EXPERT_OPERATIONS", "select * from EXPERT_OPERATIONS where IDM=:ID order by NMB", "NAME", 22},
    {"EXPERT_CONCLUSIONS", "select * from EXPERT_CONCLUSIONS where IDM=:ID order by CDATE", "EXPERT_FIO", 16},
};

const char* const OrderKinds[] = {"Изменение", "Продление", "Переоформление", "Приостановление", "Возобновление",
                                  "Аннулирование"};

const QString FinalDocumentsSelect =
    QStringLiteral("select * from EXPERT_MATERIALS where IDM=:ID and MODE=3 order by ID");

}   // namespace

TMainForm::TMainForm() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Государственная экологическая экспертиза"));
    const QString kodp = GetParamValue(QStringLiteral("KODP"));
    if (!kodp.isEmpty())
        CurKODP = kodp;
    if (!CurRegion.isEmpty() && CurRegion != QLatin1String("0"))
        RegionOkato = DM->GetSqlValue(QStringLiteral("select OKATO from KLREG where KOD=?"), {CurRegion}).trimmed();
    if (CurYear <= 0)
        throw EConvertError(QStringLiteral("Не задан год периода"));
    PeriodFirst = QDate(CurYear, 1, 1);
    PeriodLast = QDate(CurYear, 12, 31);
    setUpCases();
    setUpDetails();
    buildActions();
    buildWindow();
    CreateColorList();
    ColorCriterion = expert::LoadColorSettings(ColorSettingsId);
    PaintLegend();
    ClearFilter();
    UpdateData(QStringLiteral("NMB"), false);
}

TMainForm::~TMainForm()
{
    CaseGrid->SetDataSource(nullptr);
    FinalDocumentsGrid->SetDataSource(nullptr);
    for (TKVGrid* grid : DetailGrids)
        if (grid)
            grid->SetDataSource(nullptr);
    FreeColorList();
}

QString TMainForm::caseId() const
{
    return Cases->Active() && !Cases->IsEmpty() ? Cases->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

void TMainForm::setUpCases()
{
    Cases = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Cases->SetTablename(QStringLiteral("EXPERT_OBJECT"));
    Cases->AutoGen = true;
    Cases->OnlyDataField = true;   // the names the database computes are read, never written
    Cases->Tag = CasesTag;
    Cases->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (!RegionOkato.isEmpty())
            d->FieldByName(QStringLiteral("OKATO"))->SetAsString(RegionOkato);
        if (!CurKODP.isEmpty())
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("BDATE"))->SetAsVariant(QDate::currentDate());
    };
    Cases->AfterPost = [this](TDataSet* d) { journalCase(d, false); };
    Cases->BeforeDelete = [this](TDataSet* d) { journalCase(d, true); };
    Cases->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Cases->AfterScroll = [this](TDataSet*) { caseMoved(); };
    CasesSource = std::make_unique<TDataSource>(Cases.get());

    Customer = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Customer->SelectSQL().SetText(QStringLiteral("select KOD,INN,KPP,SNAZ,OKPO from b0002 where KOD=:KODP"));
    Customer->CanEdit = Customer->CanInsert = Customer->CanDelete = false;
    Customer->SetDataSource(CasesSource.get());
    CustomerSource = std::make_unique<TDataSource>(Customer.get());
}

void TMainForm::journalCase(TDataSet* d, bool deleting)
{
    DM->WriteJournalRecord((deleting ? QStringLiteral("Экспертиза. Удалено дело: ")
                                     : QStringLiteral("Экспертиза. Изменено или добавлено дело: ")) +
                               Text(d, "NMB"),
                           JournalTask, QStringLiteral("EXPERT_OBJECT"), Text(d, "ID"), deleting ? 1 : 0);
    if (!deleting)
        DM->MainTR.CommitRetaining();
}

void TMainForm::setUpDetails()
{
    Details.resize(std::size(DetailSpecs));
    DetailSources.resize(std::size(DetailSpecs));
    DetailGrids.assign(std::size(DetailSpecs), nullptr);
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag) {
        auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        data->SetTablename(QString::fromLatin1(DetailSpecs[tag].Table));
        data->AutoGen = true;
        data->OnlyDataField = true;   // the names the database computes are read, never written
        data->Tag = tag;
        data->SetDataSource(CasesSource.get());
        data->OnNewRecord = [this, tag](TDataSet* d) {
            const QString id = caseId();
            if (id.isEmpty())
                throw EAbort();
            d->FieldByName(QStringLiteral("IDM"))->SetAsString(id);
            if (tag == MaterialsTag || tag == MissingTag) {
                const bool final = tag == MaterialsTag && PageControl->currentIndex() == 5;
                d->FieldByName(QStringLiteral("ID"))->SetAsString(final ? DM->NewId()
                                                                         : QString::number(NextMaterialNumber(*DM, id, tag == MaterialsTag ? 0 : 1)));
                return;
            }
            d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            if (tag == OrdersTag)
                d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(OrderKind);
        };
        data->BeforePost = [this, tag](TDataSet* d) {
            if (tag != MaterialsTag && tag != MissingTag)
                return;
            d->FieldByName(QStringLiteral("IDM"))->SetAsString(caseId());
            const int mode = tag == MissingTag ? 1 : PageControl->currentIndex() == 5 ? 3 : 0;
            d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(mode);
        };
        const auto note = [this, tag](TDataSet* d, bool deleting) -> QString {
            const QString nmb = Cases->FieldByName(QStringLiteral("NMB"))->AsString();
            switch (tag) {
            case PaymentsTag:
                return (deleting ? QStringLiteral("Экспертиза. Удалена оплата ГЭЭ,  дело: ")
                                 : QStringLiteral("Экспертиза. Изменена или добавлена оплата ГЭЭ, дело №: ")) +
                       nmb + QStringLiteral(", сумма ") + Text(d, "AMOUNT") + QStringLiteral(" руб, от ") + Text(d, "PDATE");
            case MaterialsTag:
                return (deleting ? QStringLiteral("Экспертиза, опись документов. Удален: ")
                                 : QStringLiteral("Экспертиза, опись документов. Добавлен или изменен: ")) +
                       Text(d, "DESCRIPTION");
            case MissingTag:
                return (deleting ? QStringLiteral("Экспертиза, перечень недостающих документов. Удален: ")
                                 : QStringLiteral("Экспертиза, перечень недостающих документов. Добавлен или изменен: ")) +
                       Text(d, "DESCRIPTION");
            case OrdersTag:
                return (deleting ? QStringLiteral("Экспертиза, Комиссия. Удален приказ: ")
                                 : QStringLiteral("Экспертиза, Комиссия. Добавлен или изменен приказ: ")) +
                       Text(d, "NMB") + QStringLiteral(" от ") + Text(d, "PDATE");
            case MembersTag:
                return (deleting ? QStringLiteral("Экспертиза, Комиссия. Удален из состава: ")
                                 : QStringLiteral("Экспертиза, Комиссия. Добавлен или изменен член комиссии: ")) +
                       Text(d, "FIO");
            case PlanTag:
                return (deleting ? QStringLiteral("Экспертиза, мероприятия. Удалено мероприятие: ")
                                 : QStringLiteral("Экспертиза, мероприятия. Добавлено или изменено член мероприятие: ")) +
                       Text(d, "NAME");
            default:
                return (deleting ? QStringLiteral("Экспертиза, заключения. Удалено заключение: ")
                                 : QStringLiteral("Экспертиза, заключения. Добавлено или изменено заключение: ")) +
                       Text(d, "EXPERT_FIO");
            }
        };
        data->AfterPost = [this, tag, note](TDataSet* d) {
            DM->WriteJournalRecord(note(d, false), JournalTask, QString::fromLatin1(DetailSpecs[tag].Table),
                                   Text(d, "ID"), 0);
            DM->MainTR.CommitRetaining();
            if (tag == PaymentsTag)
                Cases->ReQueryAndRelocate(QStringLiteral("ID"));
        };
        data->BeforeDelete = [tag, note](TDataSet* d) {
            DM->WriteJournalRecord(note(d, true), JournalTask, QString::fromLatin1(DetailSpecs[tag].Table),
                                   Text(d, "ID"), 1);
        };
        data->AfterDelete = [this, tag](TDataSet*) {
            DM->MainTR.CommitRetaining();
            if (tag == PaymentsTag)
                Cases->ReQueryAndRelocate(QStringLiteral("ID"));
        };
        if (tag == ConclusionsTag) {
            data->OnCalcFields = [](TDataSet* d) {
                const int type = d->FieldByName(QStringLiteral("CTYPE"))->AsInteger();
                const int result = d->FieldByName(QStringLiteral("CRESULT"))->AsInteger();
                d->FieldByName(QStringLiteral("CNTYPE"))->SetAsString(
                    type == 1 ? QStringLiteral("Индивидуальное") : type == 2 ? QStringLiteral("Групповое") : QStringLiteral("не указан"));
                d->FieldByName(QStringLiteral("CNRESULT"))->SetAsString(
                    result == 1 ? QStringLiteral("Положительное") : result == 2 ? QStringLiteral("Отрицательное") : QStringLiteral("не указано"));
            };
        }
        DetailSources[tag] = std::make_unique<TDataSource>(data.get());
        Details[tag] = std::move(data);
    }
}

void TMainForm::buildActions()
{
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    InsertAct = on(NewAction(this, QStringLiteral("Ввод"), "InsertAct"), [this] { InsertRow(); });
    InsertAct->setShortcut(Qt::Key_Insert);
    DeleteAct = on(NewAction(this, QStringLiteral("Удалить"), "DeleteAct"), [this] { DeleteRow(); });
    DeleteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FindAct = on(NewAction(this, QStringLiteral("Поиск"), "FindAct"), [this] {
        const int tag = FocusedTag();
        if (tag == CasesTag)
            CaseGrid->ShowFindDialog(QStringLiteral("Поиск..."));
        else if (tag == PaymentsTag || tag == MaterialsTag || tag == MissingTag)
            DetailGrids[tag]->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    SelectAct = on(NewAction(this, QStringLiteral("Выбор"), "SelectAct"), [this] { SelectForRow(); });
    FilterOnAct = on(NewAction(this, QStringLiteral("Включить отбор"), "FilterOnAct"), [this] { FilterOn(); });
    FilterOffAct = on(NewAction(this, QStringLiteral("Отключить отбор"), "FilterOffAct"), [this] { FilterOff(); });
    PeriodBDateAct = on(NewAction(this, QStringLiteral("Выбор периода поступления документов"), "PeriodBDateAct"),
                        [this] { ChoosePeriod(0); });
    PeriodEDateAct = on(NewAction(this, QStringLiteral("Выбор периода утверждения ГЭЭ"), "PeriodEDateAct"),
                        [this] { ChoosePeriod(1); });
    ColorSetupAct = on(NewAction(this, QStringLiteral("Настройка цветового выделения"), "ColorSetupAct"),
                       [this] { SetUpColors(); });
    ColorClearAct = on(NewAction(this, QStringLiteral("Очистить цветовое выделение"), "ColorClearAct"),
                       [this] { ClearColors(); });
    CostAct = on(NewAction(this, QStringLiteral("Смета"), "CostAct"), [this] { ShowCostEstimate(); });
    PlanFromSampleAct = on(NewAction(this, QStringLiteral("Заполнить, используя образец"), "PlanFromSampleAct"),
                           [this] { FillPlanFromSample(); });
    PlanAsSampleAct = on(NewAction(this, QStringLiteral("Сохранить как образец"), "PlanAsSampleAct"),
                         [this] { SavePlanAsSample(); });
    CustomerInfoAct = on(NewAction(this, QStringLiteral("Общие сведения о заказчике ГЭЭ"), "CustomerInfoAct"),
                         [this] { ShowNatureUser(Cases->FieldByName(QStringLiteral("KODP"))->AsString()); });
    DesignerInfoAct = on(NewAction(this, QStringLiteral("Общие сведения о проектной организации"), "DesignerInfoAct"),
                         [this] { ShowNatureUser(Cases->FieldByName(QStringLiteral("PKODP"))->AsString()); });
    ExitAct = on(NewAction(this, QStringLiteral("Выход"), "ExitAct"), [this] { Exit(); });
    ExitAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = on(NewAction(this, QStringLiteral("Помощь"), "HelpAct"), [this] {
        static const char* const topics[] = {"Zakl1.html", "Zakl2.html", "Zakl3.html", "Zakl4.html", "Zakl5.html", "Zakl6.html"};
        const int tab = PageControl->currentIndex();
        const QString topic = property("firstHelp").toBool() ? QStringLiteral("main.html")
                              : tab >= 0 && tab < 6           ? QString::fromLatin1(topics[tab])
                                                              : QString();
        if (!topic.isEmpty())
            OpenHelpFile(ProgramPath + QStringLiteral("help/gosexp.chm"), topic);
    });
    HelpAct->setShortcut(Qt::Key_F1);
    setProperty("firstHelp", true);
}

void TMainForm::buildWindow()
{
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto* fileBar = new QToolBar(this);
    fileBar->setObjectName(QStringLiteral("FileToolBar"));
    auto* fileMenu = new QMenu(this);
    fileMenu->addActions({InsertAct, DeleteAct, FindAct});
    fileMenu->addSeparator();
    fileMenu->addAction(ExitAct);
    auto* fileButton = new QToolButton(fileBar);
    fileButton->setText(QStringLiteral("Файл"));
    fileButton->setMenu(fileMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    fileBar->addWidget(fileButton);
    auto* helpMenu = new QMenu(this);
    helpMenu->addAction(HelpAct);
    connect(helpMenu->addAction(QStringLiteral("Нормативная документация")), &QAction::triggered, this,
            [] { OpenHelpFile(ProgramPath + QStringLiteral("help/waste.chm"), QStringLiteral("848.htm")); });
    auto* helpButton = new QToolButton(fileBar);
    helpButton->setText(QStringLiteral("Помощь"));
    helpButton->setMenu(helpMenu);
    helpButton->setPopupMode(QToolButton::InstantPopup);
    fileBar->addWidget(helpButton);
    fileBar->addAction(ExitAct);
    content->addWidget(fileBar);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addActions({InsertAct, SelectAct});
    const auto menuButton = [this, toolBar](const QString& caption, const char* name, QList<QAction*> actions) {
        auto* menu = new QMenu(this);
        menu->addActions(actions);
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        toolBar->addWidget(button);
    };
    menuButton(QStringLiteral("Отбор"), "FilterButton", {FilterOnAct, FilterOffAct});
    menuButton(QStringLiteral("Период"), "PeriodButton", {PeriodBDateAct, PeriodEDateAct});
    toolBar->addAction(FindAct);
    menuButton(QStringLiteral("Общ. сведения"), "InfoButton", {CustomerInfoAct, DesignerInfoAct});
    menuButton(QStringLiteral("Вид"), "ViewButton", {ColorSetupAct, ColorClearAct});
    content->addWidget(toolBar);

    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    content->addWidget(CaptionPanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    CaseGrid = new TKVGrid(splitter);
    CaseGrid->setObjectName(QStringLiteral("CaseGrid"));
    AddGridColumns(CaseGrid, {{"", "", "Текущее состояние", 20},
                              {"NMB", "№ дела", "Номер дела", 70},
                              {"NAME", "Наименование", "Наименование проекта ГЭЭ", 200},
                              {"BDATE", "Получено", "Дата получения материалов", 80},
                              {"EDATE", "Утверждено", "Дата утверждения ГЭЭ", 80},
                              {"TSUMM", "Сумма, руб.", "Сумма ГЭЭ", 80},
                              {"PSUMM", "Оплачено, руб.", "Оплачено", 80},
                              {"LPDATE", "Дата оплаты", "Дата последнего поступления денег за оплату ГЭЭ", 80}});
    CaseGrid->Columns()[6]->SetReadOnly(true);
    CaseGrid->SetDataSource(CasesSource.get());
    CaseGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < CaseGrid->Columns().Count(); ++i)
            if (CaseGrid->Columns()[i] == column && !column->FieldName().isEmpty())
                ShowingErrors(this, [this, i] { SortByColumn(i); })();
    };
    CaseGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (highlight || ColorCriterion <= 0 || !ColorList() || ColorList()->isEmpty() || Cases->IsEmpty())
            return;
        const QString category = CaseColorCategory(ColorCriterion, Cases->FieldByName(QStringLiteral("COMPL_FLAG"))->AsVariant(),
                                                   Cases->FieldByName(QStringLiteral("NOTICEN_DATE"))->AsVariant());
        const QString value = ColorValue(*ColorList(), category);
        if (FontColorOf(value).isValid())
            font = FontColorOf(value);
        if (BackgroundColorOf(value).isValid())
            background = BackgroundColorOf(value);
    };
    CaseGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || Cases->IsEmpty())
            return;
        const int conclusion = Cases->FieldByName(QStringLiteral("CONCLUSION"))->AsInteger();
        if (conclusion == 1 || conclusion == 2)
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, ConclusionPicture(conclusion));
    };

    CaseGrid->OnDblClick = [this](QObject*) {
        if (CaseGrid->SelectedColumn() == CaseGrid->Columns()[7])
            PageControl->setCurrentIndex(1);
    };

    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(buildCard(), QStringLiteral("ГЭЭ"));
    PageControl->addTab(buildDetailTab(1), QStringLiteral("Материалы"));
    PageControl->addTab(buildDetailTab(2), QStringLiteral("Оплата"));
    PageControl->addTab(buildDetailTab(3), QStringLiteral("Комиссия"));
    PageControl->addTab(buildDetailTab(4), QStringLiteral("Проведение"));
    PageControl->addTab(buildDetailTab(5), QStringLiteral("Заключение"));
    PageControl->addTab(buildDetailTab(6), QStringLiteral("Легенда"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int tab) { ShowingErrors(this, [this, tab] { OpenTab(tab); })(); });
    splitter->addWidget(CaseGrid);
    splitter->addWidget(PageControl);
    content->addWidget(splitter, 1);

    content->addLayout(ColumnNameBar(this, ColumnNamePanel));
    for (TKVGrid* grid : DetailGrids)
        if (grid)
            ShowColumnNames(grid, ColumnNamePanel);
    ShowColumnNames(CaseGrid, ColumnNamePanel);
    resize(1100, 760);
}

QWidget* TMainForm::buildCard()
{
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("CardTab"));
    auto* form = new QFormLayout(card);
    const auto edit = [this](const char* field, TDataSource* source, bool readOnly) {
        auto* e = new TDBEdit(this);
        e->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        e->SetDataSource(source);
        e->SetDataField(QString::fromLatin1(field));
        e->setReadOnly(readOnly);
        return e;
    };
    const auto row = [&](const QString& caption, const char* field, bool readOnly, const char* pickField = nullptr,
                         bool clear = false, const QString& hint = QString()) {
        auto* line = new QHBoxLayout;
        line->addWidget(edit(field, CasesSource.get(), readOnly), 1);
        if (pickField) {
            auto* pick = new QPushButton(QStringLiteral("..."), card);
            pick->setObjectName(QString::fromLatin1(pickField) + QStringLiteral("Pick"));
            pick->setToolTip(hint);
            pick->setFixedWidth(28);
            const QString name = QString::fromLatin1(pickField);
            connect(pick, &QPushButton::clicked, this, ShowingErrors(this, [this, name] { PickField(name); }));
            line->addWidget(pick);
            if (clear) {
                auto* x = new QPushButton(QStringLiteral("X"), card);
                x->setObjectName(name + QStringLiteral("Clear"));
                x->setFixedWidth(28);
                connect(x, &QPushButton::clicked, this, ShowingErrors(this, [this, name] { ClearField(name); }));
                line->addWidget(x);
            }
        }
        form->addRow(caption, line);
    };
    auto* name = new TDBMemo(card);
    name->setObjectName(QStringLiteral("NAMEMemo"));
    name->SetDataSource(CasesSource.get());
    name->SetDataField(QStringLiteral("NAME"));
    name->setMaximumHeight(50);
    form->addRow(QStringLiteral("Наименование:"), name);
    row(QStringLiteral("Заказчик ГЭЭ:"), "KODP", true, "KODP", true, QStringLiteral("Выбор заказчика ГЭЭ"));
    form->addRow(QStringLiteral("Объет ГЭЭ:"), edit("SNAZ", CustomerSource.get(), true));
    auto* codes = new QHBoxLayout;
    for (const char* field : {"INN", "KPP", "OKPO"}) {
        codes->addWidget(new QLabel(QString::fromLatin1(field) == QLatin1String("INN")   ? QStringLiteral("ИНН:")
                                    : QString::fromLatin1(field) == QLatin1String("KPP") ? QStringLiteral("КПП:")
                                                                                         : QStringLiteral("ОКПО:"),
                                    card));
        codes->addWidget(edit(field, CustomerSource.get(), true));
    }
    form->addRow(QString(), codes);
    row(QStringLiteral("Проектная организация:"), "PKODPNAME", true, "PKODP", true, QStringLiteral("Выбор проектной организации"));
    row(QStringLiteral("ОКАТО:"), "OKATO", false, "OKATO", false, QStringLiteral("Выбор ОКАТО"));
    row(QStringLiteral("ОКВЭД:"), "OKVED", false, "OKVED");
    row(QStringLiteral("Вид объекта:"), "OBJECT_TYPE_NAME", true, "OBJECT_TYPE_ID", true);
    row(QStringLiteral("Тип проекта:"), "PROJECT_TYPE_NAME", true, "PROJECT_TYPE_ID", true);
    row(QStringLiteral("Стадия проектирования:"), "PROJECT_STAGE_NAME", true, "PROJECT_STAGE_ID", true);
    row(QStringLiteral("Ответственный:"), "RESPFIO", true, "RESPKOD", true);
    form->addRow(QString(), caseFields(card, {{"Приказ о проведении №", "EXP_NMB_ORDER", false}, {"от", "EXP_DATA_ORDER", false}}));
    form->addRow(QString(), caseFields(card, {{"Проведение ГЭЭ с", "EXP_BDATE", false}, {"по", "EXP_EDATE", false}}));
    form->addRow(QString(), caseFields(card, {{"Заключение №", "EXP_NMB_CONCL", false}, {"от", "EXP_DATA_CONCL", false}}));
    auto* cost = new QPushButton(QStringLiteral("Смета"), card);
    cost->setObjectName(QStringLiteral("CostButton"));
    connect(cost, &QPushButton::clicked, CostAct, &QAction::trigger);
    form->addRow(QString(), cost);
    return card;
}

QHBoxLayout* TMainForm::caseFields(QWidget* page, std::initializer_list<TCaseFieldSpec> fields)
{
    auto* line = new QHBoxLayout;
    for (const TCaseFieldSpec& spec : fields) {
        line->addWidget(new QLabel(QString::fromUtf8(spec.Caption), page));
        if (!*spec.Field)
            continue;
        auto* edit = new TDBEdit(page);
        edit->setObjectName(QString::fromLatin1(spec.Field) + QStringLiteral("Edit"));
        edit->SetDataSource(CasesSource.get());
        edit->SetDataField(QString::fromLatin1(spec.Field));
        edit->setReadOnly(spec.ReadOnly);
        line->addWidget(edit, 1);
    }
    return line;
}

QWidget* TMainForm::buildDetailTab(int tab)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    const auto personPick = [this, page](QHBoxLayout* line, const QString& field) {
        for (const bool clear : {false, true}) {
            auto* b = new QPushButton(clear ? QStringLiteral("X") : QStringLiteral("..."), page);
            b->setObjectName(field + (clear ? QStringLiteral("Clear") : QStringLiteral("Pick")));
            b->setFixedWidth(28);
            connect(b, &QPushButton::clicked, this,
                    ShowingErrors(this, [this, field, clear] { clear ? ClearField(field) : PickField(field); }));
            line->addWidget(b);
        }
    };
    const auto grid = [&](int tag, std::initializer_list<TGridColumnSpec> columns, const QString& heading = QString()) {
        if (!heading.isEmpty())
            column->addWidget(new QLabel(heading, page));
        auto* g = new TKVGrid(page);
        g->setObjectName(QStringLiteral("DetailGrid%1").arg(tag));
        AddGridColumns(g, columns);
        g->SetDataSource(DetailSources[tag].get());
        column->addWidget(g, 1);
        DetailGrids[tag] = g;
        return g;
    };
    switch (tab) {
    case 1: {
        column->addLayout(caseFields(page, {{"Уведомление о приеме №", "NOTICEY_NMB", false}, {"от", "NOTICEY_DATE", false},
                                            {"Уведомление о возврате №", "NOTICEN_NMB", false}, {"от", "NOTICEN_DATE", false}}));
        grid(MaterialsTag, {{"ID", "№ п/п", "Номер п/п", 50}, {"DESCRIPTION", "Описание", "", 300},
                            {"PAGECNT", "Кол-во стр.", "Количество страниц", 80}, {"STATUS_NAME", "Статус", "", 120}});
        auto* flags = new QHBoxLayout;
        ComplFlagBox = new QCheckBox(QStringLiteral("Комплектность материалов"), page);
        ComplFlagBox->setObjectName(QStringLiteral("ComplFlagBox"));
        connect(ComplFlagBox, &QCheckBox::clicked, this,
                [this](bool checked) { ShowingErrors(this, [this, checked] { SetCompleteness(checked); })(); });
        flags->addWidget(ComplFlagBox);
        column->addLayout(flags);
        grid(MissingTag, {{"ID", "№ п/п", "Номер п/п", 50}, {"DESCRIPTION", "Описание", "", 300}},
             QStringLiteral("Перечень недостающих материалов"));
        break;
    }
    case 2:
        column->addLayout(caseFields(page, {{"Стоимость ГЭЭ, руб.:", "TSUMM", false},
                                            {"Уведомление о счете №", "NMB_PAYMENT_NOTICE", false},
                                            {"от", "DATE_PAYMENT_NOTICE", false},
                                            {"Уведомление о неоплате №", "NMB_NOPAYMENT_NOTICE", false},
                                            {"от", "DATE_NOPAYMENT_NOTICE", false}}));
        grid(PaymentsTag, {{"PDATE", "Дата", "Дата оплаты", 80}, {"AMOUNT", "Сумма, руб", "", 100}, {"NOTE", "Примечание", "", 300}});
        break;
    case 3: {
        column->addLayout(caseFields(page, {{"Объект ГЭЭ:", "NAME", true}, {"Стоимость, руб.:", "TSUMM", true}}));
        column->addLayout(caseFields(page, {{"Приказ №", "COM_NMB_ORDER", false}, {"от", "COM_DATA_ORDER", false},
                                            {"Срок, дней:", "COM_PERIOD", false}}));
        QHBoxLayout* heads = caseFields(page, {{"Руководитель:", "COM_BOSS_FIO", true}});
        personPick(heads, QStringLiteral("COM_BOSS_KOD"));
        heads->addLayout(caseFields(page, {{"Ответственный секретарь:", "COM_SEKRETAR_FIO", true}}));
        personPick(heads, QStringLiteral("COM_SEKRETAR_KOD"));
        column->addLayout(heads);
        auto* kinds = new QToolBar(page);
        kinds->setObjectName(QStringLiteral("OrderKindBar"));
        auto* group = new QActionGroup(page);
        for (int kind = 0; kind < int(std::size(OrderKinds)); ++kind) {
            QAction* a = kinds->addAction(QString::fromUtf8(OrderKinds[kind]));
            a->setObjectName(QStringLiteral("OrderKind%1").arg(kind));
            a->setCheckable(true);
            a->setChecked(kind == 0);
            group->addAction(a);
            connect(a, &QAction::triggered, this, [this, kind] {
                ShowingErrors(this, [this, kind] {
                    OrderKind = kind;
                    OpenTab(3);
                })();
            });
        }
        column->addWidget(kinds);
        grid(OrdersTag, {{"NMB", "№ приказа", "Номер приказа", 80}, {"PDATE", "от", "Дата приказа", 80}, {"NOTE", "Основание", "", 300}});
        auto* memberBar = new QToolBar(page);
        memberBar->setObjectName(QStringLiteral("MemberToolBar"));
        connect(memberBar->addAction(QStringLiteral("Доп. инф.")), &QAction::triggered, this, ShowingErrors(this, [this] {
                    TkvIBDataSet& members = *Details[MembersTag];
                    if (!members.Active() || members.IsEmpty())
                        return;
                    ShowPersonAddInfo(members.FieldByName(QStringLiteral("SOTR_KOD"))->AsString());
                    members.ReQueryAndRelocate(QStringLiteral("ID"));
                }));
        column->addWidget(memberBar);
        grid(MembersTag, {{"FIO", "Ф. И. О.", "", 200}, {"JOB_TITLE_COM", "Должность", "Должность, в комиссии", 150},
                          {"PAY_SUMM", "Сумма, руб.", "Сумма по договору, руб.", 90}, {"BDATE", "Дата начала", "", 80},
                          {"EDATE", "Дата окончания", "", 80}});
        break;
    }
    case 4: {
        auto* bar = new QToolBar(page);
        auto* plan = new QToolButton(bar);
        plan->setText(QStringLiteral("Календ. план"));
        plan->setObjectName(QStringLiteral("PlanButton"));
        auto* menu = new QMenu(plan);
        menu->addActions({PlanFromSampleAct, PlanAsSampleAct});
        plan->setMenu(menu);
        plan->setPopupMode(QToolButton::InstantPopup);
        bar->addWidget(plan);
        column->addWidget(bar);
        column->addLayout(caseFields(page, {{"Дата утверждения календарного плана:", "CPLAN_DATA", false}}));
        grid(PlanTag, {{"NMB", "№", "Порядковый номер", 40}, {"NAME", "Мероприятие", "Наименование мероприятия", 250},
                       {"PDATE1", "Дата", "Дата проведения", 75}, {"PDATE2", "Дата", "Дата проведения", 75},
                       {"PDATE3", "Дата", "Дата проведения", 75}, {"PDATE4", "Дата", "Дата проведения", 75},
                       {"PDATE5", "Дата", "Дата проведения", 75}, {"PDATE6", "Дата", "Дата проведения", 75},
                       {"PDATE7", "Дата", "Дата проведения", 75}, {"PDATE8", "Дата", "Дата проведения", 75}});
        break;
    }
    case 5: {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("Заключение:"), page));
        ConclusionBox = new QComboBox(page);
        ConclusionBox->setObjectName(QStringLiteral("ConclusionBox"));
        ConclusionBox->addItems({QStringLiteral("положительное"), QStringLiteral("отрицательное")});
        connect(ConclusionBox, &QComboBox::activated, this,
                [this](int index) { ShowingErrors(this, [this, index] { SetConclusion(index); })(); });
        line->addWidget(ConclusionBox);
        line->addWidget(new QLabel(QStringLiteral("Формулировка:"), page));
        auto* wording = new TDBEdit(page);
        wording->setObjectName(QStringLiteral("CONCL_WORDING_NAMEEdit"));
        wording->SetDataSource(CasesSource.get());
        wording->SetDataField(QStringLiteral("CONCL_WORDING_NAME"));
        wording->setReadOnly(true);
        line->addWidget(wording, 1);
        for (const bool clear : {false, true}) {
            auto* b = new QPushButton(clear ? QStringLiteral("X") : QStringLiteral("..."), page);
            b->setObjectName(clear ? QStringLiteral("CONCL_WORDING_IDClear") : QStringLiteral("CONCL_WORDING_IDPick"));
            b->setFixedWidth(28);
            connect(b, &QPushButton::clicked, this, ShowingErrors(this, [this, clear] {
                        clear ? ClearField(QStringLiteral("CONCL_WORDING_ID")) : PickField(QStringLiteral("CONCL_WORDING_ID"));
                    }));
            line->addWidget(b);
        }
        column->addLayout(line);
        column->addLayout(caseFields(page, {{"Выдано:", "CONCL_DATE", false}, {"Действует:", "CONCL_YEARS", false},
                                            {"лет", "", false}, {"Приказ №", "CONCL_ORDER_NMB", false},
                                            {"от", "CONCL_ORDER_DATE", false}}));
        TKVGrid* conclusions = grid(ConclusionsTag, {{"", "", "", 20}, {"CNTYPE", "Тип", "", 110}, {"EXPERT_FIO", "Эксперт", "", 200},
                              {"CDATE", "Дата", "Дата выдачи заключения", 80}, {"CNRESULT", "Заключение", "", 110}});
        conclusions->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                               TGridDrawState) {
            TkvIBDataSet& data = *Details[ConclusionsTag];
            const int result = dataCol == 0 && !data.IsEmpty() ? data.FieldByName(QStringLiteral("CRESULT"))->AsInteger() : 0;
            if (result == 1 || result == 2)
                painter.drawPixmap(rect.left() + 2, rect.top() + 1, ConclusionPicture(result));
        };
        column->addWidget(new QLabel(QStringLiteral("Документы:"), page));
        FinalDocumentsGrid = new TKVGrid(page);
        FinalDocumentsGrid->setObjectName(QStringLiteral("FinalDocumentsGrid"));
        AddGridColumns(FinalDocumentsGrid, {{"DESCRIPTION", "Описание", "", 300}, {"PAGECNT", "Кол-во страниц", "", 100}});
        FinalDocumentsGrid->SetDataSource(DetailSources[MaterialsTag].get());
        column->addWidget(FinalDocumentsGrid, 1);
        break;
    }
    default: {
        auto* legend = new QFormLayout;
        legend->addRow(new QLabel(page), new QLabel(QStringLiteral("- положительное заключение"), page));
        legend->addRow(new QLabel(page), new QLabel(QStringLiteral("- отрицательное заключение"), page));
        static_cast<QLabel*>(legend->itemAt(0, QFormLayout::LabelRole)->widget())->setPixmap(ConclusionPicture(1));
        static_cast<QLabel*>(legend->itemAt(1, QFormLayout::LabelRole)->widget())->setPixmap(ConclusionPicture(2));
        column->addLayout(legend);
        for (int i = 0; i < 5; ++i) {
            auto* label = new QLabel(page);
            label->setObjectName(QStringLiteral("LegendLabel%1").arg(i));
            label->setAutoFillBackground(true);
            LegendLabels.append(label);
            column->addWidget(label);
        }
        column->addStretch(1);
    }
    }
    return page;
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitColumns();
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // Enter posts the pending edit of the grid with the focus
    const int tag = FocusedTag();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && tag >= 0) {
        TDataSet* d = tag == CasesTag ? static_cast<TDataSet*>(Cases.get()) : Details[tag].get();
        if (d->State() == dsEdit || d->State() == dsInsert)
            ShowingErrors(this, [d] { d->Post(); })();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

void TMainForm::fitColumns()
{
    StretchColumn(CaseGrid, QStringLiteral("NAME"), DetailSpecs[CasesTag].Margin);
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        if (DetailGrids[tag] && Details[tag]->Active())
            StretchColumn(DetailGrids[tag], QString::fromLatin1(DetailSpecs[tag].StretchField), DetailSpecs[tag].Margin);
}

int TMainForm::FocusedTag() const
{
    if (CaseGrid->hasFocus())
        return CasesTag;
    if (FinalDocumentsGrid && FinalDocumentsGrid->hasFocus())
        return MaterialsTag;
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        if (DetailGrids[tag] && DetailGrids[tag]->hasFocus())
            return tag;
    return -1;
}

void TMainForm::UpdateData(const QString& orderField, bool showWait)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        Cases->Close();
        Cases->CloseAndClearSql();
        TCaseListRequest request{PeriodFirst, PeriodLast, PeriodMode, CurrentFilter, CurKODP, orderField,
                                 CaseGrid->SortColumn < 0};
        const TStatement statement = CaseListStatement(request);
        Cases->SelectSQL().SetText(statement.Sql);
        for (int i = 0; i < statement.Params.size(); ++i)
            Cases->Params().ParamByName(statement.Names.at(i)).SetValue(statement.Params.at(i));
        Cases->Open();
        for (const char* field : {"BDATE", "EDATE"}) {
            TField* f = Cases->FieldByName(QString::fromLatin1(field));
            f->DisplayFormat = QStringLiteral("dd.MM.yyyy");
            f->EditMask = QStringLiteral("00/00/0000;1; ");
        }
        for (const char* field : {"TSUMM", "PSUMM"})
            Cases->FieldByName(QString::fromLatin1(field))->DisplayFormat = QStringLiteral("#0.00");
        Customer->Close();
        Customer->Open();
        CaptionPanel->setText(DM->GetRegionFullName(CurRegion) +
                              (PeriodMode == 0 ? QStringLiteral(", период получения материалов ")
                                               : QStringLiteral(", период утверждения ГЭЭ ")) +
                              DescribePeriodInWords(DateFromQt(PeriodFirst), DateFromQt(PeriodLast)));
        caseMoved();
    });
}

void TMainForm::SortByColumn(int index)
{
    CaseGrid->SortColumn = CaseGrid->SortColumn == index + 1 ? qint16(-(index + 1)) : qint16(index + 1);
    UpdateData(CaseGrid->Columns()[index]->FieldName(), true);
}

void TMainForm::caseMoved()
{
    if (!Cases->Active())
        return;
    const QVariant conclusion = Cases->IsEmpty() ? QVariant() : Cases->FieldByName(QStringLiteral("CONCLUSION"))->AsVariant();
    if (ConclusionBox)
        ConclusionBox->setCurrentIndex(conclusion.isNull() ? -1 : conclusion.toInt() - 1);
    if (ComplFlagBox)
        ComplFlagBox->setChecked(!Cases->IsEmpty() && Cases->FieldByName(QStringLiteral("COMPL_FLAG"))->AsInteger() == 1);
    CostAct->setEnabled(!Cases->IsEmpty() && !Cases->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty());
    CustomerInfoAct->setEnabled(CostAct->isEnabled());
    DesignerInfoAct->setEnabled(!Cases->IsEmpty() && !Cases->FieldByName(QStringLiteral("PKODP"))->AsString().isEmpty());
    fitColumns();
}

void TMainForm::OpenTab(int tab)
{
    setProperty("firstHelp", false);
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        Details[tag]->Close();
    const auto open = [this](int tag, const QString& select) {
        TkvIBDataSet& data = *Details[tag];
        data.Close();
        data.CloseAndClearSql();
        data.SelectSQL().SetText(select);
        data.Open();
    };
    const auto spec = [](int tag) { return QString::fromLatin1(DetailSpecs[tag].Select); };
    switch (tab) {
    case 1:
        open(MaterialsTag, spec(MaterialsTag));
        open(MissingTag, spec(MissingTag));
        break;
    case 2:
        open(PaymentsTag, spec(PaymentsTag));
        break;
    case 3:
        open(OrdersTag, QStringLiteral("select * from EXPERT_COM_HISTORY where IDM=:ID and MODE=%1 order by PDATE,NMB").arg(OrderKind));
        open(MembersTag, spec(MembersTag));
        break;
    case 4:
        open(PlanTag, spec(PlanTag));
        break;
    case 5:
        open(ConclusionsTag, spec(ConclusionsTag));
        open(MaterialsTag, FinalDocumentsSelect);
        break;
    default:
        break;
    }
    fitColumns();
}

void TMainForm::InsertRow()
{
    const int tag = FocusedTag();
    if (tag == CasesTag) {
        Cases->Append();
        return;
    }
    if (tag == MembersTag) {
        if (caseId().isEmpty())
            return;
        const QString person = SelectPerson(QString());
        if (person.isEmpty())
            return;
        TkvIBDataSet& members = *Details[MembersTag];
        members.Append();
        members.FieldByName(QStringLiteral("SOTR_KOD"))->SetAsString(person);
        members.Post();
        members.ReQueryAndRelocate(QStringLiteral("ID"));
        return;
    }
    if (tag > CasesTag && Details[tag]->Active())
        Details[tag]->Append();
}

void TMainForm::DeleteRow()
{
    const int tag = FocusedTag();
    if (tag < 0)
        return;
    TDataSet* d = tag == CasesTag ? static_cast<TDataSet*>(Cases.get()) : Details[tag].get();
    if (!d->Active() || d->IsEmpty())
        return;
    QString question;
    switch (tag) {
    case CasesTag:
        question = QStringLiteral("Удалить дело № ") + Text(d, "NMB") + QStringLiteral(" по ") + Text(d, "NAME") + QStringLiteral("?");
        break;
    case PaymentsTag:
        question = QStringLiteral("Удалить поступление от ") + Text(d, "PDATE") + QStringLiteral(" на сумму ") + Text(d, "AMOUNT") +
                   QStringLiteral("?");
        break;
    case OrdersTag:
        question = QStringLiteral("Удалить приказ № ") + Text(d, "NMB") + QStringLiteral(" от ") + Text(d, "PDATE") + QStringLiteral("?");
        break;
    case MembersTag:
        question = QStringLiteral("Удалить из состава комиссии ") + Text(d, "FIO") + QStringLiteral("?");
        break;
    case PlanTag:
        question = QStringLiteral("Удалить мероприятие ") + Text(d, "NAME") + QStringLiteral("?");
        break;
    case ConclusionsTag:
        question = QStringLiteral("Удалить заключение ") + Text(d, "EXPERT_FIO") + QStringLiteral("?");
        break;
    default:
        question = (PageControl->currentIndex() == 5 ? QStringLiteral("Удалить документ ") : QStringLiteral("Удалить ")) +
                   Text(d, "DESCRIPTION") + QStringLiteral("?");
    }
    if (AskYes(this, question))
        d->Delete();
}

void TMainForm::SelectForRow()
{
    const int tag = FocusedTag();
    if (tag == MembersTag && !caseId().isEmpty()) {
        TkvIBDataSet& members = *Details[MembersTag];
        if (members.IsEmpty())
            return;
        const QString person = SelectPerson(members.FieldByName(QStringLiteral("SOTR_KOD"))->AsString());
        if (person.isEmpty())
            return;
        members.Edit();
        members.FieldByName(QStringLiteral("SOTR_KOD"))->SetAsString(person);
        members.Post();
        members.ReQueryAndRelocate(QStringLiteral("ID"));
    } else if (tag == MaterialsTag && !Details[MaterialsTag]->IsEmpty()) {
        TkvIBDataSet& materials = *Details[MaterialsTag];
        const QString status = PickClassifier(QStringLiteral("EXPERT_MATERIAL_STATUS"), 1,
                                              materials.FieldByName(QStringLiteral("STATUS_CODE"))->AsString());
        if (status.isEmpty())
            return;
        materials.Edit();
        materials.FieldByName(QStringLiteral("STATUS_CODE"))->SetAsString(status);
        materials.Post();
        materials.ReQueryAndRelocate(QStringLiteral("ID"));
    } else if (tag == ConclusionsTag && !Details[ConclusionsTag]->IsEmpty()) {
        TkvIBDataSet& conclusions = *Details[ConclusionsTag];
        const QString field = DetailGrids[ConclusionsTag]->SelectedColumn()
                                  ? DetailGrids[ConclusionsTag]->SelectedColumn()->FieldName()
                                  : QString();
        if (field == QLatin1String("EXPERT_FIO")) {
            const QString person = SelectPerson(conclusions.FieldByName(QStringLiteral("EXPERT_CODE"))->AsString());
            if (person.isEmpty())
                return;
            conclusions.Edit();
            conclusions.FieldByName(QStringLiteral("EXPERT_CODE"))->SetAsString(person);
        } else {
            const bool result = field == QLatin1String("CNRESULT");
            QMenu menu(this);
            QAction* first = menu.addAction(result ? QStringLiteral("Положительное") : QStringLiteral("Индивидуальный"));
            QAction* second = menu.addAction(result ? QStringLiteral("Отрицательное") : QStringLiteral("Групповой"));
            QAction* chosen = menu.exec(QCursor::pos());
            if (!chosen)
                return;
            conclusions.Edit();
            conclusions.FieldByName(result ? QStringLiteral("CRESULT") : QStringLiteral("CTYPE"))
                ->SetAsInteger(chosen == first ? 1 : chosen == second ? 2 : 0);
        }
        conclusions.Post();
        conclusions.ReQueryAndRelocate(QStringLiteral("ID"));
    }
}

void TMainForm::PickField(const QString& field)
{
    if (caseId().isEmpty())
        return;
    const QString current = Cases->FieldByName(field)->AsString();
    QString chosen;
    if (field == QLatin1String("KODP") || field == QLatin1String("PKODP"))
        chosen = PickNatureUser();
    else if (field == QLatin1String("OKATO"))
        chosen = PickClassifier(QStringLiteral("klokato"), 0, current);
    else if (field == QLatin1String("OKVED"))
        chosen = PickClassifier(QStringLiteral("klokved"), 0, current);
    else if (field == QLatin1String("RESPKOD") || field == QLatin1String("COM_BOSS_KOD") ||
             field == QLatin1String("COM_SEKRETAR_KOD"))
        chosen = SelectPerson(current);
    else
        chosen = PickClassifier(field == QLatin1String("CONCL_WORDING_ID") ? QStringLiteral("EXPERT_WORDING")
                                                                           : QStringLiteral("EXPERT_") + field.chopped(3),
                                1, current);
    if (chosen.isEmpty())
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(field)->SetAsString(chosen);
    if (field == QLatin1String("KODP")) {
        Cases->FieldByName(QStringLiteral("OKATO"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select OKCM from B0002 where KOD=?"), {chosen}).trimmed());
        Cases->FieldByName(QStringLiteral("OKVED"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select OKOH1 from B0002 where KOD=?"), {chosen}).trimmed());
        Cases->Post();
        Customer->Close();
        Customer->Open();
        caseMoved();
        return;
    }
    Cases->Post();
    Cases->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainForm::ClearField(const QString& field)
{
    if (caseId().isEmpty() || !AskYes(this, QStringLiteral("Очистить значение?")))
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(field)->Clear();
    if (field == QLatin1String("CONCL_WORDING_ID")) {
        Cases->FieldByName(QStringLiteral("CONCLUSION"))->Clear();
        ConclusionBox->setCurrentIndex(-1);
    }
    Cases->Post();
    Cases->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainForm::SetConclusion(int index)
{
    if (caseId().isEmpty() || index < 0)
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(QStringLiteral("CONCLUSION"))->SetAsInteger(index + 1);
    Cases->Post();
}

void TMainForm::SetCompleteness(bool complete)
{
    if (!Cases->Active() || caseId().isEmpty())
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(QStringLiteral("COMPL_FLAG"))->SetAsInteger(complete ? 1 : 0);
    Cases->Post();
}

void TMainForm::ChoosePeriod(int mode)
{
    postAll();
    PeriodMode = mode;
    TDateTime first = DateFromQt(PeriodFirst);
    TDateTime last = DateFromQt(PeriodLast);
    if (SelectPeriodWithPresets(first, last) != 0)
        return;
    PeriodFirst = DateToQt(first);
    PeriodLast = DateToQt(last);
    CurYear = PeriodLast.year();
    UpdateData(QStringLiteral("NMB"), true);
}

void TMainForm::FilterOn()
{
    postAll();
    if (ShowFilterWindow(0) == 1)
        UpdateData(QStringLiteral("NMB"), true);
}

void TMainForm::FilterOff()
{
    postAll();
    ClearFilter();
    UpdateData(QStringLiteral("NMB"), true);
}

void TMainForm::SetUpColors()
{
    ColorCriterion = ShowColorSetup(ExpertColorDivisions(), 0);
    PaintLegend();
    CaseGrid->viewport()->update();
}

void TMainForm::ClearColors()
{
    ClearColorSettings(ColorSettingsId);
    PaintLegend();
    CaseGrid->viewport()->update();
}

void TMainForm::PaintLegend()
{
    const QList<TColorCategory> categories = ExpertColorDivisions().front().Categories;
    for (int i = 0; i < LegendLabels.size(); ++i) {
        QLabel* label = LegendLabels[i];
        const bool shown = ColorCriterion == 1 && i < categories.size();
        label->setText(shown ? categories[i].Name : QString());
        QPalette palette = this->palette();
        if (shown && ColorList()) {
            const QString value = ColorValue(*ColorList(), categories[i].Code);
            if (FontColorOf(value).isValid())
                palette.setColor(QPalette::WindowText, FontColorOf(value));
            if (BackgroundColorOf(value).isValid())
                palette.setColor(QPalette::Window, BackgroundColorOf(value));
        }
        label->setPalette(palette);
    }
}

void TMainForm::ShowCostEstimate()
{
    const QString id = caseId();
    if (id.isEmpty())
        return;
    postCase();
    const double total = expert::ShowCostEstimate(id, 0);
    const double stored = Cases->FieldByName(QStringLiteral("TSUMM"))->AsFloat();
    if (CostDiffers(total, stored) && AskYes(this, QStringLiteral("Сохранить расчитанное значение стоимости ГЭЭ?"))) {
        Cases->Edit();
        Cases->FieldByName(QStringLiteral("TSUMM"))->SetAsFloat(total);
        Cases->Post();
    }
}

void TMainForm::FillPlanFromSample()
{
    const QString id = caseId();
    if (id.isEmpty())
        return;
    QString question = QStringLiteral("Заполнить список мероприятий используя образец?");
    if (Details[PlanTag]->Active() && !Details[PlanTag]->IsEmpty())
        question += QStringLiteral("\r\nСуществующий список мероприятий будет очищен");
    if (!AskYes(this, question))
        return;
    expert::FillPlanFromSample(*DM, id);
    Details[PlanTag]->ReQuery();
}

void TMainForm::SavePlanAsSample()
{
    const QString id = caseId();
    if (id.isEmpty() || !Details[PlanTag]->Active() || Details[PlanTag]->IsEmpty())
        return;
    if (!AskYes(this, QStringLiteral("Сохранить список мероприятий как образец?\r\nСуществующий образец будет очищен")))
        return;
    expert::SavePlanAsSample(*DM, id);
    Details[PlanTag]->ReQuery();
}

void TMainForm::postCase()
{
    if (Cases->State() == dsEdit || Cases->State() == dsInsert)
        Cases->Post();
}

void TMainForm::postAll()
{
    postCase();
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        if (Details[tag]->State() == dsEdit || Details[tag]->State() == dsInsert)
            Details[tag]->Post();
}

void TMainForm::Exit()
{
    expert::SaveColorSettings(ColorSettingsId, ColorCriterion);
    postAll();
    close();
}

void ShowRegisterWindow(QPointer<QWidget>& wait)
{
    TMainForm window;
    FreeWaitForm(wait);
    window.setWindowState(Qt::WindowMaximized);
    window.ShowModal();
}

}   // namespace expert
