/*
 * Works out the stoichiometric share of a combustible gas in air from the atom counts of its
 * molecule, for four variants of one window. Open or OpenOnRow binds a HELDRA_INFO row, then
 * GetParams fills the atom counts from the substance's formula. CalcActExecute turns the counts
 * into the oxygen coefficient and the per cent value; the mass variants go on through
 * CalcVmActExecute to a molar volume, then CalcCstActExecute to kg/m3. The steps pass values
 * through columns of the bound row, and which column holds what depends on the variant. OkExecute
 * returns the per cent value and may write a descriptor for the accident.
 */
#include "modules/hazard/ui/calculators/StoichiometricWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

const QString StoichiometricCaption = QStringLiteral("Стехиометрическая концентрация горючего газа с воздухом ");

// The fixed data of one variant. Atoms holds Cyrillic letters and is read as UTF-8; the other
// strings are read as Latin-1 and must stay plain ASCII.
struct TStoichiometricMember
{
    const char* Name;
    const char* Atoms;
    const char* Template;
    const char* Topic;
    int MethodCode;   // of the accident's own row
};

// The rows stand in the order of TStoichiometricKind because the enum value is the index:
// ExtendedMass is 3 and gets the fourth row. A new kind needs its row at the matching position, as
// the index is not checked.
const TStoichiometricMember& StoichiometricMember(TStoichiometricKind kind)
{
    static const TStoichiometricMember members[] = {
        {"LocalCalc04Wnd", "С, Н, О, N,  F, Cl, Br, J", "heldra_calc40427.jdbr", "NPB10503.htm#b01", 0},
        {"LocalCalc26Wnd", "С, Н, О, N,  F, Cl, Br, J", "heldra_calcCst.jdbr", "NPB10503.htm#b01", 1160},
        {"LocalCalc27Wnd", "С, Н, О, N, S, Si, Р, F, Cl, Br, J", "heldra_calc40427_n.jdbr", "wpo.htm#b01", 1161},
        {"LocalCalc28Wnd", "С, Н, О, N, S, Si, Р, F, Cl, Br, J", "heldra_calcCst_n.jdbr", "NPB10503.htm#b01", 1161},
    };
    return members[static_cast<int>(kind)];
}

void StoichiometricBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox(icon, caption, text, QMessageBox::Ok, parent).exec();
}

}   // namespace

TStoichiometricWnd::TStoichiometricWnd(TStoichiometricKind kind)
    : TCalculatorWnd(QString::fromLatin1(StoichiometricMember(kind).Name), StoichiometricCaption), Kind(kind)
{
    CancelValue = mass() ? -1.0 : 0.0;
    AddSubstanceLine();
    FormulaEdit->setObjectName(QStringLiteral("Edit3"));
    auto* note = new QLabel(QStringLiteral("Стехиометрическая концентрация определяется из справочных данных или "
                                           "рассчитывается по формуле для горючих веществ, состоящих из атомов ")
                                + QString::fromUtf8(StoichiometricMember(kind).Atoms),
                            this);
    note->setWordWrap(true);
    FormulaBox()->addWidget(note);
    showFormula();
    const QStringList atoms = atomColumns();
    // Runs in step with atomColumns: label i describes column i. The basic kinds have four
    // columns, so the loop stops before the sulphur, silicon and phosphorus labels.
    const char* const atomLabels[] = {"nC - число атомов углерода", "nH - число атомов водорода", "nO - число атомов кислорода",
                                      "nx - число атомов галоидов", "nS - число атомов серы", "nSi - число атомов кремния",
                                      "nP - число атомов фосфора"};
    for (int i = 0; i < atoms.size(); ++i)
        AddEdit(QStringLiteral("Atom") + atoms[i], QString::fromUtf8(atomLabels[i]), atoms[i]);
    AddEdit(QStringLiteral("BetaEdit"), QStringLiteral("\u03b2 - стехиометрический коэффициент кислорода"), QStringLiteral("K5"), QString(), true);
    if (Kind == TStoichiometricKind::ExtendedMass) {
        AddLineButton(QStringLiteral("NMD01Act"), QStringLiteral("?"), [this] { OpenHelp(QStringLiteral("wpo.htm#b01")); });
    }
    AddEdit(QStringLiteral("PercentEdit"), QStringLiteral("Cст - стехиометрическая концентрация"), percentColumn(), QStringLiteral("% (об.)"), true);
    if (mass()) {
        // Rows from here on belong to the mass part. The first index is kept so that the loop
        // below can collect their widgets and Open can hide them together.
        const int first = InputGrid()->rowCount();
        AddEdit(QStringLiteral("MEdit"), QStringLiteral("M - молярная масса"), QStringLiteral("XI"), QStringLiteral("кг/кмоль"));
        AddLineButton(QStringLiteral("GetMact"), QStringLiteral("..."), [this] { PickValueInto(QStringLiteral("XI"), 42); });
        AddEdit(QStringLiteral("P0Edit"), QStringLiteral("P0 - начальное давление"), QStringLiteral("XI1"), QStringLiteral("кПа"));
        AddEdit(QStringLiteral("PEdit"), QStringLiteral("P - расчетное давление"), QStringLiteral("XJ"), QStringLiteral("кПа"));
        AddEdit(QStringLiteral("TEdit"), QStringLiteral("T - расчетная температура"), QStringLiteral("XJ1"), QStringLiteral("К"));
        AddConstant(QStringLiteral("- абсолютная температура, К:"), QStringLiteral("273"));
        AddConstant(QStringLiteral("- мольный объем газа при нормальных условиях, м3/кмоль:"), QStringLiteral("22,413"));
        AddEdit(QStringLiteral("VmEdit"), QStringLiteral("Vm - мольный объем при расчетных условиях"), QStringLiteral("XT"), QStringLiteral("м3/кмоль"), true);
        AddLineButton(QStringLiteral("CalcVmAct"), QStringLiteral("="), [this] { CalcVmActExecute(); });
        AddEdit(QStringLiteral("CstEdit"), QStringLiteral("Cст - стехиометрическая концентрация"), QStringLiteral("K2"), QStringLiteral("кг/м3"), true);
        AddLineButton(QStringLiteral("CalcCstAct"), QStringLiteral("="), [this] { CalcCstActExecute(); });
        // A new line of the mass part has to be added above this loop, or the short form would
        // leave it visible.
        for (int row = first; row < InputGrid()->rowCount(); ++row)
            for (int column = 0; column < InputGrid()->columnCount(); ++column)
                if (QLayoutItem* item = InputGrid()->itemAtPosition(row, column); item && item->widget())
                    massWidgets_ << item->widget();
    }
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                if (!HasRow())
                    return;
                // The report is addressed by the kind, id and owner of the row, not by values held
                // in the window, so the row is posted before printing.
                EditRow();
                PostRow();
                PrintCalculation(QString::fromLatin1(StoichiometricMember(Kind).Template),
                                 PrintVariables(static_cast<int>(Value(QStringLiteral("PKIND"))), Text(QStringLiteral("ID")),
                                                Text(QStringLiteral("IDM"))));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QString::fromLatin1(StoichiometricMember(Kind).Topic)); });
}

bool TStoichiometricWnd::extended() const
{
    return Kind == TStoichiometricKind::Extended || Kind == TStoichiometricKind::ExtendedMass;
}

bool TStoichiometricWnd::mass() const
{
    return Kind == TStoichiometricKind::BasicMass || Kind == TStoichiometricKind::ExtendedMass;
}

// The mass variants need K2 for the kg/m3 value, so their per cent value lives in TOX; the other
// two keep the per cent value in K2 itself.
QString TStoichiometricWnd::percentColumn() const
{
    return mass() ? QStringLiteral("TOX") : QStringLiteral("K2");
}

// C, H, O, halogens, then S, Si, P for the extended members.
QStringList TStoichiometricWnd::atomColumns() const
{
    // The order is binding: the constructor's labels, beta and the counts in GetParams all go
    // through this list by position.
    QStringList columns{QStringLiteral("G1_1"), QStringLiteral("G1_2"), QStringLiteral("G2_1"), QStringLiteral("G2_2")};
    // ExtendedMass already uses XT, XJ and XI for molar volume, pressure and molar mass, so its S,
    // Si and P counts sit in K25, K24 and K23 instead.
    if (Kind == TStoichiometricKind::Extended)
        columns << QStringLiteral("XT") << QStringLiteral("XJ") << QStringLiteral("XI");
    else if (Kind == TStoichiometricKind::ExtendedMass)
        columns << QStringLiteral("K25") << QStringLiteral("K24") << QStringLiteral("K23");
    return columns;
}

void TStoichiometricWnd::showFormula()
{
    AddFormula(QStringLiteral("CstFormula"), QStringLiteral("C _ст \\ = \\ 100 \\ / \\ ( 1 + 4.84 \\beta )"));
    AddFormula(QStringLiteral("BetaFormula"),
               extended() ? QStringLiteral("\\beta \\ = \\ n _C + n _S + n _Si + 2.5 n _P + ( n _H - n _X ) / 4 - n _O / 2")
                          : QStringLiteral("\\beta \\ = \\ n _C + ( n _H - n _X ) / 4 - n _O / 2"));
}

// An Extended row opened by OpenOnRow has another row's id in IDM, not the accident's, so that
// kind relies on the copy remembered at opening. The other kinds read IDM from the row at each
// call.
QString TStoichiometricWnd::accidentId() const
{
    return Kind == TStoichiometricKind::Extended ? accidentId_ : Text(QStringLiteral("IDM"));
}

bool TStoichiometricWnd::Open(TDataSource* source, int mode)
{
    Mode = mode;
    // With no source the window still opens, but no substance is looked up and GetParams is not
    // run; an Extended window then gives 0 as its result.
    if (!source) {
        BindSource(nullptr);
        return true;
    }
    BindSource(source);
    if (mass()) {
        NoDescriptor = !IsAccident(Text(QStringLiteral("IDM")));
        if (mode == 1) {
            // The own row is found through the accident, so a row without an id or an owner cannot
            // be served. IDM is copied to OwnerId before BindOwnRow moves the window to the other
            // row.
            if (Text(QStringLiteral("ID")).isEmpty() || Text(QStringLiteral("IDM")).isEmpty())
                return false;
            OwnerId = Text(QStringLiteral("IDM"));
            MethodCode = StoichiometricMember(Kind).MethodCode;
            BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=:PKIND and IDM=:IDM"), {MethodCode, OwnerId});
            if (Kind == TStoichiometricKind::BasicMass)
                NoDescriptor = !IsAccident(OwnerId);
        }
        // BasicMass in mode 2 works with the per cent value only, so the molar mass, pressure,
        // temperature, volume and kg/m3 lines are hidden. OkExecute tests the same pair of
        // conditions to choose its descriptor.
        const bool shortForm = Kind == TStoichiometricKind::BasicMass && mode == 2;
        for (QWidget* widget : massWidgets_)
            widget->setVisible(!shortForm);
        SetFormat(atomColumns(), QStringLiteral("#0.000"));
        SetFormat({QStringLiteral("K2")}, QStringLiteral("#0.000000"));
        // Zero is taken as a starting pressure not yet given and replaced by normal atmospheric
        // pressure in kPa. A nonzero value survives later openings.
        if (Value(QStringLiteral("XI1")) == 0) {
            SetValue(QStringLiteral("XI1"), 101.33);
            PostRow();
        }
    } else {
        SetFormat(atomColumns(), Kind == TStoichiometricKind::Basic ? QStringLiteral("#") : QStringLiteral("#.#"));
        accidentId_ = Text(QStringLiteral("IDM"));
    }
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accidentId()}));
    GetParams();
    return true;
}

void TStoichiometricWnd::OpenOnRow(const QString& infoId)
{
    // Set before the row is bound, because NewRowDefaults leaves PKIND alone while this id is
    // empty.
    givenRowId_ = infoId;
    OwnerId = infoId;
    MethodCode = StoichiometricMember(Kind).MethodCode;
    OwnData()->PostAfterEdit = true;
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=1161 and IDM=:IDM"), {infoId}, false);
    SetFormat(atomColumns(), QStringLiteral("#.#"));
    const QString owner = DM->GetSqlValue(QStringLiteral("select IDM from HELDRA_INFO where ID=?"), {infoId});
    // The given row usually belongs to an accident through its IDM. If row 57 has IDM 12, the
    // accident is 12; if its IDM is empty or 0, the id 57 is itself used as the accident's.
    accidentId_ = owner.isEmpty() || owner == QLatin1String("0") ? infoId : owner;
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accidentId_}));
    GetParams();
}

// Sets the kind only; CalcActExecute fills in the owner later. Without 1161 here the query in
// OpenOnRow would not find the row again.
void TStoichiometricWnd::NewRowDefaults(TDataSet* data)
{
    if (!givenRowId_.isEmpty())
        data->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(1161);
}

// Counts the coefficient afresh from the atom columns instead of reading K5, so the per cent and
// the kg/m3 calculations both follow the counts now in the row.
double TStoichiometricWnd::beta() const
{
    const QStringList columns = atomColumns();
    std::vector<int> n;
    for (const QString& column : columns)
        n.push_back(WholeNumber(Value(column)));
    TStoichiometricAtoms atoms{n[0], n[1], n[2], n[3]};
    // Elements 4 to 6 exist only for the extended kinds; for a basic kind n has four elements and
    // these reads would run past its end.
    if (extended()) {
        atoms.S = n[4];
        atoms.Si = n[5];
        atoms.P = n[6];
    }
    return OxygenCoefficient(atoms, extended());
}

void TStoichiometricWnd::CalcActExecute()
{
    if (!Data() || !Data()->Active())
        return;
    // Posted first, so that counts still being edited are in the row when beta reads them.
    PostRow();
    const double oxygen = beta();
    SetValue(QStringLiteral("K5"), oxygen);
    SetValue(percentColumn(), StoichiometricPercent(oxygen));
    // A row begun under a given row may have no owner yet. Once IDM is set, the query in OpenOnRow
    // finds the row at the next opening.
    if (Kind == TStoichiometricKind::Extended && !givenRowId_.isEmpty() && Text(QStringLiteral("IDM")).isEmpty())
        Data()->FieldByName(QStringLiteral("IDM"))->SetAsString(givenRowId_);
    PostRow();
}

void TStoichiometricWnd::CalcVmActExecute()
{
    if (!HasRow())
        return;
    const double p = Value(QStringLiteral("XJ"));
    if (p == 0) {
        StoichiometricBox(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Укажите расчетное давление"));
        return;
    }
    const double t = Value(QStringLiteral("XJ1"));
    // ExtendedMass takes a zero temperature to mean normal conditions and uses the fixed molar
    // volume, whatever the pressures are; BasicMass passes the zero on to MolarVolumeAt.
    const double vm = Kind == TStoichiometricKind::ExtendedMass && t == 0 ? MolarVolumeNormal
                                                                           : MolarVolumeAt(Value(QStringLiteral("XI1")), t, p);
    SetValue(QStringLiteral("XT"), vm);
    // The stored kg/m3 value was based on the former molar volume, so it is cleared until
    // CalcCstActExecute is run again.
    SetValue(QStringLiteral("K2"), 0);
    PostRow();
}

// Uses the molar volume as CalcVmActExecute left it in XT. Temperature and pressure are only
// checked here, so after a change in either of them the volume has to be calculated again first.
void TStoichiometricWnd::CalcCstActExecute()
{
    if (!HasRow())
        return;
    if (Kind == TStoichiometricKind::BasicMass) {
        if (Value(QStringLiteral("XJ1")) == 0) {
            StoichiometricBox(this, QMessageBox::Information, QStringLiteral("Предупреждение..."),
                QStringLiteral("Расчетная температура не может быть равна 0"));
            return;
        }
    } else {
        // Both reasons are gathered before anything is shown, so the user gets one message with
        // everything that is lacking.
        QStringList reasons;
        if (Value(QStringLiteral("XJ")) == 0)
            reasons << QStringLiteral("- не указано расчетное давление");
        if (Value(QStringLiteral("XJ1")) == 0)
            reasons << QStringLiteral("- расчетная температура не может быть равна 0");
        if (!reasons.isEmpty()) {
            StoichiometricBox(this, QMessageBox::Information, QStringLiteral("Предупреждение..."),
                QStringLiteral("Расчет не может быть выполнен по причине:\n") + reasons.join(QLatin1Char('\n')));
            return;
        }
    }
    PostRow();
    const double vm = Value(QStringLiteral("XT"));
    // A molar volume not yet computed gives no concentration rather than an infinite one.
    SetValue(QStringLiteral("K2"), vm != 0 ? StoichiometricMass(Value(QStringLiteral("XI")), vm, beta()) : 0);
    PostRow();
}

void TStoichiometricWnd::GetParams()
{
    const QString accident = accidentId();
    if (accident.isEmpty())
        return;
    const QString code = DM->GetAccidentSubstanceCode(accident);
    // While Loading is set, or without a row, only the formula text below is refreshed. Otherwise
    // the stored counts are overwritten, including any typed by hand.
    if (!Loading && HasRow()) {
        if (mass() && HasReferenceData()) {
            SetValue(QStringLiteral("XI"), ReferenceNumberOf(code, ReferenceConditionsCold, {{401, 26}, {104, 26}}, 1000));
            PostRow();
        }
        // The atoms are counted by the bare code: "*57" is looked up as "57".
        const TFormulaAtoms atoms = DM->CountFormulaAtoms(code.trimmed().remove(QLatin1Char('*')));
        // Same order as atomColumns. The loop is bounded by the columns, so a basic kind takes the
        // first four counts and ignores S, Si and P.
        const int counts[] = {atoms.C, atoms.H, atoms.O, atoms.Halogens, atoms.S, atoms.Si, atoms.P};
        const QStringList columns = atomColumns();
        for (int i = 0; i < columns.size(); ++i)
            SetValue(columns[i], counts[i]);
        PostRow();
    }
    FormulaEdit->setText(ReferenceFormula(code, ReferenceConditionsCold));
}

void TStoichiometricWnd::OkExecute()
{
    const bool onRow = Kind != TStoichiometricKind::Extended || !givenRowId_.isEmpty() || Source();
    // Mass variants also return the per cent value, although the descriptor below may carry kg/m3.
    Result = onRow ? Value(mass() ? QStringLiteral("TOX") : QStringLiteral("K2")) : 0;
    const QString accident = Text(QStringLiteral("IDM"));
    if (mass() && !NoDescriptor && !accident.isEmpty()) {
        // The short form records its per cent value under method 1194, apart from the kg/m3 value,
        // which goes under the variant's own code: 1160 for BasicMass, 1161 for ExtendedMass.
        const bool percent = Kind == TStoichiometricKind::BasicMass && Mode == 2;
        TDescriptor descriptor{QStringLiteral("Стехиометрическая концентрация горючего газа с воздухом:"),
                               percent ? QStringLiteral("%") : QStringLiteral("кг/м3"),
                               Value(percent ? QStringLiteral("TOX") : QStringLiteral("K2")), 3,
                               percent ? 1194 : StoichiometricMember(Kind).MethodCode};
        WriteDescriptor(accident, descriptor);
    }
    TCalculatorWnd::OkExecute();
}

void TStoichiometricWnd::SubstanceInfoExecute()
{
    // After OpenOnRow the row's IDM may still be empty, so the remembered accident is enough to
    // show the substance.
    if (!Text(QStringLiteral("IDM")).isEmpty() || !accidentId_.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accidentId()));
}

}   // namespace heldra
