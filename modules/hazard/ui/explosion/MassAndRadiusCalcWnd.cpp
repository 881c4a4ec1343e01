#include "modules/hazard/ui/explosion/MassAndRadiusCalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/explosion/TntRadii.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPainter>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace heldra {

namespace {

int baseKind(int kind)
{
    return kind >= 1000 ? kind - 1000 : kind;
}

TMapWindowSettings radiusSettings(int kind)
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("MassAndRadiusCalcWnd");
    settings.Caption = QStringLiteral("Расчет участвующей во взрыве массы вещества и радиусов зон разрушений. Методика расчета "
                                      "\"Тротиловый эквивалент\"");
    settings.HelpTopic = QStringLiteral("Trotiloviy akvivalent.htm");
    settings.StandardsTopic = MassAndRadiusHelpTopic(kind, 2);
    settings.PrintTemplate = MassAndRadiusTemplate(1);
    settings.ZoneItems = {QStringLiteral("- области разрушений"), QStringLiteral("- изолинии разрушений")};
    return settings;
}

constexpr std::array<std::pair<const char*, double>, 4> ZShares{{
    {"1.0 - Водород", 1.0},
    {"0.5 - Горючие газы", 0.5},
    {"0.3 - Пары легковоспламеняющихся и горючих жидкостей", 0.3},
    {"0.1 - для неорганизованных парогазовых облаков в незамкнутом пространстве", 0.1},
}};

// The window of the entry, one at a time.
TMassAndRadiusCalcWnd* Instance = nullptr;

}   // namespace

QString MassAndRadiusHelpTopic(int kind, int tag)
{
    static const std::array<std::array<const char*, 3>, 3> topics{{
        {"p96r480.htm#sub_130012", "p96r480.htm#b001", "p96r480.htm#sub_130001"},
        {"p480.htm#Par02", "p480.htm#Par03", "p480.htm#Par01"},
        {"pr533.htm#sub_13102", "pr533.htm#sub_13104", "pr533.htm#sub_13100"},
    }};
    if (tag < 0 || tag > 2)
        return QString();
    switch (baseKind(kind)) {
    case 106:
        return QLatin1String(topics[0][size_t(tag)]);
    case 148:
        return QLatin1String(topics[1][size_t(tag)]);
    case 189:
        return QLatin1String(topics[2][size_t(tag)]);
    default:
        return QString();
    }
}

QImage MassAndRadiusLegend()
{
    static const std::array<QColor, 5> colours{QColor(255, 0, 0), QColor(128, 0, 0), QColor(128, 0, 128),
                                               QColor(255, 0, 255), QColor(255, 255, 0)};
    QImage legend(729, 156, QImage::Format_RGB32);
    legend.fill(Qt::white);
    QPainter painter(&legend);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRect(8, 4, 700, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Легенда"));
    for (size_t i = 0; i < TntRadiusZones.size(); ++i) {
        const int top = 28 + int(i) * 25;
        painter.fillRect(QRect(8, top + 3, 14, 14), colours[i]);
        painter.drawRect(QRect(8, top + 3, 14, 14));
        painter.drawText(QRect(30, top, 695, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(TntRadiusZones[i].Caption));
    }
    return legend;
}

QImage MapWithLegend(const QImage& map, const QImage& legend)
{
    QImage picture(map.width(), map.height() + 1 + legend.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, map);
    painter.drawImage(0, map.height() + 1, legend);
    return picture;
}

QString MassAndRadiusTemplate(int mode)
{
    if (mode == 1)
        return QStringLiteral("heldra_p69_01.jdbr");
    if (mode == 2)
        return QStringLiteral("heldra_p69_02.jdbr");
    return QString();
}

TMassAndRadiusCalcWnd::TMassAndRadiusCalcWnd(int kind)
    : TMapCalcWnd(radiusSettings(kind), std::make_unique<TTntRadiusMethod>(kind)), kind_(kind)
{
    HELDRA_INFO->AfterScroll = [previous = HELDRA_INFO->AfterScroll, this](TDataSet* data) {
        if (previous)
            previous(data);
        if (ComboBox1 && !data->IsEmpty()) {
            ComboBox1->setCurrentIndex(static_cast<int>(Value(QStringLiteral("TR_TOP"))) - 1);
            PrepareForms();
        }
    };
}

TMassAndRadiusCalcWnd::~TMassAndRadiusCalcWnd() = default;

TTntRadiusMethod& TMassAndRadiusCalcWnd::radii()
{
    return static_cast<TTntRadiusMethod&>(MutableMethod());
}

void TMassAndRadiusCalcWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("TR_TOP"))->SetAsInteger(1);
}

void TMassAndRadiusCalcWnd::FormatColumns()
{
    for (const char* column : {"K1", "K2", "K3", "K4", "K5"})
        if (TField* field = HELDRA_INFO->FindField(QLatin1String(column))) {
            field->DisplayFormat = QStringLiteral("#0.000");
            field->EditFormat = QStringLiteral("#0.000");
        }
}

void TMassAndRadiusCalcWnd::storeValue(const QString& column, double value)
{
    if (!HELDRA_INFO->IsEmpty())
        SetValue(column, value);
}

void TMassAndRadiusCalcWnd::StoreReferenceValue(double value)
{
    HELDRA_INFO->FieldByName(QStringLiteral("QE1"))->SetAsFloat(value);
}

// ---------------------------------------------------------------------------------------------
// Pages

void TMassAndRadiusCalcWnd::BuildPages()
{
    buildInputs(AddInputPage(AddInputSide(QStringLiteral("InputPages")), QStringLiteral("Исходные данные для расчета")));
    buildZonePanel();
    disconnect(SaveImageAct, &QAction::triggered, this, nullptr);
    connect(SaveImageAct, &QAction::triggered, this, [this] { SaveImageWithLegend(); });
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintByMode(); });
    connect(ZoneComboBox, &QComboBox::activated, this, [this] {
        // The zones stay in their rows; the frame's table has nothing to show here.
        KVGrid->hide();
        DrowZones(true);
    });
}

void TMassAndRadiusCalcWnd::buildInputs(QWidget* page)
{
    auto* form = static_cast<QFormLayout*>(page->layout());
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Для парогазовых сред"),
                         QStringLiteral("Для твердых и жидких химически нестабильных соединений")});
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBoxChange(); });
    form->addRow(QStringLiteral("Расчет:"), ComboBox1);
    HeadingLabel = new QLabel(page);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    HeadingLabel->setWordWrap(true);
    form->addRow(HeadingLabel);

    TKVDBEdit* mass = AddEdit(page, QStringLiteral("MEdit"), QStringLiteral("m - масса горючего вещества, кг:"), QStringLiteral("M"));
    MassLabel = qobject_cast<QLabel*>(form->labelForField(mass));
    // The formula follows the mass typed; Enter takes the participating mass at once.
    connect(mass, &QLineEdit::textEdited, this, [this] { SetRView(); });
    connect(mass, &QLineEdit::returnPressed, this, [this] {
        if (HELDRA_INFO->IsEmpty())
            return;
        TMethodRow row = CurrentRow();
        radii().CalcMassDot(row);
        StoreRow(row);
        SetRView();
    });

    ZLine = new QWidget(page);
    auto* zForm = new QFormLayout(ZLine);
    zForm->setContentsMargins(0, 0, 0, 0);
    zForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    auto* product = new TMathLabel(ZLine);
    product->setText(QStringLiteral("m' \\ = \\ z \\cdot m"));
    product->setMinimumHeight(24);
    zForm->addRow(product);
    form->addRow(ZLine);
    AddEdit(ZLine, QStringLiteral("Q0Edit"),
            QStringLiteral("z - доля приведенной массы парогазовых сред, участвующих во взрыве:"), QStringLiteral("Q0"));
    QList<std::pair<QString, int>> shares;
    for (size_t i = 0; i < ZShares.size(); ++i)
        shares.append({QString::fromUtf8(ZShares[i].first), int(i)});
    AddMenuButton(ZLine, QStringLiteral("Sel01Button"), shares, [this](int tag) { ZItemClick(tag); });
    AddEdit(ZLine, QStringLiteral("ZMEdit"), QStringLiteral("m' - масса парогазовых сред, участвующих во взрыве, кг:"),
            QStringLiteral("ZM"), true);
    auto* massHelp = new QPushButton(QStringLiteral("?"), ZLine);
    massHelp->setObjectName(QStringLiteral("Hlp01Act"));
    massHelp->setFixedWidth(28);
    connect(massHelp, &QPushButton::clicked, this, [this] { OpenModuleHelp(QStringLiteral("heldra"), MassAndRadiusHelpTopic(kind_, 0)); });
    zForm->addRow(massHelp);

    EquivalentFormula = new TMathLabel(page);
    EquivalentFormula->setObjectName(QStringLiteral("EquivalentFormula"));
    EquivalentFormula->setMinimumHeight(28);
    form->addRow(EquivalentFormula);
    TKVDBEdit* energy = AddEdit(page, QStringLiteral("QE1Edit"), QStringLiteral("q' - удельная теплота сгорания парогазовой среды, кДж/кг:"),
                                  QStringLiteral("QE1"));
    EnergyLabel = qobject_cast<QLabel*>(form->labelForField(energy));
    AddMenuButton(page, QStringLiteral("AddQButton"),
                  CombustionHeatMenu(),
                  [this](int tag) { QClick(tag); });
    auto* tnt = new QLabel(FloatToStr(TntExplosionHeat), page);
    form->addRow(QStringLiteral("qт - удельная энергия взрыва тротила, кДж/кг:"), tnt);
    TKVDBEdit* result = AddEdit(page, QStringLiteral("QE2Edit"), QStringLiteral("Wт - тротиловый эквивалент, кг:"),
                                QStringLiteral("QE2"), true);
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);

    SimpleLawPanel = new TMathLabel(page);
    SimpleLawPanel->setObjectName(QStringLiteral("SimpleLawPanel"));
    SimpleLawPanel->setText(QStringLiteral("R \\ = \\ K \\cdot ^3 \\sqrt W _т"));
    SimpleLawPanel->setMinimumHeight(28);
    form->addRow(SimpleLawPanel);
    FullLawPanel = new TMathLabel(page);
    FullLawPanel->setObjectName(QStringLiteral("FullLawPanel"));
    FullLawPanel->setText(QStringLiteral("R \\ = \\ K \\cdot ^3 \\sqrt W _т \\ / \\ [ 1 + ( 3180 / W _т )^2 ]^1/6"));
    FullLawPanel->setMinimumHeight(28);
    form->addRow(FullLawPanel);
    auto* radiusHelp = new QPushButton(QStringLiteral("?"), page);
    radiusHelp->setObjectName(QStringLiteral("Hlp02Act"));
    radiusHelp->setFixedWidth(28);
    connect(radiusHelp, &QPushButton::clicked, this,
            [this] { OpenModuleHelp(QStringLiteral("heldra"), MassAndRadiusHelpTopic(kind_, 1)); });
    form->addRow(radiusHelp);
    for (const TTntRadiusZone& zone : TntRadiusZones) {
        auto* edit = new QLabel(QStringLiteral("-"), page);
        edit->setObjectName(QStringLiteral("ZEdit%1").arg(ZEdits.size() + 1, 2, 10, QLatin1Char('0')));
        form->addRow(QStringLiteral("ΔP %1 кПа, R, м:").arg(QLatin1String(zone.Pressure)), edit);
        ZEdits << edit;
    }
}

void TMassAndRadiusCalcWnd::buildZonePanel()
{
    auto* panel = new QWidget(MapPage);
    panel->setObjectName(QStringLiteral("ZonePanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    QStringList captions;
    QList<QColor> colours;
    for (size_t i = 0; i < TntRadiusZones.size(); ++i) {
        captions << QString::fromUtf8(TntRadiusZones[i].Caption);
        colours << ColourOfLabel(radii().ZoneColours[i]);
    }
    ZoneRows = AddZoneRows(panel, grid, captions, colours, 5, 0, [this] { drowCircle(); }, [this](int zone) {
        radii().ZoneColours[size_t(zone)] = LabelOfColour(PanelColour(ZoneRows[zone].Panel));
        drowCircle();
        if (!HELDRA_INFO->IsEmpty())
            radii().SetColorTable(CurrentRow());
    });
    grid->setColumnStretch(0, 1);
    MapPage->layout()->addWidget(panel);
}

// ---------------------------------------------------------------------------------------------
// Inputs and results

void TMassAndRadiusCalcWnd::ComboBoxChange()
{
    storeValue(QStringLiteral("TR_TOP"), ComboBox1->currentIndex() + 1);
    PrepareForms();
}

void TMassAndRadiusCalcWnd::PrepareForms()
{
    const int mode = static_cast<int>(Value(QStringLiteral("TR_TOP")));
    if (mode != 1 && mode != 2)
        return;
    const bool cloud = mode == 1;
    HeadingLabel->setText(cloud ? QStringLiteral("Масса парогазовых веществ, участвующих во взрыве, определяется произведением: ")
                                : QStringLiteral("Масса твердых и жидких химически нестабильных соединений Wк определяется по "
                                                 "их содержанию в технологической системе, блоке, аппарате"));
    MassLabel->setText(cloud ? QStringLiteral("m - масса горючего вещества, кг:") : QStringLiteral("Wк - масса горючего вещества, кг:"));
    ZLine->setVisible(cloud);
    EquivalentFormula->setText(cloud ? QStringLiteral("W _т \\ = \\ 0,4q' \\ / \\ 0,9q _т \\cdot zm ")
                                     : QStringLiteral("W _т \\ = \\ q _к \\ / \\ q _т \\cdot W _к "));
    EnergyLabel->setText(cloud ? QStringLiteral("q' - удельная теплота сгорания парогазовой среды, кДж/кг:")
                               : QStringLiteral("qк - удельная энергия взрыва твердых и жидких хим. нестаб. соед., кДж/кг:"));
    SetRView();
}

void TMassAndRadiusCalcWnd::SetRView()
{
    // The law follows the mass it takes: z·m of a cloud, m of a compound.
    TMethodRow row = CurrentRow();
    if (auto* mass = findChild<TKVDBEdit*>(QStringLiteral("MEdit")); mass && mass->isModified())
        row.Set(QStringLiteral("M"), static_cast<double>(ParseNumberText(mass->text(), ENumberSigns::Kept)));
    const bool simple = TTntRadiusMethod::SimpleLaw(row);
    SimpleLawPanel->setVisible(simple);
    FullLawPanel->setVisible(!simple);
}

void TMassAndRadiusCalcWnd::SetResults()
{
    for (int i = 0; i < ZoneRows.size(); ++i) {
        const double radius = Value(QLatin1String(TntRadiusZones[size_t(i)].Column));
        const QString text = radius == 0 ? QStringLiteral("-") : FloatToStrF(radius, TFloatFormat::ffFixed, 12, 3);
        ZoneRows[i].Text->setText(text);
        ZEdits[i]->setText(text);
    }
    SetRView();
}

void TMassAndRadiusCalcWnd::ZItemClick(int tag)
{
    if (tag >= 0 && tag < int(ZShares.size()))
        storeValue(QStringLiteral("Q0"), ZShares[size_t(tag)].second);
}

void TMassAndRadiusCalcWnd::QClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (tag == 0) {
        ShowGasCombustionHeatCalc(DataSource.get(), 5, 1);
        if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
            HELDRA_INFO->Post();
    } else if (tag == 3) {
        GetFromSpr();
    } else {
        storeValue(QStringLiteral("QE1"), PickFromArchive(tag));
    }
}

void TMassAndRadiusCalcWnd::drowCircle()
{
    QList<double> values;
    for (const TTntRadiusZone& zone : TntRadiusZones)
        values << Value(QLatin1String(zone.Column));
    if (CheckedRadiusSum(ZoneRows, values) != 0)
        DrowZones(true);
}

QList<TMapZone> TMassAndRadiusCalcWnd::Zones(int item) const
{
    QList<TMapZone> zones;
    // The widest zone first, so that the nearer ones stay on top.
    for (int i = ZoneRows.size() - 1; i >= 0; --i) {
        if (!ZoneRows[i].Check->isChecked())
            continue;
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(Value(QLatin1String(TntRadiusZones[size_t(i)].Column)));
        zone.Colour = PanelColour(ZoneRows[i].Panel);
        zone.Filled = item == 0;
        zones << zone;
    }
    return zones;
}

void TMassAndRadiusCalcWnd::CalcActExecute()
{
    SaveAll();
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    radii().Calculate(row);
    StoreRow(row);
    for (const TZoneRow& zone : ZoneRows)
        zone.Check->setChecked(true);
    SetResults();
    radii().SetColorTable(CurrentRow());
    DrowZones(true);
    AddDescriptor();
}

void TMassAndRadiusCalcWnd::PrintByMode()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SetPictureFromField();
    PrintTemplate(MassAndRadiusTemplate(static_cast<int>(Value(QStringLiteral("TR_TOP")))),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

void TMassAndRadiusCalcWnd::SaveImageWithLegend()
{
    if (MapCanvas().isNull())
        return;
    TImageSeveDlg dialog(this);
    if (auto* types = dialog.findChild<QGroupBox*>(QStringLiteral("RadioGroup1")))
        types->setEnabled(true);
    dialog.RadioGroup1->button(1)->setChecked(true);
    dialog.SetFileName(QStringLiteral("Карта-схема.jpg"));
    if (dialog.exec() == QDialog::Accepted)
        MapWithLegend(MapCanvas(), MassAndRadiusLegend()).save(dialog.FileName(), "BMP");
}

// ---------------------------------------------------------------------------------------------
// The entry

QString ShowMassAndRadiusCalcWindow(QWidget* waitForm, int methodCode, const QString& accidentId,
                                    const QString& declaredObjectId)
{
    if (!Instance)
        Instance = new TMassAndRadiusCalcWnd(methodCode);
    const std::unique_ptr<TMassAndRadiusCalcWnd> window(Instance);
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->OpenAccident(methodCode, accidentId, declaredObjectId);
    window->ComboBox1->setCurrentIndex(static_cast<int>(window->Value(QStringLiteral("TR_TOP"))) - 1);
    window->PrepareForms();
    window->SetResults();
    window->ZoneComboBox->setCurrentIndex(1);
    window->DrowZones(false);
    delete waitForm;
    if (Heldra.PrintMode) {
        window->PrintByMode();
    } else {
        window->setWindowState(Qt::WindowMaximized);
        window->exec();
    }
    window->DelMarks();
    return window->AccidentId;
}

}   // namespace heldra
