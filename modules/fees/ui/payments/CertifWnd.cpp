#include "modules/fees/ui/payments/CertifWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int NameColumn = 2;

}   // namespace

TCertifWnd::TCertifWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("CertifWnd"));
    setWindowTitle(QStringLiteral("Выдача свидетельств о постановке на учет"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    QAction* findAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"));
    QAction* exitAct = action("ExitAct", QStringLiteral("Выход"));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"));
    NotRegisteredAct = action("NotRegisteredAct", QStringLiteral("Только не поставленные на учет"));
    RegisteredAct = action("RegisteredAct", QStringLiteral("Только состоящие на учете"));
    AllAct = action("AllAct", QStringLiteral("Все"));
    OnlyRegionAct = action("OnlyRegionAct", QStringLiteral("Не включая входящие"),
                           QStringLiteral("Не включать в выборку природопользователей,  расположенных в субъектах РФ "
                                          "входящих в выбранный."));
    OnlyRegionAct->setCheckable(true);
    auto* exclusive = new QActionGroup(this);
    for (QAction* item : {NotRegisteredAct, RegisteredAct, AllAct}) {
        item->setCheckable(true);
        exclusive->addAction(item);
    }
    PrintCertificateAct = action("PrintCertificateAct", QStringLiteral("Свидетельство о постановке на учет"));
    PrintListAct = action("PrintListAct", QStringLiteral("Список природопользователей состоящих на учете"));

    auto* selection = new QMenu(QStringLiteral("Отбор"), this);
    selection->addActions({NotRegisteredAct, RegisteredAct, AllAct});
    selection->addSeparator();
    selection->addAction(OnlyRegionAct);
    auto* print = new QMenu(QStringLiteral("Печать"), this);
    print->addActions({PrintCertificateAct, PrintListAct});
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({findAct, PeriodAct, exitAct});
    menu->addAction(helpAct);
    menu->addAction(exitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->addActions({findAct, PeriodAct});
    AddMenuToBar(bar, selection);
    AddMenuToBar(bar, print);
    layout->addWidget(bar);

    auto* body = new QHBoxLayout;
    TreePanel = new QWidget(this);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    auto* treeLayout = new QVBoxLayout(TreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    RegionTree = new TDataTree(TreePanel);
    RegionTree->setObjectName(QStringLiteral("RegionTree"));
    RegionTree->setHeaderHidden(true);
    treeLayout->addWidget(RegionTree);
    body->addWidget(TreePanel);
    auto* right = new QVBoxLayout;
    TitleLabel = Named(new QLabel(this), "TitleLabel");
    TitleLabel->setWordWrap(true);
    right->addWidget(TitleLabel);

    Certificates = CreateModuleDataSet(this, "Certificates", QString());
    Certificates->BeforePost = [](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("KOD"))->AsString().trimmed().isEmpty()) {
            row->Cancel();
            throw Exception(QStringLiteral("Необходимо указать код ОКПО"));
        }
    };
    Certificates->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Certificates->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    CertificateSource = new TDataSource(Certificates);
    Grid = CreateModuleGrid(this, CertificateSource, {
        {"INN", "ИНН", "ИНН", 90},
        {"OKPO", "ОКПО", "ОКПО", 90},
        {"PNAZ", "Природопользователь", "Наименование природопользователя", 250},
        {"SCERTIF", "Серия свид.", "Серия свидетельства", 70},
        {"NCERTIF", "№ свидетельства", "№ свидетельства", 95},
        {"GETCERTIFDATE", "Дата выдачи", "Дата выдачи", 75},
        {"CERTIFDATE", "На учете с", "На учете с", 75},
    });
    Grid->OnTitleClick = [this](TColumn* column) {
        const QString field = column->FieldName();
        descending_ = orderField_ == field && !descending_;
        ShowingErrors(this, [this, field] { ReadList(field); })();
    };
    right->addWidget(Grid, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(QStringLiteral("Всего записей:"), this));
    CountLabel = Named(new QLabel(this), "CountLabel");
    status->addWidget(CountLabel);
    NameCaption = Named(new QLabel(this), "NameCaption");
    NameLabel = Named(new QLabel(this), "NameLabel");
    status->addWidget(NameCaption);
    status->addWidget(NameLabel, 1);
    layout->addWidget(status);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { showFocusedName(); });
    CertificateSource->OnDataChange = [this](TDataSource*, TField*) { showFocusedName(); };

    connect(findAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(exitAct, &QAction::triggered, this, &QDialog::reject);
    connect(helpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p20.htm")); });
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (AskListPeriod(PeriodStart, PeriodEnd))
                    ReadList();
            }));
    connect(NotRegisteredAct, &QAction::triggered, this,
            ShowingErrors(this, [this] { SetFilter(TCertificateFilter::NotRegistered); }));
    connect(RegisteredAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetFilter(TCertificateFilter::Registered); }));
    connect(AllAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetFilter(TCertificateFilter::All); }));
    connect(OnlyRegionAct, &QAction::triggered, this, ShowingErrors(this, [this] { ReadList(); }));
    connect(PrintCertificateAct, &QAction::triggered, this,
            ShowingErrors(this, [this] { PrintTemplate(QStringLiteral("certificate.dbr")); }));
    connect(PrintListAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                PrintTemplate(OnlyRegionAct->isChecked() ? QStringLiteral("certiflistN.dbr")
                                                         : QStringLiteral("certiflist.dbr"));
            }));
    // filling the tree reads nothing: its choice is heard from the first click on
    connect(RegionTree, &QTreeWidget::itemClicked, this, [this] {
        if (treeConnected_)
            return;
        treeConnected_ = true;
        connect(RegionTree, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] {
                    const QTreeWidgetItem* node = RegionTree->currentItem();
                    const int index = node ? TDataTree::StateIndex(node) : -1;
                    const QString code = RegionCodes.value(index).trimmed();
                    FS.Region = code.isEmpty() ? QStringLiteral("0") : code;
                    ReadList();
                }));
        if (RegionTree->currentItem())
            emit RegionTree->currentItemChanged(RegionTree->currentItem(), nullptr);
    });
}

TCertifWnd::~TCertifWnd()
{
    // the controls go before the data set closes and before the focus leaves them
    disconnect(focusWatch_);
    CertificateSource->OnDataChange = nullptr;
    Certificates->Close();
}

void TCertifWnd::showFocusedName()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == Grid) {
        NameCaption->setText(QStringLiteral("Наименование организации:"));
        NameLabel->setText(Certificates->Active() && !Certificates->IsEmpty()
                               ? Certificates->FieldByName(QStringLiteral("PNAZ"))->AsString().trimmed()
                               : QString());
    } else if (focused == RegionTree) {
        NameCaption->setText(QStringLiteral("Наименование организации:"));
        NameLabel->setText(RegionTree->currentItem() ? RegionTree->currentItem()->text(0) : QString());
    } else if (focused && isAncestorOf(focused)) {
        NameCaption->setText(QStringLiteral("Наименование графы:"));
        NameLabel->setText(focused->toolTip());
    }
}

void TCertifWnd::SetYear(int year)
{
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
}

void TCertifWnd::FillTree()
{
    if (!IsChosen(FS.Region) || FS.Region.size() <= 7)
        FillRegionTreeView(RegionTree, RegionCodes);
}

void TCertifWnd::SetFilter(TCertificateFilter filter)
{
    filter_ = filter;
    NotRegisteredAct->setChecked(filter == TCertificateFilter::NotRegistered);
    RegisteredAct->setChecked(filter == TCertificateFilter::Registered);
    AllAct->setChecked(filter == TCertificateFilter::All);
    ReadList();
}

void TCertifWnd::ReadList(const QString& orderField)
{
    orderField_ = orderField;
    TitleLabel->setText((IsChosen(FS.Region)
                             ? DM->QueryFirstValue(QStringLiteral("select name from fullnamereg(:pREG)"), {FS.Region}).trimmed()
                             : QStringLiteral("Российская федерация")) +
                        QStringLiteral(", природопользователи поставленные на учет за ") +
                        DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
    TCertificateQuery query;
    query.Region = FS.Region;
    query.OnlyRegion = OnlyRegionAct->isChecked();
    query.Filter = filter_;
    query.Start = PeriodStart;
    query.End = PeriodEnd;
    query.OrderField = orderField;
    query.Descending = descending_;
    const TAccountStatements statements = CertificateStatements(query);
    const bool writable = !FS.ReadOnly;
    Certificates->Close();
    Certificates->CanEdit = Certificates->CanInsert = Certificates->CanDelete = writable;
    Certificates->SetTablename(writable ? QStringLiteral("B0002") : QString());
    Certificates->AutoGen = writable;
    OpenWithStatements(Certificates, statements, writable ? CertificateUpdateSql() : QString());
    const QString mask = CertificateDateMask(PeriodEnd.year());
    for (const char* name : {"CERTIFDATE", "GETCERTIFDATE"}) {
        TField* field = Certificates->FieldByName(QString::fromLatin1(name));
        field->DisplayFormat = QStringLiteral("dd.mm.yyyy");
        field->EditMask = mask;
    }
    CountLabel->setText(QString::number(Certificates->RecordCount()));
    ApplyWidthRules();
}

void TCertifWnd::PrintTemplate(const QString& name)
{
    const QString previous = FS.Kodp;
    const auto restore = qScopeGuard([previous] { FS.Kodp = previous; });
    if (Certificates->Active() && !Certificates->IsEmpty())
        FS.Kodp = Certificates->FieldByName(QStringLiteral("KOD"))->AsString();
    FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    FS.Print.OrderType = NotRegisteredAct->isChecked() ? 1 : 2;
    PrintReportTemplate(name);
}

void TCertifWnd::ApplyWidthRules()
{
    TreePanel->setVisible(width() > 770 && FS.Region.size() <= 7 && RegionTree->topLevelItemCount() > 0);
    const bool wide = width() >= 900;
    TreePanel->setFixedWidth(wide ? 201 : 150);
    Grid->Columns()[NameColumn]->SetTitle(wide ? QStringLiteral("Природопользователь")
                                                      : QStringLiteral("Природопольз."));
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("ToolBar")))
        bar->setToolButtonStyle(wide ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
}

void TCertifWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ApplyWidthRules();
}

int ShowCertifWindow()
{
    ShowWaitWindow();
    TCertifWnd window;
    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    window.SetYear(year);
    window.OnlyRegionAct->setChecked(true);
    window.FillTree();
    window.AllAct->setChecked(true);
    window.ReadList();
    window.Certificates->First();
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return 1;
}

void RegisterCertifWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowCertifWindow"), [](const QVariantList&) { return QVariant(ShowCertifWindow()); });
}

}   // namespace feecalc
