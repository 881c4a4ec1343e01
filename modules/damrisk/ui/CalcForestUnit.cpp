#include "modules/damrisk/ui/CalcForestUnit.h"

#include "modules/damrisk/core/PitFire.h"

#include "shared/data/KLObj.h"
#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace damrisk {

namespace {

const QString PickerClass = QStringLiteral("HELDRA_FAILURE_P");

QGroupBox* Section(QWidget* parent, QVBoxLayout* layout, const QString& title)
{
    auto* section = new QGroupBox(title, parent);
    section->setLayout(new QGridLayout);
    layout->addWidget(section);
    return section;
}

TDBEdit* Field(QGroupBox* section, TDataSource* source, const QString& field, const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(section->layout());
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, section), row, 0);
    TDBEdit* edit = BoundEdit(section, source, field);
    grid->addWidget(edit, row, 1);
    return edit;
}

}   // namespace

TCalcForestForm::TCalcForestForm()
{
    setObjectName(QStringLiteral("CalcForestForm"));
    setWindowTitle(QStringLiteral("Расчет ущерба"));
    Calc = CreateDataSet();
    Calc->SetTablename(QStringLiteral("USH_FOREST_CALC"));
    Calc->AutoGen = true;
    Calc->SelectSQL().SetText(QStringLiteral("select * from USH_FOREST_CALC where CALCID = :CALCID"));
    Accident = CreateDataSet();
    Accident->SelectSQL().SetText(
        QStringLiteral("select ID, FDATE, SIGNS, ZV_NAME, PLACE, NOTE from HELDRA_FAILURE where ID = :ID"));
    calcSource_ = new TDataSource(Calc);
    accidentSource_ = new TDataSource(Accident);

    auto* layout = new QVBoxLayout(this);
    auto* toolBar = new QToolBar(this);
    layout->addWidget(toolBar);
    for (const char* caption : {"Сервис", "Помощь"}) {
        auto* button = new QToolButton(toolBar);
        button->setText(QString::fromUtf8(caption));
        button->setEnabled(false);
        toolBar->addWidget(button);
    }
    SpeedButton1 = new QToolButton(toolBar);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Выбор аварии"));
    toolBar->addWidget(SpeedButton1);
    auto* calculate = new QToolButton(toolBar);
    calculate->setText(QStringLiteral("Расчет"));
    toolBar->addWidget(calculate)->setVisible(false);
    // "Печать" and "Выход" carry no action: the window closes by its close box.
    for (const char* caption : {"Печать", "Выход"}) {
        auto* button = new QToolButton(toolBar);
        button->setText(QString::fromUtf8(caption));
        toolBar->addWidget(button);
    }
    connect(SpeedButton1, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton1Click(); }));

    auto* groups = new QGroupBox(QStringLiteral("Группа сценариев"), this);
    auto* groupLayout = new QVBoxLayout(groups);
    GroupBox = new QComboBox(groups);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    GroupBox->addItems({QStringLiteral("С1 - Пожар в котловане"), QStringLiteral("С2 - Истечение струй")});
    GroupBox->setCurrentIndex(0);
    groupLayout->addWidget(GroupBox);
    layout->addWidget(groups);

    QPushButton** buttons[] = {&CalcButton1, &CalcButton2, &CalcButton3};
    QGroupBox* outflow = Section(this, layout, QStringLiteral("Расчет интенсивности истечения"));
    QGroupBox* flame = Section(this, layout, QStringLiteral("Расчет геометрических размеров пламени"));
    QGroupBox* heat = Section(this, layout, QStringLiteral("Тепловой поток с поверхности пламени"));
    QGroupBox* sections[] = {outflow, flame, heat};
    for (int tag = 1; tag <= 3; ++tag) {
        QPushButton*& button = *buttons[tag - 1];
        button = new QPushButton(QStringLiteral("Расчет"), sections[tag - 1]);
        button->setObjectName(QStringLiteral("CalcButton%1").arg(tag));
        static_cast<QGridLayout*>(sections[tag - 1]->layout())->addWidget(button, 0, 0, 1, 2, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this, tag] { actCalc1Execute(tag); }));
    }
    G1Edit = Field(outflow, calcSource_, QStringLiteral("G1"), QStringLiteral("Значение G1(tрек)"));
    G2Edit = Field(outflow, calcSource_, QStringLiteral("G2"), QStringLiteral("Значение G2(tрек)"));
    S1Edit = Field(flame, calcSource_, QStringLiteral("S1"), QStringLiteral("Шифр сценария"));
    S2Edit = Field(flame, calcSource_, QStringLiteral("S2"), QStringLiteral("Место аварии"));
    SignsEdit = Field(heat, accidentSource_, QStringLiteral("SIGNS"), QStringLiteral("Шифр сценария"));
    PlaceEdit = Field(heat, accidentSource_, QStringLiteral("PLACE"), QStringLiteral("Место аварии"));
    DateEdit = Field(heat, accidentSource_, QStringLiteral("FDATE"), QStringLiteral("Дата аварии"));
    SubstanceEdit = Field(heat, accidentSource_, QStringLiteral("ZV_NAME"), QStringLiteral("Вещество"));
    auto* heatGrid = static_cast<QGridLayout*>(heat->layout());
    const int noteRow = heatGrid->rowCount();
    heatGrid->addWidget(new QLabel(QStringLiteral("Описание"), heat), noteRow, 0);
    NoteMemo = new TDBMemo(heat);
    NoteMemo->setObjectName(QStringLiteral("NOTEMemo"));
    NoteMemo->SetDataSource(accidentSource_);
    NoteMemo->SetDataField(QStringLiteral("NOTE"));
    NoteMemo->setReadOnly(true);
    NoteMemo->setMaximumHeight(70);
    heatGrid->addWidget(NoteMemo, noteRow, 1);

    // The map below the sections has no function in this window.
    auto* map = new QFrame(this);
    map->setObjectName(QStringLiteral("MapPanel"));
    map->setFrameShape(QFrame::StyledPanel);
    map->setMinimumHeight(120);
    layout->addWidget(map, 1);
    resize(640, 720);
}

TCalcForestForm::~TCalcForestForm()
{
    delete calcSource_;
    delete accidentSource_;
}

void TCalcForestForm::SchemaSync()
{
    Calc->Close();
    Calc->Params().ParamByName(QStringLiteral("CALCID")).SetAsString(CalcId);
    Calc->Open();
    if (Calc->IsEmpty()) {
        Calc->Append();
        Calc->FieldByName(QStringLiteral("CALCID"))->SetAsString(CalcId);
        Calc->Post();
    }
    ReloadAccident();
}

void TCalcForestForm::ReloadAccident()
{
    Accident->Close();
    if (!Calc->Active() || Calc->FieldByName(QStringLiteral("IDAV"))->IsNull())
        return;
    Accident->Params().ParamByName(QStringLiteral("ID")).SetAsString(Calc->FieldByName(QStringLiteral("IDAV"))->AsString());
    Accident->Open();
}

QString TCalcForestForm::PickAccident(const QString& filter)
{
    // The wrapper is released after each pick.
    TKLObj heldra(QStringLiteral("heldra.dll"));
    QString code;
    heldra.ShowClassifier(PickerClass, KODP(), PitFirePickerText(KODP(), Reg(), filter), QString(), nullptr, true, true, code);
    code = code.trimmed();
    // A missing library answers "0": nothing was chosen.
    return code == QLatin1String("0") ? QString() : code;
}

void TCalcForestForm::SpeedButton1Click()
{
    const QString code = PickAccident(PitFireKindFilter(0, pgNone));
    Calc->Edit();
    TField* idav = Calc->FieldByName(QStringLiteral("IDAV"));
    if (code.isEmpty())
        idav->Clear();
    else
        idav->SetAsString(code);
    Calc->Post();
    ReloadAccident();
}

void TCalcForestForm::actCalc1Execute(int tag)
{
    const QString code = PickAccident(PitFireKindFilter(tag, TPitFireGroup(GroupBox->currentIndex())));
    if (!code.isEmpty()) {
        switch (tag) {
        case 1:
            mdm::DM->ExecSQL(QStringLiteral("update USH_FOREST_CALC set IDC1 = :CODE, "
                                            "G1 = (select first 1 K9 from HELDRA_INFO where IDM = :CODE), "
                                            "G2 = (select first 1 K10 from HELDRA_INFO where IDM = :CODE) where CALCID = :CALCID"),
                             {code, CalcId});
            break;
        case 2:
            mdm::DM->ExecSQL(QStringLiteral("update USH_FOREST_CALC set IDC2 = :CODE, "
                                            "S1 = (select first 1 G1 from HELDRA_INFO where IDM = :CODE), "
                                            "S2 = (select first 1 G2 from HELDRA_INFO where IDM = :CODE) where CALCID = :CALCID"),
                             {code, CalcId});
            break;
        default:
            mdm::DM->ExecSQL(QStringLiteral("update USH_FOREST_CALC set IDC3 = :CODE where CALCID = :CALCID"), {code, CalcId});
        }
    }
    ReloadAccident();
    Calc->Refresh();
}

void ShowPitFireWindow(const QString& enterpriseCode, const QString& regionCode, const QString& params)
{
    const QString calcId = PitFireCalcId(params);
    if (calcId.trimmed().isEmpty())
        throw Exception(QStringLiteral("Не указан расчет (IDCalc)"));
    TCalcForestForm window;
    window.SetKODP(enterpriseCode);
    window.SetReg(regionCode);
    window.CalcId = calcId;
    window.SchemaSync();
    window.ShowModal();
}

void RegisterPitFireWindow(TShellOpeners& openers)
{
    openers.Register(QStringLiteral("ShowPitFireWindow"), [](const QStringList& args) {
        ShowPitFireWindow(args.value(0), args.value(1), args.value(2));
        return true;
    });
}

}   // namespace damrisk
