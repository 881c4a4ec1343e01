#pragma once
// Reading the in-memory records of the accrual and calculation windows: a field's trimmed text and
// amount by name, and a text bound to a statement as null when it is empty.

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QString>
#include <QVariant>

namespace feecalc {

inline QString FieldText(TDataSet* rows, const char* field)
{
    return rows->FieldByName(QLatin1String(field))->AsString().trimmed();
}

inline double FieldAmount(TDataSet* rows, const char* field)
{
    return rows->FieldByName(QLatin1String(field))->AsFloat();
}

// Null for an empty text, else its first Width characters (all without a width).
inline QVariant NullIfEmpty(const QString& text, int width = -1)
{
    return text.isEmpty() ? QVariant() : QVariant(width < 0 ? text : text.left(width));
}

}   // namespace feecalc
