/*
 * Reads, writes, measures and deletes the outlines and rows of plan objects. Stored outlines
 * repeat their first point at the end, so StoreOutline takes open points and closes them itself,
 * while ReadOutline returns the closing point as well.
 */
#include "modules/brigades/core/PlanObjects.h"

#include "shared/data/MDM.h"

#include <cmath>

namespace brigadeplan {

QVector<QPoint> ReadOutline(mdm::TDM& dm, const QString& object)
{
    QVector<QPoint> points;
    for (const QVariantList& row : dm.QueryRows(QStringLiteral("select X, Y from OBJKOOR where ID=? order by NUM"), {object}))
        points.append(QPoint(row[0].toInt(), row[1].toInt()));
    return points;
}

std::optional<QPoint> FirstPoint(mdm::TDM& dm, const QString& object)
{
    const QVector<QPoint> points = ReadOutline(dm, object);
    if (points.isEmpty())
        return std::nullopt;
    return points.front();
}

// Only inserts, so the object must have no points yet. Four points give NUM 0 to 3 and a copy of
// point 0 as NUM 4; an empty list writes nothing, as there is no row to copy.
void StoreOutline(mdm::TDM& dm, const QString& object, const QVector<QPoint>& points, const TSchemeScale& scale)
{
    const QString insert = QStringLiteral("Insert Into ObjKOOR(ID,NUM,X,Y,XM,YM) Values (?,?,?,?,?,?)");
    for (int n = 0; n < points.size(); ++n)
        dm.ExecSQL(insert, {object, n, points[n].x(), points[n].y(), scale.CalcMX(points[n].x()), scale.CalcMY(points[n].y())});
    dm.ExecSQL(QStringLiteral("Insert Into ObjKOOR(ID,NUM,X,Y,XM,YM) Select ID,?,X,Y,XM,YM from ObjKoor where ID=? and Num=0"),
               {static_cast<int>(points.size()), object});
}

void DeletePlanObject(mdm::TDM& dm, const QString& object)
{
    // OBJSTR goes last, after the rows that carry the object's ID.
    for (const char* table : {"OBJKOOR", "OBJ_PAR", "OBJSTRNASTR", "OBJSTR"})
        dm.ExecSQL(QStringLiteral("delete from %1 where ID=?").arg(QLatin1String(table)), {object});
}

void DeletePlanObjects(mdm::TDM& dm, const QString& selectIds, const QVariantList& params)
{
    for (const QVariantList& row : dm.QueryRows(selectIds, params))
        DeletePlanObject(dm, row[0].toString());
}

// The absolute value makes the direction of the outline irrelevant, and a repeated closing point
// adds 0. A 10 by 10 square sums to ±200 and gives 100.
double OutlineArea(const QVector<QPoint>& outline, double kx, double ky)
{
    double sum = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPoint a = outline[i];
        const QPoint b = outline[(i + 1) % outline.size()];
        sum += (a.x() + b.x()) * kx * (a.y() - b.y()) * ky;
    }
    return std::fabs(sum) / 2;
}

QString AreaText(double squareKilometres)
{
    return QString::number(squareKilometres, 'f', 3) + QStringLiteral(" кв.км");
}

}   // namespace brigadeplan
