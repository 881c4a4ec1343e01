// TkvIBDataSet: the select's parameters as reports and the Java bridge read and set them.

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Params.h"

int TkvIBDataSet::ParamCount()
{
    return Params().Count();
}

QString TkvIBDataSet::ParamName(int index)
{
    TParams& params = Params();
    return index >= 0 && index < params.Count() ? params[index].Name : QString();
}

QString TkvIBDataSet::ParamValue(int index)
{
    TParams& params = Params();
    if (index < 0 || index >= params.Count())
        DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index), this);
    return params[index].AsString();
}

QString TkvIBDataSet::ParamValueByName(const QString& name)
{
    return Params().ParamByName(name).AsString();
}

void TkvIBDataSet::SetParamValue(const QString& name, const QString& value)
{
    TParam& param = Params().ParamByName(name);
    if (value.isEmpty())
        param.Clear();
    else
        param.SetAsString(value);
}

void TkvIBDataSet::ReQuery()
{
    TIBDataSet::ReQuery();
}

TParam* FindQueryParam(TIBCustomDataSet* dataSet, const QString& name)
{
    return dataSet ? dataSet->Params().FindParamExact(name) : nullptr;
}
