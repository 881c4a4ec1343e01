#pragma once
// Templates of the older stream form, read by the engine itself: one grid object whose properties
// are ReportTitle, ColCount, RowCount, ColWidths and RowHeights (lists of tenths of a millimetre, as
// the grid streams them), Vars (name=value lines), Cells (a collection of Col, Row and Text) and
// DataSets (a collection of data sets: ID, LinkID, Query and the query block's streamed
// properties). Other properties of the grid are passed over. The result is the template's XML,
// which the engine then loads like any other.

#include <QByteArray>

// Raises EStreamFormError when the stream is damaged.
QByteArray StreamFormToXml(const QByteArray& content);
