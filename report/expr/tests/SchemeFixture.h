/*
 * Lets tests run block schemes against fixed rows and then check which fields were read and what
 * the variables hold. A field lookup goes from TReportStub::FindField to the data set with that
 * ID, which hands out a cached field whose text comes back through GetValue, where the read is
 * logged. Data sets keep a reference to the log passed to them, so that list has to outlive their
 * reads. The helper functions append items and blocks to a scheme in call order, and the template
 * grid can be filled with variables and rows before the scheme runs.
 */
#pragma once
// What the block-scheme tests share: the template grid with its report variables, data sets that
// record every field read, and helpers that build blocks and items.

#include "report/expr/ExprList.h"
#include "report/expr/RepDataIntf.h"
#include "report/template/VarList.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// A data set over fixed rows; each field read is logged as "ID:FIELD".
class TRecordingDataSet : public IRepDataSet
{
public:
    TRecordingDataSet(int id, std::vector<QMap<QString, QString>> rows, QStringList& log)
        : id_(id), rows_(std::move(rows)), log_(log) {}

    // The read is logged before the end check, so a read past the last row still leaves an entry
    // and gives an empty string. A column missing from the row also gives an empty string. For ID
    // 2, reading SUM adds "2:SUM".
    QString GetValue(const QString& fieldName) override
    {
        log_ << QStringLiteral("%1:%2").arg(id_).arg(fieldName);
        return Eof() ? QString() : rows_[row_].value(fieldName);
    }
    QString GetLabel(const QString& fieldName) override { return fieldName; }
    qintptr GetHandle() override { return id_; }
    int GetID() override { return id_; }
    void SetID(int id) override { id_ = id; }
    void AddDetail(IRepDataSet* detail) override { details_.push_back(detail); detail->SetMaster(this); }
    void Reopen() override { row_ = 0; }
    void SetMaster(IRepDataSet* master) override { master_ = master; }
    // Moves first and then reports whether the end is reached, so true means no row is left. With
    // two rows, the first call returns false and the second true.
    bool Next() override { ++row_; return Eof(); }
    void Open() override { row_ = 0; }
    bool Eof() override { return row_ >= static_cast<int>(rows_.size()); }
    void First() override { row_ = 0; }
    IRepField* FieldByName(const QString& fieldName) override;
    bool UpdateParams() override { return true; }
    bool NextDiffers(const QString&, const QString&) override { return false; }
    IRepDataSet* GetMaster() override { return master_; }
    bool AllDetailsEof() override { return true; }
    int DetailCount() override { return static_cast<int>(details_.size()); }
    IRepDataSet* GetDetail(int index) override { return details_.at(index); }
    // Measured through GetValue, so asking for a length adds an entry to the log as well.
    int ValueLength(const QString& fieldName) override { return static_cast<int>(GetValue(fieldName).size()); }

private:
    class TField final : public IRepField
    {
    public:
        TField(TRecordingDataSet& owner, QString name) : owner_(owner), name_(std::move(name)) {}
        QString GetFieldText() override { return owner_.GetValue(name_); }
        int CopyFieldText(QString& text) override
        {
            // One GetValue call serves both the text and its length, so the copy is logged once.
            text = owner_.GetValue(name_);
            return static_cast<int>(text.size());
        }
        QString GetFieldLabel() override { return name_; }
        int GetDataSetNumber() override { return owner_.id_; }
        QString GetFieldName() override { return name_; }

    private:
        TRecordingDataSet& owner_;
        QString name_;
    };

    int id_;
    std::vector<QMap<QString, QString>> rows_;
    QStringList& log_;
    int row_ = 0;
    IRepDataSet* master_ = nullptr;
    std::vector<IRepDataSet*> details_;
    // Keyed by upper-case name. The fields are held by pointer, so those already handed out stay
    // valid as others are added.
    std::map<QString, std::unique_ptr<TField>> fields_;
};

inline IRepField* TRecordingDataSet::FieldByName(const QString& fieldName)
{
    // The upper-case name is used for the key and for later reads, so "sum" and "SUM" share one
    // field and log the same entry. Rows read through fields therefore need upper-case column
    // names. An unknown column still gets a field, which reads as empty.
    auto& field = fields_[fieldName.toUpper()];
    if (!field)
        field = std::make_unique<TField>(*this, fieldName.toUpper());
    return field.get();
}

// The template grid: report variables after the seven built-in ones, and the data sets by ID.
class TReportStub : public IDocFormOwner
{
public:
    QStringList Names{QStringLiteral("ИТОГО"), QStringLiteral("ПЕРИОД"), QStringLiteral("ДАТА_С"),
                      QStringLiteral("ОТМЕТКА")};
    // Parallel to Names: a name added there needs a kind at the same index.
    std::vector<qint16> Kinds{20, 10, 30, 70};
    QMap<int, QString> Values;
    std::vector<std::unique_ptr<TRecordingDataSet>> DataSets;
    QStringList Log;

    static constexpr int FirstOwnCode = 10007;

    QString GetVarText(int code) override { return Values.value(code); }
    void SetVarText(int code, const QString& text) override { Values[code] = text; }
    int GetVarCode(const QString& name, qint16& objectKind) override
    {
        // The name is trimmed and upper-cased before the search, so " дата_с" is found at index 2
        // and gives code 10009 with kind 30. An unknown name gives -1 and leaves objectKind
        // untouched.
        const int line = static_cast<int>(Names.indexOf(name.trimmed().toUpper()));
        if (line < 0)
            return -1;
        objectKind = Kinds[line];
        return FirstOwnCode + line;
    }
    IRepField* FindField(const QString& name, int tableId) override
    {
        for (auto& dataSet : DataSets)
            if (dataSet->GetID() == tableId)
                return dataSet->FieldByName(name);
        return nullptr;
    }
    // Unlike GetVarCode, this matches the name exactly as given, so tests pass it in upper case
    // without spaces.
    QString Var(const QString& name) { return Values.value(FirstOwnCode + static_cast<int>(Names.indexOf(name))); }
};

// The defaults let a test write just the text for a constant; the strings are read as UTF-8.
struct TItemSpec
{
    const char* Text;
    const char* Operator = "";
    int Kind = ikConstant;
    int Obj = 10;
    const char* Field = "";
    int TableID = 0;
};

inline TExpression* AddExpression(TCustomItemCollection* list, const TItemSpec& spec)
{
    // The list must create TExpression items, because the cast result is used unchecked.
    auto* item = dynamic_cast<TExpression*>(list->Add());
    item->Text = QString::fromUtf8(spec.Text);
    item->Operator = QString::fromUtf8(spec.Operator);
    item->Kind = static_cast<quint8>(spec.Kind);
    item->Obj = static_cast<qint16>(spec.Obj);
    item->FieldName = QString::fromUtf8(spec.Field);
    item->TableID = spec.TableID;
    return item;
}

inline TDestExpr* AddBlock(TExprList& scheme, int status, int trueDest, const std::vector<TItemSpec>& items,
                           int falseDest = -1)
{
    auto* block = dynamic_cast<TDestExpr*>(scheme.Add());
    // The status is set before the value list is requested, because the kind of list goes with it:
    // expressions here, variables in AddDataBlock.
    block->SetStatus(status);
    block->TrueDest = static_cast<qint16>(trueDest);
    block->FalseDest = static_cast<qint16>(falseDest);
    for (const auto& spec : items)
        AddExpression(block->ValueList(), spec);
    return block;
}

inline TDestExpr* AddDataBlock(TExprList& scheme, int trueDest, const std::vector<std::pair<QString, QString>>& vars)
{
    auto* block = dynamic_cast<TDestExpr*>(scheme.Add());
    block->SetStatus(bsData);
    block->TrueDest = static_cast<qint16>(trueDest);
    // With status bsData the value list is expected to be a TVarList, filled with name and value
    // pairs in the given order.
    auto* list = dynamic_cast<TVarList*>(block->ValueList());
    for (const auto& [name, value] : vars) {
        auto* item = dynamic_cast<TVarListItem*>(list->Add());
        item->Name = name;
        item->Value = value;
    }
    return block;
}
