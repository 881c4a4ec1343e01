#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/core/payments/NoticeClarification.h"
#include "modules/fees/core/payments/NoticeNumbering.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/core/payments/RegistrationCertificates.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/NoticeSettingsWnd.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentPickers.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"
#include "modules/fees/ui/payments/SelectorPAWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

TField* RowField(TDataSet* rows, const char* name)
{
    return rows->FieldByName(QString::fromLatin1(name));
}

namespace {

constexpr int RequestNameColumn = 4;
const QDate EarliestDate(1900, 1, 1);
const QColor Teal(0, 128, 128);

// A sheet with a folded corner, with a tick when the notice was written.
QPixmap NoticePixmap(bool written)
{
    QPixmap pixmap(12, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(80, 80, 80));
    painter.setBrush(written ? QColor(255, 255, 255) : QColor(230, 230, 230));
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(11, 3), QPoint(11, 13), QPoint(0, 13)}));
    if (written) {
        painter.setPen(QPen(QColor(0, 140, 0), 2));
        painter.drawPolyline(QPolygon({QPoint(2, 7), QPoint(5, 10), QPoint(10, 3)}));
    }
    return pixmap;
}

QString ImageHtml(const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    pixmap.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()) +
           QStringLiteral("\"/>");
}

}   // namespace

TNonIdentPaymentsWnd::TNonIdentPaymentsWnd(QWidget* owner)
    : TVestraForm(owner), Values(std::make_unique<TkvMemoryData>()), Rules(std::make_unique<TkvMemoryData>())
{
    setObjectName(QStringLiteral("NonIdentPaymentsWnd"));
    setWindowTitle(QStringLiteral("Администрирование невыясненных платежей"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    DelAct = action("DelAct", QStringLiteral("Удалить"), {}, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ClearAllAct = action("ClearAllAct", QStringLiteral("Очистить таблицу"));
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), {}, QKeySequence(Qt::CTRL | Qt::Key_S));
    Load2010Act = action("Load2010Act", QStringLiteral("Загрузить запрос на выяснение принадлежности платежа (Формат от "
                                                       "15.11.2010 г)"));
    Load2013Act = action("Load2013Act", QStringLiteral("Загрузить запрос на выяснение принадлежности платежа (Формат от "
                                                       "19.12.2013 г)"));
    UnloadAct = action("UnloadAct", QStringLiteral("Выгрузить"));
    UnloadAllAct = action("UnloadAllAct", QStringLiteral("Выгрузить все"));
    TransferAllAct = action("TransferAllAct", QStringLiteral("Перенести все сформированные уведомления в "
                                                             "\"Администрирование платежей\""));
    TransferAct = action("TransferAct", QStringLiteral("Перенести выбранное уведомление в \"Администрирование "
                                                       "платежей\""));
    ClearWrittenAct = action("ClearWrittenAct", QStringLiteral("Очистить статус \"сформировано уведомление\""));
    ClearAllWrittenAct = action("ClearAllWrittenAct",
                                QStringLiteral("Очистить статус \"сформировано уведомление\" для всех"));
    ClearMarksAct = action("ClearMarksAct", QStringLiteral("Очистить все статусы (цветовое выделение)"));
    LostPeriodsAct = action("LostPeriodsAct", QStringLiteral("Установить \"потерянные\" квартал и год у уточненных "
                                                             "платежей"));
    EditAllAct = action("EditAllAct", QStringLiteral("Редактировать все уточняемые реквизиты"));
    EditAllAct->setCheckable(true);
    FillRulesAct = action("FillRulesAct", QStringLiteral("Настройка правил заполнения"));
    TransferRulesAct = action("TransferRulesAct", QStringLiteral("Настройка правил переноса уведомлений"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    SelectionAct = action("SelectionAct", QStringLiteral("Отбор по реквизитам"));
    StatusSelectionAct = action("StatusSelectionAct", QStringLiteral("Отбор по статусам"));
    SelectionOffAct = action("SelectionOffAct", QStringLiteral("Отключить отбор"));
    PersAccountAct = action("PersAccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет "
                                                                                         "природопользователя"));
    FillAllByKbkAct = action("FillAllByKbkAct", QStringLiteral("Заполнить из начислений по КБК"));
    FillAllByMediaAct = action("FillAllByMediaAct", QStringLiteral("Заполнить из начислений из разбивки по средам"));
    FillByKbkAct = action("FillByKbkAct", QStringLiteral("Заполнить из начислений по КБК"));
    FillByMediaAct = action("FillByMediaAct", QStringLiteral("Заполнить из начислений из разбивки по средам"));
    LineInsertAct = action("LineInsertAct", QStringLiteral("Ввод"));
    LineChooseAct = action("LineChooseAct", QStringLiteral("Выбор"));
    NumberAct = action("NumberAct", QStringLiteral("Присвоить номер"));
    FolderAct = action("FolderAct", QStringLiteral("..."), QStringLiteral("Выбрать папку"));
    TerritoryFillAct = action("TerritoryFillAct", QStringLiteral("..."),
                              QStringLiteral("Заполнить из \"Общих сведений о территориальном органе\""));
    KbkNewAct = action("KbkNewAct", QStringLiteral("..."), QStringLiteral("Выбор КБК"));
    AnalyseAct = action("AnalyseAct", QStringLiteral("Выполнить"), QStringLiteral("Анализ реквизитов"));
    ClarifyAct = action("ClarifyAct", QStringLiteral("Уточнить"), QStringLiteral("Установить уточненное значение"));
    RuleInsertAct = action("RuleInsertAct", QStringLiteral("Ввод"));
    RuleDeleteAct = action("RuleDeleteAct", QStringLiteral("Удалить"));
    SplitAct = action("SplitAct", QStringLiteral("Разбить"));
    OkatoCodeAct = action("OkatoCodeAct", QStringLiteral("Код по ОКАТО"));
    OktmoCodeAct = action("OktmoCodeAct", QStringLiteral("Код по ОКТМО"));
    Print1Act = action("Print1Act", QStringLiteral("Уведомление администратора поступлений в бюджет об уточнении вида "
                                                   "и принадлежности поступлений"));
    Print2Act = action("Print2Act", QStringLiteral("Уточненные платежи с \"потерянным\" кварталом и годом"));
    Print3Act = action("Print3Act", QStringLiteral("Администрирование невыясненных платежей. Разбивка по КБК"));
    Print4Act = action("Print4Act", QStringLiteral("Реестр природопользователей, имеющих \"невыясненные поступления, "
                                                   "зачисляемые в федеральный бюджет\" "));

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({DelAct, ClearAllAct, SaveAct});
    file->addSeparator();
    file->addActions({Load2010Act, Load2013Act});
    file->addSeparator();
    file->addActions({UnloadAct, UnloadAllAct});
    file->addSeparator();
    file->addActions({TransferAllAct, TransferAct, ClearWrittenAct, ClearAllWrittenAct, ClearMarksAct});
    file->addSeparator();
    file->addActions({LostPeriodsAct, EditAllAct});
    file->addSeparator();
    file->addActions({FillRulesAct, TransferRulesAct});
    file->addSeparator();
    file->addActions({FindAct, ExitAct});
    menu->addAction(helpAct);
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto menuButton = [this, bar](const QString& caption, const char* name, const QList<QAction*>& items) {
        auto* sub = new QMenu(caption, this);
        sub->setObjectName(QLatin1String(name));
        sub->addActions(items);
        AddMenuToBar(bar, sub);
        return sub;
    };
    menuButton(QStringLiteral("Загрузить"), "LoadMenu", {Load2010Act, Load2013Act});
    menuButton(QStringLiteral("Выгрузить"), "UnloadMenu", {UnloadAct, UnloadAllAct});
    SelectionMenu = menuButton(QStringLiteral("Отбор"), "SelectionMenu", {SelectionAct, StatusSelectionAct, SelectionOffAct});
    SelectionMenu->menuAction()->setCheckable(true);
    bar->addActions({SaveAct, PersAccountAct});
    QMenu* fillAll = menuButton(QStringLiteral("Заполнить"), "FillAllMenu", {FillAllByKbkAct, FillAllByMediaAct});
    fillAll->menuAction()->setToolTip(QStringLiteral("Заполнить из начислений за данный период по всем заявкам"));
    PeriodMenu = menuButton(QStringLiteral("Период"), "PeriodMenu", {});
    const QStringList kinds = PeriodKindItems();
    for (int kind = 0; kind < kinds.size(); ++kind)
        connect(PeriodMenu->addAction(kinds[kind]), &QAction::triggered, this,
                ShowingErrors(this, [this, kind] { ChoosePeriod(kind); }));
    bar->addAction(FindAct);
    auto* transferButton = action("TransferButtonAct", QStringLiteral("Перенести"));
    connect(transferButton, &QAction::triggered, TransferAct, &QAction::trigger);
    bar->addAction(transferButton);
    menuButton(QStringLiteral("Печать"), "PrintMenu", {Print1Act, Print2Act, Print3Act, Print4Act});
    layout->addWidget(bar);

    Caption = Named(new QLabel(this), "Caption");
    Caption->setWordWrap(true);
    layout->addWidget(Caption);

    PaymentNonIdent = CreateModuleDataSet(this, "PaymentNonIdent", QStringLiteral("PAYMENT_NONIDENT"));
    PaymentSource = new TDataSource(PaymentNonIdent);
    Grid = CreateModuleGrid(this, PaymentSource, {
        {"", "", "Статус платежа (зачислен, подлежит уточнению, возврату, возвращен)", 16},
        {"INN", "ИНН", "ИНН", 95},
        {"KPP", "КПП", "КПП", 80},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 95},
        {"NAME", "Природопользователь", "Природопользователь", 200},
        {"NMB_PAYORDER", "№ плат. пор.", "№ плат. пор.", 80},
        {"PDATE", "Дата платежа", "Дата платежа", 95},
        {"AMOUNT", "Сумма", "Сумма", 95},
    });
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol != 0 || !hasRows())
            return;
        const bool written = !RowField(PaymentNonIdent, "DOWNLOADED_TO")->AsString().trimmed().isEmpty();
        painter.drawPixmap(rect.topLeft() + QPoint(2, 1), NoticePixmap(written));
    };
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (!hasRows())
            return;
        if (RowField(PaymentNonIdent, "FPAG_02")->AsInteger() == 1)
            fontColor = Teal;
        else if (RowField(PaymentNonIdent, "FPAG_01")->AsInteger() == 1)
            fontColor = Qt::red;
        else if (MarkedIds.contains(RowField(PaymentNonIdent, "ID")->AsString()))
            fontColor = Qt::blue;
    };
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { TitleClick(i); })();
    };
    layout->addWidget(Grid, 1);

    Pages = Named(new QTabWidget(this), "Pages");
    const auto edit = [this](const char* field, bool readOnly = false) {
        return BoundEdit(this, PaymentSource, QString::fromLatin1(field), readOnly || FS.ReadOnly);
    };
    const auto toolButton = [this](QAction* act, const char* name) {
        auto* button = Named(new QToolButton(this), name);
        button->setDefaultAction(act);
        return button;
    };

    // "Детализация платежа"
    auto* detail = new QGridLayout;
    const TPaymentKindRows kindRows = AddPaymentKindRows(this, detail, PaymentSource);
    KindBox = kindRows.KindBox;
    QuarterLabel = kindRows.QuarterLabel;
    QuarterBox = kindRows.QuarterBox;
    detail->addWidget(new QLabel(QStringLiteral("ОКАТО/ ОКТМО:"), this), 2, 0);
    detail->addWidget(edit("OKATO", true), 2, 1);
    detail->addWidget(new QLabel(QStringLiteral("Уточненное ОКАТО/ ОКТМО:"), this), 2, 2);
    detail->addWidget(edit("OKATO_NEW", true), 2, 3);
    detail->addWidget(new QLabel(QStringLiteral("Уточн. сумма:"), this), 2, 4);
    detail->addWidget(edit("AMOUNT_NEW", true), 2, 5);
    detail->addWidget(new QLabel(QStringLiteral("Назначение платежа из платежного поручения:"), this), 3, 0, 1, 4);
    auto* appointment = Named(new TDBMemo(this), "AppointmentMemo");
    appointment->SetDataSource(PaymentSource);
    appointment->SetDataField(QStringLiteral("APPOINTMENT"));
    appointment->setReadOnly(FS.ReadOnly);
    detail->addWidget(appointment, 4, 0, 1, 6);
    ProgressLabel = Named(new QLabel(this), "ProgressLabel");
    Progress = Named(new QProgressBar(this), "Progress");
    detail->addWidget(ProgressLabel, 5, 0, 1, 2);
    detail->addWidget(Progress, 5, 2, 1, 4);
    AddTabPage(Pages, QStringLiteral("Детализация платежа"), detail);

    // "Платежные реквизиты"
    auto* requisitesPage = new QHBoxLayout;
    QGroupBox* payer = PayerRequisitesGroup(this, PaymentSource);
    auto* recipient = new QGroupBox(QStringLiteral("Получатель"), this);
    auto* recipientGrid = new QGridLayout(recipient);
    const std::pair<const char*, const char*> given[] = {
        {"ИНН:", "INNP"}, {"КПП:", "KPPP"}, {"Наименование:", "NAMEP"}, {"№ счета:", "ACOUNTP"}, {"БИК:", "BIKP"},
        {"№ корреспондентского счета или субсчета:", "AKCOUNTP"}};
    int row = 0;
    for (const auto& [label, field] : given) {
        recipientGrid->addWidget(new QLabel(QString::fromUtf8(label), recipient), row, 0);
        recipientGrid->addWidget(edit(field, true), row++, 1);
    }
    const std::pair<const char*, const char*> clarified[] = {
        {"Уточн. ИНН:", "INNP_NEW"}, {"КПП:", "KPPP_NEW"}, {"Наименование:", "NAMEP_NEW"}};
    for (int i = 0; i < 3; ++i) {
        recipientGrid->addWidget(new QLabel(QString::fromUtf8(clarified[i].first), recipient), i, 2);
        TDBEdit* field = edit(clarified[i].second, true);
        field->setObjectName(QLatin1String(clarified[i].second) + QStringLiteral("Edit"));
        recipientGrid->addWidget(field, i, 3);
    }
    recipientGrid->addWidget(toolButton(TerritoryFillAct, "TerritoryFillButton"), 2, 4);
    recipientGrid->addWidget(new QLabel(QStringLiteral("№ счета:"), recipient), 3, 2);
    recipientGrid->addWidget(edit("ACOUNTP_NEW", true), 3, 3);
    recipientGrid->addWidget(new QLabel(QStringLiteral("КБК:"), recipient), 4, 2);
    recipientGrid->addWidget(edit("KBK"), 4, 3);
    recipientGrid->addWidget(new QLabel(QStringLiteral("КБК:"), recipient), 5, 2);
    recipientGrid->addWidget(edit("KBK_NEW"), 5, 3);
    recipientGrid->addWidget(toolButton(KbkNewAct, "KbkNewButton"), 5, 4);
    requisitesPage->addWidget(payer);
    requisitesPage->addWidget(recipient, 1);
    AddTabPage(Pages, QStringLiteral("Платежные реквизиты"), requisitesPage);

    // "Платежи по КБК"
    auto* linesPage = new QVBoxLayout;
    auto* linesBar = new QToolBar(this);
    linesBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* fillOne = new QMenu(QStringLiteral("Заполнить"), this);
    fillOne->setObjectName(QStringLiteral("FillMenu"));
    fillOne->addActions({FillByKbkAct, FillByMediaAct});
    fillOne->menuAction()->setToolTip(QStringLiteral("Заполнить из начислений за данный период"));
    linesBar->addActions({LineInsertAct, LineChooseAct, DelAct});
    AddMenuToBar(linesBar, fillOne);
    linesPage->addWidget(linesBar);
    Lines = CreateModuleDataSet(this, "Lines", QStringLiteral("PAYMENT_NIADDITIONAL"));
    LinesSource = new TDataSource(Lines);
    LinesGrid = CreateModuleGrid(this, LinesSource, {
        {"OKATO_FACT", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО указанный природопользователем", 100},
        {"OKATO", "Уточненный ОКАТО/ОКТМО", "Уточненный ОКАТО/ОКТМО", 100},
        {"KBK_FACT", "КБК ", "КБК указанный плательшиком", 160},
        {"KBK", "Уточненный КБК", "Уточненный КБК", 160},
        {"AMOUNT_FACT", "Сумма, руб.", "Сумма указанная плательщиком", 100},
        {"AMOUNT", "Уточненная сумма, руб.", "Уточненная сумма", 100},
    });
    LinesGrid->setObjectName(QStringLiteral("LinesGrid"));
    LinesGrid->OnGetCellParams = [](QObject*, TField* field, QFont&, QColor& fontColor, QColor&, bool) {
        if (field && (field->FieldName == QLatin1String("OKATO") || field->FieldName == QLatin1String("KBK") ||
                      field->FieldName == QLatin1String("AMOUNT")))
            fontColor = Qt::blue;
    };
    linesPage->addWidget(LinesGrid, 1);
    auto* sums = new QHBoxLayout;
    sums->addWidget(new QLabel(QStringLiteral("Распределено на сумму:"), this));
    DistributedLabel = Named(new QLabel(this), "DistributedLabel");
    sums->addWidget(DistributedLabel);
    sums->addWidget(new QLabel(QStringLiteral("уточняемый платеж:"), this));
    RequestAmountLabel = Named(new QLabel(this), "RequestAmountLabel");
    sums->addWidget(RequestAmountLabel);
    sums->addStretch(1);
    linesPage->addLayout(sums);
    AddTabPage(Pages, QStringLiteral("Платежи по КБК"), linesPage);

    // "Администрирование"
    AddReq = CreateModuleDataSet(this, "AddReq", QStringLiteral("PAYMENT_ADDREQ"));
    AddReqSource = new TDataSource(AddReq);
    const auto reqEdit = [this](const char* field, bool readOnly = false) {
        return BoundEdit(this, AddReqSource, QString::fromLatin1(field), readOnly || FS.ReadOnly);
    };
    auto* admin = new QGridLayout;
    admin->addWidget(new QLabel(QStringLiteral("Запрос №"), this), 0, 0);
    admin->addWidget(edit("RETNMB"), 0, 1);
    auto* requestNumber = Named(new QPushButton(QStringLiteral("Присвоить номер"), this), "RequestNumberButton");
    requestNumber->setEnabled(false);
    admin->addWidget(requestNumber, 0, 2);
    admin->addWidget(new QLabel(QStringLiteral("от:"), this), 0, 3);
    admin->addWidget(edit("RETDATE"), 0, 4);
    admin->addWidget(new QLabel(QStringLiteral("Уведомление №:"), this), 1, 0);
    admin->addWidget(edit("NOM_UF"), 1, 1);
    auto* numberButton = Named(new QPushButton(QStringLiteral("Присвоить номер"), this), "NumberButton");
    connect(numberButton, &QPushButton::clicked, NumberAct, &QAction::trigger);
    connect(NumberAct, &QAction::changed, numberButton, [this, numberButton] { numberButton->setEnabled(NumberAct->isEnabled()); });
    admin->addWidget(numberButton, 1, 2);
    admin->addWidget(new QLabel(QStringLiteral("от:"), this), 1, 3);
    admin->addWidget(edit("DATE_UF"), 1, 4);
    admin->addWidget(new QLabel(QStringLiteral("Дата подписания:"), this), 2, 0);
    admin->addWidget(edit("SIGN_DATE"), 2, 1);
    admin->addWidget(new QLabel(QStringLiteral("Папка для выгрузки уведомлений:"), this), 3, 0);
    admin->addWidget(reqEdit("FOLDER", true), 3, 1, 1, 3);
    admin->addWidget(toolButton(FolderAct, "FolderButton"), 3, 4);
    admin->addWidget(new QLabel(QStringLiteral("Файл уведомления:"), this), 4, 0);
    admin->addWidget(edit("DOWNLOADED_TO", true), 4, 1, 1, 3);
    admin->setRowStretch(5, 1);
    AddTabPage(Pages, QStringLiteral("Администрирование"), admin);

    // "Реквизиты отправителя"
    auto* sender = new QGridLayout;
    sender->addWidget(new QLabel(QStringLiteral("ОКАТО/ОКТМО:"), this), 0, 0);
    sender->addWidget(reqEdit("OKATO", true), 0, 1);
    auto* okatoButton = Named(new QToolButton(this), "OkatoButton");
    okatoButton->setText(QStringLiteral("..."));
    okatoButton->setToolTip(QStringLiteral("Выбор ОКАТО"));
    auto* okatoMenu = new QMenu(this);
    okatoMenu->addActions({OkatoCodeAct, OktmoCodeAct});
    okatoButton->setMenu(okatoMenu);
    okatoButton->setPopupMode(QToolButton::InstantPopup);
    sender->addWidget(okatoButton, 0, 2);
    sender->addWidget(new QLabel(QStringLiteral("Уровень бюджета:"), this), 0, 3);
    LevelBox = Named(new QComboBox(this), "LevelBox");
    LevelBox->addItems(BudgetLevelNames());
    sender->addWidget(LevelBox, 0, 4, 1, 3);
    const std::pair<const char*, const char*> senderFields[] = {
        {"Код УБП:", "KOD_UBP"}, {"Наименование УБП:", "NAME_UBP"}, {"ИНН УБП:", "INN_UBP"}, {"КПП УБП:", "KPP_UBP"},
        {"Номер л/с:", "LS_UBP"}, {"Главный распорядитель:", "NAME_GRS"}, {"Глава по БК:", "GLAVA_GRS"},
        {"Наименование финансового органа:", "NAME_UBP_FO"}, {"ОКПО ФО:", "OKPO_FO"}, {"Исполнитель:", "DOL_ISP"},
        {"Ф.И.О.", "NAME_ISP"}, {"Тел. исп.:", "TEL_ISP"}, {"Руководитель:", "DOL_RUK"}, {"Ф.И.О.", "NAME_RUK"},
        {"Код ОрФК:", "KOD_TOFK"}, {"Наименование ОрФК:", "NAME_TOFK"}, {"ИНН ОрФК:", "INN_TOFK"},
        {"КПП ОрФК:", "KPP_TOFK"}};
    for (int i = 0; i < int(std::size(senderFields)); ++i) {
        const int line = 1 + i / 3, column = (i % 3) * 2;
        sender->addWidget(new QLabel(QString::fromUtf8(senderFields[i].first), this), line, column);
        TDBEdit* field = reqEdit(senderFields[i].second);
        field->setObjectName(QLatin1String(senderFields[i].second) + QStringLiteral("Edit"));
        sender->addWidget(field, line, column + 1);
    }
    AddTabPage(Pages, QStringLiteral("Реквизиты отправителя"), sender);

    // "Анализ"
    auto* analysis = new QVBoxLayout;
    auto* analysisBar = new QHBoxLayout;
    analysisBar->addWidget(new QLabel(QStringLiteral("Реквизит:"), this));
    RequisiteBox = Named(new QComboBox(this), "RequisiteBox");
    for (const TClarifiedRequisite& requisite : ClarifiedRequisites())
        RequisiteBox->addItem(requisite.Item);
    analysisBar->addWidget(RequisiteBox);
    analysisBar->addWidget(toolButton(AnalyseAct, "AnalyseButton"));
    analysisBar->addWidget(toolButton(ClarifyAct, "ClarifyButton"));
    WrittenBox = Named(new QCheckBox(QStringLiteral("уточнять выгруженные"), this), "WrittenBox");
    analysisBar->addWidget(WrittenBox);
    analysisBar->addStretch(1);
    analysis->addLayout(analysisBar);
    auto& valueDefs = Values->FieldDefs();
    valueDefs.Add(QStringLiteral("CURRENT"), ftString, 160);
    valueDefs.Add(QStringLiteral("NEW"), ftString, 160);
    Values->Open();
    ValuesSource = new TDataSource(Values.get());
    ValuesGrid = CreateModuleGrid(this, ValuesSource, {{"CURRENT", "Текущее значение", "Текущее значение", 250},
                                                       {"NEW", "Уточненное значение", "Уточненное значение", 250}});
    ValuesGrid->setObjectName(QStringLiteral("ValuesGrid"));
    ValuesGrid->Column(0)->SetReadOnly(true);
    ValuesGrid->Column(1)->ButtonStyle = cbsEllipsis;
    analysis->addWidget(ValuesGrid, 1);
    AddTabPage(Pages, QStringLiteral("Анализ"), analysis);

    // "Обработка"
    auto* processing = new QGridLayout;
    processing->addWidget(new QLabel(QStringLiteral("Произвести разбивку и ренумерацию  уведомлений за:"), this), 0, 0);
    SplitDate = Named(new QDateEdit(QDate::currentDate(), this), "SplitDate");
    SplitDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    SplitDate->setCalendarPopup(true);
    processing->addWidget(SplitDate, 0, 1);
    processing->addWidget(new QLabel(QStringLiteral("начиная с № "), this), 0, 2);
    FromEdit = Named(new QLineEdit(this), "FromEdit");
    processing->addWidget(FromEdit, 0, 3);
    processing->addWidget(new QLabel(QStringLiteral("по"), this), 0, 4);
    ToEdit = Named(new QLineEdit(this), "ToEdit");
    processing->addWidget(ToEdit, 0, 5);
    processing->addWidget(new QLabel(QStringLiteral("по следующим датам:"), this), 1, 0);
    auto& ruleDefs = Rules->FieldDefs();
    ruleDefs.Add(QStringLiteral("PDATE"), ftDate);
    ruleDefs.Add(QStringLiteral("NMB"), ftInteger);
    ruleDefs.Add(QStringLiteral("MAXNMB"), ftInteger);
    Rules->Open();
    RulesSource = new TDataSource(Rules.get());
    RulesGrid = CreateModuleGrid(this, RulesSource, {{"PDATE", "Дата", "Дата", 120},
                                                     {"NMB", "Создать", "Создать не более", 90},
                                                     {"MAXNMB", "Всего возможно", "Всего возможно", 110}});
    RulesGrid->setObjectName(QStringLiteral("RulesGrid"));
    RulesGrid->Column(2)->SetReadOnly(true);
    processing->addWidget(RulesGrid, 2, 0, 1, 6);
    auto* ruleButtons = new QHBoxLayout;
    ruleButtons->addWidget(toolButton(RuleInsertAct, "RuleInsertButton"));
    ruleButtons->addWidget(toolButton(RuleDeleteAct, "RuleDeleteButton"));
    ruleButtons->addWidget(toolButton(SplitAct, "SplitButton"));
    ruleButtons->addStretch(1);
    processing->addLayout(ruleButtons, 3, 0, 1, 6);
    AddTabPage(Pages, QStringLiteral("Обработка"), processing);
    Pages->setMaximumHeight(300);
    layout->addWidget(Pages);

    auto* legend = Named(new QLabel(this), "Legend");
    legend->setText(QStringLiteral("Легенда: ") + ImageHtml(NoticePixmap(true)) +
                    QStringLiteral(" - сформировано уведомление &nbsp; ") + ImageHtml(NoticePixmap(false)) +
                    QStringLiteral(" - не сформировано уведомление &nbsp; <font color=\"blue\">Таким цветом выделены "
                                   "уточняемые реквизиты и платежи</font> &nbsp; <font color=\"red\">Не выгруженные "
                                   "файлы</font> &nbsp; <font color=\"teal\">Уведомления с разбивкой по КБК "
                                   "сформированы на основании начислений (кнопка \"Заполнить\")</font>"));
    legend->setWordWrap(true);
    layout->addWidget(legend);

    const TListStatusBar statusBar = AddListStatusBar(this, layout, Grid);
    ColumnName = statusBar.ColumnName;
    CountLabel = statusBar.CountLabel;
    SumLabel = statusBar.SumLabel;

    // the rules of posting a request, a KBK line and the requisites
    PaymentNonIdent->BeforeInsert = [this](TDataSet*) {
        if (!Loading)
            throw EAbort();
    };
    PaymentNonIdent->BeforePost = [this](TDataSet* rows) {
        TField* id = RowField(rows, "ID");
        if (id->IsNull() || id->AsString().isEmpty()) {
            id->SetAsString(DM->NewId());
            RowField(rows, "REG")->SetAsString(FS.Region);
        }
        if (RowField(rows, "INQ_ID")->IsNull())
            RowField(rows, "INQ_ID")->SetAsString(id->AsString().left(16));
        const QDate date = RowField(rows, "PDATE")->AsVariant().toDate();
        if ((!date.isValid() || date < EarliestDate) &&
            !AskYes(this, QStringLiteral("Вы уверены в правильности ввода даты - ") +
                              date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('?')))
            throw EAbort();
        if (RowField(rows, "NOM_UF")->AsInteger() > MaxNoticesADay) {
            Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                 QStringLiteral("Количество уведомлений за день не должно превышать 1295"));
            throw EAbort();
        }
        Modified = true;
    };
    PaymentNonIdent->AfterPost = [this](TDataSet* rows) {
        if (!Loading)
            DM->WriteJournalRecord(ArrivalRowNote(QStringLiteral("Добавлена или изменена запись о поступленни платежа "),
                                                  rows),
                                   QStringLiteral("5007"), QStringLiteral("PAYMENT_NONIDENT"),
                                   RowField(rows, "ID")->AsString(), 0);
    };
    PaymentNonIdent->BeforeDelete = [](TDataSet* rows) {
        DM->WriteJournalRecord(ArrivalRowNote(QStringLiteral("Удалена запись о поступленни платежа "), rows),
                               QStringLiteral("5007"), QStringLiteral("PAYMENT_NONIDENT"), RowField(rows, "ID")->AsString(),
                               1);
    };
    Lines->BeforePost = [this](TDataSet* rows) {
        Modified = true;
        if (RowField(rows, "ID")->IsNull() || RowField(rows, "ID")->AsString().isEmpty()) {
            RowField(rows, "ID")->SetAsString(DM->NewId());
            RowField(rows, "IDM")->SetAsString(CurrentId());
        }
    };
    const auto commit = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Lines->AfterPost = Lines->AfterDelete = AddReq->AfterPost = AddReq->AfterDelete = commit;
    Rules->BeforeInsert = [this](TDataSet*) {
        if (!addingRule_)
            throw EAbort();
    };
    Rules->BeforePost = [this](TDataSet* rows) {
        const int room = NoticeRoom(RowField(rows, "PDATE")->AsVariant().toDate());
        RowField(rows, "MAXNMB")->SetAsInteger(room);
        if (RowField(rows, "NMB")->AsInteger() > room) {
            Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                 QStringLiteral("Нельзя создать более чем ") + QString::number(room) + QStringLiteral(" уведомлений"));
            RowField(rows, "NMB")->SetAsInteger(room);
            throw EAbort();
        }
    };

    PaymentSource->OnDataChange = [this](TDataSource*, TField* field) {
        if (field)
            return;
        showRow();
        UpdateActions();
    };
    PaymentSource->OnStateChange = [this](TDataSource*) { UpdateActions(); };
    AddReqSource->OnDataChange = [this](TDataSource*, TField*) {
        const QScopedValueRollback<bool> showing(showing_, true);
        const int level = AddReq->Active() && !AddReq->IsEmpty() ? RowField(AddReq, "BUDG_LEVEL")->AsInteger() : 0;
        LevelBox->setCurrentIndex(level >= 1 && level <= 5 ? level - 1 : -1);
    };
    connect(KindBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ChooseKind(KindBox->currentIndex()); }));
    connect(QuarterBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { ChooseQuarter(QuarterBox->currentIndex()); }));
    connect(LevelBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ChooseLevel(LevelBox->currentIndex()); }));
    connect(RequisiteBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                Values->EmptyTable();
                MarkedIds.clear();
                const int item = RequisiteBox->currentIndex();
                ValuesGrid->Column(1)->ButtonStyle = item == 0 || item == 4 ? cbsEllipsis : cbsNone;
                ResizeColumns();
            }));
    ValuesGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] { SelectFromKL(RequisiteBox->currentIndex()); })();
    };
    const auto on = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(DelAct, [this] { DeleteCurrent(); });
    on(ClearAllAct, [this] { ClearTable(); });
    on(SaveAct, [this] {
        SaveAll();
        Modified = false;
        UpdateActions();
    });
    on(Load2010Act, [this] { LoadActExecute(0); });
    on(Load2013Act, [this] { LoadActExecute(1); });
    on(UnloadAct, [this] { UnloadCurrent(); });
    on(UnloadAllAct, [this] { UnloadAllListed(); });
    on(TransferAllAct, [this] { TransferAll(); });
    on(TransferAct, [this] { TransferCurrent(); });
    on(ClearWrittenAct, [this] { ClearWritten(false); });
    on(ClearAllWrittenAct, [this] { ClearWritten(true); });
    on(ClearMarksAct, [this] { ClearMarks(); });
    on(LostPeriodsAct, [this] { SetLostPeriods(); });
    on(EditAllAct, [this] { UpdateActions(); });
    on(FillRulesAct, [this] { EditFillRules(); });
    on(TransferRulesAct, [this] { EditTransferRules(); });
    on(SelectionAct, [this] {
        SelectionActive = ShowPaymentSelection(1);
        UpdateData(QStringLiteral("INN"), PeriodKind);
    });
    on(StatusSelectionAct, [this] {
        StatusFilter = SelectByStatus(StatusFilter);
        UpdateData(QStringLiteral("INN"), PeriodKind);
    });
    on(SelectionOffAct, [this] {
        ClearPaymentSelection();
        SelectionActive = false;
        StatusFilter = -1;
        UpdateData(QStringLiteral("INN"), PeriodKind);
    });
    on(PersAccountAct, [this] { OpenPersonalAccount(); });
    on(FillAllByKbkAct, [this] { FillAllListed(TFillBy::Accrual); });
    on(FillAllByMediaAct, [this] { FillAllListed(TFillBy::Environment); });
    on(FillByKbkAct, [this] { FillCurrent(TFillBy::Accrual, true); });
    on(FillByMediaAct, [this] { FillCurrent(TFillBy::Environment, true); });
    on(LineInsertAct, [this] { InsertLine(); });
    on(LineChooseAct, [this] { ChooseLineValue(); });
    on(NumberAct, [this] { AssignNumber(); });
    on(FolderAct, [this] { ChooseFolder(); });
    on(TerritoryFillAct, [this] { FillFromTerritorialBody(); });
    on(KbkNewAct, [this] { ChooseKbkNew(); });
    on(AnalyseAct, [this] { Analyse(); });
    on(ClarifyAct, [this] { Clarify(); });
    on(RuleInsertAct, [this] { AddRule(); });
    on(RuleDeleteAct, [this] { DeleteRule(); });
    on(SplitAct, [this] { Split(); });
    on(OkatoCodeAct, [this] { SelectOKATO(false); });
    on(OktmoCodeAct, [this] { SelectOKATO(true); });
    on(Print1Act, [this] { PrintNotice(); });
    on(Print2Act, [this] { PrintLostPeriods(); });
    on(Print3Act, [this] { PrintBreakdown(); });
    on(Print4Act, [this] { PrintRegister(); });
    on(FindAct, [this] {
        (LinesGrid->hasFocus() ? LinesGrid : Grid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    connect(ExitAct, &QAction::triggered, this, [this] { close(); });
    connect(helpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p24.htm")); });
}

TNonIdentPaymentsWnd::~TNonIdentPaymentsWnd()
{
    PaymentSource->OnDataChange = nullptr;
    PaymentSource->OnStateChange = nullptr;
    AddReqSource->OnDataChange = nullptr;
    PaymentNonIdent->Close();
}

void TNonIdentPaymentsWnd::Prepare()
{
    RegionOkato = FS.RegionFromOkato
                      ? FS.Region
                      : DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKOD"), {FS.Region})
                            .trimmed();
    // a prefix of the territory: the classifier's code without its trailing zeros
    while (!FS.RegionFromOkato && RegionOkato.endsWith(QLatin1Char('0')))
        RegionOkato.chop(1);
    CurrentMonthOfModuleYear(PeriodStart, PeriodEnd);
    PeriodKind = 0;
    StatusFilter = -1;
    EditAllAct->setChecked(false);
    ClearPaymentSelection();
    SelectionActive = LoadPaymentSelection();
}

bool TNonIdentPaymentsWnd::hasRows() const
{
    return PaymentNonIdent->Active() && !PaymentNonIdent->IsEmpty();
}

QString TNonIdentPaymentsWnd::CurrentId() const
{
    return hasRows() ? RowField(PaymentNonIdent, "ID")->AsString() : QString();
}

QString TNonIdentPaymentsWnd::PeriodText() const
{
    return DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
}

TNonIdentFilter TNonIdentPaymentsWnd::Filter() const
{
    TNonIdentFilter filter;
    filter.First = PeriodStart;
    filter.Last = PeriodEnd;
    filter.PeriodKind = PeriodKind;
    filter.SelectionActive = SelectionActive;
    filter.Selection = SelectorRec;
    filter.Status = StatusFilter;
    filter.OrderField = orderField_;
    filter.Descending = Descending;
    return filter;
}

void TNonIdentPaymentsWnd::UpdateData(const QString& orderField, int periodKind)
{
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    Pages->setCurrentIndex(0);
    Modified = false;
    PeriodKind = periodKind;
    orderField_ = orderField;
    const TNonIdentFilter filter = Filter();
    Caption->setText(NonIdentCaption(filter, PeriodText()));
    SelectionMenu->menuAction()->setChecked(SelectionActive || StatusFilter >= 0);
    statements_ = NonIdentStatements(filter);
    PaymentNonIdent->CanEdit = PaymentNonIdent->CanInsert = PaymentNonIdent->CanDelete = !FS.ReadOnly;
    {
        const QScopedValueRollback<bool> showing(showing_, true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        OpenWithStatements(PaymentNonIdent, statements_);
    }
    Rules->EmptyTable();
    openLines();
    UpdateCnt();
    ProgressLabel->hide();
    Progress->hide();
    RowField(PaymentNonIdent, "PDATE")->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    // day and month are typed, the module's year stands
    RowField(PaymentNonIdent, "PDATE")->EditMask =
        CertificateDateMask(FS.Year.toInt() > 0 ? FS.Year.toInt() : PeriodEnd.year());
    RowField(PaymentNonIdent, "AMOUNT")->DisplayFormat = QStringLiteral("### ### ##0.00");
    showRow();
    UpdateActions();
    ResizeColumns();
}

void TNonIdentPaymentsWnd::UpdateCnt()
{
    const std::vector<QVariantList> rows = DM->QueryRows(statements_.Count, statements_.ValueList());
    if (rows.empty()) {
        CountLabel->setText(QString::number(PaymentNonIdent->RecordCount()));
        SumLabel->clear();
        return;
    }
    CountLabel->setText(rows.front().value(0).toString());
    SumLabel->setText(QString::number(rows.front().value(1).toDouble(), 'f', 2));
}

void TNonIdentPaymentsWnd::openLines()
{
    TAccountStatements statements;
    statements.Select = QStringLiteral("select * from PAYMENT_NIADDITIONAL where IDM=:ID order by KBK");
    statements.Values = {{QStringLiteral("ID"), CurrentId()}};
    OpenWithStatements(Lines, statements);
    const double amount = hasRows() ? RowField(PaymentNonIdent, "AMOUNT")->AsFloat() : 0;
    const double distributed = CalcPaymentsSumm(CurrentId());
    DistributedLabel->setText(QString::number(distributed, 'f', 2));
    DistributedLabel->setStyleSheet(DistributionMatches(distributed, amount) ? QString()
                                                                             : QStringLiteral("color: red"));
    RequestAmountLabel->setText(QString::number(amount, 'f', 2));
}

void TNonIdentPaymentsWnd::showRow()
{
    const QScopedValueRollback<bool> showing(showing_, true);
    const int apptype = hasRows() ? RowField(PaymentNonIdent, "APPTYPE")->AsInteger() : 0;
    const int pq = hasRows() ? RowField(PaymentNonIdent, "PQ")->AsInteger() : 0;
    KindBox->setCurrentIndex(apptype >= 1 && apptype <= 4 ? apptype - 1 : -1);
    QuarterBox->setCurrentIndex(pq >= 1 && pq <= 5 ? pq - 1 : -1);
    QuarterLabel->setVisible(pq != 5);
    if (PaymentNonIdent->State() == dsBrowse)
        openLines();
}

void TNonIdentPaymentsWnd::GetAddInfo()
{
    const QString okato = DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID=5007")).trimmed();
    AddReq->Close();
    if (okato.isEmpty() || okato == QLatin1String("0")) {
        LevelBox->setEnabled(false);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"),
                        QStringLiteral("Необходимо заполнить реквизиты отправителя и получателя. Начните с выбора "
                                       "ОКАТО/ОКТМО."),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    LevelBox->setEnabled(true);
    TAccountStatements statements;
    statements.Select = QStringLiteral("select * from PAYMENT_ADDREQ where OKATO=:OKATO");
    statements.Values = {{QStringLiteral("OKATO"), okato}};
    AddReq->CanEdit = AddReq->CanInsert = AddReq->CanDelete = !FS.ReadOnly;
    OpenWithStatements(AddReq, statements);
    if (AddReq->IsEmpty()) {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ADDREQ (OKATO, BUDG_LEVEL) values (?, 1)"), {okato});
        OpenWithStatements(AddReq, statements);
    }
}

void TNonIdentPaymentsWnd::SaveAll()
{
    if (PaymentNonIdent->State() == dsEdit || PaymentNonIdent->State() == dsInsert)
        PaymentNonIdent->Post();
    DM->MainTR.CommitRetaining();
    if (AddReq->State() == dsEdit || AddReq->State() == dsInsert)
        AddReq->Post();
}

TRowValues TNonIdentPaymentsWnd::requisites() const
{
    if (!AddReq->Active() || AddReq->IsEmpty())
        return {};
    return RequisitesRow(RowField(AddReq, "OKATO")->AsString());
}

TTransferRules TNonIdentPaymentsWnd::transferRules() const
{
    return {FS.AutoCreateVTSettings, FS.NoSetStatus02};
}

std::vector<QString> TNonIdentPaymentsWnd::listedIds()
{
    std::vector<QString> ids;
    if (!PaymentNonIdent->Active())
        return ids;
    PaymentNonIdent->DisableControls();
    const auto enable = qScopeGuard([this] { PaymentNonIdent->EnableControls(); });
    for (PaymentNonIdent->First(); !PaymentNonIdent->Eof(); PaymentNonIdent->Next())
        ids.push_back(RowField(PaymentNonIdent, "ID")->AsString());
    PaymentNonIdent->First();
    return ids;
}

void TNonIdentPaymentsWnd::runProgress(int done, int total)
{
    Progress->setRange(0, qMax(total, 1));
    Progress->setValue(done);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TNonIdentPaymentsWnd::reopenKeeping(const QString& id)
{
    const QScopedValueRollback<bool> showing(showing_, true);
    PaymentNonIdent->Close();
    PaymentNonIdent->Open();
    if (!id.isEmpty())
        PaymentNonIdent->Locate(QStringLiteral("ID"), id, {});
    showing_ = false;
    showRow();
    UpdateCnt();
    UpdateActions();
}

void TNonIdentPaymentsWnd::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, RequestNameColumn);
    const auto share = [](TKVGrid* grid, std::initializer_list<int> columns) {
        int fixed = 0;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (std::find(columns.begin(), columns.end(), i) == columns.end())
                fixed += grid->Columns()[i]->Width();
        const int each = (grid->viewport()->width() - fixed - 24) / int(columns.size());
        if (each > 20)
            for (int column : columns)
                grid->Columns()[column]->SetWidth(each);
    };
    share(LinesGrid, {2, 3});
    share(ValuesGrid, {0, 1});
    share(RulesGrid, {0});
}

void TNonIdentPaymentsWnd::UpdateActions()
{
    const bool writable = !FS.ReadOnly;
    const bool rows = hasRows();
    const bool id = !CurrentId().isEmpty();
    const bool lines = Lines->Active() && !Lines->IsEmpty();
    SaveAct->setEnabled(writable && Modified);
    DelAct->setEnabled(writable && (LinesGrid->hasFocus() ? lines : rows));
    for (QWidget* list : std::initializer_list<QWidget*>{KindBox, QuarterBox})
        list->setEnabled(writable && rows);
    for (QAction* act : {ClearAllAct, UnloadAllAct, TransferAllAct, ClearAllWrittenAct, FillAllByKbkAct,
                         FillAllByMediaAct, NumberAct, Print3Act, Print4Act})
        act->setEnabled((writable || act == Print3Act || act == Print4Act) && rows);
    for (QAction* act : {UnloadAct, TransferAct, ClearWrittenAct, ClearMarksAct, LineInsertAct, LineChooseAct,
                         KbkNewAct, Print1Act})
        act->setEnabled((writable || act == Print1Act) && id);
    FillByKbkAct->setEnabled(writable && id && !RowField(PaymentNonIdent, "INN")->AsString().isEmpty());
    FillByMediaAct->setEnabled(FillByKbkAct->isEnabled());
    TerritoryFillAct->setEnabled(writable && id && EditAllAct->isChecked());
    for (const char* name : {"INNP_NEWEdit", "KPPP_NEWEdit", "NAMEP_NEWEdit"})
        if (auto* field = findChild<TDBEdit*>(QLatin1String(name))) {
            field->setReadOnly(!writable || !EditAllAct->isChecked());
            field->setBackgroundRole(EditAllAct->isChecked() ? QPalette::Base : QPalette::Button);
        }
    ClarifyAct->setEnabled(writable && !Values->IsEmpty());
}

void TNonIdentPaymentsWnd::TitleClick(int index)
{
    const QString field = Grid->Columns()[index]->FieldName();
    // a second click on the same title turns the order round, another title starts ascending
    Descending = index == clickedColumn_ && !Descending;
    clickedColumn_ = index;
    UpdateData(field, PeriodKind);
}

void TNonIdentPaymentsWnd::SelectFromKL(int kind)
{
    if (kind != 0 && kind != 4)
        return;
    const QString value = kind == 0 ? PickKbkCode() : PickFromClassifier(QStringLiteral("KLOKATO"));
    if (value.isEmpty() || Values->IsEmpty())
        return;
    if (Values->State() != dsEdit)
        Values->Edit();
    RowField(Values.get(), "NEW")->SetAsString(value);
    Values->Post();
}

void TNonIdentPaymentsWnd::postRequest(const std::function<void()>& change)
{
    if (showing_ || FS.ReadOnly || !hasRows())
        return;
    if (PaymentNonIdent->State() != dsEdit && PaymentNonIdent->State() != dsInsert)
        PaymentNonIdent->Edit();
    change();
    PaymentNonIdent->Post();
}

void TNonIdentPaymentsWnd::ChooseKind(int item)
{
    postRequest([this, item] {
        if (item == 3) {
            RowField(PaymentNonIdent, "APPTYPE")->Clear();
            RowField(PaymentNonIdent, "KBK")->Clear();
            return;
        }
        RowField(PaymentNonIdent, "APPTYPE")->SetAsInteger(item + 1);
        RowField(PaymentNonIdent, "KBK")->SetAsString(QStringLiteral("0481120100001") + QString::number(item + 1) +
                                                   QStringLiteral("000120"));
    });
}

void TNonIdentPaymentsWnd::ChooseQuarter(int item)
{
    postRequest([this, item] { RowField(PaymentNonIdent, "PQ")->SetAsInteger(item + 1); });
    QuarterLabel->setVisible(item != 4);
}

void TNonIdentPaymentsWnd::ChooseLevel(int item)
{
    if (showing_ || FS.ReadOnly || !AddReq->Active() || AddReq->IsEmpty())
        return;
    AddReq->Edit();
    RowField(AddReq, "BUDG_LEVEL")->SetAsInteger(item + 1);
    AddReq->Post();
}

void TNonIdentPaymentsWnd::DeleteCurrent()
{
    if (LinesGrid->hasFocus()) {
        if (Lines->Active() && !Lines->IsEmpty() &&
            AskYes(this, QStringLiteral("Удалить платеж ") + RowField(Lines, "KBK_FACT")->AsString() + QLatin1Char('?'),
                   QStringLiteral("Внимание")))
            Lines->Delete();
        return;
    }
    if (!hasRows() ||
        !AskYes(this,
                QStringLiteral("Удалить платеж ") + RowField(PaymentNonIdent, "NAME")->AsString() + QStringLiteral(" от ") +
                    RowField(PaymentNonIdent, "PDATE")->AsVariant().toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                    QLatin1Char('?'),
                QStringLiteral("Внимание")))
        return;
    PaymentNonIdent->Delete();
    Modified = true;
    UpdateCnt();
    UpdateActions();
}

void TNonIdentPaymentsWnd::ClearTable()
{
    if (!AskYes(this, QStringLiteral("Удалить ВСЕ записи за выбранный период?\nВнимание: Данная операция необратима!"),
                QStringLiteral("Внимание")))
        return;
    const TAccountStatements clear = NonIdentClearStatement(Filter());
    DM->ExecSqlText(clear.Select, clear.ValueList());
    UpdateData(orderField_, PeriodKind);
}

void TNonIdentPaymentsWnd::ClearMarks()
{
    postRequest([this] {
        for (const char* flag : {"FPAG_01", "FPAG_02", "FPAG_03", "FPAG_04", "FPAG_05"})
            RowField(PaymentNonIdent, flag)->Clear();
    });
}

void TNonIdentPaymentsWnd::OpenPersonalAccount()
{
    if (!hasRows())
        return;
    OpenPayerAccount(this, RowField(PaymentNonIdent, "INN")->AsString(), RowField(PaymentNonIdent, "NAME")->AsString(),
                     CurrentId());
    raise();
}

void TNonIdentPaymentsWnd::ChoosePeriod(int kind)
{
    if (!AskListPeriod(PeriodStart, PeriodEnd))
        return;
    UpdateData(QStringLiteral("INN"), kind);
}

void TNonIdentPaymentsWnd::SelectOKATO(bool oktmo)
{
    QString code = PickFromClassifier(QStringLiteral("klokato"));
    if (code.isEmpty())
        return;
    if (oktmo)
        code = DM->QueryFirstValue(QStringLiteral("select OKTMO from klokato where kod = ?"), {code}).trimmed();
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 5007"));
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (5007, ?, ?)"), {QStringLiteral("ОКАТО"), code});
    GetAddInfo();
}

void TNonIdentPaymentsWnd::ChooseFolder()
{
    if (!AddReq->Active() || AddReq->IsEmpty())
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку для выгрузки"));
    if (folder.isEmpty())
        return;
    AddReq->Edit();
    RowField(AddReq, "FOLDER")->SetAsString(folder);
    AddReq->Post();
}

void TNonIdentPaymentsWnd::FillFromTerritorialBody()
{
    const TTerritorialBody body = TerritorialBody(FS.Region);
    postRequest([this, &body] {
        RowField(PaymentNonIdent, "NAMEP_NEW")->SetAsString(body.Name);
        RowField(PaymentNonIdent, "INNP_NEW")->SetAsString(body.Inn);
        RowField(PaymentNonIdent, "KPPP_NEW")->SetAsString(body.Kpp);
    });
}

void TNonIdentPaymentsWnd::ChooseKbkNew()
{
    const QString kbk = PickKbkCode(hasRows() ? RowField(PaymentNonIdent, "KBK")->AsString() : QString());
    if (!kbk.isEmpty())
        postRequest([this, &kbk] { RowField(PaymentNonIdent, "KBK_NEW")->SetAsString(kbk); });
}

void TNonIdentPaymentsWnd::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        closing_ = true;
        try {
            if (Modified)
                SaveAll();
            for (TkvIBDataSet* rows : {AddReq, Lines})
                if (rows->State() == dsEdit || rows->State() == dsInsert)
                    rows->Post();
        } catch (...) {
            closing_ = false;
            event->ignore();
            ShowCurrentException(this);
            return;
        }
    }
    TVestraForm::closeEvent(event);
}

void TNonIdentPaymentsWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowNonIdentPaymentsWindow()
{
    ShowWaitWindow();
    TNonIdentPaymentsWnd window;
    window.Prepare();
    window.RequisiteBox->setCurrentIndex(0);
    window.UpdateData(QStringLiteral("INN"), 0);
    HideWaitWindow();
    window.GetAddInfo();
    window.SplitDate->setDate(QDate::currentDate());
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return 1;
}

void RegisterNonIdentPaymentsWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowNonIdentPaymentsWindow"),
                     [](const QVariantList&) { return QVariant(ShowNonIdentPaymentsWindow()); });
}

}   // namespace feecalc
