#pragma once
// The welding method: the mode a technology fixes, the emissions of the processes with a formula
// of their own, the choice of the report templates, and the calculation that writes the result
// rows (TABSV6) of one calculation and technology from its input rows.

#include <QString>
#include <QVariantList>
#include <vector>

class TIBDatabase;
class TIBSQL;
class TIBTransaction;

namespace methodbook {

// The calculation key of the welding inputs.
struct TWeldingKey
{
    QString Kodp;
    int Niz = 0;
    int Num = 0;
};

// The totals per pollutant of a calculation and technology: the largest g/s and the sum of t/year.
extern const QString WeldingTotalsSelect;

// 1 surfacing (technology 10), 2 gas composition (11), 3 processes (12, and 14 on process 55), else 0.
int WeldingMode(int technology, int process);

// The inputs a result row is computed from, gathered from its technology, process and material rows.
struct TWeldingInputs
{
    int Kol = 0;          // emission-release sources of the technology row
    double Step = 0;      // degree of air cleaning, %
    int Vr = 0;           // working time of the process, h/year
    double Mokv = 0;      // installed power, kW (41, 42), or friction-weld area, cm2 (44)
    int Ksv = 0;          // welds per hour (44)
    double Proc[4] = {};  // manganese, nickel, chromium and the rest of high-alloy steel, %
    double Ra1 = 0;       // material, kg/h
    double Ra2 = 0;       // material, kg/year
    // The share that passes the cleaning.
    double Passing() const { return 1.0 - Step / 100.0; }
};

struct TWeldingEmission
{
    double Mos = 0;   // g/s
    double Mog = 0;   // t/year
    double Procm = 0; // steel content used (process 43)
};

// The rest of high-alloy steel: 100 less the three contents, never below 0.
double SteelRest(double manganese, double nickel, double chromium);
// The emission of a process with its own formula (41 to 44, 55, 60) for a reference row
// (specific emission kol, second specific emission kolm); any other process gives 0 and 0, so
// does process 42 for a pollutant without a divisor (only 123 and 143 have one).
TWeldingEmission ProcessEmission(int process, int pollutant, double kol, double kolm, const TWeldingInputs& in);

// The report's first template (empty: none) and the second.
struct TWeldingTemplates
{
    QString First;
    QString Second;
};
TWeldingTemplates WeldingReportTemplates(int technology, int mode, int process, int rowCounter);

// The calculation of one calculation and technology over the library's connection.
class TWeldingCalc
{
public:
    TWeldingCalc(TIBDatabase* database, TIBTransaction* transaction, const TWeldingKey& key, int technology);

    // The mode of the technology on its first process row (the state the window starts with).
    int Mode = 0;
    // What the report reads of the last calculation: its row counter and the last material's process.
    int RowCounter = 0;
    int LastProcess = 0;

    // Mode 1: every material of a process other than 25 has its surfacing pollutant.
    bool SurfacingComplete();
    // Updates the result row of every key it computes and inserts the missing ones; deletes none.
    void Run();

private:
    struct Row;
    // Binds the values in the order the parameters first appear and executes.
    void run(TIBSQL& statement, const QString& sql, const QVariantList& params);
    std::vector<Row> select(const QString& sql, const QVariantList& params);
    void exec(const QString& sql, const QVariantList& params);
    // The ID of the result row matching the condition over the calculation's rows; 0 when none.
    qint64 findResult(const QString& condition, const QVariantList& params);
    qint64 insertResult(int process, int material, const QVariant& composition, int pollutant,
                        const QVariant& surfacing, double udkl, const QVariant& udkl2);
    void materialPath(const Row& material, const TWeldingInputs& in);
    void processPath(const Row& material, TWeldingInputs in, const Row* firstProcess);
    void compositionPath(const Row& material, const TWeldingInputs& in, int& compositions);
    QVariantList keyParams() const;

    TIBDatabase* database_;
    TIBTransaction* transaction_;
    TWeldingKey key_;
    int technology_;
};

}   // namespace methodbook
