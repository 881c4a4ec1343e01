/*
 * Shows the waste amounts of a fee package beside those already held for the same enterprise, and
 * reports whether the user wants the package loaded. ConfirmFeePackageImport creates the window,
 * lets Prepare unpack the archive and fill the edits, runs it modally and reads Answer. The
 * constructor registers the edits by name and Prepare finds them by the same names, so it must run
 * after construction and before the window is shown. The file also prints the stored waste
 * reports, which are opened by index.
 */
#include "modules/waste/ui/host/ComparisonWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/host/FeePackageSums.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/PackageExchange.h"

#include "shared/archive/TableList.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"

#include "shared/data/ModuleSettings.h"

#include "platform/zip/ZLIBArchive.h"

#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>

namespace waste {

namespace {

// Stands for "no data", so that an enterprise absent from B0002 is not mistaken for one with
// amounts of 0.000000.
const QString Missing = QStringLiteral("---");
// The order must match that of Values, because row i of each group pairs label i with amount i.
const char* const AmountLabels[] = {
    "Захоронено на на общегород. и др. объектах, т:",
    "Захоронено на на собственных объектах, т:",
    "Хранится на на общегород. и др. объектах, т:",
    "Хранится на на собственных объектах, т:",
};

// Fixed notation keeps six decimals and never switches to an exponent: 1.5 becomes "1.500000".
QString AmountText(double value)
{
    return QString::number(value, 'f', 6);
}

// Turns the named amounts into a list, so that the P, T and R edits can be filled by the same
// index: Razm goes to P1, AccumulCp to P4.
QList<double> Values(const TPlacedAmounts& amounts)
{
    return {amounts.Razm, amounts.RazmCp, amounts.Accumul, amounts.AccumulCp};
}

// Returns false for an absent or zero-length file and leaves the set unopened, so callers must
// test the result before reading fields.
bool LoadPacket(TkvMemoryData& set, const QString& file)
{
    if (!QFile::exists(file) || QFile(file).size() == 0)
        return false;
    set.FieldsFromXML = true;
    set.FileName = file;
    set.Open();
    return true;
}

}   // namespace

TComparisonWnd::TComparisonWnd(const QString& fileName) : TVestraForm(nullptr), FileName(fileName)
{
    setObjectName(QStringLiteral("ComparisonWnd"));
    setWindowTitle(QStringLiteral("Объемы размещения отходов"));
    auto* column = new QVBoxLayout(this);
    // Each edit is read-only and stored in Edits under its object name. Prepare looks it up by
    // that name, so renaming a key here without changing it there leaves Prepare with no edit to
    // write to.
    const auto edit = [this](const QString& name) {
        auto* added = new QLineEdit(this);
        added->setObjectName(name);
        added->setReadOnly(true);
        Edits.insert(name, added);
        return added;
    };
    auto* enterprise = new QGroupBox(QStringLiteral("Природопользователь:"), this);
    auto* enterpriseForm = new QFormLayout(enterprise);
    enterpriseForm->addRow(QStringLiteral("Код:"), edit(QStringLiteral("KOD")));
    enterpriseForm->addRow(QStringLiteral("ИНН:"), edit(QStringLiteral("INN")));
    enterpriseForm->addRow(QStringLiteral("КПП:"), edit(QStringLiteral("KPP")));
    enterpriseForm->addRow(QStringLiteral("Наименование:"), edit(QStringLiteral("SNAZ")));
    enterpriseForm->addRow(QStringLiteral("Субъект РФ:"), edit(QStringLiteral("REGION")));
    column->addWidget(enterprise);
    QuarterLabel = new QLabel(this);
    QuarterLabel->setObjectName(QStringLiteral("QuarterLabel"));
    column->addWidget(QuarterLabel);
    auto* groups = new QHBoxLayout;
    auto* fee = new QGroupBox(QStringLiteral("Расчет платы"), this);
    auto* feeForm = new QFormLayout(fee);
    // Builds the pairs P1 and T1 to P4 and T4: P is the amount in the package, T the running total
    // since the start of the year.
    for (int i = 0; i < 4; ++i) {
        feeForm->addRow(QString::fromUtf8(AmountLabels[i]), edit(QStringLiteral("P%1").arg(i + 1)));
        feeForm->addRow(QStringLiteral("нар. итогом с начала года, т:"), edit(QStringLiteral("T%1").arg(i + 1)));
    }
    PackageCountLabel = new QLabel(fee);
    PackageCountLabel->setObjectName(QStringLiteral("PackageCountLabel"));
    feeForm->addRow(PackageCountLabel);
    groups->addWidget(fee);
    ReportGroup = new QGroupBox(QStringLiteral("2-тп(отходы)"), this);
    ReportGroup->setObjectName(QStringLiteral("ReportGroup"));
    auto* reportForm = new QFormLayout(ReportGroup);
    for (int i = 0; i < 4; ++i)
        reportForm->addRow(QString::fromUtf8(AmountLabels[i]), edit(QStringLiteral("R%1").arg(i + 1)));
    ReportCountLabel = new QLabel(ReportGroup);
    ReportCountLabel->setObjectName(QStringLiteral("ReportCountLabel"));
    reportForm->addRow(ReportCountLabel);
    groups->addWidget(ReportGroup);
    column->addLayout(groups);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const struct { const char* Caption; bool Answer; bool Help; } buttonList[] = {
        {"Загрузить", true, false}, {"Отмена", false, false}, {"Помощь", false, true}};
    for (const auto& b : buttonList) {
        auto* button = new QPushButton(QString::fromUtf8(b.Caption), this);
        // Copied to locals and captured by value, since the handler runs after the constructor has
        // returned and buttonList is gone.
        const bool answer = b.Answer;
        const bool help = b.Help;
        connect(button, &QPushButton::clicked, this, [this, answer, help] { finish(answer, help); });
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

TComparisonWnd::~TComparisonWnd() = default;

void TComparisonWnd::finish(bool answer, bool help)
{
    // Must be set before close, because ConfirmFeePackageImport reads it as soon as the modal run
    // ends.
    Answer = answer;
    if (help)
        ShowHelp(QStringLiteral("waste_payment.chm"), QStringLiteral("p09.htm#b01"));
    close();
}

void TComparisonWnd::Prepare()
{
    // The extension is compared in upper case, so "a.vestra" passes too. For other files the
    // window stays unfilled.
    if (!FileName.toUpper().endsWith(QLatin1String(".VESTRA")))
        return;
    const QString folder = PackageFolder();
    const QStringList entries{TableListFileName, QStringLiteral("b0002.xml"), QStringLiteral("waste_fact.xml"),
                              QStringLiteral("waste_payment.xml")};
    // Files left by another package must go first: an entry missing from this archive is not
    // extracted, and the old copy would be read in its place.
    for (const QString& entry : entries)
        QFile::remove(folder + entry);
    // Removes the unpacked files on every way out, early returns and exceptions included. Declared
    // before the data sets, it runs after they are destroyed.
    auto cleanUp = qScopeGuard([&] {
        for (const QString& entry : entries)
            QFile::remove(folder + entry);
    });
    TTableList index;
    {
        TZLBArchive archive;
        // Closes the archive at the end of the block, even when opening or extraction throws.
        auto close = qScopeGuard([&] { archive.CloseArchive(); });
        archive.OpenArchive(FileName);
        for (const QString& entry : entries)
            if (archive.IndexOf(entry) >= 0)
                archive.ExtractFile(folder, entry);
        index.LoadFromFile(folder + TableListFileName);
        QFile::remove(folder + TableListFileName);
    }
    // Without a table list or an enterprise card nothing can be compared, and the edits stay
    // empty.
    if (index.Lines.Count() == 0 || !QFile::exists(folder + QStringLiteral("b0002.xml")))
        return;
    PackageYear = index.Value(QStringLiteral("YEAR"));
    Enterprise = index.Value(QStringLiteral("KODP"));
    PackageRegion = index.Value(QStringLiteral("REG"));
    if (!Enterprise.isEmpty() && !PackageRegion.isEmpty()) {
        Edits[QStringLiteral("REGION")]->setText(DM->GetRegionFullName(PackageRegion));
        TkvMemoryData b0002;
        // The four names serve both as field names of the packet and as keys of Edits, so the two
        // must stay equal.
        if (LoadPacket(b0002, folder + QStringLiteral("b0002.xml")) && !b0002.IsEmpty())
            for (const char* field : {"KOD", "INN", "KPP", "SNAZ"})
                Edits[QString::fromLatin1(field)]->setText(b0002.FieldByName(QString::fromLatin1(field))->AsString());
    }
    TFeePackageSums sums;
    TkvMemoryData facts;
    TkvMemoryData payments;
    // Both packets are needed for the sums; if either is absent or empty, sums keeps its initial
    // values.
    if (LoadPacket(facts, folder + QStringLiteral("waste_fact.xml"))
        && LoadPacket(payments, folder + QStringLiteral("waste_payment.xml")))
        sums = SumFeePackage(payments, facts, PackageYear, PackageRegion);
    Quarter = sums.Quarter;
    PackageCountLabel->setText(QStringLiteral("Количество отходов: ") + QString::number(sums.WasteCount));
    const QList<double> package = Values(sums.Amounts);
    for (int i = 0; i < 4; ++i) {
        Edits[QStringLiteral("P%1").arg(i + 1)]->setText(AmountText(package[i]));
        // The running total starts as the package's own amounts, which is already right for the
        // first quarter; later quarters overwrite it below.
        Edits[QStringLiteral("T%1").arg(i + 1)]->setText(AmountText(package[i]));
    }
    const int year = PackageYear.toInt();
    // Before the fourth quarter the comparison uses the previous year's report: quarter 2 of 2023
    // is set against 2022, quarter 4 of 2023 against 2023.
    const int reportYear = Quarter < 4 ? year - 1 : year;
    ReportGroup->setTitle(QStringLiteral("2-тп(отходы) за ") + QString::number(reportYear));
    // An empty code skips the query and counts as unknown, as does a code not found in B0002.
    const bool known = !Enterprise.isEmpty()
                       && !DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), QVariantList{Enterprise})
                               .isEmpty();
    if (known) {
        // Adds the earlier quarters of the same year to the package: 2.5 t before and 1 t in the
        // package show as 3.500000.
        if (Quarter >= 2 && Quarter <= 4) {
            const QList<double> totals =
                Values(EarlierQuarterAmounts(Enterprise, PackageRegion, PackageYear, Quarter) + sums.Amounts);
            for (int i = 0; i < 4; ++i)
                Edits[QStringLiteral("T%1").arg(i + 1)]->setText(AmountText(totals[i]));
        }
        const TReportAmounts report = ReportAmounts(Enterprise, PackageRegion, reportYear);
        const QList<double> amounts = Values(report.Amounts);
        for (int i = 0; i < 4; ++i)
            Edits[QStringLiteral("R%1").arg(i + 1)]->setText(AmountText(amounts[i]));
        ReportCountLabel->setText(QStringLiteral("Количество отходов: ") + QString::number(report.Lines));
    } else {
        // The totals written above are replaced as well, since the earlier quarters of an unknown
        // enterprise cannot be added.
        for (int i = 0; i < 4; ++i) {
            Edits[QStringLiteral("R%1").arg(i + 1)]->setText(Missing);
            Edits[QStringLiteral("T%1").arg(i + 1)]->setText(Missing);
        }
        ReportCountLabel->setText(QStringLiteral("Количество отходов: ---"));
    }
    QuarterLabel->setText(QStringLiteral("Загружается расчет платы за: ") + QString::number(Quarter)
                          + QStringLiteral(" квартал ") + PackageYear + QStringLiteral(" года"));
}

// True lets the import go on. A missing file or a failure in Prepare also gives true without
// asking, so the comparison itself never stops an import.
bool ConfirmFeePackageImport(const QString& fileName)
{
    if (!QFile::exists(fileName))
        return true;
    auto window = std::make_unique<TComparisonWnd>(fileName);
    try {
        window->Prepare();
    } catch (...) {
        return true;
    }
    FreeMessageWindow();
    window->ShowModal();
    return window->Answer;
}

void PrintStoredWasteReport(int index)
{
    // The position is the report index and does not follow the file numbers: index 2 prints
    // waste_stored04.dbr and index 3 waste_stored03.dbr. Reordering the list changes what callers
    // get.
    static const char* const templates[] = {"waste_stored01.dbr", "waste_stored02.dbr", "waste_stored04.dbr",
                                            "waste_stored03.dbr", "waste_stored05.dbr", "waste_stored06.dbr",
                                            "waste_stored07.dbr", "waste_stored08.dbr"};
    FreeMessageWindow();
    if (index < 0 || index > 7)
        return;
    const QString name = QString::fromLatin1(templates[index]);
    if (QFile::exists(GetTemplatesFolder() + name))
        ShowEngineReport(name);
    else
        QMessageBox::information(nullptr, QStringLiteral("Внимание..."),
                                 QStringLiteral("Шаблон ") + name + QStringLiteral(" не найден"));
}

void RegisterComparisonWindows()
{
    RegisterOpener(QStringLiteral("PrintStoredWasteReport"), [](const QVariantList& args) {
        // A missing or non-numeric argument becomes 0 and so selects the first template.
        PrintStoredWasteReport(args.value(0).toInt());
        return QString();
    });
}

}   // namespace waste
