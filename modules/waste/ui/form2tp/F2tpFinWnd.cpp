#include "modules/waste/ui/form2tp/F2tpFinWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpFinRules.h"
#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteTrees.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/form2tp/ListKeys.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/form2tp/OutputForm.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

struct TIndicatorGroup
{
    const char* Caption;
    std::initializer_list<std::pair<const char*, const char*>> Rows;
};

const TIndicatorGroup IndicatorGroups[] = {
    {"", {{"Натичие отходов на начало отчетного года:", "NALOTX"}, {"Образование отходов за отчетный год:", "FACTOB"}}},
    {"Поступление отходов из других организаций", {{"Всего:", "KOLOTX"}, {"в т. ч. по импорту:", "KOLOTXIMP"}}},
    {"Обработано отходов",
     {{"в организации:", "ISPOTX"}, {"в % от количества образовавшихся отходов:", "ISPOTXPROC"}}},
    {"Утилизировано отходов",
     {{"в организации:", "TOTAL_UTIL"},
      {"из них для повторного примерения, т:", "UTIL_1"},
      {"предварительно прошедших обработку, т, т:", "UTIL_2"}}},
    {"Обезвреживание отходов", {{"в организации:", "SOTX"}, {"в % от количества образовавшихся отходов:", "SOTXPROC"}}},
    {"Передача отходов другим организациям",
     {{"для обработки:", "DRPRED"},
      {"для утилизации:", "DRPREDISP"},
      {"для обезвреживания:", "DRPREDOB"},
      {"для хранения:", "DRPREDHR"},
      {"для захоронения:", "DRPREDZAH"}}},
    {"Размещение отходов на эксплуатируемых объектах за отчетный год",
     {{"Всего:", "OBRAZM"}, {"из них: хранение:", "OBRAZMHR"}, {"захоронение:", "OBRAZMZAH"}}},
    {"", {{"Наличие в организации на конец отчетного года:", "ENDOTX"}}},
};

bool HasDataEnterprise()
{
    return !WS.Kodp.isEmpty() && WS.Kodp != QLatin1String("0");
}

}   // namespace

TF2TPFinWnd::TF2TPFinWnd(int mode) : TVestraForm(nullptr), Mode(mode)
{
    setObjectName(QStringLiteral("F2TPFinWnd"));
    Lines = CreateWasteDataSet(this);
    Lines->Name = QStringLiteral("WASTE_F2TPFIN");
    WASTE_WORK = CreateWasteDataSet(this);
    WASTE_WORK->Name = QStringLiteral("WASTE_WORK");
    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Wastes");
    Factories = CreateWasteDataSet(this);
    Factories->Name = QStringLiteral("Factories");
    buildWindow();
    Order828Act->setChecked(Order828Applies(QDate::currentDate()));
    updatePrintActs();
    YearEdit->setText(QString::number(WS.Year));
    Lines->AfterScroll = [this](TDataSet*) { openPage(); };
    UpdateTable(true);
}

TF2TPFinWnd::~TF2TPFinWnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    Lines->AfterScroll = nullptr;
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    for (TDataSource* source : sources_)
        delete source;
}

void TF2TPFinWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    const auto grid = [this](QWidget* parent, TkvIBDataSet* set, const char* name,
                             std::initializer_list<TGridColumnSpec> columns) {
        auto* view = new TKVGrid(parent);
        view->setObjectName(QString::fromLatin1(name));
        view->ReadOnly = true;
        AddGridColumns(view, columns);
        auto* source = new TDataSource(set);
        sources_.push_back(source);
        view->SetDataSource(source);
        return view;
    };
    const bool byActivity = Mode == 0;
    setWindowTitle(byActivity ? QStringLiteral("Сводная форма по ОКВЭД")
                              : QStringLiteral("Сводная форма по видам отходов и классам опасности"));
    Order828Act = action(QStringLiteral("Виды экономической деятельности по Приказу № 828"), "Order828Act",
                         QKeySequence(), [this] {
                             updatePrintActs();
                             UpdateTable(true);
                         });
    Order828Act->setCheckable(true);
    Ok29Act = action(QStringLiteral("ОКВЭД 2 (ОК 029-2014)"), "Ok29Act", QKeySequence(), [this] {
        FactoriesGrid->Column(3)->SetFieldName(Ok29Act->isChecked() ? QStringLiteral("OK29") : QStringLiteral("OKOH1"));
        UpdateTable(true);
    });
    Ok29Act->setCheckable(true);
    Open2tpAct = action(QStringLiteral("2-тп(отходы)"), "Open2tpAct", QKeySequence(), [this] {
        const QString kod = TOutputForm::FieldText(Factories, QStringLiteral("KOD"));
        if (kod.isEmpty())
            return;
        if (WS.HostCallback && WS.HostCallback(ToWin1251(kod).constData()) == 0)
            return;
        const QString previous = WS.Kodp;
        auto restore = qScopeGuard([previous] { WS.Kodp = previous; });
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        WS.Kodp = kod;
        RunOpener(QStringLiteral("ShowF2tpForm"), {0});
    });
    Open2tpAct->setToolTip(QStringLiteral("Открыть отчет"));
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", QKeySequence(),
                     [this] { ShowNatureUserInfo(TOutputForm::FieldText(Factories, QStringLiteral("KOD"))); });
    InfoAct->setToolTip(QStringLiteral("Информация о природопользователе"));
    OkvedAct = action(QStringLiteral("Код ОКВЭД"), "OkvedAct", QKeySequence(), [this] {
        const QString code = PickClassifierCode(Ok29Act->isChecked() ? QStringLiteral("KLOK29") : QStringLiteral("KLOKVED"),
                                                0, 1, QString(), QString());
        if (!code.isEmpty())
            SetOkved(code);
    });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        for (TKVGrid* view : {LinesGrid, FactoriesGrid, WastesGrid})
            if (view->hasFocus())
                view->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1), [] {
        if (WS.AppType == 1)
            ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um29.htm"));
        else
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm013.htm"));
    });
    NormAct = action(QStringLiteral("Нормативные документы"), "NormAct", QKeySequence(),
                     [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("5.2.4.htm")); });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    const QString print1 = byActivity ? QStringLiteral("Сведения систематизированные по видам экономической деятельности")
                                      : QStringLiteral("Сведения систематизированные по классам опасности");
    const QString print2 = byActivity
                               ? QStringLiteral("Сведения систематизированные по видам экономической деятельности и "
                                                "классам опасности")
                               : QStringLiteral("Сведения систематизированные по видам отходов и классам опасности");
    const QString captions[6] = {print1, print2,
                                 QStringLiteral("Перечень предприятий, отчитавшихся по форме 2-ТП(отходы)"),
                                 QStringLiteral("Перечень предприятий, отчитавшихся по форме 2-ТП(отходы) по выбранному ОКВЭД"),
                                 print1, print2};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = QByteArray("Print") + QByteArray::number(i + 1) + "Act";
        PrintActs[i] = action(captions[i], name.constData(), i == 0 ? QKeySequence(Qt::CTRL | Qt::Key_P) : QKeySequence(),
                              [this, i] { Print(i); });
    }
    PrintActs[3]->setVisible(byActivity);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* file = AddMenuButton(this, toolBar, QStringLiteral("Файл"));
    file->addActions({Open2tpAct, Order828Act, Ok29Act, FindAct, CloseAct});
    QMenu* print = AddMenuButton(this, toolBar, QStringLiteral("Печать"));
    print->addActions({PrintActs[0], PrintActs[1]});
    print->addSeparator();
    print->addActions({PrintActs[4], PrintActs[5]});
    print->addSeparator();
    print->addActions({PrintActs[2], PrintActs[3]});
    QMenu* help = AddMenuButton(this, toolBar, QStringLiteral("Помощь"));
    help->addActions({HelpAct, NormAct});
    toolBar->addActions({Open2tpAct, InfoAct, FindAct, OkvedAct});
    column->addWidget(toolBar);
    HeaderLabel = new QLabel(this);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    column->addWidget(HeaderLabel);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    LeftPanel = new QWidget(splitter);
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    SubjView = new TDataTree(LeftPanel);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    left->addWidget(SubjView);
    LeftPanel->setVisible(ShowsRegionPanel(WS.Region));
    if (ShowsRegionPanel(WS.Region)) {
        if (WS.OkatoMode)
            FillOkatoTreeView(SubjView, RegionKeys);
        else
            FillRegionTreeView(SubjView, RegionKeys, false);
    }
    // the tree answers only the user's clicks
    connect(SubjView, &QTreeWidget::itemClicked, this, ShowingErrors(this, [this] {
        const QString code = NodeKey(SubjView->currentItem(), RegionKeys);
        WS.Region = WS.OkatoMode ? DM->FindRegionByOkato(code, WS.Region) : (code.isEmpty() ? QStringLiteral("0") : code);
        UpdateTable(true);
    }));

    auto* right = new QWidget(splitter);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(2, 2, 2, 2);
    auto* yearRow = new QHBoxLayout;
    YearEdit = new QLineEdit(right);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setMaximumWidth(60);
    yearRow->addWidget(YearEdit);
    yearRow->addWidget(new QLabel(byActivity ? QStringLiteral("год, по ") : QStringLiteral("год"), right));
    ClassBox = new QComboBox(right);
    ClassBox->setObjectName(QStringLiteral("ClassBox"));
    ClassBox->addItems({QStringLiteral("всем классам опасности"), QStringLiteral("I класс опасности"),
                        QStringLiteral("II класс опасности"), QStringLiteral("III класс опасности"),
                        QStringLiteral("IV класс опасности"), QStringLiteral("V класс опасности")});
    ClassBox->setVisible(byActivity);
    yearRow->addWidget(ClassBox);
    yearRow->addStretch(1);
    rightColumn->addLayout(yearRow);
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
        if (YearEdit->isModified())
            ApplyYear();
    }));
    connect(ClassBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { UpdateTable(true); }));

    auto* vertical = new QSplitter(Qt::Vertical, right);
    LinesGrid = byActivity ? grid(vertical, Lines, "LinesGrid",
                                  {{"ID", "№ строки", "№ строки", 60}, {"NAME", "Вид экономической деятельности", "Вид экономической деятельности", 400}})
                           : grid(vertical, Lines, "LinesGrid",
                                  {{"KTV", "Код по ФККО", "Код отхода по ФККО", 100},
                                   {"NKTV", "Наименование", "Наименование отхода по ФККО", 400},
                                   {"KL_OP", "Кл. оп", "Класс опасности", 40}});
    LinesGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor& background, bool highlight) {
        if (highlight || HazardClass() != 0 || Lines->IsEmpty())
            return;
        const int level = Lines->FieldByName(QStringLiteral("HL"))->AsInteger();
        font.setBold(level >= 1);
        if (level == 2)
            background = palette().color(QPalette::Button);
    };
    Pages = new QTabWidget(vertical);
    Pages->setObjectName(QStringLiteral("Pages"));
    IndicatorsPage = new QWidget(Pages);
    auto* indicators = new QVBoxLayout(IndicatorsPage);
    for (const TIndicatorGroup& group : IndicatorGroups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.Caption), IndicatorsPage);
        auto* form = new QFormLayout(box);
        for (const auto& [label, field] : group.Rows) {
            auto* edit = new TDBEdit(box);
            edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
            edit->setReadOnly(true);
            auto* source = new TDataSource(WASTE_WORK);
            sources_.push_back(source);
            edit->SetDataSource(source);
            edit->SetDataField(QString::fromLatin1(field));
            form->addRow(QString::fromUtf8(label), edit);
        }
        indicators->addWidget(box);
    }
    indicators->addStretch(1);
    Pages->addTab(IndicatorsPage, QStringLiteral("Показатели"));
    WastesPage = new QWidget(Pages);
    auto* wastesColumn = new QVBoxLayout(WastesPage);
    WastesGrid = grid(WastesPage, Wastes, "WastesGrid",
                      {{"KTV", "Код по ФККО", "Код отхода по ФККО", 100},
                       {"NKTV", "Наименование", "Наименование отхода по ФККО", 400},
                       {"KL_OP", "Кл. оп", "Класс опасности", 40}});
    wastesColumn->addWidget(WastesGrid);
    if (byActivity)
        Pages->addTab(WastesPage, QStringLiteral("Отходы"));
    FactoriesPage = new QWidget(Pages);
    new QVBoxLayout(FactoriesPage);
    FactoriesGrid = grid(FactoriesPage, Factories, "FactoriesGrid",
                         {{"INN", "ИНН", "ИНН", 100},
                          {"KPP", "КПП", "КПП", 90},
                          {"PNAZ", "Наименование", "Наименование природопользователя", 350},
                          {"OKOH1", "ОКВЭД", "Код по ОКВЭД", 80}});
    FactoriesPage->layout()->addWidget(FactoriesGrid);
    Pages->addTab(FactoriesPage, QStringLiteral("Природопользователи"));
    ErrorsPage = new QWidget(Pages);
    new QVBoxLayout(ErrorsPage);
    Pages->addTab(ErrorsPage, QStringLiteral("Ошибки заполнения"));
    connect(Pages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] {
        QWidget* page = Pages->currentWidget();
        if (page == FactoriesPage || page == ErrorsPage)
            page->layout()->addWidget(FactoriesGrid);
        UpdateTable(false);
    }));
    const auto sortBy = [this](TColumn* title) {
        const QString field = title->FieldName();
        sortDescending_ = field == sortField_ && !sortDescending_;
        sortField_ = field;
        UpdateTable(false, QStringLiteral("order by ") + field + (sortDescending_ ? QStringLiteral(" desc") : QString()));
    };
    WastesGrid->OnTitleClick = sortBy;
    FactoriesGrid->OnTitleClick = sortBy;
    FactoriesGrid->OnDblClick = [this](QObject*) {
        if (FactoriesGrid->SelectedIndex() == 3 && OkvedAct->isEnabled())
            OkvedAct->trigger();
    };
    vertical->addWidget(LinesGrid);
    vertical->addWidget(Pages);
    vertical->setStretchFactor(1, 2);
    rightColumn->addWidget(vertical, 1);
    splitter->addWidget(LeftPanel);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    column->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
}

int TF2TPFinWnd::HazardClass() const
{
    return Mode == 0 ? ClassBox->currentIndex() : 0;
}

void TF2TPFinWnd::bindContext(TkvIBDataSet* set) const
{
    TParams& params = set->Params();
    if (TParam* year = params.FindParam(QStringLiteral("pYEAR")))
        year->SetAsInteger(WS.Year);
    if (TParam* region = params.FindParam(QStringLiteral("pREG")))
        region->SetAsString(WS.Region == QLatin1String("0") ? QString() : WS.Region);
    if (TParam* kodp = params.FindParam(QStringLiteral("pKODP"))) {
        if (HasDataEnterprise())
            kodp->SetAsString(WS.Kodp);
        else
            kodp->Clear();
    }
    if (TParam* hazard = params.FindParam(QStringLiteral("pCLASS")))
        hazard->SetAsInteger(HazardClass());
    for (const char* key : {"ID", "KTV", "KL_OP"})
        if (TParam* line = params.FindParam(QString::fromLatin1(key)))
            line->SetValue(Lines->Active() && !Lines->IsEmpty() ? Lines->FieldByName(QString::fromLatin1(key))->AsVariant()
                                                                : QVariant());
}

void TF2TPFinWnd::UpdateTable(bool reloadLines, const QString& orderClause)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    auto done = qScopeGuard([this] {
        FreeMessageWindow();
        updateStatus();
    });
    orderClause_ = orderClause;
    updateHeader();
    if (reloadLines || !Lines->Active()) {
        const auto follow = Lines->AfterScroll;
        Lines->AfterScroll = nullptr;
        Lines->CloseAndClearSql();
        Lines->SelectSQL().SetText(FinLinesSql(Mode, HazardClass() != 0, Order828Act->isChecked()));
        bindContext(Lines);
        Lines->Open();
        Lines->AfterScroll = follow;
    }
    openPage();
}

void TF2TPFinWnd::openPage()
{
    for (TkvIBDataSet* set : {WASTE_WORK, Wastes, Factories})
        set->Close();
    QWidget* page = Pages->currentWidget();
    TkvIBDataSet* set = nullptr;
    QString sql;
    const bool classChosen = HazardClass() != 0;
    if (page == IndicatorsPage) {
        set = WASTE_WORK;
        sql = FinIndicatorsSql(Mode);
    } else if (page == WastesPage) {
        set = Wastes;
        sql = FinWastesSql(HasDataEnterprise(), classChosen, orderClause_);
    } else if (page == FactoriesPage) {
        set = Factories;
        sql = FinFactoriesSql(Mode, HasDataEnterprise(), classChosen, orderClause_);
    } else {
        set = Factories;
        sql = FinErrorsSql(HasDataEnterprise(), orderClause_);
    }
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    set->CloseAndClearSql();
    set->SelectSQL().SetText(sql);
    bindContext(set);
    set->Open();
    const bool listed = Factories->Active() && !Factories->IsEmpty();
    Open2tpAct->setEnabled(page == FactoriesPage && listed);
    InfoAct->setEnabled((page == FactoriesPage || page == ErrorsPage) && listed);
    OkvedAct->setEnabled(page == ErrorsPage && listed);
}

void TF2TPFinWnd::updateHeader()
{
    const QString region = WS.Region.isEmpty() || WS.Region == QLatin1String("0") ? QStringLiteral("Российская федерация")
                                                                                    : DM->GetRegionFullName(WS.Region);
    QString text = region + QStringLiteral(", данные за ") + YearEdit->text() +
                   (Mode == 0 ? QStringLiteral(" год, по ") + ClassBox->currentText() : QStringLiteral(" год"));
    if (HasDataEnterprise())
        text += QLatin1Char(' ') + DM->GetEnterpriseShortName(WS.Kodp);
    HeaderLabel->setText(text);
}

void TF2TPFinWnd::updatePrintActs()
{
    const bool order828 = Order828Act->isChecked();
    PrintActs[0]->setEnabled(!order828);
    PrintActs[1]->setEnabled(!order828);
    PrintActs[4]->setEnabled(order828);
    PrintActs[5]->setEnabled(order828);
}

bool TF2TPFinWnd::ApplyYear()
{
    int year = WS.Year;
    if (!ParseYearText(YearEdit->text(), year)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка..."), QStringLiteral("Неверный год"), QMessageBox::Ok, this);
        box.exec();
        YearEdit->setFocus();
        return false;
    }
    WS.Year = year;
    YearEdit->setModified(false);
    Lines->Close();
    UpdateTable(true);
    return true;
}

void TF2TPFinWnd::SetOkved(const QString& code)
{
    const QString kod = TOutputForm::FieldText(Factories, QStringLiteral("KOD"));
    if (kod.isEmpty() || code.isEmpty())
        return;
    DM->ExecSql(Ok29Act->isChecked() ? QStringLiteral("update B0002 set OK29 = ? where KOD = ?")
                                     : QStringLiteral("update B0002 set OKOH1 = ? where KOD = ?"),
                {code, kod});
    Factories->ReQueryAndRelocate(QStringLiteral("KOD"));
}

void TF2TPFinWnd::Print(int action)
{
    const TFinPrint print = FinPrintChoice(action, Mode, WS.Year, !WS.Kodp.isEmpty(), Order828Act->isChecked());
    WS.ReportType = print.ReportType;
    WS.ReportYear = print.Classification;
    const QString previousMain = WS.MainKodp;
    auto restore = qScopeGuard([previousMain] { WS.MainKodp = previousMain; });
    if (action == 3)
        WS.MainKodp = TOutputForm::FieldText(Lines, QStringLiteral("ID"));
    ShowEngineReport(print.Template);
}

void TF2TPFinWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

void TF2TPFinWnd::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusOutsideGrids(this, event))
        TVestraForm::keyPressEvent(event);
}

void ShowF2tpFinWnd(int mode)
{
    TF2TPFinWnd window(mode);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.raise();
    window.exec();
}

void RegisterF2tpFinWindows()
{
    RegisterOpener(QStringLiteral("ShowF2tpFinWnd"), [](const QVariantList& args) {
        ShowF2tpFinWnd(args.value(0).toInt());
        return QString();
    });
}

}   // namespace waste
