#include "modules/fees/ui/payments/AdminWRWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AdminCertificates.h"
#include "modules/fees/core/payments/ArrivalRegistry.h"
#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentPickers.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/SelectorPAWnd.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/FileMask.h"
#include "platform/files/FileNames.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace feecalc {

namespace {

const char* const SumBoxes[][2] = {
    {"SUM_POST", "Поступило с начала года:"},          {"SUM_POST_MES", "Поступило в текущем месяце:"},
    {"SUM_VOZ", "Возвращено с начала года:"},          {"SUM_VOZ_MES", "Возвращено в текущем месяце:"},
    {"SUM_PER", "Перечислено с начала года:"},         {"SUM_PER_MES", "Перечислено в текущем месяце:"},
    {"SUM_FED", "Перечислено в БС с нач. года:"},      {"SUM_FED_MES", "Перечислено в БС в тек. мес.:"},
    {"SUM_MEST", "Перечислено в МБ с нач. года:"},     {"SUM_MEST_MES", "Перечислено в МБ в тек. мес.:"},
    {"SUM_IP", "Перечисл. иным получат. с нач. года:"}, {"SUM_IP_MES", "Перечисл. иным получат. в тек. мес.:"},
    {"SUM_OST", "Остаток на счете:"},
};

}   // namespace

TAdminWRwnd::TAdminWRwnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("AdminWRwnd"));
    setWindowTitle(QStringLiteral("Справка администратора доходов"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key = {}) {
        return AddFormAction(this, name, caption, QString(), key);
    };
    InsertAct = action("InsertAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    DeleteAct = action("DeleteAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    LoadAct = action("LoadAct", QStringLiteral("Загрузить из файла"));
    SelectionAct = action("SelectionAct", QStringLiteral("Отбор"));
    SelectionOffAct = action("SelectionOffAct", QStringLiteral("Отключить отбор"));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* chooseAct = action("ChooseAct", QStringLiteral("Выбор"));
    for (QAction* change : {InsertAct, DeleteAct, LoadAct, chooseAct})
        change->setEnabled(!FS.ReadOnly);
    auto* print = new QMenu(QStringLiteral("Печать"), this);
    const std::pair<int, const char*> prints[] = {{1, "Спарвка администратора дохода"},
                                                  {2, "Справка по МО"},
                                                  {4, "Справка о перечислении поступлений в бюджеты"}};
    for (const auto& [number, caption] : prints)
        connect(print->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                ShowingErrors(this, [this, n = number] { Print(n); }));
    auto* selection = new QMenu(QStringLiteral("Отбор"), this);
    selection->addActions({SelectionAct, SelectionOffAct});
    auto* territory = new QMenu(this);
    QAction* byOkato = territory->addAction(QStringLiteral("Код по ОКАТО"));
    QAction* byOktmo = territory->addAction(QStringLiteral("Код по ОКТМО"));

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({InsertAct, chooseAct, DeleteAct, LoadAct, ExitAct});
    menu->addAction(QStringLiteral("Помощь"), this,
                    [] { OpenHelpFile(FS.HelpFolder + QStringLiteral("help/waste_payment.chm"), QString()); });
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({InsertAct, chooseAct, LoadAct});
    AddMenuToBar(bar, selection);
    bar->addAction(PeriodAct);
    AddMenuToBar(bar, print);
    layout->addWidget(bar);
    TitleLabel = Named(new QLabel(this), "TitleLabel");
    layout->addWidget(TitleLabel);

    PaymentWR = CreateModuleDataSet(this, "PaymentWR", QStringLiteral("PAYMENT_WR"));
    PaymentWR->BeforePost = [](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (id->IsNull() || id->AsString().isEmpty())
            id->SetAsString(DM->NewId());
    };
    PaymentWR->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    WRSource = new TDataSource(PaymentWR);
    Grid = CreateModuleGrid(this, WRSource, {
        {"INN_ADB", "ИНН АДБ", "ИНН администратора доходов бюджета", 80},
        {"KPP_ADB", "КПП АДБ", "КПП администратора доходов бюджета", 70},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 110},
        {"MO", "Муниципальное образование", "Муниципальное образование", 250},
        {"KBK", "КБК", "Код бюджетной классификации", 150},
        {"DATE_OTCH", "Регл. дата отч.", "Регламентная дата отчета", 90},
        {"DATE_OPER", "Дата операц. дня", "Дата операционного дня", 100},
    });
    Grid->OnTitleClick = [this](TColumn* column) {
        const QString field = column->FieldName();
        descending_ = orderField_ == field && !descending_;
        ShowingErrors(this, [this, field] { ReadData(field); })();
    };
    layout->addWidget(Grid, 1);
    auto* sums = new QGridLayout;
    int index = 0;
    for (const auto& box : SumBoxes) {
        sums->addWidget(new QLabel(QString::fromUtf8(box[1]), this), index / 2, (index % 2) * 2);
        sums->addWidget(BoundEdit(this, WRSource, QString::fromLatin1(box[0]), FS.ReadOnly), index / 2, (index % 2) * 2 + 1);
        ++index;
    }
    layout->addLayout(sums);
    auto* status = new QStatusBar(this);
    LoadLabel = Named(new QLabel(QStringLiteral("Загрузка..."), this), "LoadLabel");
    Progress = Named(new QProgressBar(this), "Progress");
    status->addWidget(LoadLabel);
    status->addWidget(Progress, 1);
    status->addWidget(new QLabel(QStringLiteral("Всего записей:"), this));
    CountLabel = Named(new QLabel(this), "CountLabel");
    status->addWidget(CountLabel);
    layout->addWidget(status);

    const auto pickTerritory = [this](bool oktmo) {
        if (PaymentWR->IsEmpty())
            return;
        QString code =
            PickFromClassifier(QStringLiteral("klokato"), QString(), PaymentWR->FieldByName(QStringLiteral("OKATO"))->AsString())
                .trimmed();
        CloseClassifier();
        if (code.isEmpty())
            return;
        if (oktmo)
            code = DM->QueryFirstValue(QStringLiteral("select OKTMO from klokato where kod = :pKOD"), {code}).trimmed();
        PaymentWR->Edit();
        PaymentWR->FieldByName(QStringLiteral("OKATO"))->SetAsString(code);
        PaymentWR->Post();
    };
    const auto pickKbk = [this] {
        if (PaymentWR->IsEmpty())
            return;
        const QString kbk = PickKbkCode(PaymentWR->FieldByName(QStringLiteral("KBK"))->AsString());
        if (kbk.isEmpty())
            return;
        PaymentWR->Edit();
        PaymentWR->FieldByName(QStringLiteral("KBK"))->SetAsString(kbk);
        PaymentWR->Post();
    };
    connect(byOkato, &QAction::triggered, this, ShowingErrors(this, [pickTerritory] { pickTerritory(false); }));
    connect(byOktmo, &QAction::triggered, this, ShowingErrors(this, [pickTerritory] { pickTerritory(true); }));
    connect(chooseAct, &QAction::triggered, this, ShowingErrors(this, [this, territory, pickKbk] {
                TField* field = Grid->SelectedField();
                if (!field || PaymentWR->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
                    return;
                if (field->FieldName == QLatin1String("OKATO"))
                    territory->popup(QCursor::pos());
                else if (field->FieldName == QLatin1String("KBK"))
                    pickKbk();
            }));
    Grid->OnEditButtonClick = [this, pickTerritory, pickKbk](QObject*) {
        TField* field = Grid->SelectedField();
        if (field && field->FieldName == QLatin1String("OKATO"))
            ShowingErrors(this, [pickTerritory] { pickTerritory(false); })();
        else if (field && field->FieldName == QLatin1String("KBK"))
            ShowingErrors(this, pickKbk)();
    };
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                PaymentWR->Append();
                PaymentWR->Post();
            }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteLine(); }));
    connect(LoadAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!AskYes(this, QStringLiteral("Загрузить справку о перечислении поступлений в бюджеты?\r\nФайлы с "
                                                 "расширением .WRх, где х-число или буква.")))
                    return;
                const QString folder =
                    QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку с исходными файлами"));
                if (!folder.isEmpty())
                    LoadFromFolder(folder);
            }));
    connect(SelectionAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                SelectionActive = ShowPaymentSelection(3);
                ReadData();
            }));
    connect(SelectionOffAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                ClearPaymentSelection();
                SelectionActive = false;
                ReadData();
            }));
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] { askPeriod(); }));
    connect(ExitAct, &QAction::triggered, this, &QDialog::reject);
}

QString TAdminWRwnd::selectionOkato() const
{
    const QString okato = SelectorRec.OKATO.trimmed();
    return SelectionActive && okato != QLatin1String("-1") ? okato : QString();
}

QString TAdminWRwnd::title() const
{
    return RegisterTerritoryName(selectionOkato());
}

void TAdminWRwnd::ReadData(const QString& orderField)
{
    orderField_ = orderField;
    TitleLabel->setText(title());
    statements_ = WrStatements(PeriodStart, PeriodEnd, SelectionActive, SelectorRec, orderField, descending_);
    OpenWithStatements(PaymentWR, statements_);
    CountLabel->setText(DM->QueryFirstValue(statements_.Count, statements_.ValueList()));
}

void TAdminWRwnd::LoadFromFolder(const QString& folder)
{
    LoadLabel->show();
    Progress->show();
    const auto hide = qScopeGuard([this] {
        LoadLabel->hide();
        Progress->hide();
    });
    const QStringList files = WrFilesInFolder(folder);
    if (CountFiles(QDir(folder).filePath(WrFileMask)) == 0 || files.isEmpty()) {
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("В указанной папке нет файлов указанного вида"));
        ReadData();
        return;
    }
    int filesWithLines = 0;
    for (int i = 0; i < files.size(); ++i) {
        LoadLabel->setText(QStringLiteral("Загружается файл ") + QString::number(i + 1) + QStringLiteral(" из ") +
                           QString::number(files.size()));
        const int lines = LoadWrFile(
            QDir(folder).filePath(files[i]),
            [this](const QString& name) {
                return AskYes(this, QStringLiteral("Файл ") + name +
                                        QStringLiteral(" уже был загружен. Перезагрузить? Результат предыдущей загрузки "
                                                       "будет удален."));
            },
            [this](int line, int count) {
                Progress->setRange(0, count);
                Progress->setValue(line);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        LoadedLines += lines;
        if (lines > 0)
            ++filesWithLines;
    }
    if (filesWithLines > 0)
        ReadData();
    else
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("Выбранные файлы не содержат информации которую можно загрузить или были загружены ранее"));
}

void TAdminWRwnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        TVestraForm::keyPressEvent(event);
        return;
    }
    if (Grid->hasFocus()) {
        if (PaymentWR->State() == dsEdit || PaymentWR->State() == dsInsert)
            ShowingErrors(this, [this] { PaymentWR->Post(); })();
    } else {
        focusNextChild();
    }
}

void TAdminWRwnd::DeleteLine()
{
    if (PaymentWR->IsEmpty() || !AskYes(this, QStringLiteral("Удалить выбранную строку?"), QStringLiteral("Внимание")))
        return;
    PaymentWR->Delete();
    CountLabel->setText(DM->QueryFirstValue(statements_.Count, statements_.ValueList()));
}

void TAdminWRwnd::askPeriod()
{
    if (!AskListPeriod(PeriodStart, PeriodEnd))
        return;
    ReadData();
}

void TAdminWRwnd::Print(int number)
{
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/ManagerNote0%1.jdbr").arg(number);
    const QString period = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    const QString okato = selectionOkato();
    QStringList lines;
    // the sums by KBK and their totals of the period, read while the print lasts
    std::vector<std::unique_ptr<TkvIBDataSet>> sets;
    const auto sums = [&](bool byKbk) {
        auto set = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        set->SelectSQL().SetText(WrSumsSelect(byKbk, !okato.isEmpty()));
        set->Params().ParamByName(QStringLiteral("pDATE1")).SetValue(PeriodStart);
        set->Params().ParamByName(QStringLiteral("pDATE2")).SetValue(PeriodEnd);
        if (!okato.isEmpty())
            set->Params().ParamByName(QStringLiteral("pOKATO")).SetValue(okato);
        set->Open();
        sets.push_back(std::move(set));
        return sets.back().get();
    };
    try {
        switch (number) {
        case 1:
            lines << QStringLiteral("_Наименование=за ") + period +
                         (okato.isEmpty() ? QString() : QStringLiteral(" по ОКАТО ") + okato);
            AddJavaReportDataSet(QStringLiteral("DS1"), PaymentWR);
            break;
        case 2:
            lines << (okato.isEmpty() ? QStringLiteral("_Наименование=Справка за ") + period
                                      : QStringLiteral("_Наименование=Справка по") +
                                            DM->AppendTerritoryName(okato, FS.Region, QString()) + QStringLiteral(" (") +
                                            okato + QStringLiteral(") за ") + period);
            AddJavaReportDataSet(QStringLiteral("DS1"), sums(true));
            break;
        default: {
            const QString end = PeriodEnd.toString(QStringLiteral("dd.MM.yyyy"));
            lines << QStringLiteral("_Дата=") + end << QStringLiteral("_ДатаСтрокой=") + end
                  << QStringLiteral("_НаименованиеОФК=")
                  << QStringLiteral("_Администратор=") +
                         DM->QueryFirstValue(QStringLiteral("select first 1 NKOM from KOMDATA where :pREG like REG || '%'"),
                                             {FS.Region}).trimmed()
                  << QStringLiteral("_ОКПО=");
            AddJavaReportDataSet(QStringLiteral("DS1"), sums(true));
            AddJavaReportDataSet(QStringLiteral("DS2"), sums(true));
            AddJavaReportDataSet(QStringLiteral("DS3"), sums(false));
        }
        }
        HideWaitWindow();
        if (!FileExists(path)) {
            Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
            return;
        }
        JavaPrintTemplate(path, &lines, true);
    } catch (const Exception& error) {
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), error.Message);
    }
}

int ShowAdminWRWindow()
{
    ShowWaitWindow();
    TAdminWRwnd window;
    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    window.PeriodStart = QDate(year, QDate::currentDate().month(), 1);
    window.PeriodEnd = window.PeriodStart.addMonths(1).addDays(-1);
    ClearPaymentSelection();
    window.SelectionActive = LoadPaymentSelection();
    window.ReadData();
    window.LoadLabel->hide();
    window.Progress->hide();
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return 1;
}

void RegisterAdminWRWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowAdminWRWindow"), [](const QVariantList&) { return QVariant(ShowAdminWRWindow()); });
}

}   // namespace feecalc
