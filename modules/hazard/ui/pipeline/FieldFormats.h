#pragma once
// The display format (and the edit format too when asked) of the columns of a data set that has them.

#include "shared/data/kvIBDataSet.h"

#include <initializer_list>

namespace heldra {

inline void SetFieldFormats(TkvIBDataSet* data, std::initializer_list<const char*> columns, const QString& format, bool edit)
{
    for (const char* column : columns)
        if (TField* field = data->FindField(QLatin1String(column))) {
            field->DisplayFormat = format;
            if (edit)
                field->EditFormat = format;
        }
}

}   // namespace heldra
