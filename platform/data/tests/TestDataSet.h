#pragma once
// A minimal concrete data set for the tests: a table of rows kept in memory that survives closing,
// of which an open data set shows the rows Where accepts (all when unset).

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"

#include <QVariant>
#include <functional>
#include <vector>

class TTestDataSet : public TDataSet
{
public:
    struct Column
    {
        QString name;
        TFieldType type;
        int size = 0;
        bool required = false;
    };

    explicit TTestDataSet(std::vector<Column> columns, const std::vector<QVariantList>& rows = {});
    ~TTestDataSet() override { Close(); }

    void AddRow(const QVariantList& values);   // into the table, before opening
    QVariant Stored(int row, const QString& column) const;   // the table as posted
    int TableSize() const { return static_cast<int>(table_.size()); }

    TParams Params;
    std::function<bool(const QVariantList& row, const TParams& params)> Where;
    bool ReadOnly = false;
    int OpenCount = 0;
    std::function<void()> OnInternalPost;   // runs first in every post (tests raise from it)

    int RecordCount() const override;
    int RecNo() const override;
    void SetRecNo(int value) override;
    bool BookmarkValid(const TBookmark& bookmark) const override;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const override;
    TParams* GetParams() override { return &Params; }

    using TDataSet::ActiveRecordBuffer;

protected:
    std::unique_ptr<TRecordBuffer> AllocRecordBuffer() override;
    void InternalInitRecord(TRecordBuffer* buffer) override;
    TGetResult GetRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck) override;
    void InternalFirst() override { cursor_ = -1; }
    void InternalLast() override { cursor_ = static_cast<int>(visible_.size()); }
    TBookmark GetBookmarkData(const TRecordBuffer* buffer) const override;
    void SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark) override;
    void InternalGotoBookmark(const TBookmark& bookmark) override;
    bool GetFieldData(TField* field, QVariant& value) override;
    void InternalSetFieldData(TField* field, const QVariant& value) override;
    void InternalOpen() override;
    void InternalClose() override { open_ = false; }
    bool IsCursorOpen() const override { return open_; }
    void InternalInitFieldDefs() override;
    void InternalPost() override;
    void InternalDelete() override;
    bool GetCanModify() const override { return !ReadOnly; }

private:
    struct Row
    {
        int id;
        QVariantList values;
    };
    struct Buffer : TRecordBuffer
    {
        int id = 0;
        QVariantList values;
    };

    Row* rowById(int id);
    int visibleIndexOf(int id) const;

    std::vector<Column> columns_;
    std::vector<Row> table_;
    std::vector<int> visible_;   // ids of the rows shown, in order
    int cursor_ = -1;
    int nextId_ = 1;
    bool open_ = false;
};
