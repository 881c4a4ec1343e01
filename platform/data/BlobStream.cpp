/*
 * Lets QBuffer read and write a copy of a blob field's bytes, taken by the constructor after its
 * checks, and hands a changed copy back to the field on closing.
 */
#include "platform/data/BlobStream.h"

#include "platform/data/DataSet.h"

TBlobStream::TBlobStream(TField* field, TBlobStreamMode mode) : field_(field)
{
    if (!field->IsBlob())
        DatabaseError(QStringLiteral("Field '%1' is not a blob field").arg(field->DisplayName()),
                      field->DataSet());
    if (mode != bmRead) {
        if (field->ReadOnly)
            DatabaseError(QStringLiteral("Поле «%1» нельзя изменить").arg(field->DisplayName()),
                          field->DataSet());
        const TDataSetState state = field->DataSet()->State();
        if (state != dsEdit && state != dsInsert)
            DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), field->DataSet());
    }
    // Counts as changed at once, so closing without a write stores an empty value.
    if (mode == bmWrite)
        modified_ = true;
    else
        data_ = field->AsBytes();
    setBuffer(&data_);
    open(mode == bmRead ? QIODevice::ReadOnly : QIODevice::ReadWrite);
}

TBlobStream::~TBlobStream()
{
    try {
        store();
    } catch (...) {
    }
}

void TBlobStream::close()
{
    store();
    QBuffer::close();
}

qint64 TBlobStream::writeData(const char* data, qint64 length)
{
    modified_ = true;
    return QBuffer::writeData(data, length);
}

void TBlobStream::store()
{
    if (!modified_)
        return;
    // Cleared before the field is set, so when that raises in close(), the destructor doesn't try
    // again.
    modified_ = false;
    field_->SetAsBytes(data_);
}
