#pragma once
// The report engine's own SAX reader: reads an XML stream block by block, splits it into tags and
// hands start and end events to the current handler of a handler stack. Windows-1251 and UTF-8
// documents are read by the encoding of their declaration; texts reach the handlers as QString.

#include "report/template/SAXIntf.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

// name=value pairs of one tag, refilled for every tag.
class TAttributeList final : public IAttributeList
{
public:
    int GetCount() const override { return static_cast<int>(items_.size()); }
    QString GetName(int index) const override;
    QString GetValue(int index) const override;
    QString GetValueByName(const QString& name) const override;

    void Clear() { items_.clear(); }
    void Add(QString name, QString value) { items_.emplace_back(std::move(name), std::move(value)); }

private:
    std::vector<std::pair<QString, QString>> items_;
};

class TSAXDocument final : public ISAXDocument
{
public:
    enum TEncoding { encUnknown = 0, encUtf8 = 1, encWin1251 = 2 };
    static constexpr qsizetype BlockSize = 1048576;

    // A reader over the caller's stream; the stream stays the caller's.
    explicit TSAXDocument(QIODevice* stream);
    // A reader over a file of its own (a file that cannot be opened reads as an empty stream).
    static std::unique_ptr<TSAXDocument> FromFile(const QString& fileName);
    // A reader over document bytes held in memory.
    static std::unique_ptr<TSAXDocument> FromString(const QByteArray& text);
    ~TSAXDocument();
    TSAXDocument(const TSAXDocument&) = delete;
    TSAXDocument& operator=(const TSAXDocument&) = delete;

    QString FileName;
    std::function<void(TSAXDocument&)> OnStartDocument;
    std::function<void(TSAXDocument&)> OnEndDocument;

    void PushHandler(ISAXHandler* handler) override;
    void PopHandler() override;
    int FormatVersion() const override { return formatVersion_; }
    void SetFormatVersion(int version) override { formatVersion_ = version; }
    int StyleBase() const override { return styleBase_; }
    void SetStyleBase(int base) override { styleBase_ = base; }

    // Reads the whole document once; the caller pushes the root handler first. Raises Exception
    // "Неверный формат файла" for a stream that is no such document or ends before its root closes;
    // an EAbort raised by a handler ends the parse quietly.
    void Parse();

    TEncoding Encoding() const { return encoding_; }
    const QString& RootName() const { return rootName_; }

private:
    enum class TTagKind { None, Start, End, Empty };

    TSAXDocument(std::unique_ptr<QIODevice> ownedStream);
    [[noreturn]] static void FormatError();
    void ReadBlock();
    void ReadHeader();
    char NextChar();
    QByteArrayView ScanTo(char terminator);
    QByteArray ScanDelimited(QByteArray text, QByteArrayView suffix, qsizetype minSize);
    TTagKind ReadTag();
    void ReadAttributes(QByteArrayView text);
    QString ToText(QByteArrayView bytes) const;
    QString DecodeXml(QByteArrayView bytes) const;
    void DispatchStart(const QString& name);
    void DispatchEnd(const QString& name);

    std::unique_ptr<QIODevice> ownedStream_;
    QIODevice* stream_ = nullptr;
    QByteArray buffer_;
    qsizetype length_ = 0;
    qsizetype cursor_ = 0;
    bool lastBlock_ = false;
    QByteArray scratch_;
    TEncoding encoding_ = encUnknown;
    bool parsing_ = false;
    TAttributeList attributes_;
    QString rootName_;
    QString lastTagName_;
    QString pendingText_;
    std::vector<ISAXHandler*> handlerStack_;
    ISAXHandler* currentHandler_ = nullptr;
    int formatVersion_ = 4;
    int styleBase_ = 0;
};
