#include "modules/fees/ui/analysis/XLSPaymentLoaderWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/CalcSheetFormats.h"
#include "modules/fees/core/analysis/ListFields.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/analysis/SetUpXLSFormatWnd.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace feecalc {

namespace {

struct TLine
{
    const char* Code;
    const char* Label;
    const char* Field;
};

const TLine CalcLines[] = {
    {"010", "КБК:", "KBK"},
    {"020", "Код по ОКАТО/ОКТМО:", "OKATO"},
    {"030", "Сумма платежа, исчисленная без учета льгот и зачетов (030=031+032+033+034+035+036+037+038+039):", "AMOUNT_FULL"},
    {"031", "в т. ч.: плата за выбросы от стационарного объекта в пределах ПДВ:", "AN4"},
    {"032", "плата за выбросы от стационарного объекта в пределах ВСВ:", "AL1"},
    {"033", "плата за сверхлимитные выбросы от стационарного объекта: ", "AS4"},
    {"034", "плата за выбросы от передвижного объекта: ", "AN5"},
    {"035", "плата за сбросы загрязняющих веществ в пределах ПДС:", "AN2"},
    {"036", "плата за сбросы загрязняющих веществ в пределах ВСС:", "AL2"},
    {"037", "плата за сверхлимитные сбросы загрязняющих веществ:", "AS2"},
    {"038", "плата за размещение отходов в пределах установленных лимитов:", "AL3"},
    {"039", "плата за сверхлимитное размещение отходов установленных лимитов:", "AS3"},
    {"040", "Сумма средств на выполнение природоохранных мероприятий, принимаемая к зачету:", "SUMMLG3"},
    {"050", "Сумма льгот организациям социальной и культурной сферы, а также организациям, финансируемым из "
            "федерального бюджета РФ, бюджетов субъектов РФ:", "SUMMLG1"},
    {"060", "Сумма льгот организациям, отводящим сточные воды и загрязняющие вещества в системы канализации "
            "населенных пунктов:", "SUMMLG2"},
    {"070", "Сумма платежа, подлежащая уплате в бюджет (070=030-040-050-060):", "AMOUNT"},
};

bool HasRow(TkvMemoryData* rows)
{
    return rows->Active() && !rows->IsEmpty();
}

}   // namespace

TXLSPaymentLoaderWnd::TXLSPaymentLoaderWnd(int mode)
    : Mode(mode), Header(std::make_unique<TkvMemoryData>()), Lines(std::make_unique<TkvMemoryData>())
{
    setObjectName(QStringLiteral("XLSPaymentLoaderWnd"));
    setWindowTitle(QStringLiteral("Загрузка XLS. Расчет платы за негативное воздействие на окружающую среду"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint,
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    LoadXLSAct = action("LoadXLSAct", QStringLiteral("Загрузить"), QStringLiteral("Загрузить XLS-файл"));
    CheckAct = action("CheckAct", QStringLiteral("Контроль"), QString());
    ImportAct = action("ImportAct", QStringLiteral("Импорт"),
                       QStringLiteral("Импортировать загруженный расчет в лицевой счет природопользователя"));
    ShowOsnAct = action("ShowOsnAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о природопользователе"));
    ShowPersAccAct = action("ShowPersAccAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    SetUpLoaderAct = action("SetUpLoaderAct", QStringLiteral("Настройка"), QStringLiteral("Настройка параметров загрузки"));
    SelectOwnerAct = action("SelectOwnerAct", QStringLiteral("..."), QStringLiteral("Выбор головной организации"));
    ShowExelFileAct = action("ShowExelFileAct", QStringLiteral("..."), QStringLiteral("Открыть файл"));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));

    auto* top = new QMenuBar(this);
    QMenu* file = top->addMenu(QStringLiteral("Файл"));
    file->addActions({LoadXLSAct, CheckAct});
    file->addSeparator();
    file->addAction(SetUpLoaderAct);
    file->addSeparator();
    file->addActions({ImportAct, ShowOsnAct, ShowPersAccAct});
    file->addSeparator();
    file->addAction(CloseAct);
    top->addAction(helpAct);
    top->addAction(CloseAct);
    layout->setMenuBar(top);
    auto* bar = Named(new QToolBar(this), "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({LoadXLSAct, CheckAct, ImportAct, ShowOsnAct, ShowPersAccAct});
    layout->addWidget(bar);
    FormatMenu = new QMenu(this);
    FormatMenu->setObjectName(QStringLiteral("FormatMenu"));

    DefineCalcHeader(*Header);
    DefineCalcLines(*Lines);
    for (TkvMemoryData* rows : {Header.get(), Lines.get()}) {
        rows->PostAfterEdit = true;
        rows->Open();
    }
    for (const char* field : CalcAmountFields)
        Lines->FieldByName(QLatin1String(field))->DisplayFormat = QStringLiteral("#0.00");
    HeaderSource = new TDataSource(Header.get());
    LinesSource = new TDataSource(Lines.get());
    Header->AfterPost = [this](TDataSet*) { showPeriod(); };

    auto* payer = new QGridLayout;
    const auto caption = [this](const char* name, const QString& text) {
        auto* label = Named(new QLabel(text, this), name);
        return label;
    };
    const auto headerEdit = [this](const char* field, const QString& hint, bool readOnly = false) {
        TDBEdit* edit = BoundEdit(this, HeaderSource, QLatin1String(field), readOnly || FS.ReadOnly);
        edit->setToolTip(hint);
        return edit;
    };
    CheckWidgets[QStringLiteral("Name")] = caption("NameLabel", QStringLiteral("Наименование:"));
    payer->addWidget(CheckWidgets[QStringLiteral("Name")], 0, 0);
    payer->addWidget(headerEdit("SNAZ", QStringLiteral("Наименование природопользователя")), 0, 1, 1, 5);
    payer->addWidget(new QLabel(QStringLiteral("Адрес:"), this), 1, 0);
    payer->addWidget(headerEdit("ADRI", QStringLiteral("Адрес природопользователя")), 1, 1, 1, 5);
    CheckWidgets[QStringLiteral("Inn")] = caption("InnLabel", QStringLiteral("ИНН:"));
    payer->addWidget(CheckWidgets[QStringLiteral("Inn")], 2, 0);
    payer->addWidget(headerEdit("INN", QStringLiteral("ИНН")), 2, 1);
    CheckWidgets[QStringLiteral("Kpp")] = caption("KppLabel", QStringLiteral("КПП:"));
    payer->addWidget(CheckWidgets[QStringLiteral("Kpp")], 2, 2);
    payer->addWidget(headerEdit("KPP", QStringLiteral("КПП")), 2, 3);
    payer->addWidget(new QLabel(QStringLiteral("Расчет предоставлен за: "), this), 3, 0);
    QuarterBox = Named(new QComboBox(this), "QuarterBox");
    QuarterBox->addItems({QStringLiteral("не указан"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4")});
    QuarterBox->setCurrentIndex(-1);
    payer->addWidget(QuarterBox, 3, 1);
    CheckWidgets[QStringLiteral("Quarter")] = caption("QuarterLabel", QStringLiteral("квартал"));
    payer->addWidget(CheckWidgets[QStringLiteral("Quarter")], 3, 2);
    TDBEdit* year = headerEdit("YEAR_", QStringLiteral("Отчетный год"));
    year->setMaxLength(4);
    payer->addWidget(year, 3, 3);
    CheckWidgets[QStringLiteral("Year")] = caption("YearLabel", QStringLiteral("года"));
    payer->addWidget(CheckWidgets[QStringLiteral("Year")], 3, 4);
    payer->addWidget(new QLabel(QStringLiteral("Головная орг.:"), this), 4, 0);
    payer->addWidget(headerEdit("MAIN_SNAZ", QString(), true), 4, 1, 1, 4);
    auto* ownerButton = Named(new QToolButton(this), "SelectOwnerButton");
    ownerButton->setDefaultAction(SelectOwnerAct);
    payer->addWidget(ownerButton, 4, 5);
    payer->addWidget(new QLabel(QStringLiteral("Дата:"), this), 5, 0);
    payer->addWidget(headerEdit("PDATE", QString()), 5, 1);
    payer->addWidget(new QLabel(QStringLiteral("Файл:"), this), 6, 0);
    FileEdit = Named(new QLineEdit(this), "FileEdit");
    FileEdit->setReadOnly(true);
    payer->addWidget(FileEdit, 6, 1, 1, 4);
    auto* fileButton = Named(new QToolButton(this), "ShowExelFileButton");
    fileButton->setDefaultAction(ShowExelFileAct);
    payer->addWidget(fileButton, 6, 5);
    layout->addLayout(payer);

    auto* calc = new QGroupBox(QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет"), this);
    auto* lines = new QGridLayout(calc);
    int row = 0;
    for (const TLine& line : CalcLines) {
        lines->addWidget(new QLabel(QLatin1String(line.Code), calc), row, 0);
        auto* label = new QLabel(QString::fromUtf8(line.Label), calc);
        label->setWordWrap(true);
        lines->addWidget(label, row, 1);
        TDBEdit* edit = BoundEdit(calc, LinesSource, QLatin1String(line.Field), FS.ReadOnly, 160);
        lines->addWidget(edit, row, 2);
        if (qstrcmp(line.Field, "AMOUNT_FULL") == 0)
            CheckWidgets[QStringLiteral("Line030")] = edit;
        else if (qstrcmp(line.Field, "AMOUNT") == 0)
            CheckWidgets[QStringLiteral("Line070")] = edit;
        ++row;
    }
    lines->setColumnStretch(1, 1);
    layout->addWidget(calc, 1);
    AddHintStatusBar(this, layout);
    // the import writes the ledger and the register: not in the read-only mode
    ImportAct->setEnabled(!FS.ReadOnly);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->installEventFilter(this);

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    run(LoadXLSAct, [this, bar] {
        RebuildFormatMenu();
        QWidget* button = bar->widgetForAction(LoadXLSAct);
        FormatMenu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    });
    run(CheckAct, [this] { CheckLoaded(); });
    run(ImportAct, [this] { Import(); });
    run(ShowOsnAct, [this] {
        if (!HasRow(Header.get()))
            return;
        if (FieldText(Header.get(), "INN").isEmpty())
            Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                 QStringLiteral("Необходимо заполнить информацию о природопользователе"));
        else
            ShowGeneralInformation(FieldText(Header.get(), "INN"));
    });
    run(ShowPersAccAct, [this] { OpenAccount(); });
    run(SetUpLoaderAct, [] { ShowXLSFormatSetupWindow(); });
    run(SelectOwnerAct, [this] {
        if (!HasRow(Header.get()))
            return;
        const QString code = PickFromClassifier(QStringLiteral("spisok"), QString(), QString(), 1, 1).trimmed();
        CloseClassifier();
        SelectOwner(code);
    });
    connect(ShowExelFileAct, &QAction::triggered, this, [this] {
        if (FileExists(FileEdit->text()))
            QDesktopServices::openUrl(QUrl::fromLocalFile(FileEdit->text()));
    });
    run(helpAct, [] { ShowPaymentHelp(QStringLiteral("p18.htm")); });
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    connect(QuarterBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            if (!HasRow(Header.get()))
                return;
            if (Header->State() == dsBrowse)
                Header->Edit();
            Header->FieldByName(QStringLiteral("PQ"))->SetAsInteger(index);
            Header->Post();
        })();
    });
    connect(FormatMenu, &QMenu::triggered, this, [this](QAction* item) {
        ShowingErrors(this, [this, item] {
            const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(),
                                                              QStringLiteral("Файлы MS Excel (*.xls *.xlsx)"));
            if (name.isEmpty())
                return;
            FileEdit->setText(name);
            LoadFromExel(item->data().toInt());
        })();
    });
}

bool TXLSPaymentLoaderWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextPrevChild(false);
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

TXLSPaymentLoaderWnd::~TXLSPaymentLoaderWnd()
{
    Header->AfterPost = nullptr;
}

void TXLSPaymentLoaderWnd::RebuildFormatMenu()
{
    FormatMenu->clear();
    for (const auto& [id, name] : CalcFormatNames())
        FormatMenu->addAction(name)->setData(id);
}

void TXLSPaymentLoaderWnd::LoadFromExel(int format)
{
    const QString fileName = FileEdit->text();
    if (!FileExists(fileName)) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Файл не найден"));
        return;
    }
    if (HasRow(Header.get()) &&
        !AskYes(this, QStringLiteral("Загрузить данные из другого файла? Текущая таблица будет очищена")))
        return;
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    int code = CalcWrongFormat;
    try {
        TWorkbook book;
        book.Open(fileName);
        code = ReadCalcSheet(book, ReadCalcFormatRules(format), Header.get(), Lines.get());
    } catch (const Exception&) {
        code = CalcWrongFormat;
    }
    if (HasRow(Header.get())) {
        Header->Edit();
        Header->FieldByName(QStringLiteral("MAIN_SNAZ"))
            ->SetAsString(DM->GetFactoryShortName(FieldText(Header.get(), "OWNERID")));
        Header->Post();
    }
    HideWaitWindow();
    if (code == CalcRead)
        CheckLoaded();
    else
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), CalcReadFailureText(code));
    ImportAct->setEnabled(!FS.ReadOnly);
}

void TXLSPaymentLoaderWnd::colour(const QString& check, bool good)
{
    if (QWidget* widget = CheckWidgets.value(check))
        widget->setStyleSheet(good ? QString() : QStringLiteral("color: red"));
}

void TXLSPaymentLoaderWnd::showPeriod()
{
    const int quarter = HasRow(Header.get()) ? Header->FieldByName(QStringLiteral("PQ"))->AsInteger() : -1;
    QuarterBox->setCurrentIndex(quarter >= 0 && quarter <= 4 ? quarter : -1);
    TCalcChecks checks;
    CheckCalcPeriod(Header.get(), checks);
    colour(QStringLiteral("Quarter"), checks.Quarter);
    colour(QStringLiteral("Year"), checks.Year);
}

TCalcChecks TXLSPaymentLoaderWnd::CheckLoaded()
{
    const TCalcChecks checks = CheckCalcSheet(Header.get(), Lines.get());
    colour(QStringLiteral("Line030"), checks.Line030);
    colour(QStringLiteral("Line070"), checks.Line070);
    colour(QStringLiteral("Name"), checks.Name);
    colour(QStringLiteral("Inn"), checks.Inn);
    colour(QStringLiteral("Kpp"), checks.Kpp);
    showPeriod();
    return checks;
}

void TXLSPaymentLoaderWnd::Import()
{
    if (FS.ReadOnly)
        return;
    for (TkvMemoryData* rows : {Header.get(), Lines.get()})
        if (rows->State() == dsEdit || rows->State() == dsInsert)
            rows->Post();
    if (!CheckLoaded().Good()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Расчет заполнен неверно, в импорте отказано"));
        return;
    }
    if (CountSameAccruals(Header.get(), Lines.get()) > 0) {
        if (!AskYes(this, QStringLiteral("За ") + FieldText(Header.get(), "PQ") + QStringLiteral(" кв. ") +
                              FieldText(Header.get(), "YEAR_") +
                              QStringLiteral(" г. уже существует начисленная плата. Добавить еще одно начисление?")))
            return;
        DM->WriteJournalRecord(AdditionalCalcNote(Header.get(), Lines.get()), QStringLiteral("5002"),
                               QStringLiteral("PAYMENT_ARRIVAL"), QStringLiteral("0"), 0);
    }
    ShowWaitWindow();
    ImportCalcSheet(Header.get(), Lines.get(), FS.Region);
    HideWaitWindow();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."), QStringLiteral("Импорт завершен успешно..."),
                    QMessageBox::Ok, this);
    box.exec();
    ImportAct->setEnabled(false);
    raise();
}

void TXLSPaymentLoaderWnd::SelectOwner(const QString& code)
{
    if (code.isEmpty() || !HasRow(Header.get()))
        return;
    if (Header->State() == dsBrowse)
        Header->Edit();
    Header->FieldByName(QStringLiteral("OWNERID"))->SetAsString(code);
    Header->FieldByName(QStringLiteral("MAIN_SNAZ"))->SetAsString(DM->GetFactoryShortName(code));
    Header->Post();
}

void TXLSPaymentLoaderWnd::OpenAccount()
{
    if (!HasRow(Header.get()))
        return;
    OpenPayerAccount(this, FieldText(Header.get(), "INN"), FieldText(Header.get(), "SNAZ"), QString());
}

int ShowXLSPaymentLoaderWindow(int mode)
{
    ShowWaitWindow();
    TXLSPaymentLoaderWnd window(mode);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 0;
}

void RegisterXLSPaymentLoaderWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowXLSPaymentLoaderWindow"),
                     [](const QVariantList& args) { return QVariant(ShowXLSPaymentLoaderWindow(args.value(0).toInt())); });
}

}   // namespace feecalc
