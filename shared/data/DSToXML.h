#pragma once
// The XML data packet: the rows of one data set with the list of its fields, exchanged between
// modules, installations and other programs. The writer turns a data set (or its current record)
// into a packet file or packet bytes; TDataPacket reads a packet in chunks, hands its rows out one
// at a time and fills data sets or field definitions from it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <vector>

class TDataSet;

// Packet encodings: 1 UTF-8; any other value writes Windows-1251. A reader keeps 0 for a packet
// that declares neither (read as UTF-8).
enum TXmlPacketEncoding { xpeUndeclared = 0, xpeUTF8 = 1, xpeWin1251 = 2 };

// Writes the data set's fields and rows. Fields: all when AllFields, else the data fields and
// those tagged 128. An empty FileName returns the whole packet; a file gets it and the result is
// empty. Version3 puts binary values into files of a "resources" folder beside the packet.
// A field of a type the packet cannot carry stops before anything is written. An error while
// the rows are written ends the packet with an error line (so the file is whole but short) and
// then reaches the caller; afterwards the data set stands on the record it stood on.
QByteArray SaveDataSetAsXmlPacket(TDataSet* dataSet, const QString& fileName, bool allFields,
                                  int encoding, bool currentRowOnly, bool version3);

// One element as read: name, attributes in document order and child elements.
class TDPTag
{
public:
    struct Attribute
    {
        QByteArray Name;
        QByteArray Value;   // as it stands in the packet
        QString Text;       // the decoded value; only outside the rows
    };

    QByteArray Name;
    bool StartTag = false;
    bool Closed = false;    // an end tag, a tag closed by "/>", or an element whose end tag was read
    QByteArray Content;     // text in front of the tag and between the children
    std::vector<Attribute> Attributes;
    std::vector<std::unique_ptr<TDPTag>> Children;

    // The first attribute of that name, compared without regard to case; none when absent.
    const Attribute* FindAttribute(QByteArrayView name) const;
    QString AttributeText(QByteArrayView name) const;   // decoded, empty when absent
    void Clear();
};

class TDataPacket
{
public:
    static constexpr qsizetype ChunkSize = 1048576;

    explicit TDataPacket(const QString& fileName = QString());
    ~TDataPacket();
    TDataPacket(const TDataPacket&) = delete;
    TDataPacket& operator=(const TDataPacket&) = delete;

    QString FileName() const { return fileName_; }
    // Closes an open file and forgets the elements read; the opened flag stays.
    void SetFileName(const QString& name);
    // Reads the packet up to its first row; does nothing while already opened. The declaration,
    // the root, the metadata and the start of the rows must lie within the first chunk.
    void Open();
    // The same over packet bytes held in memory (closes first).
    void OpenText(const QByteArray& text);
    void Close();
    bool Opened() const { return opened_; }
    int Encoding() const { return encoding_; }
    const TDPTag& Root() const { return root_; }
    const TDPTag& Row() const { return row_; }

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    QString FieldName(int index) const;
    const TDPTag* FieldByIndex(int index) const;   // none outside 0 .. FieldCount - 1
    const TDPTag* FindField(const QString& name) const;   // by exact attrname

    // The next row; false (and an empty row) at the end of the rows.
    bool NextRow();
    // Whether the current row lacks the field (name compared without regard to case).
    bool IsFieldNull(const QString& name) const;
    // The current row's value as local text: texts decoded, numbers with the local decimal
    // separator, dates dd.mm.yyyy, date-times dd.mm.yyyy hh:nn:ss,zzz and times hh:nn:ss,zzz (the
    // local decimal separator before the milliseconds), binary values decoded from Base64 (one
    // character a byte); empty for an unknown field or a null.
    QString GetFieldValue(const QString& name) const;
    QString GetFieldValueByIndex(int index) const;

    // Appends every row still to come to the data set (opened here); values go in as field texts.
    void LoadIntoDataSet(TDataSet* dataSet);
    // Replaces the data set's field definitions by the packet's fields.
    void FillFieldDefs(TDataSet* dataSet) const;

private:
    // How a field's values read as local text.
    enum class ValueKind { Text, Binary, Number, Date, DateTime, Time, Other };
    struct PacketField
    {
        const TDPTag* tag;
        QString name;        // attrname
        QByteArray rowName;  // the name as ROW attributes carry it
        QByteArray type;     // fieldtype
        QByteArray subType;
        ValueKind kind = ValueKind::Other;
    };

    void parseHead();
    void readChunk();
    char current() const { return buffer_[pos_]; }
    void readUpTo(char wanted, QByteArray& collected);
    QByteArrayView scanUpTo(char wanted);
    void readElement(TDPTag& tag, int depth = 0);
    void readTag(TDPTag& tag);
    void parseAttributes(TDPTag& tag, QByteArrayView text) const;
    int fieldIndex(const QString& name) const;
    const QByteArray* rowValue(const PacketField& field) const;
    QString valueAsText(const PacketField& field) const;

    QString fileName_;
    QFile file_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    int chunksRead_ = 0;
    bool endOfFile_ = false;
    bool opened_ = false;
    bool rowData_ = false;
    bool rowsEnded_ = false;
    int encoding_ = xpeUndeclared;
    TDPTag root_;
    TDPTag fieldsTag_;
    TDPTag row_;
    std::vector<TDPTag::Attribute> spareAttributes_;   // the last row's, whose storage the next row reuses
    QByteArray tagText_;                                 // a tag that spans two chunks
    std::vector<PacketField> fields_;
};

// Parses packet bytes and appends their rows to the data set.
void LoadDataSetFromXmlText(TDataSet* dataSet, const QByteArray& text);
