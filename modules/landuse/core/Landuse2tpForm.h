#pragma once
// The figures of the statistical form 2-TP (reclamation): section I (disturbance and reclamation of
// land, 11 lines by the total and the eight causes of disturbance) and section II (removal and use of
// the fertile soil layer, 9 lines). Computed from the reclamation plots, or typed as totals with the
// dependent lines recomputed.

#include "modules/landuse/core/ReclamationBalance.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace landuse {

constexpr int Section1Columns = 9;   // 0 all causes, 1 to 8 the causes
constexpr int Section1Rows = 11;     // lines 01 to 11
constexpr int Section2Rows = 9;      // lines 12 to 20

// The eight causes of disturbance as a plot names them, in the order of the columns 1 to 8, and the
// short texts of the column headers.
const QStringList& DisturbanceCauses();
const QStringList& DisturbanceCauseHeaders();
// The names of lines 01 to 11 and 12 to 20 for the report year, and the units of lines 12 to 20.
QStringList Section1LineNames(int year);
QStringList Section2LineNames(int year);
QStringList Section2Units();

// A reclamation plot of the current data with its yearly rows. Celi is its purpose (0 to 3).
struct T2tpPlot
{
    TReclamationPlot Inventory;
    QString Prichnar;
    int Celi = 0;
    QString Sposob, Oborud;   // the methods and the equipment of its reclamation
    QList<TReclamationYear> Rows;
};

// The form's figures: Section1[column][row], Section2[line - 12].
struct T2tpFigures
{
    std::array<std::array<long double, Section1Rows>, Section1Columns> Section1{};
    std::array<long double, Section2Rows> Section2{};
};

// Section I from the plots with a year of disturbance, section II from those with a topsoil
// inventory, for the report year.
T2tpFigures Compute2tpFigures(const QList<T2tpPlot>& plots, int year);

// A grid's cell texts by column and row.
class TCellTexts
{
public:
    TCellTexts(int columns, int rows) : columns_(columns), rows_(rows), texts_(columns * rows) {}
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    QString& operator()(int column, int row) { return texts_[column * rows_ + row]; }
    const QString& operator()(int column, int row) const { return texts_[column * rows_ + row]; }
    // A cell read as a number (either decimal mark; 0 for a text that is no number).
    double Value(int column, int row) const;
    void SetValue(int column, int row, double value);

private:
    int columns_, rows_;
    QVector<QString> texts_;
};

// A figure as the form shows it: fixed-point, 3 decimals.
QString FigureText(double value);

// Recomputes the totals of section I that depend on cell (column, row): the row's total over the
// causes, line 05 as the sum of 06 to 09, line 10 = 01 + 03 - 05 and 11 = 02 + 04 - 05.
void RecalcSection1Cell(TCellTexts& section1, int column, int row);
void RecalcSection1(TCellTexts& section1);
// Section II's dependent lines in one column: 15 = 16 + 17 + 18, 20 = 12 + 14 - 15.
void RecalcSection2Column(TCellTexts& section2, int column);

}   // namespace landuse
