#pragma once
// A stream over a blob field's value: reads the value as it is; writes go to a copy that becomes
// the field's value when the stream is closed (or destroyed, where an error can only be dropped:
// close it to see the error).

#include "platform/data/DataSetTypes.h"

#include <QBuffer>
#include <QByteArray>

class TField;

class TBlobStream : public QBuffer
{
public:
    // Writing needs an editable field of a data set in edit or insert state; bmWrite starts empty.
    TBlobStream(TField* field, TBlobStreamMode mode);
    ~TBlobStream() override;

    void close() override;

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    void store();

    TField* field_;
    QByteArray data_;
    bool modified_ = false;
};
