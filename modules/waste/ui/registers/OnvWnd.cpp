#include "modules/waste/ui/registers/OnvWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/registers/RegisterList.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/registers/KerWnd.h"
#include "modules/waste/ui/registers/NatureUserPanel.h"
#include "modules/waste/ui/registers/RegisterCommon.h"
#include "modules/waste/ui/registers/RegisterDialogs.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace waste {

TRegONVWnd::TRegONVWnd() : TProjectSectionWnd(nullptr, QString(), QStringLiteral("Реестр объектов негативного воздействия (ОНВ)"))
{
    setObjectName(QStringLiteral("RegONVWnd"));
    Objects = CreateWasteDataSet(this);
    Objects->Name = QStringLiteral("Objects");
    Objects->CanEdit = Objects->CanInsert = Objects->CanDelete = false;
    Source = new TDataSource(Objects);
    buildWindow();
    Objects->AfterScroll = [this](TDataSet*) { EnterprisePanel->SetObject(Text("REGN"), Text("INN")); };
}

TRegONVWnd::~TRegONVWnd()
{
    delete EnterprisePanel;   // before the window's data sets, one of which it shows
    Objects->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete Source;
}

QString TRegONVWnd::Text(const char* field) const
{
    return Objects->Active() && !Objects->IsEmpty() ? FieldText(Objects, field) : QString();
}

void TRegONVWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        if (Objects->IsEmpty())
            return;
        Result = Mode == 1 ? Text("REGN") : Text("ID");
        close();
    });
    SelectAct->setVisible(false);
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    KerAct = action(QStringLiteral("КЭР"), "KerAct", QKeySequence(), [this] { OpenPermits(); });
    KerAct->setToolTip(QStringLiteral("Комплексное экологическое разрешение"));
    RegistryAct = action(QStringLiteral("Реестр ОНВ"), "RegistryAct", QKeySequence(),
                         [this] { OpenRegisterSite(this, TRegisterSite::ImpactObjects, OnvRegistryPath()); });
    GroroAct = action(QStringLiteral("ГРОРО"), "GroroAct", QKeySequence(), [this] { OpenGroro(); });
    OnvDataAct = action(QStringLiteral("Данные по  объекту НВОС"), "OnvDataAct", QKeySequence(),
                        [this] { OpenRegisterSite(this, TRegisterSite::ImpactObjects, OnvObjectPath(Text("REGN"))); });
    CloseAct->setText(QStringLiteral("Назад"));
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    fileMenu->addAction(FindAct);
    fileMenu->addAction(CloseAct);
    QMenu* filterMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Отбор"));
    AddCodeFilterItems(filterMenu, this, QStringLiteral("N"), [this](const TNamedSql& condition) { ApplyExtra(condition); });
    QMenu* help = AddMenuButton(this, FileToolBar, QStringLiteral("Помощь"));
    QAction* documents = help->addAction(QStringLiteral("Нормативная документация"));
    connect(documents, &QAction::triggered, RegistryAct, &QAction::trigger);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {SelectAct, FindAct, KerAct, RegistryAct, GroroAct, OnvDataAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* top = new QHBoxLayout;
    RegionBox = AddRegionBox(top, DocPanel);
    Body->addLayout(top);
    RegionKeys = FillRegionBox(RegionBox, QStringLiteral("select NAME, TER from KLOKATO where KOD1=0 order by TER"));
    connect(RegionBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { LoadObjects(); }));

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    Grid = new TKVGrid(splitter);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"REGN", "Код объекта НВОС", "Код объекта НВОС", 130},
                          {"PNAZ", "Наименование объекта", "Наименование объекта", 250},
                          {"INN", "ИНН", "ИНН", 90},
                          {"KAT", "Категория", "Категория объекта НВОС", 60},
                          {"KIST", "Кол-во ист. выбр.", "Количество источников выбросов", 70},
                          {"SUMM_MA", "Сумм. выбр. т/год", "Суммарный выброс, т/год", 80},
                          {"KSBR", "Кол-во сбр.", "Количество сбросов", 60},
                          {"SUMM_MV", "Сумм. сбр. т/год", "Суммарный сброс, т/год", 80},
                          {"KMR", "Кол-во ОРО", "Количество объектов размещения отходов", 60},
                          {"SUMM_MW", "Масса отх. т/год", "Суммарная масса отходов, т/год", 80},
                          {"CO_TWO", "Выбросы СО2, т/год", "Выбросы парниковых газов (СО2), т/год", 80}});
    Grid->SetDataSource(Source);
    // The object's name takes the width the other columns leave.
    RefitOnResize(Grid, [this] { FitFieldColumn(Grid, QStringLiteral("PNAZ"), 23); });
    Grid->OnTitleClick = [this](TColumn* column) {
        orderDescending_ = orderField_ == column->FieldName() && !orderDescending_;
        orderField_ = column->FieldName();
        LoadObjects();
    };
    Grid->OnDblClick = [this](QObject*) {
        if (SelectAct->isVisible())
            SelectAct->trigger();
    };
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    auto* form = new QFormLayout;
    for (const auto& [label, field] : {std::pair{"Наименование объекта:", "PNAZ"},
                                       {"Местонахождение объекта:", "ADDRESS"},
                                       {"Наименование эксплуатирующей организации:", "OWNER"},
                                       {"Юридический адрес:", "JUR_ADDRESS"}}) {
        auto* edit = new TDBEdit(lower);
        edit->SetDataSource(Source);
        edit->SetDataField(QString::fromLatin1(field));
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), edit);
    }
    lowerLayout->addLayout(form);
    ShowEnterprisesBox = new QCheckBox(QStringLiteral("Показывать объекты присутствующие в базе"), lower);
    ShowEnterprisesBox->setObjectName(QStringLiteral("ShowEnterprisesBox"));
    connect(ShowEnterprisesBox, &QCheckBox::toggled, this, ShowingErrors(this, [this] { ShowEnterprises(ShowEnterprisesBox->isChecked()); }));
    lowerLayout->addWidget(ShowEnterprisesBox);
    EnterprisePanel = new TNatureUserPanel(this, lower);
    EnterprisePanel->hide();
    lowerLayout->addWidget(EnterprisePanel, 1);
    Body->addWidget(splitter, 1);
    StatusBar->addWidget(new QLabel(QStringLiteral("Наименование графы:"), StatusBar));
    auto* columnName = new QLineEdit(StatusBar);
    columnName->setReadOnly(true);
    StatusBar->addWidget(columnName, 1);
    Grid->SetColumnLabel(columnName);
    StatusBar->addWidget(new QLabel(QStringLiteral("  Всего записей:"), StatusBar));
    CountLabel = new QLabel(StatusBar);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    StatusBar->addWidget(CountLabel);
}

void TRegONVWnd::PositionRegion(const QString& code)
{
    const QSignalBlocker blocker(RegionBox);
    int index = 0;
    if (code.isEmpty() && !WS.Region.isEmpty() && WS.Region != QLatin1String("0")) {
        const QString okato = DM->GetSqlValue(QStringLiteral("select OKATO from KLREG where KOD=?"), QVariantList{WS.Region.left(2)});
        index = std::max(0, RegionIndex(RegionKeys, okato));
    } else if (!code.isEmpty() && code.size() < 18) {
        index = std::max(0, RegionIndex(RegionKeys, code));
        CodeRestriction = {QStringLiteral("N.REGN like :pCODE"), {{QStringLiteral("pCODE"), code}}};
    }
    RegionBox->setCurrentIndex(index);
}

void TRegONVWnd::SetCondition(const QString& condition)
{
    if (condition.trimmed().isEmpty())
        return;
    if (const auto parsed = ParseOnvCondition(condition)) {
        Extra = *parsed;
    } else {
        ConditionRefused = true;
        Extra = {QStringLiteral("1=0"), {}};
    }
}

void TRegONVWnd::LoadObjects()
{
    ShowMessageWindow(SearchingText);
    TNamedSql where{QStringLiteral("N.REGN is not null"), {}};
    const QString key = RegionKeys.value(RegionBox->currentIndex());
    if (!key.isEmpty() && key != QLatin1String("00")) {
        where.Sql += QStringLiteral(" and N.REGN starting with cast(:pREGION as varchar(2))");
        where.Params.append({QStringLiteral("pREGION"), key});
    }
    for (const TNamedSql* part : {&CodeRestriction, &Extra})
        if (!part->Sql.isEmpty()) {
            where.Sql += QStringLiteral(" and (") + part->Sql + QLatin1Char(')');
            where.Params += part->Params;
        }
    const QString current = Text("ID");
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString order = plain.match(orderField_).hasMatch() ? orderField_.toUpper() : QStringLiteral("REGN");
    OpenNamed(Objects, {QStringLiteral("select N.* from KLNVOS N where ") + where.Sql + QStringLiteral(" order by N.") + order +
                            (orderDescending_ ? QStringLiteral(" desc") : QString()),
                        where.Params});
    if (!located_ && !LocateText.isEmpty())
        Objects->Locate(OnvLocateField(LocateText), LocateText, {});
    else if (!current.isEmpty())
        Objects->Locate(QStringLiteral("ID"), current, {});
    located_ = true;
    Objects->FetchAll();
    CountLabel->setText(QString::number(Objects->RecordCount()));
    EnterprisePanel->SetObject(Text("REGN"), Text("INN"));
    FreeMessageWindow();
}

void TRegONVWnd::ApplyExtra(const TNamedSql& condition)
{
    Extra = condition;
    LoadObjects();
}

void TRegONVWnd::ShowEnterprises(bool shown)
{
    EnterprisePanel->setVisible(shown);
    if (shown)
        EnterprisePanel->SwapPair();
}

void TRegONVWnd::OpenPermits()
{
    const QString regn = Text("REGN");
    if (regn.isEmpty() ||
        DM->GetSqlValue(QStringLiteral("select first 1 ID from KLNKER where REGN starting with ?"), QVariantList{regn}).isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."), QStringLiteral("Сведения о КЭР отсутствуют"));
        return;
    }
    ShowMessageWindow(SearchingText);
    ShowPublicKerWnd({QStringLiteral("K.REGN starting with cast(:pX0 as varchar(30))"), {{QStringLiteral("pX0"), regn}}}, 1);
}

void TRegONVWnd::OpenGroro()
{
    const QString kodp = DM->GetSqlValue(QStringLiteral("select first 1 KODP from EREN16 where REGN=?"), QVariantList{Text("REGN")});
    const QString object = kodp.isEmpty() ? QString()
                                          : DM->GetSqlValue(QStringLiteral("select first 1 ID from KLGRORO where KODP=? order by ID"), QVariantList{kodp});
    if (object.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."),
                                 QStringLiteral("В реестре ГРОРО сведения об объекте размещения с таким кодом ОНВ отсутствуют"));
        return;
    }
    RunOpener(QStringLiteral("SelectGroroObject"), {object, QString(), 0, 0, 0, 1});
}

void ShowRegOnvWnd(const QString& code)
{
    auto* window = new TRegONVWnd;
    FreeMessageWindow();
    window->PositionRegion(code);
    window->LocateText = code;
    window->LoadObjects();
    window->EnterprisePanel->SetByCode(true);
    window->setWindowState(Qt::WindowMaximized);
    window->ShowModal();
    delete window;
}

void RegisterOnvWindows()
{
    RegisterOpener(QStringLiteral("ShowRegOnvWnd"), [](const QVariantList& args) {
        ShowRegOnvWnd(args.value(0).toString().trimmed());
        return QString();
    });
    // Arguments: locate text, condition, edit flag, select flag (unused), mode, maximised.
    RegisterOpener(QStringLiteral("SelectOnvObject"), [](const QVariantList& args) {
        auto* window = new TRegONVWnd;
        window->PositionRegion(QString());
        return RunRegisterPicker(window, args);
    });
}

}   // namespace waste
