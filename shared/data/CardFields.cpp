#include "shared/data/CardFields.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

QStringList EmptyCardFieldTexts(TDataSet* card, std::span<const TRequiredField> fields)
{
    const bool loaded = card && card->Active() && !card->IsEmpty();
    QStringList texts;
    for (const TRequiredField& required : fields) {
        const TField* value = loaded ? card->FindField(QString::fromLatin1(required.Field)) : nullptr;
        if (!value || value->AsString().trimmed().isEmpty())
            texts << QString::fromUtf8(required.Text);
    }
    return texts;
}
