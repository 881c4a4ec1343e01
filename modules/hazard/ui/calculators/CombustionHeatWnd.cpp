/*
 * Computes a heat of combustion by one of three methods, or a maximum explosion pressure, in one
 * window class whose kind is fixed at construction. The constructor builds that kind's inputs,
 * Open binds them to the caller's calculation row, and the calculation turns the bound columns
 * into Result, which a read-only line shows. The gas mixture differs: its inputs are component
 * rows in the window's own data set, tied to the calculation row by IDM. Open has to come first,
 * since it sets the ids, method code and columns the other steps read. Ok passes Result on as a
 * descriptor unless NoDescriptor is set.
 */
#include "modules/hazard/ui/calculators/CombustionHeatWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"
#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

// What differs between the kinds outside the input grid. Name becomes the window's name and is
// read as Latin-1; Caption and Unit hold Cyrillic and have to be read as UTF-8.
struct TCombustionMember
{
    const char* Name;
    const char* Caption;
    const char* Unit;
};

// Indexes the table by the enum's value, so the rows must stay in the order of
// TCombustionHeatKind. A new kind needs its row here at the same position, or the lookup reads
// past the end.
const TCombustionMember& CombustionMember(TCombustionHeatKind kind)
{
    static const TCombustionMember members[] = {
        {"LocalCalc31Wnd", "Теплота сгорания для индивидуальных горючих веществ", "кДж/кг"},
        {"LocalCalc32Wnd", "Теплота сгорания для смесей ГЖ и нефтепродуктов", "кДж/кг"},
        {"LocalCalc33Wnd", "Теплота сгорания для смесей ГГ и паров ЛВЖ", "кДж/кг"},
        {"LocalCalc34Wnd", "Максимальное давление взрыва", "кПа"},
    };
    return members[static_cast<int>(kind)];
}

void CombustionErrorBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox(icon, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, parent).exec();
}

}   // namespace

// The base constructor is given the parameter, not the member Kind, because Kind is initialised
// after the base.
TCombustionHeatWnd::TCombustionHeatWnd(TCombustionHeatKind kind)
    : TCalculatorWnd(QString::fromLatin1(CombustionMember(kind).Name), QString::fromUtf8(CombustionMember(kind).Caption)), Kind(kind)
{
    AddSubstanceLine(kind == TCombustionHeatKind::GasMixture ? QStringLiteral("Смесь веществ:") : QStringLiteral("Горючее вещество:"),
                     false);
    // Drops the connections made for this button so far, so a click opens the substance
    // information directly instead of the frame's popup with its reference fill.
    ZVButton->disconnect();
    connect(ZVButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { SubstanceInfoExecute(); }));
    switch (kind) {
    case TCombustionHeatKind::Individual: {
        AddFormula(QStringLiteral("Formula"),
                   QStringLiteral("H _т \\ = \\ 418 / M \\cdot ( 81 C + 246 H + 26 ( N + S + P + Se + Te + Si + B - O ) )"));
        // K25 is the starting column; Open rebinds this edit for method 101, which is why the edit
        // is kept in a member.
        inputEdit_ = AddEdit(QStringLiteral("MEdit"), QStringLiteral("- масса вещества, кг:"), QStringLiteral("K25"));
        auto* label = new QLabel(QStringLiteral("- атомные массы элементов, учавствующих в горении"), this);
        InputGrid()->addWidget(label, InputGrid()->rowCount(), 0, 1, 3);
        auto* boxes = new QGridLayout;
        int at = 0;
        // The boxes are appended in the order of CombustionElements(), and the calculation hands
        // over bare ticks without symbols. The position in ElementBoxes is therefore what ties a
        // tick to its element.
        for (const TCombustionElement& element : CombustionElements()) {
            auto* box = new QCheckBox(QString::fromLatin1(element.Caption), this);
            box->setObjectName(QStringLiteral("CheckBox") + QString::fromLatin1(element.Symbol));
            // Oxygen stays ticked and cannot be changed, so it is part of each calculation; the
            // message shown on failure asks for an element besides it.
            if (QLatin1String(element.Symbol) == QLatin1String("O")) {
                box->setChecked(true);
                box->setEnabled(false);
            }
            ElementBoxes << box;
            boxes->addWidget(box, at / 5, at % 5);
            ++at;
        }
        InputGrid()->addLayout(boxes, InputGrid()->rowCount(), 0, 1, 3);
        break;
    }
    case TCombustionHeatKind::LiquidMixture:
        AddFormula(QStringLiteral("Formula"), QStringLiteral("H _т \\ = \\ 50460 \\ - \\ 8.546 \\cdot \\rho _ж"));
        // As with the individual substance, K25 is a default that Open replaces, here by D for
        // method 102.
        inputEdit_ = AddEdit(QStringLiteral("RhoEdit"), QStringLiteral("- плотность жидкости при расчетной температуре, кг/м3"),
                             QStringLiteral("K25"));
        break;
    case TCombustionHeatKind::GasMixture: {
        AddFormula(QStringLiteral("Formula"), QStringLiteral("H _т \\ = \\ 0.01 \\cdot \\Sigma H _i \\cdot \\phi _i"));
        // KVGrid exists for this kind alone and stays null for the others, so code shared by the
        // kinds must test it first.
        KVGrid = new TKVGrid(this);
        KVGrid->setObjectName(QStringLiteral("KVGrid"));
        KVGrid->SetDataSource(Source());
        const struct { const char* Field; const char* Title; int Width; } columns[] = {
            {"ZV_NAME", "Наименование вещества", 260}, {"K1", "Hi, кДж/кг", 80}, {"C0", "%", 50}};
        for (const auto& column : columns) {
            auto* added = static_cast<TkvColumn*>(KVGrid->Columns().Add(QString::fromLatin1(column.Field)));
            added->SetTitle(QString::fromUtf8(column.Title));
            added->FullName = added->Title();
            added->SetWidth(column.Width);
        }
        InputGrid()->addWidget(KVGrid, InputGrid()->rowCount(), 0, 1, 3);
        AddButton(QStringLiteral("AddAct"), QStringLiteral("Ввод"), [this] { AddActExecute(); });
        AddButton(QStringLiteral("DelAct"), QStringLiteral("Удалить"), [this] { DelActExecute(); });
        break;
    }
    case TCombustionHeatKind::MaxPressure:
        AddFormula(QStringLiteral("Formula"), QStringLiteral("P _max \\ = \\ P _0 \\cdot T _г \\cdot n _к \\ / \\ ( T _0 \\cdot n _к )"));
        AddEdit(QStringLiteral("P0Edit"), QStringLiteral("P0 - начальное давление (допускается принимать равным 101 кПа)"),
                QStringLiteral("METEO_PPA"), QStringLiteral("кПа"));
        AddEdit(QStringLiteral("TgEdit"),
                QStringLiteral("Tг - адиабатическая температура горения стехиометрической смеси при постоянном объеме"),
                QStringLiteral("K24"), QStringLiteral("К"));
        AddEdit(QStringLiteral("NkEdit"), QStringLiteral("nк - число молей газообразных продуктов горения"), QStringLiteral("K25"));
        AddEdit(QStringLiteral("T0Edit"), QStringLiteral("T0 - начальная температура воздуха"), QStringLiteral("K26"), QStringLiteral("К"));
        break;
    }
    ResultEdit = new QLineEdit(this);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ResultEdit->setReadOnly(true);
    ResultEdit->setFocusPolicy(Qt::NoFocus);
    // The row number is taken once, because rowCount() grows as soon as the label is added; asking
    // again would put the value and the unit on lines of their own.
    const int row = InputGrid()->rowCount();
    InputGrid()->addWidget(new QLabel(kind == TCombustionHeatKind::MaxPressure ? QStringLiteral("Pmax =") : QStringLiteral("Hт ="), this), row, 0);
    InputGrid()->addWidget(ResultEdit, row, 1);
    InputGrid()->addWidget(new QLabel(QString::fromUtf8(CombustionMember(kind).Unit), this), row, 2);
    HidePrintButton();
    NMDButton->hide();
    // Connected although the button is hidden, since Ctrl+P still prints. The report gets the text
    // of the result line, so it shows the same rounding as the window.
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintShownResult(ResultEdit->text(), QString::fromUtf8(CombustionMember(Kind).Unit));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("TKP-474_2013-_1_2_3_4_.htm")); });
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
}

// The name column takes what the two number columns leave of the grid.
void TCombustionHeatWnd::fitNameColumn()
{
    // Resize events also reach the kinds without a grid, hence the null test; the count protects
    // the access to columns 1 and 2.
    if (!KVGrid || KVGrid->Columns().Count() < 3)
        return;
    // With a viewport of 420 and number columns of 80 and 50, the name column gets 420 - 80 - 50 -
    // 14 = 276.
    KVGrid->Column(0)->SetWidth(KVGrid->viewport()->width() - KVGrid->Column(1)->Width() - KVGrid->Column(2)->Width() - 14);
}

void TCombustionHeatWnd::resizeEvent(QResizeEvent* event)
{
    TCalculatorWnd::resizeEvent(event);
    fitNameColumn();
}

// Binds the window to the caller's row and shows a first result. The mixture recalculates from its
// components, while the other kinds take the value already stored in the row.
void TCombustionHeatWnd::Open(const QString& infoId, const QString& accidentId, int methodCode)
{
    MethodCode = methodCode;
    if (Kind == TCombustionHeatKind::GasMixture) {
        // The calculation row is resolved first because its id is the key of the component rows
        // selected below and of those added later.
        const TBoundRow row = BindCalculationRow(infoId, accidentId, methodCode);
        InfoId = row.InfoId;
        OwnerId = row.OwnerId;
        NoDescriptor = row.NoDescriptor;
        OwnData()->PostAfterEdit = true;
        // Wraps the handler already set on the data set: the old one is captured by value and run
        // first, so its work is not lost when the property is replaced. The name column is
        // refitted when a post leaves two rows or a delete leaves one.
        const auto fitAt = [this](int components, TDataSetNotifyEvent commit) {
            return [this, components, commit](TDataSet* data) {
                commit(data);
                if (data->RecordCount() == components)
                    fitNameColumn();
            };
        };
        OwnData()->AfterPost = fitAt(2, OwnData()->AfterPost);
        OwnData()->AfterDelete = fitAt(1, OwnData()->AfterDelete);
        // Component rows carry the calculation row's id in IDM. Creation is turned off, so a
        // mixture without components opens with an empty grid instead of a blank row.
        BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=:pID and PKIND=:pMode"), {InfoId, MethodCode}, false);
        // The grid was given its source in the constructor, before this binding, so it has to be
        // given the current one.
        KVGrid->SetDataSource(Source());
        SetFormat({QStringLiteral("K1")}, QStringLiteral("#0.000"));
        Result = 0;
        // Without components the calculation is skipped and Result stays 0, so a new mixture does
        // not open with the message about the 100% total.
        if (HasRow())
            CalcActExecute();
    } else {
        BindRowById(infoId, accidentId, methodCode);
        // Methods 101 and 102 keep this input in other columns. The calculation asks the edit for
        // its DataField(), so rebinding the edit is enough to redirect it.
        if (Kind == TCombustionHeatKind::Individual && methodCode == 101)
            BindEdit(inputEdit_, QStringLiteral("K3"));
        if (Kind == TCombustionHeatKind::LiquidMixture && methodCode == 102)
            BindEdit(inputEdit_, QStringLiteral("D"));
        if (Kind == TCombustionHeatKind::MaxPressure) {
            SetFormat({QStringLiteral("K24")}, QStringLiteral("#0.0"));
            SetFormat({QStringLiteral("K25"), QStringLiteral("K26")}, QStringLiteral("#0"));
        }
        // The pressure is taken from TG as it stands. Q0 is a thousand times the shown kJ/kg: a
        // stored 43 500 000 appears as 43 500.
        Result = Kind == TCombustionHeatKind::MaxPressure ? Value(QStringLiteral("TG")) : Value(QStringLiteral("Q0")) / 1000;
    }
    // Needs the binding above: the accident id comes from OwnerId or from the bound row, depending
    // on the kind.
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accidentOfRow()}));
    showResult();
}

QString TCombustionHeatWnd::accidentOfRow() const
{
    // In a mixture the bound row is a component whose IDM is the calculation row's id, so the
    // accident has to come from OwnerId. In the other kinds IDM is the accident itself.
    return Kind == TCombustionHeatKind::GasMixture ? OwnerId : Text(QStringLiteral("IDM"));
}

// The result line is not bound to data, so code that changes Result must call this afterwards or
// the window keeps showing the old number.
void TCombustionHeatWnd::showResult()
{
    ResultEdit->setText(FloatToStrF(Result, TFloatFormat::ffFixed, 15, 3));
}

// Recomputes Result from the bound columns. Input that cannot be calculated brings a message and
// sets Result to 0, so an earlier value does not survive a failed attempt.
void TCombustionHeatWnd::CalcActExecute()
{
    switch (Kind) {
    case TCombustionHeatKind::Individual: {
        std::vector<bool> ticked;
        for (QCheckBox* box : ElementBoxes)
            ticked.push_back(box->isChecked());
        const auto heat = IndividualCombustionHeat(Value(inputEdit_->DataField()), ticked);
        if (!heat)
            CombustionErrorBox(this, QMessageBox::Information,
                     QStringLiteral("Необходимо отметить хотя бы один элемент участвующий в горении кроме кислорода"));
        Result = heat.value_or(0);
        break;
    }
    case TCombustionHeatKind::LiquidMixture:
        // By the caption's formula a density of 750 gives 50460 - 8.546 * 750 = 44050.5 kJ/kg.
        Result = LiquidMixtureCombustionHeat(Value(inputEdit_->DataField()));
        break;
    case TCombustionHeatKind::GasMixture: {
        std::vector<TMixtureComponent> components;
        if (TDataSet* data = Data(); data && data->Active()) {
            // Posts a component still being edited before the scan moves the cursor, so its values
            // are counted. The scan ends on the first row, not on the row the user had selected.
            PostRow();
            for (data->First(); !data->Eof(); data->Next())
                components.push_back({Value(QStringLiteral("K1")), Value(QStringLiteral("C0"))});
            data->First();
        }
        // By the caption, 50000 kJ/kg at 60% with 45000 at 40% gives 0.01 * (3 000 000 + 1 800
        // 000) = 48000. There is no heat when the shares do not add up to 100%.
        const auto heat = GasMixtureCombustionHeat(components);
        if (!heat)
            CombustionErrorBox(this, QMessageBox::Critical, QStringLiteral("Суммарный состав должен быть равен 100%"));
        Result = heat.value_or(0);
        break;
    }
    case TCombustionHeatKind::MaxPressure: {
        const double t0 = Value(QStringLiteral("K26")), moles = Value(QStringLiteral("K25"));
        // The initial temperature and the mole count stand in the caption's divisor, so both are
        // checked before the formula is called.
        switch (CheckMaxPressureInputs(t0, moles)) {
        case TPressureInputError::ZeroInitialTemperature:
            CombustionErrorBox(this, QMessageBox::Critical, QStringLiteral("Начальная температура воздуха не может быть равна 0К"));
            Result = 0;
            break;
        case TPressureInputError::ZeroMoles:
            CombustionErrorBox(this, QMessageBox::Critical, QStringLiteral("Число молей исходной газовой смеси не может быть равным 0"));
            Result = 0;
            break;
        case TPressureInputError::None:
            Result = MaxExplosionPressure(Value(QStringLiteral("METEO_PPA")), Value(QStringLiteral("K24")), moles, t0);
            break;
        }
        break;
    }
    }
    showResult();
}

void TCombustionHeatWnd::OkExecute()
{
    // The descriptor is written before the frame's Ok, which closes the window.
    if (!NoDescriptor)
        WriteDescriptor(OwnerId, {windowTitle() + QLatin1Char(':'), QString::fromUtf8(CombustionMember(Kind).Unit), Result, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

// Runs after the frame has filled ID, IDM and PKIND, so the IDM set here is the one that stays. It
// must be InfoId, or the select in Open would not find the component again.
void TCombustionHeatWnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("IDM"))->SetAsString(InfoId);
    data->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
    data->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
}

void TCombustionHeatWnd::AddActExecute()
{
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    // The classifier is told the current component as a sign and a code, \"*\" for an entry of the
    // own list and a space otherwise, so code 12 goes over as \" 12\".
    QString current;
    if (HasRow() && !Text(QStringLiteral("KOD")).isEmpty())
        current = (Text(QStringLiteral("ZV_SIGN")) == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" "))
            + Text(QStringLiteral("KOD"));
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    // Zeroed so that an answer left untouched reads as an empty string, which counts as no choice
    // below.
    unsigned char answer[ShortStringSize] = {};
    // The converted strings are temporaries that live until this statement ends; storing their
    // constData() pointers beforehand would leave them dangling.
    Libraries.CatShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                        ToWin1251(DBName).constData(), "KLSV_", 1, 1, "", position);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    // The text before the first semicolon is the choice; empty or \"0\" adds nothing. \"*12;...\"
    // gives sign \"*\" and code 12, named from KLSVP under the current KODP, while \"12;...\" is
    // named from KLSV by code alone.
    QString chosen = FromShortString(answer).section(QLatin1Char(';'), 0, 0);
    if (chosen.isEmpty() || chosen == QLatin1String("0"))
        return;
    const bool own = chosen.startsWith(QLatin1Char('*'));
    const QString kod = own ? chosen.mid(1) : chosen;
    Data()->Append();
    Data()->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(own ? QStringLiteral("*") : QStringLiteral(" "));
    Data()->FieldByName(QStringLiteral("KOD"))->SetAsString(kod);
    Data()->FieldByName(QStringLiteral("ZV_NAME"))->SetAsString(
        own ? DM->GetSqlValue(QStringLiteral("select NAME from KLSVP where KODP=? and KOD=?"), {CurKODP, kod})
            : DM->GetSqlValue(QStringLiteral("select NAME from KLSV where KOD=?"), {kod}));
    PostRow();
}

void TCombustionHeatWnd::DelActExecute()
{
    if (!HasRow() || !KVGrid->hasFocus())
        return;
    // Yes alone deletes; No, Cancel and closing the box keep the component.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() == QMessageBox::Yes)
        Data()->Delete();
}

void TCombustionHeatWnd::SubstanceInfoExecute()
{
    const QString accident = accidentOfRow();
    if (!accident.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accident));
}

}   // namespace heldra
