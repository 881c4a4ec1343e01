#pragma once
// A named parameter of a statement. The value is kept here until the statement executes; a name
// used at several places of the text binds all of them. Values keep their own type and the engine
// converts them to the type of each place.

#include "platform/db/IBValue.h"

#include <vector>

class TIBSQL;

class TIBSQLParam final : public TIBValue
{
public:
    TIBSQLParam(const TIBSQLParam&) = delete;
    TIBSQLParam& operator=(const TIBSQLParam&) = delete;

    const QString& Name() const { return name_; }

    void Clear();                                // NULL
    void SetAsString(const QString& value);
    void SetAsInteger(int value);
    void SetAsInt64(qint64 value);
    void SetAsDouble(double value);
    void SetAsCurrency(Currency value);
    void SetAsDateTime(TDateTime value);
    void SetAsDate(TDateTime value);             // the date part only
    void SetAsTime(TDateTime value);             // the time part only
    void SetAsBlob(const QByteArray& bytes);     // binary content
    // Null, invalid or an invalid date: NULL; texts, integers, doubles, booleans (1/0), QDate, QTime, QDateTime and
    // QByteArray (binary) as the setters above.
    void SetAsVariant(const QVariant& value);

private:
    friend class TIBSQL;
    TIBSQLParam(const TIBDatabase* database, QString name);
    QByteArray blobBytes() const override;
    void store(short sqlType, const void* data, int size, short scale = 0, short charset = 0);
    void storeDateTime(short sqlType, qint64 engineDate, qint64 engineTime);

    QString name_;
    std::vector<int> places_;   // positions of the marks in the statement
    QByteArray buffer_;
    short indicator_ = -1;
};
