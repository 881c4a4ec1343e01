#pragma once
// The flat table of an enterprise's places: the eleven configurable columns with their decoding
// fields and labels (adjusted by the year and the settings), moving a column, the stored field and
// width lists, the column filter, and the raw materials summed below a place that is no equipment.

#include "modules/production/core/ObjectStructure.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace prodref {

struct TPlaceColumn
{
    QString Field, Title, Decoding, Label;
    int Width = 0;
    bool Ellipsis = true, ReadOnly = false;
};

struct TPlaceLayout
{
    QList<TPlaceColumn> Columns;   // the eleven positions
    int NameColumn = 7, ModelColumn = 8;
};

// The designed columns as adjusted at creation: Year (the working year, or the calendar year when
// it is 0) after 2014 gives OKPD2 at position 5; Section ("title;label") names the section column;
// variant 2 shows the production and process names at positions 7 and 8.
TPlaceLayout DefaultPlaceLayout(int year, const QString& section, int variant);
// The layout the stored field list (comma-separated) and widths give, each field taking its default
// column; the default layout when a field is none of the eleven or the list is not eleven long.
TPlaceLayout StoredPlaceLayout(const TPlaceLayout& defaults, const QString& fields, const QString& widths);
// The position of the default layout whose field is Field (case aside): the column's meaning; -1.
int PlaceColumnMeaning(const TPlaceLayout& defaults, const QString& field);
// Exchanges the column with its neighbour (Step -1 left, 1 right), the decodings going with them
// where both have one; false at the edge.
bool ShiftPlaceColumn(TPlaceLayout& layout, int position, int step);
// The name and model columns found again after a move.
void FindNameAndModelColumns(TPlaceLayout& layout);
QString PlaceFieldsSetting(const TPlaceLayout& layout);
QString PlaceWidthsSetting(const TPlaceLayout& layout);
// Variant 2 puts the production and process names at the name and model positions, variant 1 the
// kind and the model of the equipment.
void SetPlaceNameVariant(TPlaceLayout& layout, int variant);
// The field the column filter takes for a meaning; empty for the kind and the model.
QString PlaceFilterField(int meaning);

// Whether the row passes every pair (field, value) of the filter; every row with ShowAll.
struct TPlaceFilterPair
{
    QString Field, Value;
};
bool PlacePassesFilter(const QList<TPlaceFilterPair>& filter, bool showAll,
                       const std::function<QString(const QString&)>& fieldText);

// The raw materials of the equipment below the place's production, workshop and section (all of
// the enterprise's when the three are empty), summed by material.
TBoundSql PlaceRawMaterialSums(const QString& enterprise, const QString& kpp, const QString& nz, const QString& kobj);

}   // namespace prodref
