/*
 * Fetches a column's blob bytes through the statement that owns it.
 */
#include "platform/db/IBXSQLVAR.h"

#include "platform/db/IBSQL.h"

QByteArray TIBXSQLVAR::blobBytes() const
{
    return statement_->readBlob(data_);
}
