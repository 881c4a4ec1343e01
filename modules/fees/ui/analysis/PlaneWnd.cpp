#include "modules/fees/ui/analysis/PlaneWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// The three groups of five figures: caption and column prefix.
const std::pair<const char*, const char*> PlaneGroups[] = {
    {"Общая сумма  (млн. руб.)", "TOTAL"}, {"20%  в бюджет РФ (млн. руб.)", "RF"}, {"80% (млн. руб.)", "SB"}};

}   // namespace

TPlaneWnd::TPlaneWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("PlaneWnd"));
    setWindowTitle(QStringLiteral("Плановые показатели по внесению платы за негативное воздействие на окружающую среду"));
    auto* layout = new QVBoxLayout(this);
    QAction* helpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"));
    QAction* exitAct = AddFormAction(this, "ExitAct", QStringLiteral("Выход"));
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addAction(exitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->addActions({helpAct, exitAct});
    layout->addWidget(bar);
    NamePanel = Named(new QLabel(this), "NamePanel");
    NamePanel->setStyleSheet(QStringLiteral("font-weight: bold; color: navy"));
    layout->addWidget(NamePanel);

    PaymentPlane = CreateModuleDataSet(this, "PaymentPlane", QStringLiteral("PAYMENT_PLANE"));
    PaymentPlane->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("REG"))->AsString().trimmed().isEmpty()) {
            row->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsString(FS.Year);
        }
        if (row->FieldByName(QStringLiteral("OKATO"))->AsString().trimmed().isEmpty())
            row->FieldByName(QStringLiteral("OKATO"))->SetAsString(OkatoEdit->text().trimmed());
    };
    PaymentPlane->AfterPost = [](TDataSet* row) {
        DM->MainTR.CommitRetaining();
        DM->WriteJournalRecord(QStringLiteral("Добавлены или изменены плановые показатели по субъекту РФ ") + FS.Region,
                               QStringLiteral("5008"), QStringLiteral("PAYMENT_PLANE"),
                               row->FieldByName(QStringLiteral("REG"))->AsString(), 0);
    };
    PaymentPlane->BeforeDelete = [](TDataSet* row) {
        DM->WriteJournalRecord(QStringLiteral("Удалены плановые показатели по субъекту РФ ") + FS.Region,
                               QStringLiteral("5008"), QStringLiteral("PAYMENT_PLANE"),
                               row->FieldByName(QStringLiteral("REG"))->AsString(), 1);
    };
    PaymentPlane->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    PlaneSource = new TDataSource(PaymentPlane);

    auto* body = new QHBoxLayout;
    TreePanel = Named(new QWidget(this), "TreePanel");
    auto* treeLayout = new QVBoxLayout(TreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    SubjView = Named(new TDataTree(TreePanel), "SubjView");
    SubjView->setHeaderHidden(true);
    treeLayout->addWidget(SubjView);
    body->addWidget(TreePanel);
    auto* entry = new QVBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("Введите плановые показатели по выбранному субъекту РФ"), this));
    auto* okato = new QHBoxLayout;
    okato->addWidget(new QLabel(QStringLiteral("ОКАТО/ ОКТМО:"), this));
    OkatoEdit = Named(new QLineEdit(this), "OkatoEdit");
    okato->addWidget(OkatoEdit);
    OkatoButton = Named(new QToolButton(this), "OkatoButton");
    OkatoButton->setText(QStringLiteral("..."));
    OkatoButton->setToolTip(QStringLiteral("Выбор ОКАТО"));
    okato->addWidget(OkatoButton);
    okato->addStretch();
    entry->addLayout(okato);
    int index = 0;
    for (const auto& [caption, prefix] : PlaneGroups) {
        auto* group = new QGroupBox(QString::fromUtf8(caption), this);
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("Всего:"), group), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Поквартально:"), group), 1, 0);
        for (int part = 0; part <= 4; ++part) {
            TDBEdit* edit = BoundEdit(group, PlaneSource, QString::fromLatin1(prefix) + QString::number(part), FS.ReadOnly, 100);
            Edits[index++] = edit;
            if (part == 0) {
                grid->addWidget(edit, 0, 1);
                continue;
            }
            auto* cell = new QVBoxLayout;
            cell->addWidget(new QLabel(QStringLiteral("%1 квартал:").arg(part), group));
            cell->addWidget(edit);
            grid->addLayout(cell, 1, part);
        }
        entry->addWidget(group);
    }
    entry->addStretch();
    body->addLayout(entry, 1);
    layout->addLayout(body, 1);
    auto* status = new QLabel(this);
    status->setObjectName(QStringLiteral("StatusLabel"));
    layout->addWidget(status);

    connect(exitAct, &QAction::triggered, this, &QDialog::reject);
    connect(helpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p04.htm")); });
    connect(OkatoButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { SelectOKATOActExecute(); }));
    connect(SubjView, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] { SubjViewChange(); }));
    for (TDBEdit* edit : Edits)
        connect(edit, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] {
                    if (PaymentPlane->State() == dsEdit || PaymentPlane->State() == dsInsert)
                        PaymentPlane->Post();
                }));
}

TPlaneWnd::~TPlaneWnd()
{
    DetachDataControls(this);
    PaymentPlane->Close();
}

void TPlaneWnd::UpdateSpisok()
{
    QString name = RegionChosen() ? DM->GetRegionFullName(FS.Region).trimmed() : QStringLiteral("Российская федерация");
    if (!FS.Year.isEmpty() && FS.Year != QLatin1String("-1"))
        name += QStringLiteral("   План на ") + FS.Year + QStringLiteral(" год");
    NamePanel->setText(name);
    PaymentPlane->Close();
    PaymentPlane->CanEdit = PaymentPlane->CanInsert = PaymentPlane->CanDelete = !FS.ReadOnly;
    OpenWithStatements(PaymentPlane, {QStringLiteral("select * from PAYMENT_PLANE where REG=:pREG and YEAR_=:pYEAR"),
                                      QString(),
                                      {{QStringLiteral("pREG"), FS.Region}, {QStringLiteral("pYEAR"), FS.Year}}});
}

void TPlaneWnd::SubjViewChange()
{
    const QTreeWidgetItem* node = SubjView->currentItem();
    const QString code = TreeCodes.value(node ? TDataTree::StateIndex(node) : -1).trimmed();
    FS.Region = code.isEmpty() ? QStringLiteral("0") : code;
    OkatoEdit->setText(RegionOkatoOfCode(FS.Region));
    UpdateSpisok();
}

void TPlaneWnd::SelectOKATOActExecute()
{
    const QString code = PickFromClassifier(QStringLiteral("klokato"), QString(), QString(), 0, 1);
    CloseClassifier();
    if (!code.isEmpty())
        OkatoEdit->setText(code);
}

void TPlaneWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    const bool lonelyFactory = FS.Kodp.size() > 7 && DM && DM->CountChildFactories(FS.Kodp) == 0;
    TreePanel->setVisible(width() > 770 && !lonelyFactory && FS.Region.size() <= 7 && SubjView->topLevelItemCount() > 0);
    TreePanel->setFixedWidth(width() >= 900 ? 201 : 150);
}

int ShowPlaneWindow()
{
    ShowWaitWindow();
    TPlaneWnd window;
    const bool regionTree = !RegionChosen() || FS.Region.size() <= 7;
    if (regionTree && (FS.Kodp.size() < 8 || DM->CountChildFactories(FS.Kodp) > 0)) {
        if (FS.RegionFromOkato)
            FillOkatoTreeView(window.SubjView, window.TreeCodes);
        else
            FillRegionTreeView(window.SubjView, window.TreeCodes);
    }
    window.UpdateSpisok();
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.activateWindow();
    window.exec();
    return 1;
}

void RegisterPlaneWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPlaneWindow"), [](const QVariantList&) { return QVariant(ShowPlaneWindow()); });
}

}   // namespace feecalc
