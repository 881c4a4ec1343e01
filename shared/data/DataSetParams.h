#pragma once

#include <QString>

// The parameters of a data set's select statement as reports and the Java bridge read and set them.
// A data set offers it by deriving from it; callers ask with dynamic_cast. The interface never owns
// the data set.
class IDataSetParams
{
public:
    virtual int ParamCount() = 0;
    // Empty for an index outside 0..ParamCount()-1.
    virtual QString ParamName(int Index) = 0;
    virtual QString ParamValue(int Index) = 0;
    virtual QString ParamValueByName(const QString& Name) = 0;
    // An empty Value sets NULL.
    virtual void SetParamValue(const QString& Name, const QString& Value) = 0;
    // Runs the select again with the current parameter values.
    virtual void ReQuery() = 0;

protected:
    ~IDataSetParams() = default;
};
