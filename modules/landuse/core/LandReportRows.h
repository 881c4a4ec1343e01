#pragma once
// What the land-use reports share: the report's table of text fields P1 to Pn with its variables
// and rows, the enterprise scope of the summary reports, the number formats, the window's lists
// printed by code, and the plot texts more than one report prints.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

class TkvIBDataSet;

namespace landuse {

class TDM;

// A built report: the sizes of P1 to Pn, the variables ("name=value", in order) and the rows, each
// with one text per field (empty for a field the row does not set).
struct TLandReport
{
    QList<int> Sizes;
    QStringList Variables;
    QList<QStringList> Rows;
    bool TemplateOnly = false;   // the template is shown alone, with the variables but no table
    std::vector<TLandReport> Linked;   // further tables, links 2, 3 and on (their variables unused)

    // A new row, every field empty; valid until the next row is added.
    QStringList& NewRow();
    // The texts of field P<Field> of every row.
    QStringList Column(int field) const;
};

// Field sizes: Count fields of Size, then the listed fields (P numbers) of their own size.
QList<int> FieldSizes(int count, int size, const QList<QPair<QList<int>, int>>& others = {});

// The summary reports' choice: the enterprise with every enterprise below it, the region (whose
// "0" stands for every region) and the report year.
struct TLandReportScope
{
    QString Kodp, Reg;
    int Year = 0;
};
// The region prefix the rows' region starts with: empty for "0".
QString RegionPrefix(const QString& reg);
// KODP and REG (the prefix) for the scope's conditions.
QVariantMap ScopeParams(const TLandReportScope& scope);
// The same with YEAR_, the report year.
QVariantMap ScopeYearParams(const TLandReportScope& scope);
// "<alias>.KODP in the enterprise set and <alias>.REG starting with the prefix and outside projects".
QString ScopeCondition(const QString& alias);
// The enterprise name column NAMEF of tables b (B0002) and c (KLREG) joined to Alias.
QString EnterpriseNameColumn();
QString EnterpriseNameJoin(const QString& alias);
// "select a.*, NAMEF from <table> a ..." of the scope's rows meeting the condition, ordered by
// region, enterprise and Order.
QString ScopeRowsSelect(const QString& table, const QString& condition, const QString& order);
// A summary report of the year: its field sizes and the variable "Год".
TLandReport YearReport(const QList<int>& sizes, int year);
// Whether the enterprise has enterprises below it.
bool SeveralEnterprises(TDM& dm, const QString& kodp);

// The statement opened with the parameters it names (others are left out).
std::unique_ptr<TkvIBDataSet> OpenReportRows(TDM& dm, const QString& sql, const QVariantMap& params);
// A column of the current row: its own text form, its number (0 for none), whether it is set.
QString Text(const TkvIBDataSet& rows, const char* field);
double Number(const TkvIBDataSet& rows, const char* field);
int Code(const TkvIBDataSet& rows, const char* field);
qlonglong Id(const TkvIBDataSet& rows, const char* field = "ID");
bool IsSet(const TkvIBDataSet& rows, const char* field);
// The year of a date column; empty when it is not set.
QString YearOf(const TkvIBDataSet& rows, const char* field);

// F1: one decimal without trailing zeros; F3: three decimals; Fixed1: one decimal as it is. The
// decimal separator is the platform's.
QString F1(double value);
QString F3(double value);
QString Fixed1(double value);

// The entries of the window's lists by code (empty outside the list): kind of right and land
// category from 1, littering degree and purpose of reclamation from 0, plot kind from 0.
QString RightKindName(int code);
QString CategoryName(int code);
QString LitteringName(int code);
// The littering degrees by code, as the window's lists offer them.
const QStringList& LitteringNames();
QString ReclamationPurposeName(int code);

// The kinds of right whose acquisition is the contract (permanent use, possession, lease).
bool AcquiredByContract(int rightKind);

// The plot's encumbrances, "1) площ. 50 м2. Срок действия: с … по … text", joined by ";" CR LF.
QString EncumbranceText(TDM& dm, qlonglong plot);
// The previous holders of a registered plot: the first fills the report's last row, each further
// one a row of its own (P3 to P7, P15), P14 holding Name.
void AppendPredecessors(TDM& dm, TLandReport& report, qlonglong plot, const QString& name);
// A disturbed plot's yearly rows from its year of disturbance to Year, by year.
std::unique_ptr<TkvIBDataSet> OpenReclamationYears(TDM& dm, const TkvIBDataSet& plot, int year);
// What the plot's yearly rows from the year of its topsoil stock up to (not including) Year added
// to the stock: stripped less used.
double TopsoilMovedBefore(TDM& dm, qlonglong plot, int stockYear, int year);
// The granting document: kind, " № " number, " от " date, " выдано " issuer, trimmed.
QString GrantDocumentText(const TkvIBDataSet& plot);
// What a contamination plot prints after its name and area: its monitoring sites ("Пл.№ nt -
// mesto", joined by ";" CR LF), the chemical contamination grade from the monitoring results of
// the year (none without sites), the degradation grade and the three littering degrees.
struct TContaminationTexts
{
    QString Texts[6];
};
TContaminationTexts ContaminationPlotTexts(TDM& dm, const TkvIBDataSet& plot, int year);
// A contamination plot's chemical grade from the monitoring results of the year (0 without one) and
// its degradation grade.
int ContaminationGradeOfPlot(TDM& dm, const QString& kodp, const QString& reg, int year, qlonglong plot);
int DegradationGradeOfPlot(TDM& dm, qlonglong plot);
// The degradation grade text of a contamination plot.
QString DegradationText(TDM& dm, qlonglong plot);

inline const QString LineBreak = QStringLiteral("\r\n");

}   // namespace landuse
