#pragma once
// The field routines the permit application's pages share: a field's text, a text stored (empty
// as null), and a list read again at a row.

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QString>

namespace impactreg {

inline QString PermitText(TDataSet* data, const char* field)
{
    return data->FieldByName(QString::fromLatin1(field))->AsString();
}

inline void SetPermitText(TDataSet* data, const char* field, const QString& text)
{
    TField* target = data->FieldByName(QString::fromLatin1(field));
    if (text.isEmpty())
        target->Clear();
    else
        target->SetAsString(text);
}

inline void Relocate(TkvIBDataSet* data, const QString& id)
{
    data->ReQuery();
    data->Locate(QStringLiteral("ID"), id, {});
}

}   // namespace impactreg
