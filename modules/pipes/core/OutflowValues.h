#pragma once
// What the oil outflow calculation's texts read: the parameter row's and the section's numbers by
// column (0 for NULL or a missing column), the three moments of the accident row, the section's
// segments and the largest hole. The printed sheets and the explanation pages take it.

#include <QString>
#include <map>
#include <vector>

namespace pipes {

struct TOutflowMoment
{
    QString Date;   // as the date field shows it
    int Hour = 0, Minute = 0;
};

struct TOutflowSegment
{
    double A = 0, B = 0, C = 0, QO = 0, V = 0, S = 0;
};

struct TOutflowValues
{
    std::map<QString, double> Row, Section;
    TOutflowMoment Damage, Stop, Close;
    std::vector<TOutflowSegment> Segments;
    double MaxMu = 0, MaxArea = 0;   // µ and ω of the largest hole

    double R(const QString& column) const { return valueOf(Row, column); }
    double S(const QString& column) const { return valueOf(Section, column); }
    // D in metres from the section's inner diameter in millimetres.
    double Diameter() const { return S(QStringLiteral("GL_FDIAMETER")) / 1000; }

private:
    static double valueOf(const std::map<QString, double>& values, const QString& column)
    {
        const auto found = values.find(column);
        return found == values.end() ? 0 : found->second;
    }
};

}   // namespace pipes
