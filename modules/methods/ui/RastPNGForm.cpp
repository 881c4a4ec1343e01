/*
 * Lets the user enter the volume content of each gas component and derives molar shares and group
 * masses from it. The rows of PARSEPARZVPNG, not the widgets, carry the data: the constructor adds
 * the missing rows, each table edit writes OB there, and CalculateMolarMass reads them back,
 * stores MOLD and reloads the table. Both accepting and printing run that calculation first, so
 * they work from the stored composition.
 */
#include "modules/methods/ui/RastPNGForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/ValueTable.h"

#include "shared/data/kvIBDataSet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int GasComponents = 11;   // the SPRRASTGAZ components of an associated gas

const QString CompositionSql = QStringLiteral(
    "select G.KOD, S.NAME, S.MOLM, S.PLOT, G.OB, G.MOLD from PARSEPARZVPNG G join SPRRASTGAZ S on S.KOD = G.KOD "
    "where G.ID = :ID order by G.KOD");

}   // namespace

TRastPNGForm::TRastPNGForm(QWidget* owner, std::int64_t calculationId) : QDialog(owner), id_(calculationId)
{
    setWindowTitle(QStringLiteral("Расчет молекулярной массы ПНГ"));
    const QVariant id = QVariant::fromValue<qlonglong>(id_);
    // Adds just the components the calculation lacks, so contents entered earlier survive a
    // reopening: with rows 1 to 4 present, 5 to 11 are inserted. The id is bound twice because the
    // statement has two parameters for it.
    DM->ExecSQL(QStringLiteral("insert into PARSEPARZVPNG (ID, KOD) select :ID, KOD from SPRRASTGAZ where KOD between 1 and "
                               "%1 and KOD not in (select KOD from PARSEPARZVPNG where ID = :ID2)")
                    .arg(GasComponents),
                {id, id});
    auto* layout = new QVBoxLayout(this);
    Composition = new TValueTable({QStringLiteral("Компонент"), QStringLiteral("Молярная масса"), QStringLiteral("Плотность, кг/м3"),
                                   QStringLiteral("Мольная доля"), QStringLiteral("Содержание, % об.")},
                                  this);
    // The edit is stored at once under its component code, without waiting for a button, because
    // CalculateMolarMass takes the contents from the table in the database.
    Composition->OnValue = [this](const QVariant& kod, double ob) {
        DM->ExecSQL(QStringLiteral("update PARSEPARZVPNG set OB = :OB where ID = :ID and KOD = :KOD"),
                    {ob, QVariant::fromValue<qlonglong>(id_), kod});
    };
    layout->addWidget(Composition);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkButton = new QPushButton(QStringLiteral("ОК"), this);
    PrintButton = new QPushButton(QStringLiteral("Результаты расчета"), this);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    for (QPushButton* button : {OkButton, PrintButton, CancelButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // When the calculation reports that it could not be done, the dialog stays open with the
    // composition still editable.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (CalculateMolarMass().Calculated)
            accept();
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintResults(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    refill();
    resize(640, 420);
}

void TRastPNGForm::refill()
{
    Composition->Fill(TMethodRowForm::QueryRows(CompositionSql, {QVariant::fromValue<qlonglong>(id_)}), QStringLiteral("KOD"),
                      {QStringLiteral("NAME"), QStringLiteral("MOLM"), QStringLiteral("PLOT"), QStringLiteral("MOLD")},
                      QStringLiteral("OB"));
}

const TGasMolarMass& TRastPNGForm::CalculateMolarMass()
{
    const QVariant id = QVariant::fromValue<qlonglong>(id_);
    std::vector<TGasShare> shares;
    // A content or mass that is still null becomes 0 here, through QVariant's conversion.
    for (const QVariantMap& row : TMethodRowForm::QueryRows(CompositionSql, {id}))
        shares.push_back({row.value(QStringLiteral("KOD")).toInt(), row.value(QStringLiteral("OB")).toDouble(),
                          row.value(QStringLiteral("MOLM")).toDouble()});
    result_ = CalculateGasMolarMass(shares);
    // Mold runs parallel to shares: entry i belongs to the component at i, so the calculation must
    // return at least one entry per share, in the same order.
    for (std::size_t i = 0; i < shares.size(); ++i)
        DM->ExecSQL(QStringLiteral("update PARSEPARZVPNG set MOLD = :MOLD where ID = :ID and KOD = :KOD"),
                    {result_.Mold[i], id, shares[i].Kod});
    refill();
    return result_;
}

void TRastPNGForm::PrintResults()
{
    // Must come before the data set is opened, so that the printed rows carry the same MOLD values
    // as the masses below.
    CalculateMolarMass();
    // Declared outside the callback so that it outlives the report that reads it.
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    PrintMethodReport([&](TMethodReport& report) {
        rows.SelectSQL().SetText(CompositionSql);
        rows.Params()[0].SetValue(QVariant::fromValue<qlonglong>(id_));
        rows.Open();
        report.AddDataSet(&rows, 1);
        report.Var(QStringLiteral("MassaPNG"), result_.Mass);
        report.Var(QStringLiteral("MOLD1_5"), result_.Light);
        report.Var(QStringLiteral("MOLD6_10"), result_.Heavy);
        report.Template(QStringLiteral("RastPNG.dbr"));
    });
}

}   // namespace methodbook
