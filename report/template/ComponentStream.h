#pragma once
// The component-streaming form in which templates of the older stream format are kept: the
// signature "TPF0" and one object (class name, object name, its named properties up to an empty
// name, then its child objects up to a zero byte). Each value starts with a type byte; a collection
// is a run of items, each an optional order number and a list of named properties. The stream is
// read whole into a tree of values; a damaged stream raises EStreamFormError.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class EStreamFormError : public Exception
{
public:
    using Exception::Exception;
};

struct TStreamProperty;
using TStreamProperties = std::vector<TStreamProperty>;

struct TStreamValue
{
    enum class TKind { Null, List, Integer, Float, String, Ident, Boolean, Binary, Set, Nil, Collection };

    TKind Kind = TKind::Null;
    qint64 Integer = 0;
    double Float = 0;
    bool Boolean = false;
    QString Text;                            // strings and identifiers
    QByteArray Binary;
    QStringList Set;
    std::vector<TStreamValue> List;
    std::vector<TStreamProperties> Items;    // the items of a collection

    // The value as a whole number; raises EStreamFormError when it is none.
    qint64 ToInteger() const;
    // The value as text: strings and identifiers as they are, numbers written out.
    QString ToText() const;
};

struct TStreamProperty
{
    QString Name;
    TStreamValue Value;
};

struct TStreamObject
{
    QString ClassName;
    QString Name;
    TStreamProperties Properties;
    std::vector<TStreamObject> Children;

    // The property of that name, or null.
    const TStreamValue* Find(const QString& name) const;
};

// Whether the content begins with the stream form's signature.
bool IsComponentStream(const QByteArray& content);
// Reads the one object of the stream. Short strings are in Windows-1251.
TStreamObject ReadComponentStream(const QByteArray& content);
