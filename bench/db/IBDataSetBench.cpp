// Reads every value of 100,000 rows of 10 mixed columns from an embedded database, once through
// TIBDataSet and once through a bare loop over the client library, and prints both times and their
// ratio (the data set's goal: at most 1.15 times the bare loop). Best of five runs each.
//
// The bare loop holds each text as a string, as the data set hands it over: decoding the text is the
// price of the value, not of the data set. Its time with the texts left as bytes, and the data set's
// time to fetch the rows without reading them, are printed beside for comparison.

#include "platform/db/IBCustomDataSet.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"

#include <ibase.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int RowCount = 100000;
constexpr int Runs = 5;
const char* const SelectText = "select ID, CODE, NAME, QTY, BIG, PRICE, RATE, DT, TS, FLAG from BENCH";

void exec(TIBDatabase& database, const QString& text)
{
    TIBSQL sql(&database);
    sql.ParamCheck = false;
    sql.SetSQL(text);
    sql.ExecQuery();
}

void fill(TIBDatabase& database)
{
    exec(database, "create table BENCH (ID integer not null primary key, CODE varchar(20), "
                   "NAME varchar(60), QTY smallint, BIG bigint, PRICE numeric(15,2), "
                   "RATE double precision, DT date, TS timestamp, FLAG char(1))");
    database.DefaultTransaction()->Commit();
    exec(database, QStringLiteral(
        "execute block as declare i integer = 0; begin "
        "while (i < %1) do begin "
        "insert into BENCH values (:i, 'K' || :i, 'Наименование изделия ' || :i, mod(:i, 1000), "
        ":i * 1000003, :i / 7.0, :i / 3.0, dateadd(mod(:i, 3650) day to date '2000-01-01'), "
        "dateadd(:i second to timestamp '2020-01-01 00:00:00'), 'Y'); i = i + 1; end end")
                       .arg(RowCount));
    database.DefaultTransaction()->Commit();
}

enum class TextForm { Bytes, Strings };

// The client library alone: fetch each row and read each value in its engine form, each text
// decoded from the connection's UTF-8 unless asked for as bytes.
double bareLoop(TIBDatabase& database, TIBTransaction& transaction, TextForm texts)
{
    transaction.EnsureStarted();
    ISC_STATUS_ARRAY status;
    isc_stmt_handle statement = 0;
    isc_dsql_allocate_statement(status, database.Handle(), &statement);
    isc_dsql_prepare(status, transaction.Handle(), &statement, 0, SelectText, 3, nullptr);
    std::vector<char> area(XSQLDA_LENGTH(10));
    auto* da = reinterpret_cast<XSQLDA*>(area.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 10;
    isc_dsql_describe(status, &statement, 1, da);
    std::vector<std::vector<char>> data(da->sqld);
    std::vector<short> indicators(da->sqld);
    for (int i = 0; i < da->sqld; ++i) {
        data[i].resize(da->sqlvar[i].sqllen + sizeof(short));
        da->sqlvar[i].sqldata = data[i].data();
        da->sqlvar[i].sqlind = &indicators[i];
        da->sqlvar[i].sqltype |= 1;
    }
    isc_dsql_execute(status, transaction.Handle(), &statement, 1, nullptr);
    double checksum = 0;
    while (isc_dsql_fetch(status, &statement, 1, da) == 0) {
        for (int i = 0; i < da->sqld; ++i) {
            const XSQLVAR& var = da->sqlvar[i];
            if (*var.sqlind < 0)
                continue;
            switch (var.sqltype & ~1) {
            case SQL_SHORT: checksum += *reinterpret_cast<short*>(var.sqldata); break;
            case SQL_LONG: checksum += *reinterpret_cast<ISC_LONG*>(var.sqldata); break;
            case SQL_INT64: checksum += static_cast<double>(*reinterpret_cast<ISC_INT64*>(var.sqldata)); break;
            case SQL_DOUBLE: checksum += *reinterpret_cast<double*>(var.sqldata); break;
            case SQL_TYPE_DATE: checksum += *reinterpret_cast<ISC_DATE*>(var.sqldata); break;
            case SQL_TIMESTAMP: checksum += reinterpret_cast<ISC_TIMESTAMP*>(var.sqldata)->timestamp_time; break;
            case SQL_VARYING: {
                const short length = *reinterpret_cast<short*>(var.sqldata);
                checksum += texts == TextForm::Bytes ? length : QString::fromUtf8(var.sqldata + sizeof length, length).size();
                break;
            }
            case SQL_TEXT:
                checksum += texts == TextForm::Bytes ? var.sqldata[0] : QString::fromUtf8(var.sqldata, var.sqllen).size();
                break;
            }
        }
    }
    isc_dsql_free_statement(status, &statement, DSQL_drop);
    return checksum;
}

double checksumOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString().size();
    case QMetaType::Int: return value.toInt();
    case QMetaType::LongLong: return static_cast<double>(value.toLongLong());
    case QMetaType::Double: return value.toDouble();
    default: return static_cast<double>(value.value<Currency>().raw);
    }
}

// The data set alone: open, fetch every row, read nothing.
double fetchLoop(TIBDatabase& database)
{
    TIBDataSet ds(&database);
    ds.SelectSQL().SetText(SelectText);
    ds.Open();
    ds.FetchAll();
    const double count = ds.RecordCount();
    ds.Close();
    return count;
}

// The data set: open, walk every row and read every field's value.
double dataSetLoop(TIBDatabase& database)
{
    TIBDataSet ds(&database);
    ds.SelectSQL().SetText(SelectText);
    ds.Open();
    std::vector<TField*> fields;
    for (int i = 0; i < ds.FieldCount(); ++i)
        fields.push_back(ds.Fields()[i]);
    double checksum = 0;
    QVariant value;
    for (; !ds.Eof(); ds.Next())
        for (TField* field : fields)
            if (field->GetData(value))
                checksum += checksumOf(value);
    ds.Close();
    return checksum;
}

double milliseconds(const std::function<double()>& run)
{
    QElapsedTimer timer;
    timer.start();
    volatile double sink = run();
    (void)sink;
    return timer.nsecsElapsed() / 1e6;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    TIBDatabase database;
    TIBTransaction transaction(&database);
    database.SetDefaultTransaction(&transaction);
    database.DatabaseName = folder.filePath(QStringLiteral("bench.fdb"));
    database.UserName = QStringLiteral("SYSDBA");
    try {
        database.CreateDatabase();
        fill(database);
        // Alternating runs, the best of each: the machine's other work disturbs single runs.
        double bare = 1e300;
        double bareBytes = 1e300;
        double fetchOnly = 1e300;
        double dataSet = 1e300;
        for (int run = 0; run < Runs; ++run) {
            bare = std::min(bare, milliseconds([&] { return bareLoop(database, transaction, TextForm::Strings); }));
            bareBytes = std::min(bareBytes, milliseconds([&] { return bareLoop(database, transaction, TextForm::Bytes); }));
            fetchOnly = std::min(fetchOnly, milliseconds([&] { return fetchLoop(database); }));
            dataSet = std::min(dataSet, milliseconds([&] { return dataSetLoop(database); }));
        }
        std::printf("rows: %d, columns: 10\n", RowCount);
        std::printf("bare client loop:               %.1f ms\n", bare);
        std::printf("bare client loop, texts bytes:  %.1f ms (data set / this: %.2f)\n", bareBytes, dataSet / bareBytes);
        std::printf("TIBDataSet, fetch only:         %.1f ms (%.2f)\n", fetchOnly, fetchOnly / bare);
        std::printf("TIBDataSet:                     %.1f ms\n", dataSet);
        std::printf("ratio: %.2f (TIBDataSet / bare client loop; goal: at most 1.15)\n", dataSet / bare);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
