#include "modules/waste/ui/registers/KerWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/registers/RegisterWeb.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/registers/NatureUserPanel.h"
#include "modules/waste/ui/registers/OnvWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"
#include "modules/waste/ui/registers/RegisterDialogs.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSplitter>
#include <QToolBar>

namespace waste {

TPublicKERWnd::TPublicKERWnd(const TNamedSql& condition, int mode)
    : TProjectSectionWnd(nullptr, QString(), QStringLiteral("Публичный реестр КЭР")), Mode(mode), Condition(condition)
{
    setObjectName(QStringLiteral("PublicKERWnd"));
    const auto committed = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Permits = CreateWasteDataSet(this);
    Permits->Name = QStringLiteral("Permits");
    Permits->SetTablename(QStringLiteral("KLNKER"));
    Permits->OnlyDataField = true;
    Permits->AutoGen = true;
    Permits->CanInsert = Permits->CanDelete = false;
    Permits->CanEdit = !WS.ReadOnly;
    Permits->AfterPost = committed;
    PermitSource = new TDataSource(Permits);
    Plots = CreateWasteDataSet(this);
    Plots->Name = QStringLiteral("Plots");
    Plots->SetTablename(QStringLiteral("KLNKER_KADNUMS"));
    Plots->AutoGen = true;
    Plots->CanEdit = Plots->CanInsert = Plots->CanDelete = !WS.ReadOnly;
    Plots->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (const QString id = Text("ID"); !id.isEmpty())
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(id);
    };
    Plots->AfterPost = committed;
    Plots->AfterDelete = committed;
    PlotSource = new TDataSource(Plots);
    buildWindow();
    Permits->AfterScroll = [this](TDataSet*) {
        LoadPlots();
        EnterprisePanel->SetObject(Text("REGN"), Text("INN"));
        OnvDataAct->setEnabled(!Text("REGN").isEmpty());
    };
}

TPublicKERWnd::~TPublicKERWnd()
{
    delete EnterprisePanel;   // before the window's data sets, one of which it shows
    Permits->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    PlotGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete PermitSource;
    delete PlotSource;
}

QString TPublicKERWnd::Text(const char* field) const
{
    return Permits->Active() && !Permits->IsEmpty() ? FieldText(Permits, field) : QString();
}

void TPublicKERWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    OnvAct = action(QStringLiteral("Объект НВОС"), "OnvAct", QKeySequence(), [this] {
        if (Mode == 0 && !Text("REGN").isEmpty()) {
            ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
            ShowRegOnvWnd(Text("REGN"));
        } else {
            OpenRegisterSite(this, TRegisterSite::ImpactObjects, OnvRegistryPath());
        }
    });
    OnvAct->setEnabled(Mode == 0);
    RegistryAct = action(QStringLiteral("Реестр КЭР"), "RegistryAct", QKeySequence(),
                         [this] { OpenRegisterSite(this, TRegisterSite::Permits, KerRegistryPath()); });
    OnvDataAct = action(QStringLiteral("Данные по  объекту НВОС"), "OnvDataAct", QKeySequence(), [this] {
        if (!Text("REGN").isEmpty())
            OpenRegisterSite(this, TRegisterSite::ImpactObjects, OnvObjectPath(Text("REGN")));
    });
    ShowPlotAct = action(QStringLiteral("Показать"), "ShowPlotAct", QKeySequence(), [this] { ShowPlot(); });
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] {
        if (!WS.ReadOnly && !Permits->IsEmpty())
            Plots->Append();
    });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeletePlot(); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    ReferenceAct = action(QStringLiteral("Справочник наилучших технологий"), "ReferenceAct", QKeySequence(),
                          [this] { ShowReference(false); });
    FilteredReferenceAct = action(QStringLiteral("Справочник наилучших технологий (с отбором)"), "FilteredReferenceAct",
                                  QKeySequence(), [this] { ShowReference(true); });
    CloseAct->setText(QStringLiteral("Назад"));
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {InsertAct, DeleteAct, FindAct, CloseAct})
        fileMenu->addAction(item);
    QMenu* filterMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Отбор"));
    AddCodeFilterItems(filterMenu, this, QStringLiteral("K"), [this](const TNamedSql& condition) { ApplyExtra(condition); });
    QMenu* reference = AddMenuButton(this, FileToolBar, QStringLiteral("Спр. наилучш. технол."));
    reference->addAction(FilteredReferenceAct);
    reference->addAction(ReferenceAct);
    QMenu* help = AddMenuButton(this, FileToolBar, QStringLiteral("Помощь"));
    QAction* documents = help->addAction(QStringLiteral("Нормативная документация"));
    connect(documents, &QAction::triggered, RegistryAct, &QAction::trigger);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {OnvAct, RegistryAct, OnvDataAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* top = new QHBoxLayout;
    RegionBox = AddRegionBox(top, DocPanel);
    Body->addLayout(top);
    RegionKeys = FillRegionBox(RegionBox, QStringLiteral("select NAME, KOD from KLREG where TIP=2 order by KOD"));
    connect(RegionBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { LoadPermits(); }));

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    Grid = new TKVGrid(splitter);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {{"KER_REG_NMB", "№ выдачи КЭР", "Номер выдачи КЭР", 80},
                          {"KER_REG_DATE", "Дата выдачи КЭР", "Дата выдачи КЭР", 80},
                          {"STATUS", "Статус", "Статус", 80},
                          {"ACTUALITI", "Актуальность", "Актуальность", 80},
                          {"INN", "ИНН", "ИНН", 90},
                          {"OGRN", "ОГРН / ОГРНИП", "ОГРН / ОГРНИП", 110},
                          {"PNAZ", "Наименование", "Наименование юр. лица / ФИО индивидуального предпринимателя", 250},
                          {"SUBJ", "Наименование объекта", "Наименование объекта", 150},
                          {"REGN", "Код объекта НВОС", "Код объекта НВОС", 130},
                          {"IS_BILD", "Стр.", "Строящийся объект", 40},
                          {"SNAME", "№ ИТС", "Обозначение", 70},
                          {"DOCREC", "№ приказа", "Номер Приказа МПР НДТ", 60},
                          {"DOCDATE", "Дата приказа", "Дата Приказа МПР НДТ", 80}});
    Grid->SetDataSource(PermitSource);
    RefitOnResize(Grid, [this] { FitFieldColumn(Grid, QStringLiteral("PNAZ"), 24); });
    Grid->OnTitleClick = [this](TColumn* column) {
        orderDescending_ = orderField_ == column->FieldName() && !orderDescending_;
        orderField_ = column->FieldName();
        LoadPermits();
    };
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        if (!highlight && !Permits->IsEmpty())
            fontColor = Text("NOTFOUND") == QLatin1String("1") ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    };
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->addWidget(new QLabel(QStringLiteral("Код объекта ОНВ не найден в реестре"), lower));
    lowerLayout->itemAt(0)->widget()->setStyleSheet(QStringLiteral("color: red"));
    auto* form = new QFormLayout;
    for (const auto& [label, field] : {std::pair{"Наименование объекта:", "OBJ_NAME"},
                                       {"Местонахождение объекта:", "ADDRESS"},
                                       {"Наименование юр. лица / ФИО индивидуального предпринимателя:", "PNAZ"},
                                       {"Юридический адрес:", "JUR_ADDRESS"},
                                       {"№ ИТС:", "SNAME"},
                                       {"Приказ МПР №:", "DOCREC"},
                                       {"от", "DOCDATE"}}) {
        auto* edit = new TDBEdit(lower);
        edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        edit->SetDataSource(PermitSource);
        edit->SetDataField(QString::fromLatin1(field));
        form->addRow(QString::fromUtf8(label), edit);
    }
    lowerLayout->addLayout(form);
    auto* plots = new QHBoxLayout;
    PlotGrid = new TKVGrid(lower);
    PlotGrid->setObjectName(QStringLiteral("PlotGrid"));
    AddGridColumns(PlotGrid, {{"KADNUM", "Кадастровый номер", "Кадастровый номер", 200},
                              {"SHIR", "Координаты центра, широта", "Координаты центра, широта", 110},
                              {"DOLG", "долгота", "долгота", 110}});
    PlotGrid->SetDataSource(PlotSource);
    // The names (and the plot's number) take the width the other columns leave.
    RefitOnResize(PlotGrid, [this] { FitFieldColumn(PlotGrid, QStringLiteral("KADNUM"), 15); });
    plots->addWidget(PlotGrid, 1);
    auto* plotTools = new QToolBar(lower);
    plotTools->setOrientation(Qt::Vertical);
    plotTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {InsertAct, DeleteAct, ShowPlotAct})
        plotTools->addAction(tool);
    plots->addWidget(plotTools);
    lowerLayout->addLayout(plots, 1);
    ShowEnterprisesBox = new QCheckBox(QStringLiteral("Показывать объекты присутствующие в базе"), lower);
    ShowEnterprisesBox->setObjectName(QStringLiteral("ShowEnterprisesBox"));
    connect(ShowEnterprisesBox, &QCheckBox::toggled, this, ShowingErrors(this, [this] {
        EnterprisePanel->setVisible(ShowEnterprisesBox->isChecked());
        if (ShowEnterprisesBox->isChecked())
            EnterprisePanel->Load();
    }));
    lowerLayout->addWidget(ShowEnterprisesBox);
    EnterprisePanel = new TNatureUserPanel(this, lower);
    EnterprisePanel->hide();
    lowerLayout->addWidget(EnterprisePanel, 1);
    Body->addWidget(splitter, 1);
}

void TPublicKERWnd::LoadPermits()
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    TNamedSql where{QStringLiteral("K.ID is not null"), {}};
    const QString key = RegionKeys.value(RegionBox->currentIndex());
    if (!key.isEmpty() && key != QLatin1String("00")) {
        where.Sql += QStringLiteral(" and K.INN starting with cast(:pREGION as varchar(2))");
        where.Params.append({QStringLiteral("pREGION"), key});
    }
    for (const TNamedSql* part : {&Condition, &Extra})
        if (!part->Sql.isEmpty()) {
            where.Sql += QStringLiteral(" and (") + part->Sql + QLatin1Char(')');
            where.Params += part->Params;
        }
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString order = plain.match(orderField_).hasMatch() ? orderField_.toUpper() : QStringLiteral("KER_REG_DATE");
    const QString current = Text("ID");
    OpenNamed(Permits, {QStringLiteral("select K.*, case when coalesce(K.REGN, '')<>'' and not exists (select 1 from KLNVOS N "
                                       "where N.REGN like K.REGN) then 1 else 0 end as NOTFOUND from KLNKER K where ") +
                            where.Sql + QStringLiteral(" order by K.") + order + (orderDescending_ ? QStringLiteral(" desc") : QString()),
                        where.Params});
    if (TField* reference = Permits->FindField(QStringLiteral("SNAME")))
        reference->EditMask = QStringLiteral("##-####");
    if (!current.isEmpty())
        Permits->Locate(QStringLiteral("ID"), current, {});
    LoadPlots();
    EnterprisePanel->SetObject(Text("REGN"), Text("INN"));
    OnvDataAct->setEnabled(!Text("REGN").isEmpty());
    FreeMessageWindow();
}

void TPublicKERWnd::LoadPlots()
{
    const QString id = Text("ID");
    OpenNamed(Plots, {QStringLiteral("select * from KLNKER_KADNUMS where IDM=:pIDM order by KADNUM"),
                      {{QStringLiteral("pIDM"), id.isEmpty() ? QVariant() : QVariant(id)}}});
    Plots->CanEdit = Plots->CanInsert = Plots->CanDelete = !WS.ReadOnly;
}

void TPublicKERWnd::ApplyExtra(const TNamedSql& condition)
{
    Extra = condition;
    LoadPermits();
}

void TPublicKERWnd::ShowPlot()
{
    if (!Plots->Active() || Plots->IsEmpty())
        return;
    const QString number = FieldText(Plots, "KADNUM").trimmed();
    if (number.isEmpty())
        return;
    OpenRegisterSite(this, TRegisterSite::CadastralMap, CadastralMapPath(number, FieldText(Plots, "SHIR"), FieldText(Plots, "DOLG")));
}

void TPublicKERWnd::DeletePlot()
{
    if (!Plots->Active() || Plots->IsEmpty() || WS.ReadOnly)
        return;
    if (QMessageBox::question(this, QStringLiteral("Запрос на удаление"), QStringLiteral("Удалить запись?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        Plots->Delete();
}

QString TPublicKERWnd::ReferenceFilter() const
{
    QStringList parts;
    if (const QString sname = Text("SNAME").trimmed(); !sname.isEmpty())
        parts << QStringLiteral("SNAME like ") + SqlTextLiteral(QLatin1Char('%') + sname + QLatin1Char('%'));
    const int order = Text("DOCREC").toInt();
    const QString date = Text("DOCDATE");
    if (order != 0 && !date.isEmpty()) {
        const QString number = QString::number(order);
        parts << QStringLiteral("(PRICMPR like ") + SqlTextLiteral(QLatin1Char('%') + number + QLatin1Char('%') + date + QLatin1Char('%')) +
                     QStringLiteral(" or PRICMPR like ") +
                     SqlTextLiteral(QLatin1Char('%') + date + QLatin1Char('%') + number + QLatin1Char('%')) + QLatin1Char(')');
    }
    return parts.join(QStringLiteral(" and "));
}

void TPublicKERWnd::ShowReference(bool filtered)
{
    const QString filter = ReferenceFilter();
    if (filtered) {
        PickCatalogue(QStringLiteral("SPRNDT"), 0, 0, filter, QString());
        return;
    }
    QString code;
    if (!filter.isEmpty()) {
        // The same condition with bound values picks the starting reference.
        const QString sname = Text("SNAME").trimmed();
        const int order = Text("DOCREC").toInt();
        const QString date = Text("DOCDATE");
        QString sql = QStringLiteral("select first 1 KOD from SPRNDT where 1=1");
        QVariantList params;
        if (!sname.isEmpty()) {
            sql += QStringLiteral(" and SNAME like ?");
            params << QLatin1Char('%') + sname + QLatin1Char('%');
        }
        if (order != 0 && !date.isEmpty()) {
            const QString number = QString::number(order);
            sql += QStringLiteral(" and (PRICMPR like ? or PRICMPR like ?)");
            params << QLatin1Char('%') + number + QLatin1Char('%') + date + QLatin1Char('%')
                   << QLatin1Char('%') + date + QLatin1Char('%') + number + QLatin1Char('%');
        }
        code = DM->GetSqlValue(sql, params);
    }
    PickCatalogue(QStringLiteral("SPRNDT"), 0, 0, QString(), code);
}

void TPublicKERWnd::closeEvent(QCloseEvent* event)
{
    PostPendingEdit(Permits);
    PostPendingEdit(Plots);
    TProjectSectionWnd::closeEvent(event);
}

void ShowPublicKerWnd(const TNamedSql& condition, int mode)
{
    auto* window = new TPublicKERWnd(condition, mode);
    FreeMessageWindow();
    // Opening the permits puts the module on the whole country for the windows opened after it.
    WS.Region = QStringLiteral("00");
    {
        const QSignalBlocker blocker(window->RegionBox);
        window->RegionBox->setCurrentIndex(int(window->RegionKeys.size()) - 1);
    }
    window->LoadPermits();
    window->EnterprisePanel->SetByCode(true);
    window->setWindowState(Qt::WindowMaximized);
    window->ShowModal();
    delete window;
}

void RegisterKerWindows()
{
    // Arguments: the condition (none from the task dispatcher), the mode.
    RegisterOpener(QStringLiteral("ShowPublicKerWnd"), [](const QVariantList& args) {
        ShowPublicKerWnd({}, args.value(1).toInt());
        return QString();
    });
}

}   // namespace waste
