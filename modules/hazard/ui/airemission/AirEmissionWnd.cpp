#include "modules/hazard/ui/airemission/AirEmissionWnd.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/ui/airemission/AirClassifiers.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/airemission/WindowActions.h"
#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

const QString AirHelpFile = QStringLiteral("help/air/airnormdoc.chm#");

void ErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, parent);
    box.exec();
}

void OpenAirHelp(const QString& topic)
{
    OpenHelpTopic(Heldra.HelpFolder + AirHelpFile + topic);
}

}   // namespace

TAirEmissionWnd::TAirEmissionWnd(const TAirEmissionMethod& method, std::unique_ptr<TAirEmissionPanel> panel,
                                 QWidget* parent)
    : QDialog(parent), Records(method), Panel(panel.release())
{
    setObjectName(QStringLiteral("AirEmissionWnd"));
    setWindowTitle(method.Name());
    build();
    SaveResultAct->setEnabled(Heldra.ApplicationType == 1);
}

TAirEmissionWnd::~TAirEmissionWnd()
{
    KVGrid->SetDataSource(nullptr);
}

void TAirEmissionWnd::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    const auto action = [this](const char* name, const QString& caption, std::function<void()> run) {
        return NewWindowAction(this, name, caption, std::move(run));
    };
    AddAct = action("AddAct", QStringLiteral("Добавить"), [this] { AddPollutant(); });
    AddAct->setShortcut(Qt::Key_Insert);
    CalcYiAct = action("CalcYiAct", QStringLiteral("Расчет Yi"), [] {});
    CalcYiAct->setVisible(false);
    DelAct = action("DelAct", QStringLiteral("Удалить"), [this] { DeletePollutant(); });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    CalcAct = action("CalcAct", QStringLiteral("Расчет"), [this] { Calculate(); });
    ShowInfoAct = action("ShowInfoAct", QStringLiteral("Сведения"), [this] { ShowInfo(); });
    ShowInfoAct->setToolTip(QStringLiteral("Сведения о веществе"));
    SaveResultAct = action("SaveResultAct", QStringLiteral("Перенести"), [this] { TransferResults(); });
    PrintAct = action("PrintAct", QStringLiteral("Печать"), [this] { Print(); });
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    CloseAct = action("CloseAct", QStringLiteral("Назад"), [this] { close(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), [] { OpenHelpTopic(QStringLiteral("heldra_um.chm")); });   // the user manual
    NMDAct = action("NMDAct", QStringLiteral("Нормативная документация"),
                    [this] { OpenAirHelp(Records.Method().HelpTopic()); });
    LocalHlp01Act = action("LocalHlp01Act", QStringLiteral("?"),
                           [] { OpenAirHelp(QStringLiteral("Metodics\\met_netob.htm#i2825331")); });

    auto* menuBar = new QToolBar(this);
    AddFileAndHelpMenus(menuBar, {AddAct, DelAct}, CloseAct, HelpAct, NMDAct);
    column->addWidget(menuBar);
    ToolBar->addActions({AddAct, CalcYiAct, CalcAct, ShowInfoAct, SaveResultAct, PrintAct, CloseAct});
    column->addWidget(ToolBar);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    top->setFrameShape(QFrame::StyledPanel);
    auto* topColumn = new QVBoxLayout(top);
    auto* calculationRow = new QHBoxLayout;
    calculationRow->addWidget(new QLabel(QStringLiteral("№ расчета:"), top));
    CountEdit = new TKVDBEdit(top);
    CountEdit->setObjectName(QStringLiteral("CountEdit"));
    CountEdit->SetDataSource(&Records.CalculationSource);
    CountEdit->SetDataField(QStringLiteral("COUNT_NMB"));
    CountEdit->setReadOnly(true);
    calculationRow->addWidget(CountEdit);
    calculationRow->addWidget(new QLabel(QStringLiteral("Источник выделения:"), top));
    PlaceEdit = new TKVDBEdit(top);
    PlaceEdit->setObjectName(QStringLiteral("PlaceEdit"));
    PlaceEdit->SetDataSource(&Records.CalculationSource);
    PlaceEdit->SetDataField(QStringLiteral("PLACE"));
    PlaceEdit->setReadOnly(true);
    calculationRow->addWidget(PlaceEdit, 1);
    topColumn->addLayout(calculationRow);
    auto* line = new QFrame(top);
    line->setFrameShape(QFrame::HLine);
    topColumn->addWidget(line);

    ModeList = new QComboBox(top);
    ModeList->setObjectName(QStringLiteral("ModeList"));
    ModeList->addItems(Panel->ModeItems());
    connect(ModeList, &QComboBox::activated, this, [this](int index) {
        RunGuarded(this, [this, index] {
            Records.Main.Edit();
            Records.Main.FieldByName(QStringLiteral("CL01"))->SetAsInteger(index + 1);
            Panel->ClearOnModeChange(Records, index + 1);
            Records.Main.Post();
            SetCalcMode(index + 1);
        });
    });
    ModeList->setVisible(ModeList->count() > 0);
    topColumn->addWidget(ModeList);
    ResultLabel = new QLabel(top);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    topColumn->addWidget(ResultLabel);
    auto* formulaRow = new QHBoxLayout;
    MathLabel1 = new TMathLabel(top);
    MathLabel1->setObjectName(QStringLiteral("MathLabel1"));
    formulaRow->addWidget(MathLabel1, 1);
    auto* formulaHelp = new QToolButton(top);
    formulaHelp->setDefaultAction(LocalHlp01Act);
    formulaRow->addWidget(formulaHelp);
    topColumn->addLayout(formulaRow);

    Panel->setParent(top);
    InputsLayout = new QGridLayout(Panel);
    InputsLayout->setContentsMargins(0, 0, 0, 0);
    topColumn->addWidget(Panel);

    auto* timeRow = new QHBoxLayout;
    HoursLabel = new QLabel(QStringLiteral("Время работы, часов:"), top);
    timeRow->addWidget(HoursLabel);
    Z1Edit = NewMainEdit(QStringLiteral("Z1"));
    timeRow->addWidget(Z1Edit);
    BasisList = new QComboBox(top);
    BasisList->setObjectName(QStringLiteral("BasisList"));
    BasisList->addItems({QStringLiteral("в сутки"), QStringLiteral("в год")});
    connect(BasisList, &QComboBox::activated, this, [this](int index) {
        RunGuarded(this, [this, index] {
            Records.SetBasis(index + 1);
            SetMode(index + 1);
        });
    });
    timeRow->addWidget(BasisList);
    DaysLabel = new QLabel(QStringLiteral("суток:"), top);
    timeRow->addWidget(DaysLabel);
    Z2Edit = NewMainEdit(QStringLiteral("Z2"));
    timeRow->addWidget(Z2Edit);
    timeRow->addStretch(1);
    topColumn->addLayout(timeRow);
    column->addWidget(top);

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(&Records.PollutantsSource);
    KVGrid->installEventFilter(this);
    column->addWidget(KVGrid, 1);
    TotalLabel = new QLabel(QStringLiteral("Итого:"), this);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    column->addWidget(TotalLabel);

    setColumns();
    Panel->Build(*this);
    Records.Pollutants.AfterPost = [this](TDataSet* dataSet) {
        CommitRetaining(dataSet);
        if (dataSet->RecordCount() == 2) {
            showTotal();
            ResizeColumns();
        }
    };
    Records.Pollutants.AfterDelete = [this](TDataSet* dataSet) {
        CommitRetaining(dataSet);
        if (dataSet->RecordCount() == 1)
            ResizeColumns();
    };
}

TKVDBEdit* TAirEmissionWnd::NewMainEdit(const QString& field)
{
    auto* edit = new TKVDBEdit(this);
    edit->setObjectName(field + QStringLiteral("Edit"));
    edit->SetDataSource(&Records.MainSource);
    edit->SetDataField(field);
    edit->setMaximumWidth(110);
    return edit;
}

void TAirEmissionWnd::setColumns()
{
    const struct
    {
        const char* Field;
        const char* Title;
        const char* LongName;
        int Width;
    } layout[] = {
        {"KATM", "Код ЗВ", "Код ЗВ", 60},
        {"ZV_NAME", "Наименование ЗВ", "Вещество", 200},
        {"M", "Mi, кг/кмоль", "Молекулярная масса", 80},
        {"K1", "Xi, мольн. д.", "Мольная доля", 90},
        {"P", "Pi, мм рт.ст.", "давление насыщенных паров i-го вещества, мм рт.ст.", 80},
        {"K5", "Пi, кг/с", "", 90},
        {"K8", "Пi, г/с", "Пi - количество вредных выбросов, г/с", 120},
        {"K6", "Выбросы, т/г", "Выбросы, т/г", 80},
    };
    KVGrid->Columns().Clear();
    for (const auto& entry : layout)
        AddGridColumn(KVGrid, entry.Field, QString::fromUtf8(entry.Title), entry.Width, QString::fromUtf8(entry.LongName));
}

void TAirEmissionWnd::SetColumnTitle(const QString& field, const QString& title)
{
    if (TkvColumn* column = KVGrid->FindColumnByField(field))
        column->SetTitle(title);
}

void TAirEmissionWnd::ResizeColumns()
{
    TkvColumn* name = KVGrid->FindColumnByField(QStringLiteral("ZV_NAME"));
    if (!name)
        return;
    int others = 0;
    for (int i = 0; i < KVGrid->Columns().Count(); ++i)
        if (KVGrid->Column(i) != name && KVGrid->Column(i)->Visible())
            others += KVGrid->Column(i)->Width();
    name->SetWidth(std::max(60, KVGrid->viewport()->width() - others - 20));
}

bool TAirEmissionWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KVGrid && event->type() == QEvent::Resize)   // the viewport is laid out after the grid
        QTimer::singleShot(0, this, [this] { ResizeColumns(); });
    return QDialog::eventFilter(watched, event);
}

void TAirEmissionWnd::UpdateTable(const QString& calculationId)
{
    Records.Open(calculationId);
    showTotal();
    const int basis = Records.Basis() == 2 ? 2 : 1;
    BasisList->setCurrentIndex(basis - 1);
    SetMode(basis);
    const int mode = std::clamp(Records.Mode(), 1, std::max(1, int(ModeList->count())));
    ModeList->setCurrentIndex(ModeList->count() > 0 ? mode - 1 : -1);
    SetCalcMode(mode);
    setDisplayFormats();
}

void TAirEmissionWnd::setDisplayFormats()
{
    const auto format = [](TDataSet& dataSet, std::initializer_list<const char*> fields, const char* pattern) {
        for (const char* name : fields)
            if (TField* field = dataSet.FindField(QString::fromLatin1(name)))
                field->DisplayFormat = QString::fromLatin1(pattern);
    };
    for (int i = 0; i < Records.Main.FieldCount(); ++i) {
        TField* field = Records.Main.Fields()[i];
        if (field->DataType() == ftFloat)
            field->DisplayFormat = QStringLiteral("#0.000");
    }
    format(Records.Main, {"K2", "P"}, "#0.00");
    format(Records.Main, {"K3"}, "#0.000000");
    format(Records.Main, {"Z1", "Z2", "CL01", "CL04"}, "#0");
    format(Records.Pollutants, {"K1", "K5"}, "#0.000000");
    format(Records.Pollutants, {"K8"}, "#0.000000000");
    format(Records.Pollutants, {"K2", "K3", "K4", "P", "K6", "M"}, "#0.000");
    format(Records.Pollutants, {"KATM"}, "#0");
    Panel->SetDisplayFormats(Records);
}

void TAirEmissionWnd::SetMode(int basis)
{
    const bool shown = Panel->ShowsOperatingTime();
    for (QWidget* widget : std::initializer_list<QWidget*>{HoursLabel, Z1Edit, BasisList})
        widget->setVisible(shown);
    DaysLabel->setVisible(shown && basis == 1);
    Z2Edit->setVisible(shown && basis == 1);
}

void TAirEmissionWnd::SetCalcMode(int mode)
{
    Panel->SetCalcMode(*this, mode);
    ResizeColumns();
}

void TAirEmissionWnd::showTotal()
{
    TotalLabel->setText(Records.TotalText());
}

void TAirEmissionWnd::AddPollutant()
{
    if (Editing(Records.Pollutants))
        Records.Pollutants.Post();
    const QString start = Records.HasPollutants() ? Records.Pollutants.FieldByName(QStringLiteral("KATM"))->AsString()
                                                  : QString();
    const QString code = PickClassifierCode(QStringLiteral("KLZAV"), start).trimmed();
    if (code.isEmpty())
        return;
    const QString substance = TAirCalcRecords::SubstanceCodeOf(code);
    long double molarMass = 0, pressure = 0;
    if (!substance.isEmpty()) {
        SetClassifierFactory(CurKODP);
        std::optional<double> mass = SubstanceProperty(substance, 401, 26);
        if (!mass)
            mass = SubstanceProperty(substance, 104, 26);
        molarMass = mass ? *mass * 1000 : 0;
        pressure = SubstanceProperty(substance, 912, 402).value_or(0);
    }
    Records.AddPollutant(code, TAirCalcRecords::PollutantName(code), substance, molarMass, pressure);
    Panel->CompletePollutant(*this, substance);
    CloseClassifier();
}

void TAirEmissionWnd::DeletePollutant()
{
    if (!KVGrid->hasFocus() || !Records.HasPollutants())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        Records.Pollutants.Delete();
}

void TAirEmissionWnd::Calculate()
{
    const QStringList complaints = Records.CalculateAll();
    if (!complaints.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Расчет не выполнен:\n") + complaints.join(QLatin1Char('\n')), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    showTotal();
}

void TAirEmissionWnd::ShowInfo()
{
    if (!Records.HasPollutants())
        return;
    if (Editing(Records.Pollutants))
        Records.Pollutants.Post();
    SetClassifierFactory(CurKODP);
    const QString substance =
        TAirCalcRecords::SubstanceCodeOf(Records.Pollutants.FieldByName(QStringLiteral("KATM"))->AsString());
    if (substance.isEmpty())
        return;
    PickClassifierCode(QStringLiteral("KLSV_-1"), QLatin1Char(' ') + substance, 1);
}

void TAirEmissionWnd::TransferResults()
{
    Records.Transfer();
}

void TAirEmissionWnd::Print()
{
    if (!Records.HasPollutants())
        return;
    const QString templateName =
        ProgramPath + QStringLiteral("шаблоны/") + Records.Method().TemplateName(Records.Mode());
    if (!QFile::exists(templateName)) {
        ErrorBox(this, QStringLiteral("Отсутствует шаблон ") + templateName);
        return;
    }
    try {
        Records.RegisterReportDataSets();
        PrintJavaReport(templateName, Records.PrintVariables(), false);
    } catch (...) {
        ErrorBox(this, ExceptionMessage(std::current_exception()));
    }
}

void TAirEmissionWnd::done(int result)
{
    RunGuarded(this, [this] { Records.SaveAll(); });
    QDialog::done(result);
}

void TAirEmissionWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ShowAirEmissionWindow(QWidget* waitForm, int methodCode, const QString& calculationId)
{
    const TAirEmissionMethod* method = FindAirEmissionMethod(methodCode);
    std::unique_ptr<TAirEmissionPanel> panel = method ? MakeAirEmissionPanel(methodCode) : nullptr;
    if (!panel)
        return false;
    TAirEmissionWnd window(*method, std::move(panel));
    window.UpdateTable(calculationId);
    QPointer<QWidget> wait(waitForm);
    FreeWaitForm(wait);
    window.resize(900, 640);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.raise();
    window.exec();
    return true;
}

}   // namespace heldra
