/*
 * Runs a select and keeps copies of its rows on the client, so that rows fetched one after another
 * can be walked both ways and edited. Opening prepares the select, defines the fields, lays out
 * the row copy and executes; after that fetchRow adds a row when the cursor runs past those held.
 * A record is an index into records_ that stays put while the rows are held, order_ lists the
 * records shown, and cursor_ is a place in order_. A record's values come from its copied row
 * until a post or refresh puts a list in posted_. Edits run their statement first and change these
 * lists afterwards.
 */
#include "platform/db/IBCustomDataSet.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQLParam.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/IBXSQLVAR.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif

// The record a buffer shows: a record of the data set; while edited, the values being entered.
struct TIBCustomDataSet::Buffer : TRecordBuffer
{
    // Index into records_, or -1 for a record being inserted that has no bookmark set.
    int record = -1;
    int position = -1;   // in the order shown, when read
    bool editing = false;
    // One value per select column while editing, otherwise empty: fields are then read straight
    // from the stored record.
    QVariantList values;
};

namespace {

TBookmark bookmarkOfRecord(int record)
{
    return TBookmark(reinterpret_cast<const char*>(&record), sizeof record);
}

// Row blocks of this size are system pages of that size where the system has them: a large
// result then costs a few page faults instead of thousands.
constexpr size_t RowBlockLimit = size_t(2) << 20;

char* allocateRowBlock(size_t size)
{
#if defined(__linux__)
    if (size == RowBlockLimit) {
        // The block is aligned to its own size so that one large page can back it. The result of
        // madvise is not checked, as the block is usable either way, and std::free releases both
        // this and the malloc below.
        void* block = std::aligned_alloc(RowBlockLimit, RowBlockLimit);
        if (block)
            madvise(block, RowBlockLimit, MADV_HUGEPAGE);
        return static_cast<char*>(block);
    }
#endif
    return static_cast<char*>(std::malloc(size));
}

int recordOfBookmark(const TBookmark& bookmark)
{
    // A bookmark of any other size, an empty one included, gives -1, which the callers treat as no
    // record.
    int record = -1;
    if (bookmark.size() == sizeof record)
        std::memcpy(&record, bookmark.constData(), sizeof record);
    return record;
}

}   // namespace

TIBCustomDataSet::TIBCustomDataSet(TIBDatabase* database, TIBTransaction* transaction)
{
    // Rows and prepared statement belong to the old text, so a change of the select closes the
    // data set and drops both.
    selectText_.OnChange = [this] {
        Close();
        select_.Unprepare();
    };
    SetDatabase(database);
    // SetDatabase has already taken the database's default transaction; one given explicitly
    // replaces it here.
    if (transaction)
        SetTransaction(transaction);
}

TIBCustomDataSet::~TIBCustomDataSet()
{
    // Close may raise, and an exception leaving a destructor would end the program.
    try {
        Close();
    } catch (...) {
    }
    // Pointers are null here if the database or transaction was destroyed first, see
    // DatabaseDestroyed and TransactionDestroyed.
    if (database_)
        database_->RemoveLink(this);
    if (transaction_)
        transaction_->RemoveLink(this);
}

void TIBCustomDataSet::SetDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    // Raises while the data set is open, before any link or pointer has changed.
    CheckInactive();
    if (database_)
        database_->RemoveLink(this);
    database_ = database;
    if (database_)
        database_->AddLink(this);
    for (TIBSQL* sql : {&select_, &insert_, &modify_, &delete_, &refresh_})
        sql->SetDatabase(database);
    if (transaction_)
        SetTransaction(transaction_);   // the statements keep the data set's transaction
    else if (database_)
        SetTransaction(database_->DefaultTransaction());
}

void TIBCustomDataSet::SetTransaction(TIBTransaction* transaction)
{
    if (transaction != transaction_) {
        CheckInactive();
        if (transaction_)
            transaction_->RemoveLink(this);
        transaction_ = transaction;
        if (transaction_)
            transaction_->AddLink(this);
    }
    // Done even when the transaction is the same: SetDatabase passes the current one again so that
    // the statements get it after their database has changed.
    for (TIBSQL* sql : {&select_, &insert_, &modify_, &delete_, &refresh_})
        sql->SetTransaction(transaction);
}

TIBSQL& TIBCustomDataSet::statement(TIBSQL& sql, const TSQLStrings& text)
{
    sql.SetSQL(text.Text());
    return sql;
}

// ---- the select and its parameters ----

// Prepares the select's current text (also a text changed while its notice was taken away);
// the parameters keep the values of those of the same name.
void TIBCustomDataSet::prepareSelect()
{
    if (open_ || (select_.Prepared() && select_.SQL() == selectText_.Text()))
        return;
    select_.SetSQL(selectText_.Text());
    select_.Prepare();
    // The old parameters are copied out before Clear and matched by name, ignoring case. Going
    // from "A=:A and B=:B" to "B=:B" keeps the type and value of B and drops A; a new name starts
    // as ftUnknown without a value.
    std::vector<TParam> kept;
    for (int i = 0; i < params_.Count(); ++i)
        kept.push_back(params_[i]);
    params_.Clear();
    for (int i = 0; i < select_.ParamCount(); ++i) {
        TParam& param = params_.CreateParam(ftUnknown, select_.Params(i).Name(), ptInput);
        for (const TParam& old : kept)
            if (old.Name.compare(param.Name, Qt::CaseInsensitive) == 0)
                param = old;
    }
}

// An empty select has no parameters: a data set may write its select only as it opens.
TParams& TIBCustomDataSet::Params()
{
    if (selectText_.IsBlank())
        params_.Clear();
    else
        prepareSelect();
    return params_;
}

void TIBCustomDataSet::Prepare()
{
    prepareSelect();
}

void TIBCustomDataSet::Unprepare()
{
    Close();
    select_.Unprepare();
}

void TIBCustomDataSet::bindSelectParams()
{
    // Pairs parameters by index, which holds because prepareSelect creates params_ in the order of
    // the statement's own parameters.
    for (int i = 0; i < params_.Count(); ++i)
        SetParamValue(select_.Params(i), params_[i].DataType, params_[i].NativeValue());
}

void TIBCustomDataSet::ExecSQL()
{
    CheckInactive();
    prepareSelect();
    bindSelectParams();
    select_.ExecQuery();
    select_.Close();
}

void TIBCustomDataSet::executeSelect()
{
    // Clearing needs slotsSize_ and maxRowSize_ to be set already, so InternalOpen describes the
    // columns before it calls this.
    clearRows();
    bindSelectParams();
    select_.ExecQuery();
    // ExecQuery leaves the statement on its first row, so an empty result is known at once and its
    // select closed. Otherwise that row is copied now, because the next fetch moves on from it.
    fetchedAll_ = select_.Eof();
    if (fetchedAll_)
        select_.Close();
    else
        appendRow(copyCurrentRow());
}

// ---- the row buffer ----

void TIBCustomDataSet::clearRows()
{
    // The pointers in records_ and ahead_ lead into these blocks, so all of them have to be
    // dropped together.
    blocks_.clear();
    const size_t firstBlockRows = static_cast<size_t>(std::max(1, BufferChunks));
    // A BufferChunks of zero or less counts as one row, and a block holds at least one row of the
    // largest size. With 1000 chunks and 40 bytes of slots the first block has 40000 bytes, unless
    // a single row can be larger.
    blockSize_ = std::max<size_t>(firstBlockRows * slotsSize_, maxRowSize_);
    records_.clear();
    posted_.clear();
    order_.clear();
    ahead_.clear();
    aheadNext_ = 0;
    aheadError_ = nullptr;
    cursor_ = -1;
    // With no select running there is nothing to fetch; executeSelect sets the flag anew after it
    // has executed.
    fetchedAll_ = true;
}

void TIBCustomDataSet::BlockDeleter::operator()(char* block) const
{
    std::free(block);
}

const char* TIBCustomDataSet::copyCurrentRow()
{
    // Room is checked for the largest possible row, since the length of the texts is known only
    // after copying. The unused end of a block is left, and rows already copied stay where they
    // are.
    if (blocks_.empty() || blockUsed_ + maxRowSize_ > blockSize_) {
        if (!blocks_.empty())
            blockSize_ = std::max<size_t>(std::min(blockSize_ * 2, RowBlockLimit), maxRowSize_);
        char* block = allocateRowBlock(blockSize_);
        if (!block)
            throw std::bad_alloc();
        blocks_.emplace_back(block);
        blockUsed_ = 0;
    }
    char* row = blocks_.back().get() + blockUsed_;
    // Texts go behind the fixed slots, and each column moves tail past what it wrote. With 40
    // bytes of slots and 12 bytes of text the row takes 52, though room for the maximum was
    // required.
    int tail = slotsSize_;
    for (const TIBRowColumn& column : columns_)
        column.CopyCurrent(row, tail);
    blockUsed_ += tail;
    return row;
}

void TIBCustomDataSet::appendRow(const char* row)
{
    // The new record has no posted values and is shown last; order_ takes its index, not the row.
    records_.push_back({row, -1, false});
    order_.push_back(static_cast<int>(records_.size()) - 1);
}

// A row read ahead counts only once the cursor reaches it, and only while the select is still open:
// a transaction that ends closes the select, and the rows read ahead go with it as if never read.
// An error met reading ahead is raised when the cursor reaches the row that failed.
bool TIBCustomDataSet::fetchRow()
{
    if (fetchedAll_)
        return false;
    if (aheadNext_ < ahead_.size() && select_.Open()) {
        appendRow(ahead_[aheadNext_++]);
        return true;
    }
    // Either the rows read ahead are used up or the select has been closed, in which case those
    // left are discarded.
    ahead_.clear();
    aheadNext_ = 0;
    // The exchange empties aheadError_, so a stored error is raised once at most, and one from a
    // closed select is dropped.
    if (std::exception_ptr error = std::exchange(aheadError_, nullptr); error && select_.Open())
        std::rethrow_exception(error);
    if (!select_.Next()) {
        fetchedAll_ = true;
        select_.Close();
        return false;
    }
    // The row asked for is copied before reading ahead, which moves the statement on. Up to 32
    // further rows then follow, and as many later calls merely append a pointer.
    appendRow(copyCurrentRow());
    readAhead();
    return true;
}

// Reading rows one at a time between the steps of a walk costs the walk its processor caches, so
// the rows after the one asked for are read together. A select that locks its rows reads none
// ahead: it would lock them before they are reached.
void TIBCustomDataSet::readAhead()
{
    if (select_.SQLType() == TIBSQLTypes::SQLSelectForUpdate)
        return;
    try {
        // Reaching the end here does not set fetchedAll_; fetchRow finds the end itself once these
        // rows are used up.
        while (ahead_.size() < ReadAheadRows && select_.Next())
            ahead_.push_back(copyCurrentRow());
    } catch (...) {
        // Kept rather than raised, because the row asked for and those read before the error are
        // good and must still be shown.
        aheadError_ = std::current_exception();
    }
}

void TIBCustomDataSet::FetchAll()
{
    CheckActive();
    // Unlike InternalLast, this leaves the cursor where it is.
    while (fetchRow()) {
    }
}

int TIBCustomDataSet::positionOf(int record) const
{
    // Searches the whole order, so the cost grows with the rows held. A deleted record is no
    // longer in order_ and gives -1.
    for (size_t i = 0; i < order_.size(); ++i)
        if (order_[i] == record)
            return static_cast<int>(i);
    return -1;
}

QVariant TIBCustomDataSet::storedValue(int record, int column)
{
    QVariant value;
    readStoredValue(record, column, value);
    return value;
}

// Builds the stored value in the caller's variant itself, the hot path of reading fields; false
// for NULL.
bool TIBCustomDataSet::readStoredValue(int record, int column, QVariant& value)
{
    const Record& r = records_[record];
    // Posted values win over the fetched row, which stays in its block unused; an inserted record
    // has no row at all.
    if (r.posted < 0)
        return columns_[column].ReadNative(r.row, value);
    value = posted_[r.posted][column];
    return value.isValid();
}

// Values posted from here (or re-read) replace the fetched row of the record.
void TIBCustomDataSet::storePosted(int record, const QVariantList& values)
{
    Record& r = records_[record];
    // The first post or refresh of a record takes a new slot in posted_; later ones overwrite that
    // slot.
    if (r.posted < 0) {
        r.posted = static_cast<int>(posted_.size());
        posted_.push_back(values);
    } else {
        posted_[r.posted] = values;
    }
}

QVariantList TIBCustomDataSet::storedValues(int record)
{
    // The list is in select column order, the same as FieldDefs, so bindParams can index it by a
    // field definition's position.
    QVariantList values;
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column)
        values.append(storedValue(record, column));
    return values;
}

// ---- opening and closing ----

void TIBCustomDataSet::InternalInitFieldDefs()
{
    prepareSelect();
    FieldDefs().Clear();
    for (int i = 0; i < select_.FieldCount(); ++i) {
        const TIBXSQLVAR& column = select_.Fields(i);
        const TIBFieldType type = FieldTypeOfColumn(column);
        QString name = column.Name();
        // Field names must be unique to be looked up: a second NAME standing third in the select
        // becomes NAME_3.
        if (FieldDefs().IndexOf(name) >= 0)
            name += QLatin1Char('_') + QString::number(i + 1);
        FieldDefs().Add(name, type.type, type.size, !column.IsNullable()).Precision = type.precision;
    }
}

void TIBCustomDataSet::InternalOpen()
{
    InternalInitFieldDefs();
    columns_.assign(select_.FieldCount(), TIBRowColumn());
    slotsSize_ = 0;
    // Each column is described at the offset where the slots before it end, so the order of this
    // loop fixes the row layout. The largest row adds the longest text each column can have.
    for (size_t c = 0; c < columns_.size(); ++c)
        slotsSize_ += columns_[c].Describe(select_.Fields(static_cast<int>(c)), select_, slotsSize_);
    maxRowSize_ = slotsSize_;
    for (const TIBRowColumn& column : columns_)
        maxRowSize_ += column.MaxTailSize();
    OpenFields();
    for (int i = 0; i < FieldCount(); ++i) {
        TField* field = Fields()[i];
        if (field->FieldNo() <= 0)
            continue;
        const TIBXSQLVAR& column = select_.Fields(field->FieldNo() - 1);
        // A column computed by an expression has no table and column name to join, so its field's
        // Origin is left alone.
        if (!column.RelationName().isEmpty() && !column.SqlName().isEmpty())
            field->Origin = column.RelationName() + QLatin1Char('.') + column.SqlName();
    }
    executeSelect();
    // Set last, so that an error while opening leaves IsCursorOpen false.
    open_ = true;
}

void TIBCustomDataSet::InternalClose()
{
    open_ = false;
    select_.Close();
    clearRows();
    columns_.clear();
}

void TIBCustomDataSet::ReQuery()
{
    CheckBrowseMode();
    // The old cursor has to be closed before the statement runs again. The column layout from
    // opening still applies, as the select is not prepared anew.
    select_.Close();
    executeSelect();
    Resync({});
}

// ---- navigation and bookmarks ----

std::unique_ptr<TRecordBuffer> TIBCustomDataSet::AllocRecordBuffer()
{
    return std::make_unique<Buffer>();
}

void TIBCustomDataSet::InternalInitRecord(TRecordBuffer* buffer)
{
    auto* b = static_cast<Buffer*>(buffer);
    b->record = -1;
    b->position = -1;
    b->editing = true;
    // One invalid variant, meaning NULL, per column, as values are later assigned by index.
    b->values = QVariantList(static_cast<int>(columns_.size()));
}

// The cursor stands after the last record only when every row is fetched.
TGetResult TIBCustomDataSet::GetRecord(TRecordBuffer* buffer, TGetMode mode, bool)
{
    const int count = static_cast<int>(order_.size());
    switch (mode) {
    case gmCurrent:
        if (cursor_ < 0 || cursor_ >= count)
            return grError;
        break;
    case gmNext:
        // On the last row held, the fetch decides: with 5 rows and cursor_ 4, a successful fetch
        // makes 6 and the cursor moves to 5; otherwise it stands at 5, after the last.
        if (cursor_ >= count || (cursor_ + 1 == count && !fetchRow())) {
            cursor_ = count;
            return grEOF;
        }
        ++cursor_;
        break;
    case gmPrior:
        if (cursor_ <= 0) {
            cursor_ = -1;
            return grBOF;
        }
        // From after the last record this steps onto the last one: with 5 rows, cursor_ 5 becomes
        // 4.
        cursor_ = std::min(cursor_, count) - 1;
        break;
    }
    auto* b = static_cast<Buffer*>(buffer);
    b->record = order_[cursor_];
    b->position = cursor_;
    b->editing = false;
    b->values.clear();
    return grOK;
}

void TIBCustomDataSet::InternalLast()
{
    while (fetchRow()) {
    }
    // One past the last record, so that a following gmPrior returns the last; in an empty set it
    // is 0 and gmPrior answers grBOF.
    cursor_ = static_cast<int>(order_.size());
}

TBookmark TIBCustomDataSet::GetBookmarkData(const TRecordBuffer* buffer) const
{
    return bookmarkOfRecord(static_cast<const Buffer*>(buffer)->record);
}

void TIBCustomDataSet::SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark)
{
    auto* b = static_cast<Buffer*>(buffer);
    b->record = recordOfBookmark(bookmark);
    // A bookmark holds no place in the order, so RecNo gives -1 for this buffer and
    // InternalSetToRecord has to search.
    b->position = -1;
}

void TIBCustomDataSet::InternalGotoBookmark(const TBookmark& bookmark)
{
    const int position = positionOf(recordOfBookmark(bookmark));
    // A record no longer shown leaves the cursor unmoved.
    if (position >= 0)
        cursor_ = position;
}

void TIBCustomDataSet::InternalSetToRecord(TRecordBuffer* buffer)
{
    const auto* b = static_cast<const Buffer*>(buffer);
    // The remembered position spares the search, but inserts and deletes shift positions, so it
    // counts only if the same record is still there.
    if (b->position >= 0 && b->position < static_cast<int>(order_.size()) &&
        order_[b->position] == b->record)
        cursor_ = b->position;
    else
        InternalGotoBookmark(bookmarkOfRecord(b->record));
}

bool TIBCustomDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    // Deleted records keep their entry in records_, so the index alone does not prove that the
    // record is still shown.
    const int record = recordOfBookmark(bookmark);
    return open_ && record >= 0 && record < static_cast<int>(records_.size()) &&
           !records_[record].deleted;
}

int TIBCustomDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.isEmpty() || b.isEmpty())
        return TDataSet::CompareBookmarks(a, b);
    const int x = recordOfBookmark(a);
    const int y = recordOfBookmark(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

int TIBCustomDataSet::RecordCount() const
{
    // Includes inserted records, leaves out deleted ones, and does not count the rows waiting in
    // ahead_.
    return static_cast<int>(order_.size());
}

int TIBCustomDataSet::RecNo() const
{
    if (!Active() || IsEmpty())
        return -1;
    const int position = static_cast<const Buffer*>(ActiveBuffer())->position;
    return position >= 0 ? position + 1 : -1;
}

void TIBCustomDataSet::SetRecNo(int value)
{
    CheckBrowseMode();
    // Fetches just far enough: with 10 rows held, asking for 50 reads until 50 are held or the
    // select ends. If it ends at 30, the rows stay but the cursor does not move and no scroll
    // events fire.
    while (value > static_cast<int>(order_.size()) && fetchRow()) {
    }
    if (value < 1 || value > static_cast<int>(order_.size()))
        return;
    DoBeforeScroll();
    cursor_ = value - 1;
    Resync(rmCenter);
    DoAfterScroll();
}

// ---- values ----

bool TIBCustomDataSet::GetFieldData(TField* field, QVariant& value)
{
    // Field numbers start at 1 for select columns; a field without one is left to the base class.
    if (field->FieldNo() <= 0)
        return TDataSet::GetFieldData(field, value);
    const auto* b = static_cast<const Buffer*>(ActiveRecordBuffer());
    if (!b)
        return false;
    const int column = field->FieldNo() - 1;
    // A record being inserted has no stored value, so its old value is NULL; an edited one still
    // has its values from before the edit in storage.
    if (State() == dsOldValue)
        value = GetBookmarkFlag(b) == bfCurrent ? storedValue(b->record, column) : QVariant();
    else if (b->editing)
        value = b->values[column];
    else
        return readStoredValue(b->record, column, value);
    return value.isValid();
}

void TIBCustomDataSet::InternalSetFieldData(TField* field, const QVariant& value)
{
    // Works only on a buffer whose list was filled by InternalEdit or InternalInitRecord, and for
    // a field with a select column.
    static_cast<Buffer*>(ActiveRecordBuffer())->values[field->FieldNo() - 1] = value;
}

// ---- editing through the statements ----

bool TIBCustomDataSet::GetCanModify() const
{
    // One statement is enough to allow editing; an operation whose own statement is blank raises
    // in execute.
    return !insertText_.IsBlank() || !modifyText_.IsBlank() || !deleteText_.IsBlank();
}

void TIBCustomDataSet::InternalEdit()
{
    auto* b = static_cast<Buffer*>(ActiveBuffer());
    // The stored record stays untouched during the edit, which is what :OLD_NAME and a cancelled
    // edit rely on.
    b->values = storedValues(b->record);
    b->editing = true;
}

// :NAME and :NEW_NAME take the value being posted, :OLD_NAME the stored one; a name that is no
// column is NULL.
void TIBCustomDataSet::bindParams(TIBSQL& sql, const QVariantList& values, int oldRecord)
{
    for (int i = 0; i < sql.ParamCount(); ++i) {
        TIBSQLParam& param = sql.Params(i);
        const QString& name = param.Name();
        // The full name is tried first, so a column really called OLD_PRICE is matched as itself.
        // Otherwise the four-character prefix is cut and PRICE looked up.
        int column = FieldDefs().IndexOf(name);
        const bool old = column < 0 && name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        if (old)
            column = FieldDefs().IndexOf(name.mid(4));
        else if (column < 0 && name.startsWith(QLatin1String("NEW_"), Qt::CaseInsensitive))
            column = FieldDefs().IndexOf(name.mid(4));
        if (column < 0) {
            param.Clear();
            continue;
        }
        // An :OLD_ parameter without an old record, as in an insert or a refresh, is bound as
        // NULL.
        const QVariant value = !old ? values[column]
                               : oldRecord >= 0 ? storedValue(oldRecord, column) : QVariant();
        SetParamValue(param, FieldDefs()[column].DataType, value);
    }
}

void TIBCustomDataSet::execute(TIBSQL& sql, const TSQLStrings& text, const char* what,
                               const QVariantList& values, int oldRecord)
{
    if (text.IsBlank())
        DatabaseError(QStringLiteral("The data set has no %1 statement").arg(QLatin1String(what)), this);
    statement(sql, text);
    bindParams(sql, values, oldRecord);
    sql.ExecQuery();
}

// Takes the values the refresh statement reads for the record (columns matched by name).
void TIBCustomDataSet::refreshRecord(QVariantList& values)
{
    TIBSQL& sql = statement(refresh_, refreshText_);
    bindParams(sql, values, -1);
    sql.ExecQuery();
    // If the statement finds no row, the values stay as passed in; columns it does not return keep
    // theirs too.
    if (!sql.Eof())
        for (int i = 0; i < sql.FieldCount(); ++i) {
            const int column = FieldDefs().IndexOf(sql.Fields(i).Name());
            if (column >= 0)
                values[column] = NativeValueOf(sql.Fields(i), FieldDefs()[column].DataType);
        }
    sql.Close();
}

void TIBCustomDataSet::InternalPost()
{
    TDataSet::InternalPost();
    auto* b = static_cast<Buffer*>(ActiveBuffer());
    const bool editing = State() == dsEdit;
    // An error in the statement leaves here before the lists below change, so the rows shown stay
    // as they were.
    if (editing)
        execute(modify_, modifyText_, "update", b->values, b->record);
    else
        execute(insert_, insertText_, "insert", b->values, -1);
    // Works on a copy, so the buffer keeps what was entered while the refreshed values go into
    // storage.
    QVariantList values = b->values;
    if (ForcedRefresh && !refreshText_.IsBlank())
        refreshRecord(values);

    if (editing) {
        storePosted(b->record, values);
        return;
    }
    const TBookmarkFlag flag = GetBookmarkFlag(b);
    // An insert goes in front of the record its buffer is bookmarked to, or first for bfBOF.
    // Without such a place, or if that record is no longer shown, it goes after the rows held so
    // far.
    int position = flag == bfInserted ? positionOf(b->record) : flag == bfBOF ? 0 : -1;
    if (position < 0)
        position = static_cast<int>(order_.size());
    // The slot number is taken before posted_ grows, so it is the index of the list added next.
    records_.push_back({nullptr, static_cast<int>(posted_.size()), false});
    posted_.push_back(values);
    order_.insert(order_.begin() + position, static_cast<int>(records_.size()) - 1);
    cursor_ = position;
}

void TIBCustomDataSet::InternalDelete()
{
    const int record = order_[cursor_];
    // The stored values serve as both current and old, so :NAME and :OLD_NAME bind the same value
    // in a delete.
    execute(delete_, deleteText_, "delete", storedValues(record), record);
    // Only marked, not erased: removing the entry would shift the indexes that bookmarks and
    // order_ hold.
    records_[record].deleted = true;
    order_.erase(order_.begin() + cursor_);
    // The cursor now stands on the following record. If there was none, one more is fetched;
    // failing that it steps back to the new last record, or to -1 when the set is empty.
    if (cursor_ >= static_cast<int>(order_.size()) && !fetchRow())
        cursor_ = static_cast<int>(order_.size()) - 1;
}

void TIBCustomDataSet::InternalRefresh()
{
    if (refreshText_.IsBlank() || cursor_ < 0 || cursor_ >= static_cast<int>(order_.size()))
        return;
    QVariantList values = storedValues(order_[cursor_]);
    refreshRecord(values);
    // From now on the record is read from posted_, even if the refresh statement found no row.
    storePosted(order_[cursor_], values);
}

// ---- the connection and the transaction ----

void TIBCustomDataSet::DatabaseClosing(TIBDatabase&)
{
    Close();
}

void TIBCustomDataSet::TransactionEnding(TIBTransaction&)
{
    Close();
}

void TIBCustomDataSet::DatabaseDestroyed(TIBDatabase&)
{
    Close();
    // Cleared so that the destructor does not call RemoveLink on an object that is gone.
    database_ = nullptr;
}

void TIBCustomDataSet::TransactionDestroyed(TIBTransaction&)
{
    Close();
    transaction_ = nullptr;
}
