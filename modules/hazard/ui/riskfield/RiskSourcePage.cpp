/*
 * Builds and drives the form on which one risk source, the current row of a shared dataset, is
 * edited. Bound editors write straight into that row; pick lists, archive values and computed
 * results reach it through button handlers. SetIsx fits the page to the row: it reads the hazard
 * kind, chooses the matching tab and fills the labels and pipeline controls that are not bound to
 * columns. Some pipeline operations get only the row's ID, so their handlers settle pending edits
 * first and then ask the window, through a callback, to read the row again. Handlers that use the
 * row give up quietly when there is none.
 */
#include "modules/hazard/ui/riskfield/RiskSourcePage.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/riskfield/PipelineFrequency.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"
#include "modules/hazard/core/riskfield/RiskSources.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Goes in front of the descriptions of the built-in hazard kinds; the closing line break puts the
// description on a line of its own. Kinds described from HELDRA_QGROUP do not get it.
const QString ByDefault = QStringLiteral("Выберите готовый расчет воспользовавшить кнопкой \"Архив аварий\" или по умолчанию:\r\n");

// Modal: the caller goes on only after the user closes the box, so a handler can warn and return
// in sequence.
void Warn(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

// The order of the addSubPage calls is a contract with SetIsx, which addresses tabs by number: 0
// overpressure, 1 pool fire, 2 fire ball, 3 calculation by method. The pipeline tab comes last and
// is found by its widget. A tab inserted among the first four would make SetIsx show the wrong
// one. The window's callbacks are tested at the moment of a click, so they may be assigned after
// construction or left unset.
TRiskSourcePage::TRiskSourcePage(TkvIBDataSet* sources, TDataSource* source, QWidget* parent)
    : QWidget(parent), sources_(sources), source_(source)
{
    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);
    auto* substance = new QHBoxLayout;
    Label11 = new QLabel(QStringLiteral("Горючее вещество:"), this);
    substance->addWidget(Label11);
    ZVName_Edit = new QLineEdit(this);
    ZVName_Edit->setObjectName(QStringLiteral("ZVName_Edit"));
    ZVName_Edit->setReadOnly(true);
    substance->addWidget(ZVName_Edit, 1);
    auto* material = new QPushButton(QStringLiteral("..."), this);
    material->setObjectName(QStringLiteral("LocalSelect01Act"));
    material->setMaximumWidth(30);
    auto* materialMenu = new QMenu(material);
    connect(materialMenu->addAction(QStringLiteral("Справочник веществ")), &QAction::triggered, this,
            ShowingErrors(this, [this] { SelectFireMaterial(0); }));
    QAction* information = materialMenu->addAction(QStringLiteral("Информация о веществе"));
    connect(information, &QAction::triggered, this, ShowingErrors(this, [this] { SelectFireMaterial(1); }));
    // Evaluated at each opening of the menu, because the current row may have changed since the
    // last one. The row test stands first so that KOD is not read when there is no row.
    connect(materialMenu, &QMenu::aboutToShow, this,
            [this, information] { information->setEnabled(!sourceId().isEmpty() && !sources_->FieldByName(QStringLiteral("KOD"))->AsString().isEmpty()); });
    material->setMenu(materialMenu);
    substance->addWidget(material);
    layout->addLayout(substance);

    CNTPageControl = new QTabWidget(this);
    CNTPageControl->setObjectName(QStringLiteral("CNTPageControl"));
    layout->addWidget(CNTPageControl, 1);
    // The tabs reuse the same columns with different meanings. V is the participation factor Z
    // here but the flame emission Ef for a pool fire or fire ball; K4 is the heat of combustion
    // here and the fire ball's lifetime there. A stored number therefore makes sense only together
    // with the row's PKIND. The frequency Qk also moves: K8 on this tab and the method tab, CP on
    // the pool and fire ball tabs.
    auto* pressure = addSubPage(QStringLiteral("Избыточное давление"),
               {{"K3", "m - масса ЛВЖ, ГЖ или СУГ в резервуаре или трубопроводе, кг"}, {"V", "Z - коэффициент участия"},
                {"K4", "Qсг - удельная теплота сгорания, Дж/кг"}, {"METEO_PPA", "P0 - атмосферное давление, кПа"},
                {"K5", "Q0 - константа, Дж/кг"}, {"QE2", "приведенная масса, кг"}, {"K8", "Qk - частота реализации, 1/год"}});
    auto* pool = addSubPage(QStringLiteral("Пожар пролива"),
                            {{"V", "Ef - среднеповерхностная плотность теплового излучения пламени, кВт/м2"},
                             {"TG", "F - площадь пролива, м2"}, {"S1", "d - эффективный диаметр пролива, м"},
                             {"ANGLE_DELTA", "m' - удельная массовая скорость выгорания, кг/(м2 с)"},
                             {"D", "ρa - плотность окружающего воздуха, кг/м3"}, {"S2", "H - высота пламени, м"},
                             {"CP", "Qk - частота реализации, 1/год"}, {"CL02", "t0 - характерное время обнаружения пожара, с"},
                             {"G", "u - скорость движения человека, м/с"}});
    auto* ball = addSubPage(QStringLiteral("Огненный шар"),
                            {{"V", "Ef - среднеповерхностная плотность теплового излучения пламени, кВт/м2"},
                             {"K3", "m - масса продукта, кг"}, {"S2", "H - высота центра огненного шара, м"},
                             {"S1", "Ds - эффективный диаметр огненного шара, м"}, {"K4", "ts - время существования огненного шара, с"},
                             {"GMIN", "t - эффективное время экспозиции, с"}, {"CP", "Qk - частота реализации, 1/год"}});
    // The tags select the route in CCTClick: 0 opens the gas combustion heat calculator, while 31,
    // 32 and 33 are passed on to the archive picker.
    addMenuButton(pressure, QStringLiteral("Qсг - теплота сгорания"),
                  {{QStringLiteral("Для типичных углеводородов Приказ МЧС РФ от 10.07.2009 г. № 404"), 0},
                   {QStringLiteral("По формуле Д.И. Менделеева"), 31}, {QStringLiteral("По формуле ТКП 474-2013"), 32},
                   {QStringLiteral("Для смесей"), 33}},
                  [this](int tag) { CCTClick(tag); })
        ->setObjectName(QStringLiteral("CalcQ"));
    addMenuButton(pool, QStringLiteral("m' - скорость выгорания"),
                  {{QStringLiteral("Удельная массовая скорость выгорания для однокомпонентных жидкостей"), 53},
                   {QStringLiteral("Скорость выгорания жидкости (эмпирическая формула)"), 54},
                   {QStringLiteral("Скорость выгорания жидкости по ГОСТ 12.1.044-89"), 55}},
                  [this](int tag) { mClick(tag); })
        ->setObjectName(QStringLiteral("CalcM"));
    // Both tabs share one handler, which writes V and ANGLE_DELTA whichever tab the button was
    // pressed on.
    for (QWidget* page : {pool, ball}) {
        auto* reference = new QPushButton(QStringLiteral("Справочник Ef и m'"), page);
        reference->setObjectName(QStringLiteral("LocalSelect02Act"));
        connect(reference, &QPushButton::clicked, this, ShowingErrors(this, [this] { LocalSelect02ActExecute(); }));
        static_cast<QFormLayout*>(page->layout())->addRow(reference);
    }
    addHelp(pressure, QStringLiteral("Методика"), QStringLiteral("182.htm#sub_3300"));
    addHelp(pool, QStringLiteral("Методика"), QStringLiteral("p404.htm#sub_13600"));
    addHelp(ball, QStringLiteral("Методика"), QStringLiteral("p404.htm#sub_13602"));
    for (QWidget* page : {pressure, pool, ball}) {
        addHelp(page, QStringLiteral("подробнее:"), QStringLiteral("p404.htm#sub_3261"));
        addMenuButton(page, QStringLiteral("Qk - частота"),
                      {{QStringLiteral("Частоты утечек из технологических трубопроводов"), 1},
                       {QStringLiteral("Частоты возникновения пожаров в зданиях"), 2}},
                      [this](int tag) {
                          // The page does not pick a frequency itself; without a callback the menu
                          // choice does nothing.
                          if (PickFrequency)
                              PickFrequency(tag);
                      });
    }
    auto* method = addSubPage(QStringLiteral("Расчет по методике"), {{"K8", "Qk - частота реализации, 1/год"}});
    auto* open = new QPushButton(QStringLiteral("Исходные данные для расчета"), method);
    open->setObjectName(QStringLiteral("AdvSDataButton"));
    connect(open, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                if (OpenCalculation)
                    OpenCalculation();
            }));
    static_cast<QFormLayout*>(method->layout())->addRow(open);

    // The pipeline tab.
    pipelinePage_ = new QWidget(CNTPageControl);
    pipelinePage_->setObjectName(QStringLiteral("PipelinePage"));
    auto* form = new QFormLayout(pipelinePage_);
    // Builds a read-only edit with a "..." button beside it. The edit is taken by reference to the
    // pointer, so the call also fills the member that handlers later write to. These edits are not
    // bound to the dataset: they show names looked up by code, and whoever changes the code must
    // refresh the text too.
    const auto pickerRow = [this, form](QLineEdit*& edit, const char* name, const QString& label, std::function<void()> pick) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(pipelinePage_);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        row->addWidget(edit, 1);
        auto* button = new QPushButton(QStringLiteral("..."), pipelinePage_);
        button->setMaximumWidth(30);
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, std::move(pick)));
        row->addWidget(button);
        form->addRow(label, row);
    };
    pickerRow(PTEdit, "PTEdit", QStringLiteral("Тип трубопровода:"), [this] { LocalSelect04ActExecute(); });
    pickerRow(PNEdit, "PNEdit", QStringLiteral("Участок:"), [this] { GetPPActExecute(); });
    addEdit(pipelinePage_, QStringLiteral("D - диаметр, мм"), QStringLiteral("XI"));
    addEdit(pipelinePage_, QStringLiteral("толщина стенки, мм"), QStringLiteral("XI1"));
    addEdit(pipelinePage_, QStringLiteral("минимальная глубина заложения, м"), QStringLiteral("XJ"));
    FailComboBox = new QComboBox(pipelinePage_);
    FailComboBox->setObjectName(QStringLiteral("FailComboBox"));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so filling
    // the list in SetIsx does not come back as a change of failure type.
    connect(FailComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { FailComboBoxChange(FailComboBox->currentIndex()); }));
    form->addRow(QStringLiteral("Тип разгерметизации:"), FailComboBox);
    KVDBEdit7 = addEdit(pipelinePage_, QStringLiteral("прочее:"), QStringLiteral("FILENAME"));
    pickerRow(ReasonEdit, "ReasonEdit", QStringLiteral("Причина разгерметизации:"), [this] { LocalSelect03ActExecute(); });
    KVDBEdit27 = addEdit(pipelinePage_, QStringLiteral("f_ij,ср - доля причины, %"), QStringLiteral("K1"));
    addEdit(pipelinePage_, QStringLiteral("λ_ср - базовая частота разгерметизации, 1/(год·м)"), QStringLiteral("K6"));
    FIJ_MathLabel = new TMathLabel(pipelinePage_);
    FIJ_MathLabel->setObjectName(QStringLiteral("FIJ_MathLabel"));
    FIJ_MathLabel->setMinimumHeight(28);
    form->addRow(FIJ_MathLabel);
    KPopupMenu = new QMenu(this);
    KPopupMenu->setObjectName(QStringLiteral("KPopupMenu"));
    // Four generic rows whose column is fixed by place, while the coefficient shown in them
    // depends on the cause and is set by SetAddCoeff. Object names follow the place: place 0 gives
    // KVDBEdit33 and LocalSelect05Act, place 3 gives KVDBEdit36 and LocalSelect08Act.
    for (int place = 0; place < 4; ++place) {
        auto* row = new QHBoxLayout;
        CoefficientLabels[size_t(place)] = new QLabel(pipelinePage_);
        row->addWidget(CoefficientLabels[size_t(place)]);
        auto* edit = new TKVDBEdit(pipelinePage_);
        edit->setObjectName(QStringLiteral("KVDBEdit%1").arg(33 + place));
        edit->SetDataField(CoefficientColumns[size_t(place)]);
        edit->SetDataSource(source_);
        CoefficientEdits[size_t(place)] = edit;
        row->addWidget(edit, 1);
        auto* button = new QPushButton(QStringLiteral("..."), pipelinePage_);
        button->setObjectName(QStringLiteral("LocalSelect0%1Act").arg(5 + place));
        button->setMaximumWidth(30);
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this, place] { AddCoeffActExecute(place); }));
        CoefficientButtons[size_t(place)] = button;
        row->addWidget(button);
        form->addRow(row);
    }
    addHelp(pipelinePage_, QStringLiteral("Формула"), QStringLiteral("p649.htm#sub_160005"));
    addHelp(pipelinePage_, QStringLiteral("подробнее:"), QStringLiteral("p649.htm#sub_345"));
    auto* calculate = new QPushButton(QStringLiteral("Рассчитать"), pipelinePage_);
    calculate->setObjectName(QStringLiteral("CalcFIJAct"));
    connect(calculate, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcFIJActExecute(); }));
    form->addRow(calculate);
    // Read-only from the start, unlike the share edit on K1, which enableShareEdits locks and
    // unlocks with the failure type.
    addEdit(pipelinePage_, QStringLiteral("f_ij - доля с учетом поправок"), QStringLiteral("TVE"))->setReadOnly(true);
    addEdit(pipelinePage_, QStringLiteral("λ_j(m) - удельная частота разгерметизации"), QStringLiteral("TME"))->setReadOnly(true);
    CNTPageControl->addTab(pipelinePage_, QStringLiteral("Трубопровод"));
}

// The form layout has to exist before the first addEdit, since addEdit, addHelp and addMenuButton
// cast the page's layout to QFormLayout without checking. The same holds for a page built by hand,
// such as the pipeline tab.
QWidget* TRiskSourcePage::addSubPage(const QString& title, const std::initializer_list<std::pair<const char*, const char*>>& fields)
{
    auto* page = new QWidget(CNTPageControl);
    new QFormLayout(page);
    for (const auto& [column, label] : fields)
        addEdit(page, QString::fromUtf8(label), QString::fromLatin1(column));
    CNTPageControl->addTab(page, title);
    return page;
}

void TRiskSourcePage::addHelp(QWidget* page, const QString& text, const QString& topic)
{
    auto* button = new QPushButton(text, page);
    button->setToolTip(QStringLiteral("Нормативная документация"));
    connect(button, &QPushButton::clicked, this, ShowingErrors(this, [topic] { OpenModuleHelp(QStringLiteral("heldra"), topic); }));
    static_cast<QFormLayout*>(page->layout())->addRow(button);
}

// Each action keeps its own copy of the tag and the callback, because the callers pass temporary
// lists that are gone long before an entry is chosen. The button is returned so that the caller
// can name it.
QPushButton* TRiskSourcePage::addMenuButton(QWidget* page, const QString& text, const std::vector<std::pair<QString, int>>& items,
                                            std::function<void(int tag)> chosen)
{
    auto* button = new QPushButton(text, page);
    auto* menu = new QMenu(button);
    for (const auto& [caption, tag] : items)
        connect(menu->addAction(caption), &QAction::triggered, this, ShowingErrors(this, [chosen, tag = tag] { chosen(tag); }));
    button->setMenu(menu);
    static_cast<QFormLayout*>(page->layout())->addRow(button);
    return button;
}

// The object name comes from the column alone, so it repeats across tabs: there are three edits
// called Edit_V. A search by name must start from the tab's page, not from the whole control.
TKVDBEdit* TRiskSourcePage::addEdit(QWidget* page, const QString& label, const QString& column)
{
    auto* edit = new TKVDBEdit(page);
    edit->setObjectName(QStringLiteral("Edit_") + column);
    edit->SetDataField(column);
    edit->SetDataSource(source_);
    static_cast<QFormLayout*>(page->layout())->addRow(label, edit);
    return edit;
}

// An empty string means that there is no current row, either because the dataset is closed or
// because it has no records. The handlers use this as their guard before touching any field.
QString TRiskSourcePage::sourceId() const
{
    return sources_->Active() && !sources_->IsEmpty() ? sources_->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// The ID of the map object the source belongs to is kept in FLAGS. Empty when there is no row or
// the source has no object.
QString TRiskSourcePage::objectId() const
{
    return sourceId().isEmpty() ? QString() : sources_->FieldByName(QStringLiteral("FLAGS"))->AsString();
}

// Brings everything that is not bound to a column in line with the current row. It has to run
// again whenever another row becomes current or the kind, object or pipeline section changes. With
// no row, or with PKIND 0, it returns at once and the page keeps what it showed before.
void TRiskSourcePage::SetIsx()
{
    if (sourceId().isEmpty() || sources_->FieldByName(QStringLiteral("PKIND"))->AsInteger() == 0)
        return;
    // While this is set FailComboBoxChange ignores calls, so refilling the list cannot write a
    // failure type back to the row.
    settingUp_ = true;
    const int pkind = sources_->FieldByName(QStringLiteral("PKIND"))->AsInteger();
    ZVName_Edit->setText(sources_->FieldByName(QStringLiteral("ZV_NAME"))->AsString());
    const bool pipeline = ObjectTypeOfObject(objectId()) == PipelineObjectType;
    if (pipeline) {
        const int pipeType = sources_->FieldByName(QStringLiteral("KATM"))->AsInteger();
        PTEdit->setText(pipeType == 0 ? QString() : DM->GetSqlValue(QStringLiteral("select NAME from KLTT where KTT=?"), {pipeType}));
        const QString section = LinkedPipelineSection(objectId());
        // Stays -1 when the object has no linked section or the section is not found in B3009. A
        // section whose FPIPETYPE is not a number counts as kind 1. The result decides which
        // failure types the list offers.
        int pipeKind = -1;
        PNEdit->clear();
        if (!section.isEmpty()) {
            const auto rows = DM->GetRows(QStringLiteral("select FPIPETYPE, FDIRECT from B3009 where ID=?"), {section});
            if (!rows.empty()) {
                bool ok = false;
                pipeKind = rows[0].value(0).toString().trimmed().toInt(&ok);
                if (!ok)
                    pipeKind = 1;
                PNEdit->setText(rows[0].value(1).toString());
            }
        }
        ReasonEdit->setText(DM->GetSqlValue(QStringLiteral("select REASON_NAME from PIPES_STAT where ID=?"),
                                            {sources_->FieldByName(QStringLiteral("K2"))->AsInteger()}));
        FailComboBox->clear();
        FailComboBox->addItems(FailureTypeItems(pipeKind));
        const int type = sources_->FieldByName(QStringLiteral("CL03"))->AsInteger();
        // CL03 counts from 1 and the list from 0: type 1 selects the first item, type 4 the
        // fourth. An unset type 0 gives index -1, which leaves the list with no selection.
        FailComboBox->setCurrentIndex(type - 1);
        enableShareEdits(type);
        SetAddCoeff();
    }
    int subPage = 3;
    QString text;
    switch (HazardFactorOf(pkind)) {
    case THazardFactor::Overpressure:
        subPage = 0;
        text = ByDefault + QStringLiteral("Оценка потенциального риска при воздействии избыточного давления и импульса волны давления "
                                          "при сгорании газо-, паро- или пылевоздушных смесей на открытом пространстве");
        break;
    case THazardFactor::PoolFire:
        subPage = 1;
        text = ByDefault + QStringLiteral("Оценка потенциального риска поражения человека тепловым излучением при пожаре пролива "
                                          "горючей жидкости");
        break;
    case THazardFactor::FireBall:
        subPage = 2;
        text = ByDefault + QStringLiteral("Оценка потенциального риска поражения человека тепловым излучением огненного шара");
        break;
    case THazardFactor::Method:
        // Kind 0 has already returned above, so this branch takes negative kinds only. They are
        // shown on the overpressure tab with its text; positive kinds stay on tab 3 and take their
        // description from HELDRA_QGROUP.
        if (pkind < 1) {
            subPage = 0;
            text = ByDefault + QStringLiteral("Оценка потенциального риска при воздействии избыточного давления и импульса волны "
                                              "давления при сгорании газо-, паро- или пылевоздушных смесей на открытом пространстве");
        } else {
            text = QStringLiteral("Оценка потенциального риска ") +
                   DM->GetSqlValue(QStringLiteral("select COMMENTS from HELDRA_QGROUP where ID=?"), {pkind});
        }
        break;
    }
    Label2->setText(text);
    Label11->setText(subPage == 3 ? QStringLiteral("Вещество:") : QStringLiteral("Горючее вещество:"));
    // Only a pipeline shows tabs: its data and the pipeline tab.
    for (int i = 0; i < 4; ++i)
        CNTPageControl->setTabVisible(i, i == subPage);
    CNTPageControl->setTabVisible(CNTPageControl->indexOf(pipelinePage_), pipeline);
    CNTPageControl->tabBar()->setVisible(pipeline);
    // Comes after the visibility changes because hiding the current tab makes Qt move to another
    // one by itself. For a pool fire on a pipeline, tabs 1 and 4 end up visible and tab 1 is in
    // front; for the same fire on another object, tab 1 is shown without a tab bar.
    CNTPageControl->setCurrentIndex(subPage);
    settingUp_ = false;
}

// Types 1 to 3 lock the share K1 against typing, and the button-coloured background shows it. Type
// 4 opens the free text field instead and leaves K1 editable. With type 0, nothing chosen yet, K1
// is editable and the free text is disabled.
void TRiskSourcePage::enableShareEdits(int type)
{
    KVDBEdit7->setEnabled(type == 4);
    const bool fixed = type >= 1 && type <= 3;
    KVDBEdit27->setReadOnly(fixed);
    KVDBEdit27->setBackgroundRole(fixed ? QPalette::Button : QPalette::Base);
}

// Lays out the coefficient rows for the cause stored in K2. A negative kind hides the whole row.
// The kind is also left on the button as a property, from which AddCoeffActExecute learns what to
// offer, so this must run after each change of K2.
void TRiskSourcePage::SetAddCoeff()
{
    const TCauseFormula formula = CauseFormula(sources_->FieldByName(QStringLiteral("K2"))->AsInteger());
    FIJ_MathLabel->setText(formula.Formula);
    for (size_t place = 0; place < 4; ++place) {
        const int kind = formula.Kinds[place];
        CoefficientLabels[place]->setText(CoefficientSymbol(kind));
        CoefficientLabels[place]->setVisible(kind >= 0);
        CoefficientEdits[place]->setVisible(kind >= 0);
        CoefficientButtons[place]->setVisible(kind >= 0);
        CoefficientButtons[place]->setProperty("kind", kind);
    }
}

// Calls Edit only if the row is not being edited already, so values the user has typed but not yet
// posted are kept and go in with the same Post.
void TRiskSourcePage::writeAndPost(const QString& column, double value)
{
    if (sources_->State() != dsEdit && sources_->State() != dsInsert)
        sources_->Edit();
    sources_->FieldByName(column)->SetAsFloat(value);
    sources_->Post();
}

// Fills one coefficient in one of two ways, depending on the kind left on the button: computed
// from the pipe's size, or chosen from a menu of fixed values.
void TRiskSourcePage::AddCoeffActExecute(int place)
{
    const int kind = CoefficientButtons[size_t(place)]->property("kind").toInt();
    if (sourceId().isEmpty() || kind < 0)
        return;
    if (IsComputedCoefficient(kind)) {
        // The wall thickness XI1 goes first and the diameter XI second, both in millimetres;
        // swapping them would compile without complaint.
        const TComputedCoefficient value = ComputeCoefficient(kind, sources_->FieldByName(QStringLiteral("XI1"))->AsFloat(),
                                                              sources_->FieldByName(QStringLiteral("XI"))->AsFloat());
        if (!value.Value) {
            // When the coefficient cannot be computed the old one is cleared as well, so that a
            // value belonging to earlier dimensions does not stay in the row.
            sources_->Edit();
            sources_->FieldByName(QStringLiteral("ZM"))->Clear();
            sources_->Post();
            Warn(this, QStringLiteral("Предупреждение..."), value.Message);
            return;
        }
        writeAndPost(QStringLiteral("ZM"), *value.Value);
        return;
    }
    KPopupMenu->clear();
    for (const TCoefficientChoice& choice : CoefficientChoices(kind)) {
        QAction* item = KPopupMenu->addAction(choice.Caption);
        item->setData(choice.Tag);
        // The choice is captured by value because popup returns at once and the loop variable is
        // gone when the user clicks. The value goes to the column of choice.Place, which comes
        // from the choice itself and not from the pressed button.
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, choice] {
                    writeAndPost(CoefficientColumns[size_t(choice.Place)], choice.Value);
                }));
    }
    KPopupMenu->popup(CoefficientButtons[size_t(place)]->mapToGlobal(QPoint(0, CoefficientButtons[size_t(place)]->height())));
}

void TRiskSourcePage::CalcFIJActExecute()
{
    if (sourceId().isEmpty())
        return;
    // The calculation receives only the row's ID, so edits still pending in the dataset are
    // settled before it starts. Reread then brings the stored result back into the bound edits.
    sources_->CheckBrowseMode();
    StorePipelineFrequency(sourceId());
    if (Reread)
        Reread();
}

void TRiskSourcePage::FailComboBoxChange(int index)
{
    if (settingUp_ || sourceId().isEmpty())
        return;
    sources_->CheckBrowseMode();
    // The list index becomes a type by adding 1, the reverse of the step in SetIsx. The reason
    // text is cleared because a reason picked for the previous type no longer applies.
    SetFailureType(sourceId(), index + 1);
    ReasonEdit->clear();
    if (Reread)
        Reread();
    enableShareEdits(index + 1);
}

void TRiskSourcePage::LocalSelect03ActExecute()
{
    if (sourceId().isEmpty())
        return;
    const int type = sources_->FieldByName(QStringLiteral("CL03"))->AsInteger();
    if (type == 0) {
        Warn(this, QStringLiteral("Сообщение..."), QStringLiteral("Выберите причину разгерметизации"), QMessageBox::Question);
        return;
    }
    // Type 4 is described in the free text field, so there is no classifier of causes to open for
    // it.
    if (type == 4)
        return;
    QString filter;
    if (!objectId().isEmpty()) {
        const int pipeType = sources_->FieldByName(QStringLiteral("KATM"))->AsInteger();
        if (pipeType != 1 && pipeType != 3) {
            Warn(this, QStringLiteral("Сообщение..."), QStringLiteral("Выбранный трубопровод не является на нефтепроводом ни газопроводом"));
            return;
        }
        // The pipe type and the classifier use different codes: KATM 1 selects causes with PT=1,
        // but KATM 3 selects those with PT=2. Other types are turned away above. A source without
        // an object skips this check and sees the causes unfiltered.
        filter = pipeType == 1 ? QStringLiteral("PT=1") : QStringLiteral("PT=2");
    }
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("PIPES_STAT"), 0, 1, filter,
                                          sources_->FieldByName(QStringLiteral("K2"))->AsString());
    CloseClassifier();
    if (chosen.isEmpty())
        return;
    bool ok = false;
    int cause = chosen.trimmed().toInt(&ok);
    // A key that is not a number is passed on as cause -1 instead of the 0 that toInt returns on
    // failure.
    if (!ok)
        cause = -1;
    sources_->CheckBrowseMode();
    SetFailureCause(sourceId(), cause);
    if (Reread)
        Reread();
    ReasonEdit->setText(DM->GetSqlValue(QStringLiteral("select REASON_NAME from PIPES_STAT where ID=?"), {cause}));
    // Placed after Reread because it takes the cause from K2 in the dataset, not from the local
    // variable.
    SetAddCoeff();
}

void TRiskSourcePage::LocalSelect04ActExecute()
{
    if (sourceId().isEmpty())
        return;
    // Offers only types 1 and 3, the same two that the choice of a cause accepts.
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("kltt"), 0, 1, QStringLiteral("ktt=1 or ktt=3"), QString());
    CloseClassifier();
    if (chosen.isEmpty())
        return;
    const int type = chosen.trimmed().toInt();
    sources_->Edit();
    sources_->FieldByName(QStringLiteral("KATM"))->SetAsInteger(type);
    // The base frequency follows the pipe type and overwrites whatever stood in K6. If the type
    // has no base value, K6 keeps its number. Both fields go in with one Post.
    if (const auto base = BaseFrequencyOfPipeType(type))
        sources_->FieldByName(QStringLiteral("K6"))->SetAsFloat(*base);
    sources_->Post();
    PTEdit->setText(DM->GetSqlValue(QStringLiteral("select NAME from KLTT where KTT=?"), {type}));
}

void TRiskSourcePage::GetPPActExecute()
{
    if (sourceId().isEmpty())
        return;
    sources_->CheckBrowseMode();
    // An empty message means success. Otherwise the text is shown and neither the row nor the page
    // is refreshed.
    const QString message = FillPipelineParameters(sourceId(), objectId());
    if (!message.isEmpty()) {
        Warn(this, QStringLiteral("Сообщение..."), message);
        return;
    }
    if (Reread)
        Reread();
    // The section can change the list of failure types as well as the bound values, so the whole
    // page is set up again, not just the section's name.
    SetIsx();
}

void TRiskSourcePage::LocalSelect02ActExecute()
{
    if (sourceId().isEmpty())
        return;
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("HELDRA_DENSITYHR"), 0, 1, QString(), QString());
    CloseClassifier();
    if (chosen.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select M, EF from HELDRA_DENSITYHR where ID=?"), {chosen.trimmed().toInt()});
    if (rows.empty())
        return;
    if (sources_->State() != dsEdit && sources_->State() != dsInsert)
        sources_->Edit();
    sources_->FieldByName(QStringLiteral("ANGLE_DELTA"))->SetAsFloat(rows[0].value(0).toDouble());
    // No Post here: the row stays in edit state with the new values visible in the bound edits,
    // and they are stored when the row is next posted.
    sources_->FieldByName(QStringLiteral("V"))->SetAsFloat(rows[0].value(1).toDouble());
}

}   // namespace heldra

namespace heldra {

// Tag 0 chooses a substance, tag 1 only shows the card of the current one. Both go through the
// same picker, starting from the current substance; for the card, the sign "*" decides which of
// two classifiers is opened, and whatever the picker returns is ignored.
void TRiskSourcePage::SelectFireMaterial(int tag)
{
    if (sourceId().isEmpty())
        return;
    SetClassifierFactory(CurKODP);
    const QString kod = sources_->FieldByName(QStringLiteral("KOD"))->AsString();
    const QString sign = sources_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString();
    const QString classifier = tag == 0 ? QStringLiteral("KLSV_") : sign == QLatin1String("*") ? QStringLiteral("KLSV-1") : QStringLiteral("KLSV_-1");
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, classifier, 1, 1, QString(), SubstanceStartText(kod, sign, CurKODP));
    CloseClassifier();
    if (tag != 0 || chosen.isEmpty())
        return;
    // Sign and code together identify a substance, and the name is derived from both. The three
    // fields are therefore written in one edit and posted together, so the name cannot drift from
    // the code. The name edit is not bound and is updated by hand afterwards.
    const TSubstanceCode code = ParseSubstanceCode(chosen);
    if (sources_->State() != dsEdit && sources_->State() != dsInsert)
        sources_->Edit();
    sources_->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(code.ZvSign);
    sources_->FieldByName(QStringLiteral("KOD"))->SetAsString(code.Kod);
    sources_->FieldByName(QStringLiteral("ZV_NAME"))->SetAsString(SubstanceNameOf(code, CurKODP));
    sources_->Post();
    ZVName_Edit->setText(sources_->FieldByName(QStringLiteral("ZV_NAME"))->AsString());
}

void TRiskSourcePage::CCTClick(int tag)
{
    if (sourceId().isEmpty())
        return;
    if (tag == 0) {
        ShowGasCombustionHeatCalc(source_, 1, 0);
        return;
    }
    const double value = PickValueFromArchive(sourceId(), sources_->FieldByName(QStringLiteral("IDM"))->AsString(), tag,
                                              sources_->FieldByName(QStringLiteral("KOD"))->AsString(),
                                              sources_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString());
    // Zero means that nothing was picked and leaves the field alone. The archive value is
    // multiplied by 1000 to match K4, labelled in J/kg: 43500 is stored as 43500000.
    if (value != 0)
        writeAndPost(QStringLiteral("K4"), value * 1000);
}

// Works like CCTClick for the archive tags, but stores the burning rate as it comes, without
// scaling. Zero again leaves the old value in place.
void TRiskSourcePage::mClick(int tag)
{
    if (sourceId().isEmpty())
        return;
    const double value = PickValueFromArchive(sourceId(), sources_->FieldByName(QStringLiteral("IDM"))->AsString(), tag,
                                              sources_->FieldByName(QStringLiteral("KOD"))->AsString(),
                                              sources_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString());
    if (value != 0)
        writeAndPost(QStringLiteral("ANGLE_DELTA"), value);
}

}   // namespace heldra
