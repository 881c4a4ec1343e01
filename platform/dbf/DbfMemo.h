#pragma once
// The memo file beside a DBF table: .dbt of dBase III (texts ending in two 0x1A bytes) and dBase IV
// (blocks with a length), .fpt of FoxPro (blocks with a type and a big-endian length). The table's
// memo fields hold the number of the block a text starts in.

#include "platform/dbf/DbfTable.h"

class TDbfMemoFile
{
public:
    // The memo file's name for a table file: the extension .dbt or .fpt, in the case of the table's.
    static QString FileNameFor(const QString& tableFileName, TDbfFormat format);
    static void Create(const QString& fileName, TDbfFormat format);

    void Open(const QString& fileName, TDbfFormat format, bool readOnly);
    // The text bytes of the memo that starts at Block.
    QByteArray Read(quint32 block);
    // Appends a memo and returns its first block.
    quint32 Write(const QByteArray& text);
    // Drops every memo.
    void Clear();

private:
    [[noreturn]] void Fail(const QString& reason) const;
    static QByteArray Header(TDbfFormat format, quint32 nextBlock, const QString& fileName);
    quint32 FirstBlock() const;
    void WriteNextBlock();

    QFile file_;
    TDbfFormat format_ = TDbfFormat::DBase3;
    quint32 blockSize_ = 512;
    quint32 nextBlock_ = 1;
};
