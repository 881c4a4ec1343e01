#include "platform/db/IBSQL.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/SqlText.h"

#include <cstring>

namespace {

constexpr unsigned short BlobSegmentSize = 32768;
constexpr int MaxTextParamBytes = 32767;

TIBSQLTypes statementType(const char* info)
{
    switch (info[0] == isc_info_sql_stmt_type ? ReadInfoInteger(info + 3, ReadInfoInteger(info + 1, 2)) : 0) {
    case isc_info_sql_stmt_select: return TIBSQLTypes::SQLSelect;
    case isc_info_sql_stmt_insert: return TIBSQLTypes::SQLInsert;
    case isc_info_sql_stmt_update: return TIBSQLTypes::SQLUpdate;
    case isc_info_sql_stmt_delete: return TIBSQLTypes::SQLDelete;
    case isc_info_sql_stmt_ddl: return TIBSQLTypes::SQLDDL;
    case isc_info_sql_stmt_get_segment: return TIBSQLTypes::SQLGetSegment;
    case isc_info_sql_stmt_put_segment: return TIBSQLTypes::SQLPutSegment;
    case isc_info_sql_stmt_exec_procedure: return TIBSQLTypes::SQLExecProcedure;
    case isc_info_sql_stmt_start_trans: return TIBSQLTypes::SQLStartTransaction;
    case isc_info_sql_stmt_commit: return TIBSQLTypes::SQLCommit;
    case isc_info_sql_stmt_rollback: return TIBSQLTypes::SQLRollback;
    case isc_info_sql_stmt_select_for_upd: return TIBSQLTypes::SQLSelectForUpdate;
    case isc_info_sql_stmt_set_generator: return TIBSQLTypes::SQLSetGenerator;
    case isc_info_sql_stmt_savepoint: return TIBSQLTypes::SQLSavePoint;
    default: return TIBSQLTypes::SQLUnknown;
    }
}

}

struct TIBSQL::Descriptors
{
    // An XSQLDA in its own storage, grown to the count the engine describes.
    class Area
    {
    public:
        XSQLDA* get() { return reinterpret_cast<XSQLDA*>(storage_.data()); }
        void resize(int count)
        {
            storage_.assign(XSQLDA_LENGTH(count > 0 ? count : 1), 0);
            get()->version = SQLDA_VERSION1;
            get()->sqln = static_cast<short>(count > 0 ? count : 1);
        }
        int count() { return storage_.empty() ? 0 : get()->sqld; }
        XSQLDA* orNull() { return count() > 0 ? get() : nullptr; }
        // Describes into an area of one place, then again into one of the described count.
        template <typename Describe>
        void fill(Describe describe)
        {
            ISC_STATUS_ARRAY status;
            resize(1);
            describe(status, get());
            IBCheck(status);
            if (get()->sqld > 1) {
                resize(get()->sqld);
                describe(status, get());
                IBCheck(status);
            }
        }

    private:
        std::vector<char> storage_;
    };

    Area output;
    Area input;
    std::vector<XSQLVAR> described;      // the input places as the engine described them
    std::vector<char> rowBuffer;         // the fetched row, reused for every row
    std::vector<short> indicators;
    std::vector<ISC_QUAD> blobIds;       // blobs written for input places
    short nullIndicator = -1;
};

TIBSQL::TIBSQL(TIBDatabase* database, TIBTransaction* transaction)
{
    SetDatabase(database);
    if (transaction)
        SetTransaction(transaction);
}

TIBSQL::~TIBSQL()
{
    try {
        Unprepare();
    } catch (...) {
    }
    if (database_)
        database_->RemoveLink(this);
    if (transaction_)
        transaction_->RemoveLink(this);
}

void TIBSQL::SetDatabase(TIBDatabase* database)
{
    if (database_ == database)
        return;
    Unprepare();
    if (database_)
        database_->RemoveLink(this);
    database_ = database;
    if (database_) {
        database_->AddLink(this);
        if (!transaction_)
            SetTransaction(database_->DefaultTransaction());
    }
}

void TIBSQL::SetTransaction(TIBTransaction* transaction)
{
    if (transaction_ == transaction)
        return;
    Close();
    if (transaction_)
        transaction_->RemoveLink(this);
    transaction_ = transaction;
    if (transaction_)
        transaction_->AddLink(this);
}

void TIBSQL::SetSQL(const QString& text)
{
    if (text == sql_)
        return;
    Unprepare();
    sql_ = text;
}

void TIBSQL::checkReady()
{
    if (!database_)
        throw EIBError(QStringLiteral("Не задана база данных запроса"));
    database_->CheckConnected();
    if (!transaction_)
        throw EIBError(QStringLiteral("Не задана транзакция запроса"));
    transaction_->EnsureStarted();
}

void TIBSQL::Prepare()
{
    checkReady();
    if (Prepared())
        return;
    if (sql_.trimmed().isEmpty())
        throw EIBError(QStringLiteral("Пустой текст запроса"));
    TSqlParamText text = ParamCheck ? ReplaceSqlParamNames(sql_) : TSqlParamText{sql_, {}};
    const QByteArray bytes = database_->EncodeText(text.Text);

    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, database_->Handle(), &handle_);
    IBCheck(status);
    try {
        isc_dsql_prepare(status, transaction_->Handle(), &handle_, 0, bytes.constData(),
                         static_cast<unsigned short>(database_->SQLDialect), nullptr);
        IBCheck(status);
        const char items[] = {isc_info_sql_stmt_type};
        char info[16];
        isc_dsql_sql_info(status, &handle_, sizeof items, items, sizeof info, info);
        IBCheck(status);
        type_ = statementType(info);
        descriptors_ = std::make_unique<Descriptors>();
        describe();
    } catch (...) {
        Unprepare();
        throw;
    }

    // Parameters: one per distinct name, each knowing the places it binds.
    const int places = descriptors_->input.count();
    for (int place = 0; place < places; ++place) {
        const QString name = place < text.Names.size() ? text.Names[place] : QString();
        TIBSQLParam* param = name.isEmpty() ? nullptr : FindParam(name);
        if (!param) {
            params_.push_back(std::unique_ptr<TIBSQLParam>(new TIBSQLParam(database_, name)));
            param = params_.back().get();
        }
        param->places_.push_back(place);
    }
}

void TIBSQL::describe()
{
    Descriptors& d = *descriptors_;
    d.output.fill([this](ISC_STATUS* status, XSQLDA* area) {
        isc_dsql_describe(status, &handle_, 1, area);
    });
    d.input.fill([this](ISC_STATUS* status, XSQLDA* area) {
        isc_dsql_describe_bind(status, &handle_, 1, area);
    });

    const int inputCount = d.input.count();
    d.described.assign(d.input.get()->sqlvar, d.input.get()->sqlvar + inputCount);
    d.blobIds.assign(inputCount, ISC_QUAD{});

    // One row buffer for all columns, each at an 8-byte boundary.
    const int count = d.output.count();
    XSQLVAR* vars = d.output.get()->sqlvar;
    std::vector<size_t> offsets(count);
    size_t size = 0;
    for (int i = 0; i < count; ++i) {
        offsets[i] = size;
        const size_t length = vars[i].sqllen + ((vars[i].sqltype & ~1) == SQL_VARYING ? sizeof(short) : 0);
        size += (length + 7) & ~size_t(7);
    }
    d.rowBuffer.assign(size, 0);
    d.indicators.assign(count, -1);

    fields_.assign(count, TIBXSQLVAR());
    for (int i = 0; i < count; ++i) {
        XSQLVAR& var = vars[i];
        TIBXSQLVAR& field = fields_[i];
        field.nullable_ = var.sqltype & 1;
        var.sqltype |= 1;   // every column reports NULL through its indicator
        var.sqldata = d.rowBuffer.data() + offsets[i];
        var.sqlind = &d.indicators[i];

        field.statement_ = this;
        field.database_ = database_;
        field.index_ = i;
        field.sqlType_ = static_cast<short>(var.sqltype & ~1);
        if (field.sqlType_ == SQL_BLOB) {
            field.subType_ = var.sqlsubtype;
            field.charset_ = var.sqlscale;
        } else if (field.sqlType_ == SQL_TEXT || field.sqlType_ == SQL_VARYING) {
            field.charset_ = static_cast<short>(var.sqlsubtype & 0xFF);
        } else {
            field.scale_ = var.sqlscale;
        }
        field.length_ = var.sqllen;
        field.data_ = var.sqldata;
        field.ind_ = var.sqlind;
        field.name_ = database_->DecodeText(var.aliasname, var.aliasname_length);
        field.sqlName_ = database_->DecodeText(var.sqlname, var.sqlname_length);
        field.relationName_ = database_->DecodeText(var.relname, var.relname_length);
    }
    for (int i = count - 1; i >= 0; --i)   // of equal names the first wins
        fieldIndex_.insert(fields_[i].name_.toUpper(), i);
}

void TIBSQL::Unprepare()
{
    Close();
    if (handle_) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &handle_, DSQL_drop);   // a lost connection drops it anyway
        handle_ = 0;
    }
    type_ = TIBSQLTypes::SQLUnknown;
    fields_.clear();
    fieldIndex_.clear();
    params_.clear();
    descriptors_.reset();
}

void TIBSQL::bindParams()
{
    Descriptors& d = *descriptors_;
    XSQLVAR* vars = d.input.get()->sqlvar;
    for (const auto& param : params_) {
        for (int place : param->places_) {
            XSQLVAR& var = vars[place];
            const XSQLVAR& described = d.described[place];
            var = described;
            var.sqltype |= 1;
            if (param->IsNull()) {
                var.sqldata = reinterpret_cast<char*>(&d.blobIds[place]);
                var.sqlind = &d.nullIndicator;
                continue;
            }
            var.sqlind = &param->indicator_;
            if ((described.sqltype & ~1) == SQL_BLOB) {
                const QByteArray content = param->sqlType_ == SQL_TEXT ? param->buffer_
                                                                      : database_->EncodeText(param->AsString());
                writeBlob(content, &d.blobIds[place]);
                var.sqldata = reinterpret_cast<char*>(&d.blobIds[place]);
                var.sqllen = sizeof(ISC_QUAD);
                continue;
            }
            if (param->length_ > MaxTextParamBytes)
                throw EIBError(QStringLiteral("Значение параметра \"%1\" слишком длинное").arg(param->name_));
            var.sqltype = static_cast<short>(param->sqlType_ | 1);
            var.sqlscale = param->scale_;
            var.sqlsubtype = param->charset_;
            var.sqllen = static_cast<short>(param->length_);
            var.sqldata = const_cast<char*>(param->data_);
        }
    }
}

void TIBSQL::ExecQuery()
{
    Close();
    Prepare();
    bindParams();
    Descriptors& d = *descriptors_;
    ISC_STATUS_ARRAY status;
    switch (type_) {
    case TIBSQLTypes::SQLSelect:
    case TIBSQLTypes::SQLSelectForUpdate:
        isc_dsql_execute(status, transaction_->Handle(), &handle_, 1, d.input.orNull());
        IBCheck(status);
        open_ = true;
        eof_ = false;
        Next();
        break;
    case TIBSQLTypes::SQLExecProcedure:
        isc_dsql_execute2(status, transaction_->Handle(), &handle_, 1, d.input.orNull(), d.output.orNull());
        IBCheck(status);
        eof_ = fields_.empty();
        break;
    default:
        isc_dsql_execute(status, transaction_->Handle(), &handle_, 1, d.input.orNull());
        IBCheck(status);
        eof_ = true;
        break;
    }
}

bool TIBSQL::Next()
{
    if (!open_) {
        setEofValues();
        return false;
    }
    if (eof_)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = isc_dsql_fetch(status, &handle_, 1, descriptors_->output.get());
    if (result == 0)
        return true;
    if (result != 100)
        IBCheck(status);
    setEofValues();
    return false;
}

void TIBSQL::setEofValues()
{
    eof_ = true;
    if (descriptors_)
        std::fill(descriptors_->indicators.begin(), descriptors_->indicators.end(), short(-1));
}

void TIBSQL::Close()
{
    if (open_) {
        ISC_STATUS_ARRAY status;
        // Fails only when the cursor is already gone with its transaction or connection.
        isc_dsql_free_statement(status, &handle_, DSQL_close);
        open_ = false;
    }
    eof_ = true;
}

int TIBSQL::RowsAffected() const
{
    if (!handle_ || type_ == TIBSQLTypes::SQLSelect || type_ == TIBSQLTypes::SQLSelectForUpdate)
        return -1;
    const char items[] = {isc_info_sql_records, isc_info_end};
    char info[128];
    ISC_STATUS_ARRAY status;
    TIBHandle handle = handle_;
    isc_dsql_sql_info(status, &handle, sizeof items, items, sizeof info, info);
    IBCheck(status);
    if (info[0] != isc_info_sql_records)
        return 0;
    long inserted = 0, updated = 0, deleted = 0;
    for (const char* p = info + 3; *p != isc_info_end && p < info + sizeof info;) {
        const char item = *p++;
        const int length = static_cast<int>(ReadInfoInteger(p, 2));
        const long value = ReadInfoInteger(p + 2, length);
        p += 2 + length;
        if (item == isc_info_req_insert_count)
            inserted = value;
        else if (item == isc_info_req_update_count)
            updated = value;
        else if (item == isc_info_req_delete_count)
            deleted = value;
    }
    switch (type_) {
    case TIBSQLTypes::SQLInsert: return static_cast<int>(inserted);
    case TIBSQLTypes::SQLUpdate: return static_cast<int>(updated);
    case TIBSQLTypes::SQLDelete: return static_cast<int>(deleted);
    default: return static_cast<int>(inserted + updated + deleted);
    }
}

const TIBXSQLVAR& TIBSQL::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EIBError(QStringLiteral("Номер поля %1 вне диапазона").arg(index));
    return fields_[index];
}

int TIBSQL::FieldIndex(const QString& name) const
{
    return fieldIndex_.value(name.toUpper(), -1);
}

const TIBXSQLVAR& TIBSQL::FieldByName(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw EIBError(QStringLiteral("Поле \"%1\" не найдено").arg(name));
    return fields_[index];
}

int TIBSQL::ParamCount()
{
    Prepare();
    return static_cast<int>(params_.size());
}

TIBSQLParam& TIBSQL::Params(int index)
{
    if (index < 0 || index >= ParamCount())
        throw EIBError(QStringLiteral("Номер параметра %1 вне диапазона").arg(index));
    return *params_[index];
}

TIBSQLParam* TIBSQL::FindParam(const QString& name)
{
    Prepare();
    for (const auto& param : params_)
        if (!param->name_.isEmpty() && param->name_.compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    return nullptr;
}

TIBSQLParam& TIBSQL::ParamByName(const QString& name)
{
    TIBSQLParam* param = FindParam(name);
    if (!param)
        throw EIBError(QStringLiteral("Параметр \"%1\" не найден").arg(name));
    return *param;
}

QByteArray TIBSQL::readBlob(const char* blobId) const
{
    ISC_QUAD id;
    std::memcpy(&id, blobId, sizeof id);
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, database_->Handle(), transaction_->Handle(), &blob, &id, 0, nullptr);
    IBCheck(status);
    QByteArray bytes;
    char segment[BlobSegmentSize];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS result = isc_get_segment(status, &blob, &got, sizeof segment, segment);
        if (result != 0 && result != isc_segment)
            break;
        bytes.append(segment, got);
    }
    const bool failed = status[1] != isc_segstr_eof;
    ISC_STATUS_ARRAY closeStatus;
    isc_close_blob(closeStatus, &blob);
    if (failed)
        IBCheck(status);
    return bytes;
}

void TIBSQL::writeBlob(const QByteArray& bytes, void* blobId)
{
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    auto* id = static_cast<ISC_QUAD*>(blobId);
    isc_create_blob2(status, database_->Handle(), transaction_->Handle(), &blob, id, 0, nullptr);
    IBCheck(status);
    for (qsizetype offset = 0; offset < bytes.size(); offset += BlobSegmentSize) {
        const auto length = static_cast<unsigned short>(std::min<qsizetype>(BlobSegmentSize, bytes.size() - offset));
        isc_put_segment(status, &blob, length, bytes.constData() + offset);
        if (status[0] == 1 && status[1] != 0) {
            ISC_STATUS_ARRAY cancelStatus;
            isc_cancel_blob(cancelStatus, &blob);
            RaiseIBError(status);
        }
    }
    isc_close_blob(status, &blob);
    IBCheck(status);
}

void TIBSQL::DatabaseClosing(TIBDatabase&)
{
    Unprepare();
}

void TIBSQL::TransactionEnding(TIBTransaction&)
{
    Close();
}

void TIBSQL::DatabaseDestroyed(TIBDatabase&)
{
    Unprepare();
    database_ = nullptr;
}

void TIBSQL::TransactionDestroyed(TIBTransaction&)
{
    Close();
    transaction_ = nullptr;
}
