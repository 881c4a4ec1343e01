#pragma once
// The column layout of the equipment list, kept in section PARAMS of the module's ini file: field
// names (PRODREFOF, joined by ","), captions (PRODREFOC, joined by "`"), widths (PRODREFOL, ","; the
// NKOB column written "0", a width of 0 or no number marks the stretched column) and the order of
// the rows (PRODREFOS, the fields after "order by").

#include <QString>
#include <QStringList>

namespace prodref {

struct TEquipmentLayout
{
    QStringList Fields;
    QStringList Captions;
    QStringList Widths;
    QString Order;
};

// The fourteen columns as designed, ordered by inventory number.
TEquipmentLayout DesignEquipmentLayout();
// The stored layout (each key the design's text when missing); a layout of twelve columns gains the
// design's thirteenth, "№вып.".
TEquipmentLayout ReadEquipmentLayout(const QString& iniFileName);
// Writes the four keys.
void WriteEquipmentLayout(const QString& iniFileName, const TEquipmentLayout& layout);
// The layout of columns in their grid order: NKOB's width "0", and the order by the hierarchy
// columns (namepp, kpp, nz, kobj, ktp, in_) in that order.
TEquipmentLayout LayoutOfColumns(const QStringList& fields, const QStringList& captions, const QList<int>& widths);

}   // namespace prodref
