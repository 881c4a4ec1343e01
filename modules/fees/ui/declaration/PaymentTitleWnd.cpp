/*
 * Shows and edits the title sheet of the fee, as a calculation (mode 0) or a declaration (mode 1),
 * and starts the chapters, the check, the export and the printing from it. A change of period,
 * year or OKTMO runs UpdateData: syncContext copies the controls into Sheet.Context, openTitleRow
 * opens the stored row, the sheet recalculates and ShowLines writes the results into the boxes
 * kept in LineEdits by line code. Typed values go the other way, through bound edits into the
 * PAYMENT_TITLE row, whose posting commits, recalculates and shows the lines again. The year also
 * decides the form: SetViewForYear rebuilds the blocks for the layout before or from 2019, and
 * must run before new figures are shown. While opening_ is set, the handlers take changes of the
 * controls as made by the code and neither reload nor store.
 */
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/declaration/DeclarationXml.h"
#include "modules/fees/core/declaration/PaymentMove.h"
#include "modules/fees/core/declaration/Prepaid.h"
#include "modules/fees/core/waste/WastePeriods.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/declaration/TitleCheck.h"
#include "modules/fees/ui/waste/OtxPlata.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// Points at the window on the stack of ShowPaymentTitleWindow while it runs. Being a QPointer, it
// turns null by itself if an exception destroys that window before the explicit reset.
QPointer<TPaymentTitleWnd> TitleWindow;

// From this window height the header and the pages are shown together; one pixel less and
// ArrangePanels shows one of them at a time.
constexpr int FullLayoutHeight = 550;

// Pads to three digits, 20 to "020" and 120 to "120". The result is the key in LineEdits and in
// the sheet's lines, so a code built in another way would not be found.
QString Line(int number)
{
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// The index is the fee kind, and buildBlockRows gives kind k the line "first + 1 + k", so the
// order is fixed by the form. The layout before 2019 takes the first four entries, which is why
// the fifth must stay last.
const char* const KindCaptions[FeeKindCount] = {
    "за выбросы загрязняющих веществ в атмосферный воздух стационарными источниками",
    "за выбросы загрязняющих веществ при сжигании ПНГ", "за сбросы загрязняющих веществ в водные объекты",
    "за размещение отходов производства и потребления", "за размещение ТКО"};

// Same order of kinds as KindCaptions: entry k labels MethodBoxes[k], whose choice is stored in
// column VAL0(k+1).
const char* const MethodCaptions[FeeKindCount] = {
    "авансовый платеж за выбросы", "авансовый платежза выбросы ПНГ", "авансовый платеж за сбросы",
    "авансовый платеж за размещение отходов\n производства и потребления", "авансовый платеж за размещение ТКО"};

// The wording of the second item depends on the kind, the first and third are shared. The
// positions matter more than the texts: methodChosen stores the index minus one, so a new item in
// front or a changed order would give stored rows another meaning.
QStringList MethodItems(int kind)
{
    const QString second = kind <= fkGas   ? QStringLiteral("одна четвертая часть суммы платы, определенная по НДВ, ВРВ")
                         : kind == fkWater ? QStringLiteral("одна четвертая часть суммы платы, определенная по НДС, ВРС")
                                           : QStringLiteral("одна четвертая часть суммы платы, определенная по лимитам "
                                                            "на размещение отходов");
    return {QStringLiteral("одна четвертая часть суммы платы за негативное воздействие на окружающую среду"), second,
            QStringLiteral("по данным производственного экологического контроля")};
}

// The captions of the calculation title (mode 0).
const struct
{
    // Formatted by Line, so 30 becomes the key "030". Code 40 also gets the button that opens the
    // measures.
    int Code;
    const char* Caption;
} CalcLines[] = {
    {30, "Сумма платежа, исчисленная без учета льгот и зачетов, всего (030=031+032+033+034+035+036+037+038+039)"},
    {31, "за выбросы стационарными источниками в пределах нормативов"},
    {32, "за выбросы стационарными источниками в пределах временно согласованных выбросов"},
    {33, "за выбросы стационарными источниками сверх установленных лимитов"},
    {34, "за выбросы передвижными источниками"},
    {35, "за сбросы в пределах нормативов"},
    {36, "за сбросы в пределах временно согласованных сбросов"},
    {37, "за сбросы сверх установленных лимитов"},
    {38, "за размещение отходов в пределах лимитов"},
    {39, "за размещение отходов сверх установленных лимитов"},
    {40, "Сумма средств, принятых в счет платежа (мероприятия по снижению негативного воздействия)"},
    {50, "Льготы организациям социальной сферы и бюджетным организациям"},
    {60, "Льготы организациям, осуществляющим сброс в системы канализации поселений"},
    {70, "Сумма платежа, подлежащая уплате в бюджет (070=030-040-050-060)"},
};

}   // namespace

// A block of lines of the declaration: its rows by the year's layout; a block by kinds lists the
// total and the kinds, with the quarters of a stored column when it has them.
struct TPaymentTitleWnd::TBlock
{
    // The key for block(); buildBlockRows also compares it with "Measures" and "Advance" to treat
    // those two blocks specially, and the box's object name is made from it.
    QString Name;
    QGroupBox* Box = nullptr;
    // Belongs to Box. Its content is thrown away and built anew by buildBlockRows, so pointers to
    // the widgets in it must not be kept across a change of year.
    QGridLayout* Grid = nullptr;
    // a block by kinds: its first code before and from 2019 (0: none in that layout)
    int FirstBefore = 0;
    int FirstFrom = 0;
    QString TotalBefore, TotalFrom;
    QString Quarters;    // "advance" or "previous": the rows carry the stored quarter values
    // a block of fixed lines: code, caption before 2019 and from 2019 (empty: not in that layout)
    QList<std::tuple<int, QString, QString>> Fixed;
};

// Prepares the dataset without opening it and builds the widgets. TitleSource must exist before
// buildHeader, since the bound edits are attached to it, and the actions before the header, whose
// pick buttons take GetRPNcodeAct and SelOrgAct. The period 5 given to the sheet is a starting
// value that syncContext replaces. PrepareData and UpdateData then bring in a factory.
TPaymentTitleWnd::TPaymentTitleWnd(QWidget* owner, int mode)
    : TVestraForm(owner), Mode(mode), Query(&DM->MainDB, &DM->MainTR),
      Sheet(Query, TDeclarationContext{FS.Kodp, FS.Region, FS.Year, 5, mode, QString()})
{
    setObjectName(QStringLiteral("PaymentTitleWnd"));
    setWindowTitle(QStringLiteral("Титульный лист"));
    SetControlTag(this, 85);
    Kodp = FS.Kodp;
    ReportingOrg = Kodp;
    Sheet.OnError = [this](const QString& text) { Show(this, QMessageBox::Critical, QStringLiteral("Ошибка"), text); };

    PaymentTitle = CreateDataSet();
    PaymentTitle->Name = QStringLiteral("PAYMENT_TITLE");
    PaymentTitle->SetDatabase(&DM->MainDB);
    PaymentTitle->SetTransaction(&DM->MainTR);
    PaymentTitle->SetTablename(QStringLiteral("PAYMENT_TITLE"));
    PaymentTitle->AutoGen = true;
    // The region is matched by prefix: a two-digit region also finds a row stored with a longer
    // code that begins with it. Factory, year and period must match exactly.
    PaymentTitle->SelectSQL().SetText(QStringLiteral("select * from PAYMENT_TITLE where KODP = :pKODP and REG starting "
                                                     "with :pREG and YEAR_ = :pYEAR and PQ = :pPQ"));
    PaymentTitle->CanEdit = PaymentTitle->CanInsert = PaymentTitle->CanDelete = !FS.ReadOnly;
    // A row that already has an ID is left as it is. A new one gets its ID and the same four keys
    // the select filters by; they come from Kodp, the region and Sheet.Context, so the context
    // must agree with the controls before posting, or the next opening would not find the row.
    PaymentTitle->BeforePost = [this](TDataSet* set) {
        if (!set->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        set->FieldByName(QStringLiteral("KODP"))->SetAsString(Kodp);
        set->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
        set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Sheet.Context.Year());
        set->FieldByName(QStringLiteral("PQ"))->SetAsInteger(Sheet.Context.Period);
    };
    // Runs after each stored change of the title row. The commit keeps the transaction going; then
    // the sheet rereads the row, recalculates the payment and, in the declaration, the totals, and
    // the boxes are refilled. The order counts, because each step works on what the one before has
    // left in the sheet. Code that posts the row therefore needs no refresh of its own for these
    // lines.
    PaymentTitle->AfterPost = PaymentTitle->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        Sheet.ReadTitleRow();
        Sheet.UpdatePaymentSumm();
        if (Mode == 1)
            Sheet.clcTotalSumm();
        ShowLines();
    };
    TitleSource = new TDataSource(PaymentTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TopBar = new QToolBar(this);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    layout->addWidget(TopBar);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar);
    DataCaption = new QLabel(this);
    DataCaption->setObjectName(QStringLiteral("DataCaption"));
    layout->addWidget(DataCaption);
    buildActions();
    buildHeader();
    buildPages();
    buildPrintMenu();
    layout->addWidget(HeaderPanel);
    layout->addWidget(PagesPanel, 1);

    // the one-object state is the opener's to set; until then a group is taken for what it is
    SingleObject = DM->CountChildFactories(Kodp) == 0;
    DeclarationValues.ClearFormRecord();
}

// Child widgets are destroyed by the base class after this body, so the bound edits would still
// point at TitleSource when it is gone. They are detached first, then the source is deleted.
TPaymentTitleWnd::~TPaymentTitleWnd()
{
    for (QLineEdit* edit : findChildren<TDBEdit*>())
        static_cast<TDBEdit*>(edit)->SetDataSource(nullptr);
    delete TitleSource;
}

// Returns null for an unknown name, and the callers use the result without a test. The names in
// SetViewForYear and buildPages must therefore match letter for letter.
TPaymentTitleWnd::TBlock* TPaymentTitleWnd::block(const char* name) const
{
    for (const auto& each : blocks_)
        if (each->Name == QLatin1String(name))
            return each.get();
    return nullptr;
}

QString TPaymentTitleWnd::shownYear() const
{
    return YearEdit->text().trimmed();
}

// Creates the actions, the tool bar and the menus; the print menu stays empty until
// buildPrintMenu. Runs before buildHeader, which puts two of these actions on its buttons.
void TPaymentTitleWnd::buildActions()
{
    // ShowingErrors returns a callable that wraps the body, so it can be handed straight to
    // connect. Where the handler is written out as a lambda, the wrapped body is called at once by
    // the trailing parentheses.
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    QMenu* file = AddMenuButton(this, TopBar, QStringLiteral("Файл"));
    QMenu* help = AddMenuButton(this, TopBar, QStringLiteral("Помощь"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4));
    TopBar->addAction(CloseAct);
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    NMDAct = AddFormAction(this, "NMDAct", QStringLiteral("Нормативные документы"));
    help->addAction(HelpAct);
    help->addAction(NMDAct);
    connect(CloseAct, &QAction::triggered, this, [this] {
        SaveAll();
        close();
    });
    connect(HelpAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("p02.htm"));
    });
    connect(NMDAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("p492.htm"));
    });

    InfoButton = AddBarButton(ToolBar, "InfoButton", QStringLiteral("Информация"));
    auto* view = new QMenu(this);
    ViewTitleAct = view->addAction(QStringLiteral("Титульный лист"));
    ViewCalcAct = view->addAction(QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет"));
    for (QAction* item : {ViewTitleAct, ViewCalcAct}) {
        item->setCheckable(true);
        // The two items work as a pair. A click on the item already checked would uncheck it and
        // leave no panel chosen, so both states are set from which item was clicked.
        connect(item, &QAction::triggered, this, [this, item] {
            ViewTitleAct->setChecked(item == ViewTitleAct);
            ViewCalcAct->setChecked(item == ViewCalcAct);
            ArrangePanels();
        });
    }
    ViewTitleAct->setChecked(true);
    InfoButton->setMenu(view);
    InfoButton->setPopupMode(QToolButton::InstantPopup);

    GeneralInfoAct = AddFormAction(this, "GeneralInfoAct", QStringLiteral("Общ. свед."));
    ShowPersentAct = AddFormAction(this, "ShowPersentAct", QStringLiteral("Отчисления"),
                                   QStringLiteral("Процентные отчисления за негативное воздействие на окружающую среду"));
    ShowKAct = AddFormAction(this, "ShowKAct", QStringLiteral("Индексация"), QStringLiteral("Коэффициенты индексации"));
    for (QAction* action : {GeneralInfoAct, ShowPersentAct, ShowKAct})
        ToolBar->addAction(action);
    connect(GeneralInfoAct, &QAction::triggered, this, guarded([this] { GeneralInfoActExecute(); }));
    // The opened window works on data the calculation depends on, so the sheet is read again when
    // the opener returns. The indexation and advance payment actions do the same.
    connect(ShowPersentAct, &QAction::triggered, this, guarded([this] {
        RunFeeOpener(QStringLiteral("ShowPlataKoefWindow"));
        UpdateData(Kodp);
    }));
    connect(ShowKAct, &QAction::triggered, this, guarded([this] {
        RunFeeOpener(QStringLiteral("ShowIndexationWindow"));
        UpdateData(Kodp);
    }));

    // The tag is the argument of ChapterActExecute and the key in ChapterActs; the order of the
    // entries is the order on the tool bar. Several chapters share the caption "Раздел 1" and
    // differ by hint. PrepareData shows 1, 2, 5 and 7 in mode 0 and 8 in the other mode, while
    // SetTitleWindow renames 3, 4 and 8.
    const struct
    {
        int Tag;
        const char* Caption;
        const char* Hint;
    } chapters[] = {
        {1, "Раздел 1", "Раздел 1. Выбросы в атмосферный воздух стационарными объектами"},
        {6, "Раздел 1", "Раздел 1. Выбросы  в атмосферный воздух стационарными объектами  пр.650 (год)"},
        {7, "Раздел 1", "Раздел 1. Выбросы  в атмосферный воздух стационарными объектами  пр.173 (кв)"},
        {8, "Раздел 1, Раздел 2",
         "Раздел 1, Раздел 2.  Выбросы  в атмосферный воздух факельными установками при сжигании ПНГ "},
        {2, "Раздел 3", "Раздел 3. Выбросы в атмосферный воздух передвижными объектами"},
        {3, "Раздел 4", "Раздел 4"},
        {4, "Раздел 5", "Раздел 5"},
        {5, "Ливневка", "Проект расчета платы неорганизованного сброса"},
    };
    for (const auto& chapter : chapters) {
        const QByteArray name = "Chapter0" + QByteArray::number(chapter.Tag) + "Act";
        QAction* action = AddFormAction(this, name.constData(), QString::fromUtf8(chapter.Caption),
                                        QString::fromUtf8(chapter.Hint));
        ChapterActs.insert(chapter.Tag, action);
        ToolBar->addAction(action);
        // The tag is copied into the lambda, because the loop variable is gone by the time the
        // action is triggered.
        connect(action, &QAction::triggered, this, guarded([this, tag = chapter.Tag] { ChapterActExecute(tag); }));
    }

    auto* printButton = AddBarButton(ToolBar, "PrintButton", QStringLiteral("Печать"));
    PrintMenu = new QMenu(this);
    printButton->setMenu(PrintMenu);
    printButton->setPopupMode(QToolButton::InstantPopup);
    SaveToXMLact = AddFormAction(this, "SaveToXMLact", QStringLiteral("Фактический формат версия 1.8"),
                                 QStringLiteral("Выгрузить в XML-файл"));
    QMenu* exportMenu = AddMenuButton(this, ToolBar, QStringLiteral("Выгрузить"));
    exportMenu->addAction(SaveToXMLact);
    connect(SaveToXMLact, &QAction::triggered, this, guarded([this] { TotallDownload(Kodp, {}); }));
    PrepaidPayAct = AddFormAction(this, "PrepaidPayAct", QStringLiteral("Ав. плат."),
                                  QStringLiteral("Сведения об авансовых платежах"));
    CheckAct = AddFormAction(this, "CheckAct", QStringLiteral("Контроль"));
    ToolBar->addAction(PrepaidPayAct);
    ToolBar->addAction(CheckAct);
    connect(PrepaidPayAct, &QAction::triggered, this, guarded([this] {
        RunFeeOpener(QStringLiteral("ShowPrepaidWindow"), {Sheet.Context.Year()});
        UpdateData(Kodp);
    }));
    // Edits are posted first: the check works on the sheet, which learns of typed values when the
    // row is posted.
    connect(CheckAct, &QAction::triggered, this, guarded([this] {
        SaveAll();
        CheckActExecute(this, Sheet, DM->GetFactoryShortName(Kodp));
    }));

    MovePaymentAct = AddFormAction(this, "MovePaymentAct", QStringLiteral("Перенос расчета в другой субъект РФ"));
    connect(MovePaymentAct, &QAction::triggered, this, guarded([this] { MovePaymentActExecute(); }));
    file->addAction(MovePaymentAct);
    file->addAction(SaveToXMLact);
    file->addSeparator();
    file->addAction(ShowPersentAct);
    file->addAction(ShowKAct);
    file->addSeparator();
    file->addAction(CloseAct);

    // These two actions appear on no tool bar or menu; buildHeader sets them as default actions of
    // its pick buttons.
    GetRPNcodeAct = AddFormAction(this, "GetRPNcodeAct", QStringLiteral("..."));
    SelOrgAct = AddFormAction(this, "SelOrgAct", QStringLiteral("..."), QStringLiteral("Выбор отчитывающейся организации"));
    connect(GetRPNcodeAct, &QAction::triggered, this, guarded([this] { GetRPNcodeActExecute(); }));
    connect(SelOrgAct, &QAction::triggered, this, guarded([this] { SelOrgActExecute(); }));
}

// Two sorts of boxes are mixed here. Those made by readOnly are filled by readCard, openTitleRow
// and UpdateData and cannot be typed in; those made by bound edit a column of the PAYMENT_TITLE
// row. The handlers are connected at the end, so the initial values set while building do not
// trigger a reload. The variable row moves on at the last widget of a grid line, which is where
// each row++ stands.
void TPaymentTitleWnd::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("TitlePanel"));
    auto* grid = new QGridLayout(header);
    int row = 0;
    auto* heading = new QLabel(QStringLiteral("ДЕКЛАРАЦИЯ О ПЛАТЕ ЗА НЕГАТИВНОЕ ВОЗДЕЙСТВИЕ НА ОКРУЖАЮЩУЮ СРЕДУ"), header);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, row++, 0, 1, 6);
    const auto readOnly = [header](const char* name) {
        auto* edit = new QLineEdit(header);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
        edit->setPalette(colours);
        return edit;
    };
    const auto label = [header](const QString& text) { return new QLabel(text, header); };
    const auto pickButton = [header](QAction* action) {
        auto* button = new QToolButton(header);
        button->setDefaultAction(action);
        return button;
    };
    const auto bound = [this, header](const char* field) { return BoundEdit(header, TitleSource, QLatin1String(field), false); };

    grid->addWidget(label(QStringLiteral("Расчет представляется:")), row, 0);
    AuthorityEdit = readOnly("AuthorityEdit");
    grid->addWidget(AuthorityEdit, row, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Код РПН:")), row, 4);
    auto* rpn = new QHBoxLayout;
    RpnCodeEdit = readOnly("RpnCodeEdit");
    rpn->addWidget(RpnCodeEdit);
    rpn->addWidget(pickButton(GetRPNcodeAct));
    grid->addLayout(rpn, row++, 5);

    OktmoLabel = label(QStringLiteral("ОКАТО/ ОКТМО:"));
    grid->addWidget(OktmoLabel, row, 0);
    OktmoBox = new QComboBox(header);
    OktmoBox->setObjectName(QStringLiteral("OktmoBox"));
    grid->addWidget(OktmoBox, row, 1);
    grid->addWidget(label(QStringLiteral("Код объекта:")), row, 2);
    ObjectCodeEdit = readOnly("ObjectCodeEdit");
    grid->addWidget(ObjectCodeEdit, row++, 3);

    grid->addWidget(label(QStringLiteral("Декларация о плате за негативное воздействие на окружающую среду за:")), row, 0,
                    1, 2);
    PeriodBox = new QComboBox(header);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The position in this list is the period itself: syncContext passes the index to the sheet
    // and it is stored in PQ, so the order of the names must not change.
    PeriodBox->addItems(PeriodNames());
    grid->addWidget(PeriodBox, row, 2);
    YearEdit = new QLineEdit(header);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    grid->addWidget(YearEdit, row++, 3);

    grid->addWidget(label(QStringLiteral("Вид документа:")), row, 0);
    auto* kind = new QHBoxLayout;
    PrimaryRadio = new QRadioButton(QStringLiteral("Первичный"), header);
    PrimaryRadio->setObjectName(QStringLiteral("PrimaryRadio"));
    CorrectiveRadio = new QRadioButton(QStringLiteral("Корректирующий №"), header);
    CorrectiveRadio->setObjectName(QStringLiteral("CorrectiveRadio"));
    PrimaryRadio->setChecked(true);
    auto* kinds = new QButtonGroup(header);
    kinds->addButton(PrimaryRadio, 0);
    kinds->addButton(CorrectiveRadio, 1);
    kind->addWidget(PrimaryRadio);
    kind->addWidget(CorrectiveRadio);
    kind->addWidget(bound("NKOR"));
    grid->addLayout(kind, row++, 1, 1, 3);

    grid->addWidget(label(QStringLiteral("Отчитывающаяся организация:")), row, 0);
    OrgNameEdit = readOnly("OrgNameEdit");
    grid->addWidget(OrgNameEdit, row, 1, 1, 3);
    grid->addWidget(pickButton(SelOrgAct), row++, 4);
    grid->addWidget(label(QStringLiteral("Фамилия, Имя, Отчество\n (при наличии) индивидуаль- ного предпринимателя")),
                    row, 0);
    grid->addWidget(bound("NONRESIDENT"), row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Адрес юр. лица, инд. предпринимателя:")), row, 0);
    AddressEdit = readOnly("AddressEdit");
    grid->addWidget(AddressEdit, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Код города и номер\nконтактного телефона:")), row, 0);
    PhoneEdit = readOnly("PhoneEdit");
    grid->addWidget(PhoneEdit, row++, 1);
    grid->addWidget(label(QStringLiteral("Идентификационный номер налогоплательщика, ИНН:")), row, 0);
    InnEdit = readOnly("InnEdit");
    grid->addWidget(InnEdit, row, 1);
    grid->addWidget(label(QStringLiteral("Код причины постановки на учет, КПП:")), row, 2);
    KppEdit = readOnly("KppEdit");
    grid->addWidget(KppEdit, row++, 3);
    auto* pages = new QHBoxLayout;
    pages->addWidget(label(QStringLiteral("Декларация составлена на")));
    pages->addWidget(bound("PAGENMB"));
    pages->addWidget(label(QStringLiteral("страницах, с приложением подтверждающих документов или их копий на")));
    pages->addWidget(bound("DOCNMB"));
    pages->addWidget(label(QStringLiteral("листах")));
    grid->addLayout(pages, row++, 0, 1, 6);

    HeadEdit = readOnly("HeadEdit");
    AccountantEdit = readOnly("AccountantEdit");
    // Captures row by reference and moves it on with its last widget, so each call takes the next
    // grid line.
    const auto signatory = [&](const QString& caption, QWidget* name, const char* dateField) {
        grid->addWidget(label(caption), row, 0);
        grid->addWidget(name, row, 1, 1, 2);
        grid->addWidget(label(QStringLiteral("Дата:")), row, 3);
        grid->addWidget(bound(dateField), row++, 4);
    };
    signatory(QStringLiteral("Руководитель юр. лица:"), HeadEdit, "MDATE");
    signatory(QStringLiteral("Руководитель обособленного\nподразделения:"), bound("SUBNAME"), "SDATE");
    signatory(QStringLiteral("Исполнитель:"), bound("NAME"), "MNDATE");
    signatory(QStringLiteral("Главный бухгалтер:"), AccountantEdit, "BDATE");
    signatory(QStringLiteral("Бухгалтер обособленного\nподразделения:"), bound("SUBBUXG"), "SBDATE");

    HeaderPanel = new QScrollArea(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    HeaderPanel->setWidget(header);
    HeaderPanel->setWidgetResizable(true);
    HeaderPanel->setMaximumHeight(300);

    // idClicked comes from the user's clicks and not from setChecked, so loading a row does not
    // write FORMTYPE back; RadioGroupClick tests opening_ as well.
    connect(kinds, &QButtonGroup::idClicked, this, [this] { ShowingErrors(this, [this] { RadioGroupClick(); })(); });
    connect(PeriodBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (opening_)
            return;
        FS.Print.Quarter = index;
        ShowingErrors(this, [this] { UpdateData(Kodp); })();
    });
    // editingFinished also comes when the box merely loses focus, so an unchanged year is dropped.
    // For a new year the layout is rebuilt first, because the line codes and boxes that UpdateData
    // fills differ before and from 2019.
    connect(YearEdit, &QLineEdit::editingFinished, this, [this] {
        if (opening_ || shownYear() == FS.Year)
            return;
        FS.Year = shownYear();
        SetViewForYear();
        ShowingErrors(this, [this] { UpdateData(Kodp); })();
    });
    // Choosing a territory does more than reload: FillPrepaid then replaces the quarter advances
    // in the title row with the sums for the new OKTMO and posts them, unless the data is
    // read-only. UpdateOKATOCombo sets opening_ while it refills the box, so that filling it does
    // not overwrite stored advances.
    connect(OktmoBox, &QComboBox::currentIndexChanged, this, [this] {
        if (opening_)
            return;
        ShowingErrors(this, [this] {
            UpdateData(Kodp);
            FillPrepaid(1, Kodp);
        })();
    });
}

// Builds the tabs, the lines of the calculation and the empty frames of the declaration's blocks.
// The frames get their rows from buildBlockRows and their page from placeBlocks, both called by
// SetViewForYear, since either depends on the year.
void TPaymentTitleWnd::buildPages()
{
    PagesPanel = new QWidget(this);
    PagesPanel->setObjectName(QStringLiteral("PagesPanel"));
    auto* layout = new QVBoxLayout(PagesPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl = new QTabWidget(PagesPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl);
    // Returns the content widget and not the tab: the tab is the scroll area two parents up, with
    // the viewport between them. SetViewForYear relies on this nesting to find the tab's index.
    const auto page = [this](const char* name, const QString& caption) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto* content = new QWidget;
        content->setObjectName(QString::fromLatin1(name));
        new QVBoxLayout(content);
        scroll->setWidget(content);
        PageControl->addTab(scroll, caption);
        return content;
    };
    CalcPage = page("CalcPage", QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет"));
    Page1 = page("Page1", QStringLiteral("Страница 1"));
    Page2 = page("Page2", QStringLiteral("Страница 2"));
    Page3a = page("Page3a", QStringLiteral("Страница 3"));
    Page3b = page("Page3b", QStringLiteral("Страница 3"));
    TotalsPage = page("TotalsPage", QStringLiteral("Итоги"));
    AdvancePage = page("AdvancePage", QStringLiteral("Инф. об авансовых платежах"));
    CategoryPage = page("CategoryPage", QStringLiteral("Информация о суммах платы, подлежащих внесению в бюджет"));

    // the calculation title
    auto* calc = new QGridLayout;
    static_cast<QVBoxLayout*>(CalcPage->layout())->addLayout(calc);
    auto* calcHeading = new QLabel(QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет"), CalcPage);
    calc->addWidget(calcHeading, 0, 0, 1, 3);
    int row = 1;
    for (const auto& each : CalcLines) {
        const QString code = Line(each.Code);
        calc->addWidget(new QLabel(QString::fromUtf8(each.Caption), CalcPage), row, 0);
        calc->addWidget(new QLabel(code, CalcPage), row, 1);
        auto* edit = new QLineEdit(CalcPage);
        edit->setObjectName(QStringLiteral("Line") + code);
        edit->setReadOnly(true);
        LineEdits.insert(code, edit);
        calc->addWidget(edit, row, 2);
        if (each.Code == 40) {
            MeasuresButton = new QToolButton(CalcPage);
            MeasuresButton->setObjectName(QStringLiteral("MeasuresButton"));
            MeasuresButton->setText(QStringLiteral("..."));
            calc->addWidget(MeasuresButton, row, 3);
            connect(MeasuresButton, &QToolButton::clicked, this, [this] { ShowingErrors(this, [this] { ShowMeasures(); })(); });
        }
        ++row;
    }
    static_cast<QVBoxLayout*>(CalcPage->layout())->addStretch(1);

    // Describes a block that lists a total and the fee kinds. A first code of 0 means that the
    // layout has no such block, as with "Previous" before 2019. blocks_ owns the description; the
    // order of the calls is the order in which the blocks are rebuilt.
    const auto kinds = [this](const char* name, const char* title, int before, int from, const char* totalBefore,
                              const char* totalFrom, const char* quarters = "") {
        auto each = std::make_unique<TBlock>();
        each->Name = QLatin1String(name);
        each->Box = new QGroupBox(QString::fromUtf8(title));
        each->Box->setObjectName(QLatin1String(name) + QStringLiteral("Block"));
        each->Grid = new QGridLayout(each->Box);
        each->FirstBefore = before;
        each->FirstFrom = from;
        each->TotalBefore = QString::fromUtf8(totalBefore);
        each->TotalFrom = QString::fromUtf8(totalFrom);
        each->Quarters = QLatin1String(quarters);
        blocks_.push_back(std::move(each));
        return blocks_.back().get();
    };
    // Describes a block whose lines are given one by one, each with a caption per layout. An empty
    // caption leaves the line out of that layout.
    const auto fixed = [this](const char* name, const char* title, QList<std::tuple<int, QString, QString>> rows) {
        auto each = std::make_unique<TBlock>();
        each->Name = QLatin1String(name);
        each->Box = new QGroupBox(QString::fromUtf8(title));
        each->Box->setObjectName(QLatin1String(name) + QStringLiteral("Block"));
        each->Grid = new QGridLayout(each->Box);
        each->Fixed = std::move(rows);
        blocks_.push_back(std::move(each));
    };
    const auto both = [](int code, const char* caption) {
        return std::make_tuple(code, QString::fromUtf8(caption), QString::fromUtf8(caption));
    };
    fixed("Total", "Сумма платы за негативное воздействие на окружающую среду",
          {std::make_tuple(20, QStringLiteral("всего (020 = 021 + 022 + 023 + 024)"),
                           QStringLiteral("всего (020 = 021 + 022 + 023 + 024+025)")),
           both(21, "за выбросы стационарными объектами (040)"), both(22, "за выбросы при сжигании ПНГ (060)"),
           both(23, "за сбросы (080)"),
           std::make_tuple(24, QStringLiteral("за размещение отходов производства и потребления (100)"),
                           QStringLiteral("за размещение отходов производства и потребления, кроме ТКО (100)")),
           std::make_tuple(25, QString(), QStringLiteral("за размещение ТКО (120)"))});
    fixed("Air", "Выбросы в атмосферный воздух стационарными объектами",
          {both(40, "Сумма плата за выбросы, всего (040=041+042+043), руб."),
           both(41, "в пределах нормативов допустимых выбросов"), both(42, "в пределах временно разрешенных выбросов"),
           both(43, "при превышении нормативов и временно разрешенных выбросов")});
    fixed("Gas", "Выбросы при сжигании попутного нефтяного газа",
          {both(60, "Сумма платы за выбросы ПНГ, всего (060=061+062+063)"),
           both(61, "в пределах нормативов допустимых выбросов"), both(62, "в пределах временно разрешенных выбросов"),
           both(63, "при превышении нормативов и временно разрешенных выбросов")});
    fixed("Water", "Сбросы в водные объекты",
          {both(80, "Сумма платы за сбросы, всего (080=081+082+083)"), both(81, "в пределах нормативов допустимых сбросов"),
           both(82, "в пределах временно разрешенных сбросов"),
           both(83, "при превышении нормативов и временно разрешенных сбросов")});
    fixed("Waste", "Размещение отходов производства и потребления",
          {both(100, "Сумма платы за размещение отходов, всего (100=101+102)"), both(101, "в пределах лимитов"),
           both(102, "при превышении лимитов")});
    fixed("Tko", "Размещение твердых коммунальных отходов",
          {std::make_tuple(120, QString(), QStringLiteral("Сумма платы за размещение ТКО, всего (120=121+122+123)")),
           std::make_tuple(121, QString(), QStringLiteral("в том числе принятых ТКО")),
           std::make_tuple(122, QString(), QStringLiteral("в пределах лимитов")),
           std::make_tuple(123, QString(), QStringLiteral("при превышении лимитов"))});
    // The one block whose boxes are bound to the title row: its lines are typed in, while the
    // other blocks show the sheet's results. The codes are 110 to 114 before 2019 and 130 to 135
    // from then on.
    kinds("Measures", "Мероприятия по снижению негативного воздействия", 110, 130,
          "Сумма средств на выполнение мероприятий по снижению негативного воздействия на окружающую среду, всего "
          "(110=111+112+113+114)",
          "Сумма средств на выполнение мероприятий по снижению негативного воздействия на окружающую среду, всего "
          "(130=131+132+133+134+135)");
    kinds("Corrected", "Плата с учетом корректировки", 120, 140,
          "Сумма платы, исчисленная с учетом корректировки ее размера (120=121+122+123+124)",
          "Сумма платы, исчисленная с учетом корректировки ее размера (140=141+142+143+144+145)");
    kinds("Payable", "Платежи в бюджет", 130, 150, "Сумма платежей, подлежащих уплате в бюджет, всего (130=131+132+133+134)",
          "Сумма платежей, подлежащих внесению в бюджет, всего (150=151+152+153+154+155)");
    kinds("Previous", "Зачтено из предыдущего отчетного периода", 0, 160, "",
          "Сумма платы, зачтенная из предыдущего отчетного периода, всего (160=161+162+163+164+165)", "previous");
    kinds("Advance", "Авансовые платежи", 140, 170, "Сумма внесенных авансовых платежей, всего (140=141+142+143+144)",
          "Сумма внесенных авансовых платежей, всего (170=171+172+173+174+175)", "advance");
    kinds("ToPay", "Итоговая сумма платы для внесения", 150, 180, "Итоговая сумма платы для внесения за отчетный период:",
          "Итоговая сумма платы для внесения за отчетный период (180=181+182+183+184+185):");
    kinds("Refund", "Итоговая сумма платы для возврата и/или зачета", 160, 190,
          "Итоговая сумма платы для возврата и/или зачета, всего",
          "Итоговая сумма платы для возврата и/или зачета, всего (190=191+192+193+194+195)");

    // A single button serves both layouts. buildBlockRows spares it when it clears the "Advance"
    // block and puts it back under the last row.
    FillButton = new QToolButton;
    FillButton->setObjectName(QStringLiteral("FillButton"));
    FillButton->setText(QStringLiteral("Заполнить"));
    FillButton->setToolTip(QStringLiteral("Заполнить из расчета платы"));
    FillButton->setPopupMode(QToolButton::InstantPopup);
    auto* fillMenu = new QMenu(this);
    FillButton->setMenu(fillMenu);
    // The menu is filled anew at each opening, since its captions name the OKTMO and the factory
    // of that moment. Filling by OKTMO alone (scope 0) is offered for years before 2018; scope 1
    // is offered in any year.
    connect(fillMenu, &QMenu::aboutToShow, this, [this, fillMenu] {
        fillMenu->clear();
        const QString oktmo = OktmoBox->currentText();
        if (Sheet.Context.Year() < 2018)
            fillMenu->addAction(QStringLiteral("по ОКТМО: ") + oktmo, this, [this] {
                ShowingErrors(this, [this] { FillPrepaid(0, FS.Kodp); })();
            });
        fillMenu->addAction(QStringLiteral("по ") + Kodp + QLatin1Char(' ') + DM->GetFactoryShortName(Kodp) +
                                QStringLiteral(" и ОКТМО: ") + oktmo,
                            this, [this] {
                                ShowingErrors(this, [this] { FillPrepaid(1, FS.Kodp); })();
                            });
    });
    block("Advance")->Box->layout()->addWidget(FillButton);

    // the advance methods
    auto* methods = new QGridLayout;
    static_cast<QVBoxLayout*>(AdvancePage->layout())->addLayout(methods);
    methods->addWidget(new QLabel(QStringLiteral("Информация об авансовых платежах, подлежащих внесению в бюджет")), 0, 0,
                       1, 2);
    methods->addWidget(new QLabel(QStringLiteral("Выбранный способ исчисления авансового платежа")), 1, 1);
    for (int kind = 0; kind < FeeKindCount; ++kind) {
        methods->addWidget(new QLabel(QString::fromUtf8(MethodCaptions[kind])), kind + 2, 0);
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("MethodBox%1").arg(kind + 1));
        box->addItems(MethodItems(kind));
        // Shows no choice until updateCBPayment sets the stored one.
        box->setCurrentIndex(-1);
        MethodBoxes << box;
        methods->addWidget(box, kind + 2, 1);
        // activated reports the user's choice and not setCurrentIndex, so showing a stored method
        // in updateCBPayment does not write it back to the table.
        connect(box, &QComboBox::activated, this,
                [this, kind](int item) { ShowingErrors(this, [this, kind, item] { methodChosen(kind, item); })(); });
    }
    static_cast<QVBoxLayout*>(AdvancePage->layout())->addStretch(1);

    // the sums by category
    auto* categories = new QGridLayout;
    static_cast<QVBoxLayout*>(CategoryPage->layout())->addLayout(categories);
    categories->addWidget(
        new QLabel(QStringLiteral("Категория объекта, оказывающего негативное воздействие на окружающую среду")), 0, 0);
    categories->addWidget(new QLabel(QStringLiteral("Сумма платы, подлежащая внесению в бюджет")), 0, 1);
    CategoryEdit = new QLineEdit;
    CategoryEdit->setObjectName(QStringLiteral("CategoryEdit"));
    CategoryEdit->setReadOnly(true);
    CategoryEdit->setToolTip(QStringLiteral("Заполняется автоматически из общих сведений"));
    CategorySumEdit = new QLineEdit;
    CategorySumEdit->setObjectName(QStringLiteral("CategorySumEdit"));
    CategorySumEdit->setReadOnly(true);
    CategorySumEdit->setToolTip(QStringLiteral("Заполняется автоматически из строки 150"));
    categories->addWidget(CategoryEdit, 1, 0);
    categories->addWidget(CategorySumEdit, 1, 1);
    // The first category and its sum are worked out and stand in row 1; the next three are typed
    // in and bound to CAT02 to CAT04 and SUM02 to SUM04.
    for (int n = 2; n <= 4; ++n) {
        categories->addWidget(BoundEdit(CategoryPage, TitleSource, QStringLiteral("CAT0%1").arg(n), false), n, 0);
        categories->addWidget(BoundEdit(CategoryPage, TitleSource, QStringLiteral("SUM0%1").arg(n), false), n, 1);
    }
    categories->addWidget(new QLabel(QStringLiteral("ИТОГО:")), 5, 0, Qt::AlignRight);
    CategoryTotalEdit = new QLineEdit;
    CategoryTotalEdit->setObjectName(QStringLiteral("CategoryTotalEdit"));
    CategoryTotalEdit->setReadOnly(true);
    categories->addWidget(CategoryTotalEdit, 5, 1);
    static_cast<QVBoxLayout*>(CategoryPage->layout())->addStretch(1);

    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        // the blocks of the two last numbered pages take the page's width
        for (QWidget* page : {Page3a, Page3b})
            for (QGroupBox* box : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
                box->setMinimumWidth(page->width() - 2 * page->layout()->contentsMargins().left());
    });
}

// Rebuilds the rows of one block for the year in Sheet.Context, so syncContext must have run. The
// old boxes leave LineEdits before they are deleted; the new ones are empty until ShowLines or the
// data source fills them. For a layout without this block it leaves the grid empty.
void TPaymentTitleWnd::buildBlockRows(TBlock& each)
{
    for (QLineEdit* edit : each.Box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        LineEdits.remove(LineEdits.key(edit));
    // takeAt hands over the layout item but not the widget, so both are deleted here. FillButton
    // is kept, as it is used again for the next layout.
    while (QLayoutItem* item = each.Grid->takeAt(0)) {
        if (item->widget() && item->widget() != FillButton)
            delete item->widget();
        delete item;
    }
    const bool from2019 = Sheet.Context.From2019();
    QList<std::pair<int, QString>> rows;
    if (!each.Fixed.isEmpty()) {
        for (const auto& [code, before, from] : each.Fixed)
            if (!(from2019 ? from : before).isEmpty())
                rows.append({code, from2019 ? from : before});
    } else {
        // A block by kinds needs just its first code: "Payable" gives 130 with 131 to 134 for
        // 2018, and 150 with 151 to 155 for 2019, where the fifth kind is added.
        const int first = from2019 ? each.FirstFrom : each.FirstBefore;
        if (first == 0)
            return;
        rows.append({first, from2019 ? each.TotalFrom : each.TotalBefore});
        for (int kind = 0; kind < (from2019 ? 5 : 4); ++kind)
            rows.append({first + 1 + kind, QString::fromUtf8(KindCaptions[kind])});
    }
    int row = 0;
    // The headings take grid row 0 in columns 3 to 5, which moves the lines down by one. There are
    // three quarters because the title row stores three values for each kind.
    if (!each.Quarters.isEmpty()) {
        for (int q = 1; q <= 3; ++q)
            each.Grid->addWidget(new QLabel(QStringLiteral("%1 квартал").arg(q), each.Box), 0, 2 + q);
        row = 1;
    }
    const bool measures = each.Name == QLatin1String("Measures");
    for (const auto& [number, caption] : rows) {
        const QString code = Line(number);
        auto* text = new QLabel(caption, each.Box);
        text->setWordWrap(true);
        each.Grid->addWidget(text, row, 0);
        each.Grid->addWidget(new QLabel(code, each.Box), row, 1);
        const int kind = number - rows.front().first - 1;   // -1 for the total
        QLineEdit* edit = nullptr;
        if (measures)
            edit = BoundEdit(each.Box, TitleSource, kind < 0 ? QStringLiteral("VAL050") : QStringLiteral("VAL050_%1").arg(kind + 1),
                             FS.ReadOnly);
        else
            edit = new QLineEdit(each.Box);
        edit->setObjectName(QStringLiteral("Line") + code);
        edit->setReadOnly(!measures || FS.ReadOnly);
        LineEdits.insert(code, edit);
        each.Grid->addWidget(edit, row, 2);
        // The quarter boxes edit the title row directly and are not entered in LineEdits: kind 0
        // of the advances has the column of AdvanceColumn(0) with _1 to _3 added. The total line
        // has no stored quarters and is skipped.
        if (!each.Quarters.isEmpty() && kind >= 0) {
            const QString column = each.Quarters == QLatin1String("advance") ? TTitleSheet::AdvanceColumn(kind)
                                                                             : TTitleSheet::PreviousColumn(kind);
            for (int q = 1; q <= 3; ++q)
                each.Grid->addWidget(BoundEdit(each.Box, TitleSource, column + QStringLiteral("_%1").arg(q), FS.ReadOnly),
                                     row, 2 + q);
        }
        ++row;
    }
    if (each.Name == QLatin1String("Advance"))
        each.Grid->addWidget(FillButton, row, 2);
}

// Empties the page and puts the given blocks on it in order. The boxes taken off are hidden and
// not deleted, because a block may change its page with the year: "Corrected" stands on page 2
// before 2019 and on a page of its own with "Payable" from 2019. The explicit show is needed
// because setParent hides a widget. An empty list clears the page.
void TPaymentTitleWnd::placeBlocks(QWidget* page, const QList<TBlock*>& list)
{
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->hide();
        delete item;
    }
    for (TBlock* each : list) {
        each->Box->setParent(page);
        layout->addWidget(each->Box);
        each->Box->show();
    }
    layout->addStretch(1);
}

// Each item carries the tag that PrintClick switches on and is kept in PrintItems, so that
// PrepareData can show or hide it by mode.
void TPaymentTitleWnd::buildPrintMenu()
{
    const auto item = [this](int tag, const QString& caption, QMenu* menu) {
        QAction* action = menu->addAction(caption);
        PrintItems.insert(tag, action);
        connect(action, &QAction::triggered, this, [this, tag] { ShowingErrors(this, [this, tag] { PrintClick(tag); })(); });
    };
    item(0, QStringLiteral("Титульный лист"), PrintMenu);
    item(3, QStringLiteral("Титульный лист (Росприроднадзор)"), PrintMenu);
    // The separator is kept under -1, a tag no printed form has, so it can be hidden together with
    // the calculation's items around it.
    PrintItems.insert(-1, PrintMenu->addSeparator());
    item(2, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет  ((форма по приказу № 204 от 05.04.07)"),
         PrintMenu);
    auto* order182 = new QMenu(QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет  (форма по приказу № 182 "
                                              "от 27.03.08)"),
                               this);
    Summ182Item = PrintMenu->addMenu(order182);
    item(1, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет"), order182);
    item(4, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет (воздух, стационарные)"), order182);
    item(5, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет (воздух, передвижные)"), order182);
    item(6, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет (сбросы в водные объекты)"), order182);
    item(7, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет (отходы)"), order182);
    item(100, QStringLiteral("Титульный лист"), PrintMenu);
}

// Copies the state of the controls into the sheet's context. Code that reads the year, period or
// OKTMO from Sheet.Context depends on this having run after the last change of a control. An empty
// period box, index -1, counts as period 0.
void TPaymentTitleWnd::syncContext()
{
    Sheet.Context.Kodp = Kodp;
    Sheet.Context.Region = FS.Region;
    Sheet.Context.YearText = shownYear();
    Sheet.Context.Period = std::max(0, PeriodBox->currentIndex());
    Sheet.Context.Mode = Mode;
    Sheet.Context.Oktmo = OktmoBox->currentText();
}

// Reads the particulars of ReportingOrg, which may differ from Kodp after SelOrgActExecute. If the
// card is not found, the empty row clears the boxes, so nothing of the previous organisation stays
// on show.
void TPaymentTitleWnd::readCard()
{
    const auto rows = SelectRows(Query, QStringLiteral("select SNAZ, ADR, INN, KPP from B0002 where KOD = :pKODP"),
                                 {ReportingOrg});
    const TRowValues card = rows.value(0);
    OrgNameEdit->setText(RowText(card, "SNAZ"));
    AddressEdit->setText(RowText(card, "ADR"));
    InnEdit->setText(RowText(card, "INN"));
    KppEdit->setText(RowText(card, "KPP"));
    // The column name is placed into the SQL text because a name cannot be a parameter; the calls
    // below pass fixed names. Post 1 gives the head's name and telephone, post 2 the accountant.
    const auto person = [this](int kodd, const char* column) {
        const QString value = DM->QueryFirstValue(
            QStringLiteral("select first 1 %1 from SPRDOLJ where KODP = :pKODP and KODD = :pKODD").arg(QLatin1String(column)),
            {ReportingOrg, kodd});
        // A result of "0" is taken as no value and shown as an empty box.
        return value == QLatin1String("0") ? QString() : value;
    };
    HeadEdit->setText(person(1, "FIO"));
    AccountantEdit->setText(person(2, "FIO"));
    PhoneEdit->setText(person(1, "PHONE"));
}

// Sets the window up for a factory without calculating: the particulars, the items that fit the
// mode, the OKTMO list and the layout of the year. UpdateData has to follow for the figures, as in
// ShowPaymentTitleWindow. The reporting organisation falls back to the factory itself, which drops
// an earlier choice.
void TPaymentTitleWnd::PrepareData(const QString& kodp, const QStringList& subdivisions)
{
    Kodp = kodp;
    opening_ = true;
    YearEdit->setText(FS.Year);
    opening_ = false;
    ReportingOrg = kodp;
    readCard();

    const bool calculation = Mode == 0;
    for (int tag : {0, 3, -1, 2})
        PrintItems.value(tag)->setVisible(calculation);
    Summ182Item->setVisible(calculation);
    PrintItems.value(100)->setVisible(!calculation);
    for (int tag : {1, 7, 2, 5})
        ChapterActs.value(tag)->setVisible(calculation);
    ChapterActs.value(8)->setVisible(!calculation);

    UpdateOKATOCombo(kodp, subdivisions);
    SetTitleWindow();
    // Lines left from the previous factory would otherwise stand in the boxes until the next
    // UpdateData.
    Sheet.Lines.clear();
    ShowLines();
    ViewTitleAct->setChecked(true);
    ViewCalcAct->setChecked(false);
    ArrangePanels();
}

// Gives the chapters the section numbers of the current mode: tag 3 is section 4 in the
// calculation and section 2 in the declaration. It ends in SetViewForYear, so the tabs follow the
// mode too.
void TPaymentTitleWnd::SetTitleWindow()
{
    if (Mode == 0) {
        ChapterActs.value(3)->setText(QStringLiteral("Раздел 4"));
        ChapterActs.value(4)->setText(QStringLiteral("Раздел 5"));
    } else {
        ChapterActs.value(8)->setText(QStringLiteral("Раздел 1.1,1.2"));
        ChapterActs.value(8)->setToolTip(QStringLiteral("Раздел 1.1,1.2"));
        ChapterActs.value(3)->setText(QStringLiteral("Раздел 2"));
        ChapterActs.value(4)->setText(QStringLiteral("Раздел 3"));
    }
    for (int tag : {3, 4})
        ChapterActs.value(tag)->setToolTip(ChapterActs.value(tag)->text());
    SetViewForYear();
}

// Turns the pages to the form of the shown year. The context is synchronised first, because
// From2019 and buildBlockRows read the year from it. Then the rows are rebuilt, the blocks put on
// their pages and the tabs shown by mode and year; last comes ShowLines, since the new boxes are
// empty. It reads nothing from the database itself, so a new year also needs UpdateData.
void TPaymentTitleWnd::SetViewForYear()
{
    syncContext();
    const bool from2019 = Sheet.Context.From2019();
    // A year that is not a number counts as 2020 for the visibility of the advance tab.
    const int yearNumber = StrToIntDef(shownYear(), 2020);
    for (const auto& each : blocks_)
        buildBlockRows(*each);
    placeBlocks(Page1, {block("Total"), block("Air"), block("Gas")});
    if (from2019) {
        placeBlocks(Page2, {block("Water"), block("Waste"), block("Tko"), block("Measures")});
        placeBlocks(Page3a, {block("Corrected"), block("Payable")});
        placeBlocks(Page3b, {block("Previous"), block("Advance")});
    } else {
        placeBlocks(Page2, {block("Water"), block("Waste"), block("Measures"), block("Corrected")});
        placeBlocks(Page3a, {});
        placeBlocks(Page3b, {block("Payable"), block("Advance")});
        // These two blocks have no rows before 2019 and are not placed on a page for those years,
        // so their frames are hidden here.
        block("Tko")->Box->hide();
        block("Previous")->Box->hide();
    }
    placeBlocks(TotalsPage, {block("ToPay"), block("Refund")});
    const auto tab = [this](QWidget* page) { return PageControl->indexOf(page->parentWidget()->parentWidget()); };
    PageControl->setTabText(tab(Page3b), from2019 ? QStringLiteral("Страница 4") : QStringLiteral("Страница 3"));
    const bool declaration = Mode == 1;
    PageControl->setTabVisible(tab(CalcPage), !declaration);
    for (QWidget* page : {Page1, Page2, Page3b, TotalsPage, CategoryPage})
        PageControl->setTabVisible(tab(page), declaration);
    // The third page holds blocks from 2019 on; before that it is empty and its tab is hidden,
    // while Page3b carries the name "Страница 3".
    PageControl->setTabVisible(tab(Page3a), declaration && from2019);
    PageControl->setTabVisible(tab(AdvancePage), declaration && yearNumber > 2018);
    PageControl->setCurrentIndex(tab(declaration ? Page1 : CalcPage));
    ShowLines();
}

// Opens the row for the factory, region, year and period. Year and period come from Sheet.Context,
// so syncContext must have run. The authority's name is not in the row and is looked up by its
// code; without a code the query is skipped and the box cleared.
void TPaymentTitleWnd::openTitleRow()
{
    PaymentTitle->Close();
    PaymentTitle->Params().ParamByName(QStringLiteral("pKODP")).SetValue(Kodp);
    PaymentTitle->Params().ParamByName(QStringLiteral("pREG")).SetValue(FS.Region);
    PaymentTitle->Params().ParamByName(QStringLiteral("pYEAR")).SetValue(Sheet.Context.Year());
    PaymentTitle->Params().ParamByName(QStringLiteral("pPQ")).SetValue(Sheet.Context.Period);
    DM->MainTR.EnsureStarted();
    PaymentTitle->Open();
    const QString rpn = PaymentTitle->FieldByName(QStringLiteral("RPN_CODE"))->AsString();
    RpnCodeEdit->setText(rpn);
    AuthorityEdit->setText(rpn.isEmpty() ? QString()
                                         : DM->QueryFirstValue(QStringLiteral("select first 1 FNAME from KLRPN where "
                                                                              "RPN_CODE = :pCODE"),
                                                               {rpn}));
    // FORMTYPE 1 is a corrective document, any other value a primary one. The flag keeps the
    // change of the radio buttons from being stored as the user's choice.
    opening_ = true;
    const bool corrective = PaymentTitle->FieldByName(QStringLiteral("FORMTYPE"))->AsInteger() == 1;
    (corrective ? CorrectiveRadio : PrimaryRadio)->setChecked(true);
    opening_ = false;
}

// The full reload, used after nearly anything that may have changed the data. The order is needed:
// context from the controls, title row by the context, calculation, then the fields outside the
// sheet and the display.
void TPaymentTitleWnd::UpdateData(const QString& kodp)
{
    Kodp = kodp;
    syncContext();
    openTitleRow();
    Sheet.UpdateData();
    ObjectCodeEdit->setText(DM->GetRegistrationNumber(Kodp));
    static const char* const categories[] = {"I Категория", "II Категория", "III Категория", "IV Категория"};
    // The category is an attribute with ID 14 to 17, mapped to entries 0 to 3: 15 gives "II
    // Категория". With several such attributes the lowest ID wins; with none the number is 0 and
    // the box stays empty.
    const int category = DM->QueryFirstValue(QStringLiteral("select first 1 ID from NU_ATTR where CODE = :pCODE and ID "
                                                            "between 14 and 17 order by ID"),
                                             {Kodp})
                             .toInt();
    CategoryEdit->setText(category >= 14 && category <= 17 ? QString::fromUtf8(categories[category - 14]) : QString());
    updateCBPayment();
    updateSections();
    ShowLines();
}

// Writes the sheet's lines into the boxes by code. Boxes bound to the title row are left out,
// since their text belongs to the data source and writing here would put a calculated text over
// the user's entry.
void TPaymentTitleWnd::ShowLines()
{
    const QSet<QString> bound = [this] {
        QSet<QString> codes;
        for (auto it = LineEdits.cbegin(); it != LineEdits.cend(); ++it)
            if (qobject_cast<TDBEdit*>(it.value()))
                codes.insert(it.key());
        return codes;
    }();
    for (auto it = LineEdits.cbegin(); it != LineEdits.cend(); ++it)
        if (!bound.contains(it.key()))
            it.value()->setText(Sheet.Text(it.key()));
    // The total of the "ToPay" block, which has code 150 before 2019 and 180 from then on. It
    // serves both as the sum of the object's category and as the grand total.
    const QString payable = Sheet.Text(Sheet.Code(150, 180));
    CategorySumEdit->setText(payable);
    CategoryTotalEdit->setText(payable);
}

// Shows the stored methods for the factory, OKTMO and year. The stored numbers -1, 0 and 1 are the
// items 0, 1 and 2; a missing row or a null shows item 1, the same as a stored 0. Nothing is
// written for such a default.
void TPaymentTitleWnd::updateCBPayment()
{
    const auto rows = SelectRows(Query,
                                 QStringLiteral("select first 1 VAL01, VAL02, VAL03, VAL04, VAL05 from PAYMENT_ADDITIONAL "
                                                "where KODP = :pKODP and OKTMO = :pOKTMO and YEAR_ = :pYEAR"),
                                 {Kodp, Sheet.Context.Oktmo, Sheet.Context.Year()});
    for (int kind = 0; kind < FeeKindCount; ++kind) {
        const QVariant value = rows.value(0).value(QStringLiteral("VAL0%1").arg(kind + 1));
        // a row without a value shows the second item
        MethodBoxes[kind]->setCurrentIndex(value.isValid() && !value.isNull() ? value.toInt() + 1 : 1);
    }
}

// Stores one choice at once, outside the title row and its posting. If the factory has no row for
// this OKTMO and year, one is inserted with its keys first; the update then touches a single
// column. The third item for kind 2 writes VAL03 = 1, which updateCBPayment turns back into item
// 2.
void TPaymentTitleWnd::methodChosen(int kind, int item)
{
    QString id = DM->QueryFirstValue(QStringLiteral("select first 1 ID from PAYMENT_ADDITIONAL where KODP = :pKODP and "
                                                    "OKTMO = :pOKTMO and YEAR_ = :pYEAR"),
                                     {Kodp, Sheet.Context.Oktmo, Sheet.Context.Year()});
    if (id.isEmpty()) {
        id = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ADDITIONAL (ID, REG, KODP, YEAR_, OKTMO) values (:pID, :pREG, "
                                       ":pKODP, :pYEAR, :pOKTMO)"),
                        {id, FS.Region, Kodp, Sheet.Context.Year(), Sheet.Context.Oktmo});
    }
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ADDITIONAL set VAL0%1 = :pVAL where ID = :pID").arg(kind + 1),
                    {item - 1, id});
}

// Refills the territory list, selects its first item and thereby drops the user's choice. With one
// territory or none there is nothing to choose, so the box is disabled and coloured like a
// read-only one.
void TPaymentTitleWnd::UpdateOKATOCombo(const QString& kodp, const QStringList& subdivisions)
{
    Kodp = kodp;
    syncContext();
    Sheet.UpdateOKATOCombo(subdivisions, Docked);
    opening_ = true;
    OktmoBox->clear();
    OktmoBox->addItems(Sheet.OktmoList);
    OktmoBox->setCurrentIndex(0);
    opening_ = false;
    OktmoBox->setEnabled(OktmoBox->count() > 1);
    QPalette colours = OktmoBox->palette();
    colours.setColor(QPalette::Base, palette().color(OktmoBox->isEnabled() ? QPalette::Base : QPalette::Button));
    OktmoBox->setPalette(colours);
    // syncContext above still saw the old list, so the context takes the new territory here.
    Sheet.Context.Oktmo = OktmoBox->currentText();
}

// Does nothing if the row is already being edited or inserted, so it may be called before each
// group of changes without losing those already made.
void TPaymentTitleWnd::editRow()
{
    if (PaymentTitle->State() != dsEdit && PaymentTitle->State() != dsInsert)
        PaymentTitle->Edit();
}

// Posts just when there is an edit or insert under way, which lets SaveAll be called freely before
// printing, export or closing. A post starts the BeforePost and AfterPost handlers set in the
// constructor, with the commit and the recalculation.
void TPaymentTitleWnd::postRow()
{
    if (PaymentTitle->State() == dsEdit || PaymentTitle->State() == dsInsert)
        PaymentTitle->Post();
}

void TPaymentTitleWnd::SaveAll()
{
    postRow();
}

// Stores the kind of document at once. With read-only data the choice is not stored, yet the
// chapters are still enabled or disabled by it.
void TPaymentTitleWnd::RadioGroupClick()
{
    if (!opening_ && !FS.ReadOnly) {
        editRow();
        PaymentTitle->FieldByName(QStringLiteral("FORMTYPE"))->SetAsInteger(CorrectiveRadio->isChecked() ? 1 : 0);
        postRow();
    }
    updateSections();
}

// Chapters 1, 2, 6 and 7 need the emission library and chapter 5 the water library, and these five
// open for a primary document only. Sections 3 and 4 stay enabled for a corrective one; chapter 8
// is not changed here.
void TPaymentTitleWnd::updateSections()
{
    const bool primary = PrimaryRadio->isChecked();
    const bool emission = SiblingLibraryPresent(QStringLiteral("emissionfee.dll"));
    for (int tag : {1, 2, 6, 7})
        ChapterActs.value(tag)->setEnabled(emission && primary);
    ChapterActs.value(5)->setEnabled(SiblingLibraryPresent(QStringLiteral("water.dll")) && primary);
    ChapterActs.value(3)->setEnabled(true);
    ChapterActs.value(4)->setEnabled(true);
}

// Opens a chapter, in this module for tag 4 and through a sibling library for the others, and
// reloads the sheet afterwards. Outside the structure window a group of objects is refused,
// because the fee is calculated for each object separately; a docked sheet passes this test.
void TPaymentTitleWnd::ChapterActExecute(int tag)
{
    if (!Docked && DM->CountChildFactories(Kodp) > 0) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Расчет производиться по каждому объекту\r\nнегативного воздействия отдельно."));
        return;
    }
    SaveAll();
    // The openers take the factory from FS.Kodp, so it is set to the sheet's factory for the call
    // and put back afterwards.
    const QString kept = FS.Kodp;
    const QString p = QString::number(Sheet.Context.Period);
    const bool declaration = Mode == 1;
    QString library = QStringLiteral("emissionfee.dll");
    QString task;
    switch (tag) {
    case 1: task = QStringLiteral("3111"); break;
    // In the declaration, tasks 3195 and 3196 get the period appended as a further digit: period 2
    // makes 31952. The other tasks are sent without it.
    case 6: task = declaration ? QStringLiteral("3195") + p : QStringLiteral("3191"); break;
    case 7: task = declaration ? QStringLiteral("3193") : QStringLiteral("3192"); break;
    case 8: task = declaration ? QStringLiteral("3196") + p : QStringLiteral("3194"); break;
    case 2: task = QStringLiteral("3121"); break;
    case 3:
        library = QStringLiteral("water.dll");
        task = declaration ? QStringLiteral("4015") : QStringLiteral("4014");
        break;
    case 5:
        library = QStringLiteral("water.dll");
        task = declaration ? QStringLiteral("4015") : QStringLiteral("4007");
        break;
    default: break;
    }
    FS.Kodp = Kodp;
    // A group goes to the production structure. For a single object the argument joins mode and
    // document kind: 0 or 1 in the calculation, 2 or 3 in the declaration, the odd ones being
    // corrective.
    if (tag == 4) {
        const int kind = CorrectiveRadio->isChecked() ? 1 : 0;
        if (DM->CountChildFactories(Kodp) > 0)
            RunFeeOpener(QStringLiteral("ShowOtxPlataWindow"), {2});
        else
            RunFeeOpener(QStringLiteral("ShowPaymentWindow"), {declaration ? kind + 2 : kind});
    } else {
        ShowOtherModuleTask(FS.ConnectUser, FS.ConnectPassword, FS.ConnectDatabase, Kodp, shownYear(), FS.Region,
                            task + QLatin1Char(';') + QString::number(FS.AppType), library);
    }
    FS.Kodp = kept;
    UpdateData(Kodp);
    UpdateOKATOCombo(Kodp, {});
}

// Leaving the classifier empty-handed or answering no ends it before anything is moved. The move
// covers the year and period of Sheet.Context. The sheet stays on its own region, so the reload
// shows what is left there.
void TPaymentTitleWnd::MovePaymentActExecute()
{
    const QString target = PickFromClassifier(QStringLiteral("KLCITY"));
    CloseClassifier();
    if (target.isEmpty())
        return;
    const QString question = QStringLiteral("Перенести расчет платы за ") + shownYear() + QStringLiteral(" год с ") +
                             DM->GetRegionFullName(FS.Region) + QStringLiteral(" на ") + DM->GetRegionFullName(target) +
                             QLatin1Char('?');
    if (!AskYes(this, question))
        return;
    ShowWaitWindow();
    try {
        MovePaymentToRegion(Kodp, FS.Region, target, Sheet.Context.Year(), Sheet.Context.Period);
    } catch (...) {
        HideWaitWindow();
        throw;
    }
    UpdateData(Kodp);
    HideWaitWindow();
}

// The classifier returns the ID of the entry, while the title row keeps its RPN_CODE, hence the
// query. After posting, the row is opened again, because that is where the code and the
// authority's name are put into the header.
void TPaymentTitleWnd::GetRPNcodeActExecute()
{
    const QString id = PickFromClassifier(QStringLiteral("klrpn"));
    CloseClassifier();
    if (id.isEmpty())
        return;
    const QString code = DM->QueryFirstValue(QStringLiteral("select RPN_CODE from KLRPN where ID = :pID"), {StrToIntDef(id, -1)});
    editRow();
    PaymentTitle->FieldByName(QStringLiteral("RPN_CODE"))->SetAsString(code);
    postRow();
    openTitleRow();
}

// Changes just the organisation whose particulars stand in the header; Kodp, and with it the
// figures, stays. The choice lives in the window and is not stored: PrepareData resets it.
void TPaymentTitleWnd::SelOrgActExecute()
{
    // The function pointer is empty when the sibling library does not provide it, so it is tested
    // before the call.
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(Kodp.toLatin1().constData());
    const QString main = DM->QueryFirstValue(QStringLiteral("select first 1 KODP from GETMAINPR(:pKODP)"), {Kodp});
    const QString picked = PickFromClassifier(QStringLiteral("spisok"), QString(), main);
    CloseClassifier();
    if (picked.isEmpty())
        return;
    ReportingOrg = picked;
    readCard();
}

// Over an open structure window the sheet is docked into its panel, if it is not there yet, and
// the method ends without a reload. Otherwise the particulars, the territories and the figures are
// read again, since the general information may have changed them.
void TPaymentTitleWnd::GeneralInfoActExecute()
{
    ShowGeneralInformation(Kodp);
    // over a production structure the sheet belongs in the structure window's panel
    if (TOtxPlata* host = OtxPlataWindow()) {
        if (!Docked)
            Dock(host->PDVPanel);
        host->raise();
        return;
    }
    raise();
    readCard();
    UpdateOKATOCombo(Kodp, {});
    UpdateData(Kodp);
}

// Opens the list of measures beside its button, handing over this window and the data source so
// that it can write into the title row. The row is put into edit state before the call for this,
// and once more after it in case the list has posted it. VAL050 then becomes the sum of VAL050_1
// to VAL050_4: 10, 5, 0 and 2.5 give 17.5.
void TPaymentTitleWnd::ShowMeasures()
{
    const QPoint corner = MeasuresButton->mapToGlobal(QPoint(MeasuresButton->width(), MeasuresButton->height() - 200));
    editRow();
    RunFeeOpener(QStringLiteral("ShowAddFieldsWindow"),
                 {12, corner.x(), corner.y(), QVariant::fromValue<void*>(this), QVariant::fromValue<void*>(TitleSource)});
    editRow();
    double sum = 0;
    for (int kind = 1; kind <= 4; ++kind)
        sum += PaymentTitle->FieldByName(QStringLiteral("VAL050_%1").arg(kind))->AsFloat();
    PaymentTitle->FieldByName(QStringLiteral("VAL050"))->SetAsFloat(sum);
    postRow();
    UpdateData(Kodp);
}

void TPaymentTitleWnd::FillPrepaid(int scope, const QString& code)
{
    if (FS.ReadOnly || !PaymentTitle->Active())
        return;
    const TPrepaidSums sums =
        PrepaidQuarterSums(StrToIntDef(FS.Year, Sheet.Context.Year()), OktmoBox->currentText(), scope, code);
    editRow();
    for (int line = 0; line < 4; ++line)
        for (int quarter = 0; quarter < 3; ++quarter)
            PaymentTitle->FieldByName(QStringLiteral("VAL14%1_%2").arg(line + 1).arg(quarter + 1))
                ->SetAsFloat(sums[line][quarter]);
    postRow();   // the sheet's sums follow the row
}

void TPaymentTitleWnd::ClearFormRecord()
{
    DeclarationValues.ClearFormRecord();
}

// Gathers a factory's figures into DeclarationValues; ShowDeclarationValues puts them on the
// sheet. The namespace in the call is needed, because inside the class the plain name would mean
// this method.
void TPaymentTitleWnd::GetDataForFactory(const QString& code, const QString& region, bool usePrepaidTable,
                                         bool accumulate, int period, int year)
{
    syncContext();
    feecalc::GetDataForFactory(Query, Sheet, DeclarationValues, code, region, usePrepaidTable, accumulate, period, year);
}

// Shows the gathered block in place of the sheet's own calculation. Keys with an underscore are
// quarter values, which come from the title row, and 025 is not carried over.
void TPaymentTitleWnd::ShowDeclarationValues()
{
    // The block is numbered as the form before 2019; each value goes to the box of its line in the
    // year's layout. The quarters of the advances are the title row's, which the block wrote.
    for (auto it = DeclarationValues.Lines.cbegin(); it != DeclarationValues.Lines.cend(); ++it)
        if (!it.key().contains(QLatin1Char('_')) && it.key() != QLatin1String("025"))
            Sheet.Lines[Sheet.LayoutCode(it.key().toInt())] = AmountText(it.value());
    // These codes are in the numbering before 2019 as well, so LayoutCode moves them to the year's
    // lines before they are emptied.
    for (int line : {121, 123, 124})
        Sheet.Lines[Sheet.LayoutCode(line)].clear();
    // Reopening the row brings the stored quarters into the bound boxes; ShowLines then fills the
    // others from the lines set above.
    openTitleRow();
    ShowLines();
}

// Exports to a chosen folder; cancelling the dialog writes no file, though pending edits have been
// posted by then. The context is synchronised before the exporter is built on the sheet. With the
// structure window open, it shows the progress and lends its list of water users by pointer, so
// that window must live until the export ends.
void TPaymentTitleWnd::TotallDownload(const QString& code, const QStringList& subdivisions)
{
    SaveAll();
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выгрузить в XML-файл"));
    if (folder.isEmpty())
        return;
    syncContext();
    TDeclarationXml xml(Query, Sheet);
    xml.Bridge = MPXml;
    xml.Message = [this](const QString& text, const QString& title) { Show(this, QMessageBox::Information, title, text); };
    xml.InvertLines130And150 = InvertLines130And150;
    TOtxPlata* host = OtxPlataWindow();
    if (host) {
        xml.Progress = [host](const QString& text, int position, int count) { host->ShowProgress(text, position, count); };
        xml.WaterUsers = &host->water_list;
    }
    xml.TotallDownload(code, subdivisions, folder, QDateTime::currentDateTime());
    if (host)
        host->raise();
}

// Moves the sheet into a panel of another window. The Qt::Widget flag makes it an ordinary child
// without a frame of its own, and setParent hides it, hence the show. The panel must already have
// a layout. Docked then lets ChapterActExecute accept a group and is passed on when the territory
// list is built.
void TPaymentTitleWnd::Dock(QWidget* panel)
{
    Docked = true;
    SingleObject = false;
    setParent(panel, Qt::Widget);
    TopBar->hide();
    panel->layout()->addWidget(this);
    show();
}

// In a high window both panels are visible and the switch is needless; in a low one the menu item
// checked under InfoButton decides which panel is seen. It runs at each resize and at each choice
// in that menu.
void TPaymentTitleWnd::ArrangePanels()
{
    const bool full = height() >= FullLayoutHeight;
    InfoButton->setVisible(!full);
    // A widget on a QToolBar is shown and hidden through the action the bar made for it, so that
    // action is looked up and switched as well.
    for (QAction* action : ToolBar->actions())
        if (ToolBar->widgetForAction(action) == InfoButton)
            action->setVisible(!full);
    HeaderPanel->setVisible(full || ViewTitleAct->isChecked());
    PagesPanel->setVisible(full || ViewCalcAct->isChecked());
}

void TPaymentTitleWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ArrangePanels();
}

// If posting fails, the error is shown and the window stays open, so the entry can be corrected
// and is not lost. The exception is caught here because it must not pass through Qt's event loop.
void TPaymentTitleWnd::closeEvent(QCloseEvent* event)
{
    try {
        SaveAll();
    } catch (...) {
        ShowCurrentException(this);
        event->ignore();
        return;
    }
    TVestraForm::closeEvent(event);
}

// Enter in a bound box stores the value at once: UpdateRecord moves the typed text into the field,
// and postRow saves it and recalculates the lines. The key is not passed on to the form. In other
// boxes it takes its usual course.
void TPaymentTitleWnd::keyPressEvent(QKeyEvent* event)
{
    auto* edit = qobject_cast<TDBEdit*>(focusWidget());
    if (edit && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        ShowingErrors(this, [this, edit] {
            edit->UpdateRecord();
            postRow();
        })();
        focusNextPrevChild(false);
        return;
    }
    TVestraForm::keyPressEvent(event);
}

// Null unless ShowPaymentTitleWindow is running, so callers have to test the result.
TPaymentTitleWnd* PaymentTitleWindow()
{
    return TitleWindow;
}

// Runs the sheet modally. Year, period and region are settled first, then PrepareData fills the
// year box and the territories that UpdateData reads through syncContext; swapped, the figures
// would be taken for the wrong year and OKTMO.
int ShowPaymentTitleWindow(int mode)
{
    ShowWaitWindow();
    TPaymentTitleWnd window(nullptr, mode);
    TitleWindow = &window;
    FS.Year = QString::number(ShellYear());
    const int period = ShellPeriod();
    // A shell period of 0 selects item 5 of the period box; other values are used as the index
    // unchanged.
    FS.Print.Quarter = period == 0 ? 5 : period;
    window.PeriodBox->setCurrentIndex(FS.Print.Quarter);
    window.setWindowState(Qt::WindowMaximized);
    window.DataCaption->setText(DM->GetDataCaption());
    window.SingleObject = DM->CountChildFactories(FS.Kodp) == 0;
    // The region is padded with zeros to 11 characters and looked up as an OKATO. When no entry
    // matches, FS.Region keeps its value.
    if (FS.RegionFromOkato) {
        const QString region = DM->QueryFirstValue(QStringLiteral("select min(KOD) from KLREG where OKATO = :pOKATO"),
                                                   {PadToLength(FS.Region, QStringLiteral("0"), 11, true)});
        if (!region.isEmpty())
            FS.Region = region;
    }
    // A year that cannot be read, or a negative one, is replaced by the current year before
    // PrepareData puts it into the box.
    if (StrToIntDef(FS.Year, -1) < 0)
        FS.Year = QString::number(QDate::currentDate().year());
    window.PrepareData(FS.Kodp, {});
    window.UpdateData(FS.Kodp);
    HideWaitWindow();
    window.raise();
    window.exec();
    // The window dies with this function, so the pointer is cleared before the return.
    TitleWindow = nullptr;
    return 0;
}

void RegisterPaymentTitleWindow(TOpenerTable& openers)
{
    // The mode is the first argument; if it is missing, the empty value converts to 0 and the
    // calculation opens.
    openers.Register(QStringLiteral("ShowPaymentTitleWindow"),
                     [](const QVariantList& args) { return QVariant(ShowPaymentTitleWindow(args.value(0).toInt())); });
}

}   // namespace feecalc
