#include "shared/data/DataSetAccess.h"

#include "shared/data/DataSetParams.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <algorithm>
#include <cstring>
#include <exception>

std::optional<QByteArray> FieldValueBytes(TDataSet& dataSet, const char* fieldName, bool* isBlob)
{
    if (isBlob)
        *isBlob = false;
    if (!fieldName)
        return std::nullopt;
    try {
        const TField* field = dataSet.FindField(FromWin1251(fieldName));
        if (!field)
            return std::nullopt;
        if (isBlob)
            *isBlob = field->IsBlob();
        if (field->IsBlob())
            return field->DataType() == ftMemo ? ToWin1251(field->AsString()) : field->AsBytes();
        return ToWin1251(field->Text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> ParameterLines(TDataSet& dataSet)
{
    auto* params = dynamic_cast<IDataSetParams*>(&dataSet);
    if (!params)
        return std::nullopt;
    QString lines;
    for (int i = 0; i < params->ParamCount(); ++i)
        lines += params->ParamName(i) + QLatin1Char('=') + params->ParamValue(i) + QLatin1Char('\n');
    return ToWin1251(lines);
}

void SetParameterLines(TDataSet& dataSet, char* arg)
{
    auto* params = dynamic_cast<IDataSetParams*>(&dataSet);
    if (!params || !arg)
        return;
    const QByteArray text(arg);
    TStringList lines;
    lines.SetText(FromWin1251(text));
    for (int i = 0; i < lines.Count(); ++i)
        if (!lines.Names(i).isEmpty())
            params->SetParamValue(lines.Names(i), lines.ValueFromIndex(i));

    QByteArray written = ToWin1251(lines.ToQStringList().join(QLatin1Char('\n')));
    if (text.endsWith('\n') || text.endsWith('\r'))
        written += '\n';
    const qsizetype size = std::min(written.size(), text.size());
    std::memcpy(arg, written.constData(), static_cast<std::size_t>(size));
    arg[size] = '\0';
}

void RefreshDataSet(TDataSet& dataSet)
{
    if (!dataSet.Active())
        dataSet.Open();
    else if (auto* params = dynamic_cast<IDataSetParams*>(&dataSet))
        params->ReQuery();
    else {
        dataSet.Close();
        dataSet.Open();
    }
}
