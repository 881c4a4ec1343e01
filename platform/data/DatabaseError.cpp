/*
 * Throws EDatabaseError and never returns, naming the data set first when its Name is filled.
 */
#include "platform/data/DatabaseError.h"

#include "platform/data/DataSet.h"

void DatabaseError(const QString& message, const TDataSet* dataSet)
{
    if (dataSet && !dataSet->Name.isEmpty())
        throw EDatabaseError(dataSet->Name + QStringLiteral(": ") + message);
    throw EDatabaseError(message);
}
