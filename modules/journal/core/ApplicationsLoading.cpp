/*
 * Collects applicants from the application workbooks of a folder and registers the new ones as
 * nature users of a region. ReadApplicationFolder fills the list through ReadApplication, one
 * workbook at a time; WriteApplicants takes such a list and inserts those whose INN is not yet a
 * code in B0002. The INN identifies an applicant throughout, in the list as well as in the
 * database.
 */
#include "modules/journal/core/ApplicationsLoading.h"

#include "modules/journal/core/AirSourcesWriting.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

#include "platform/files/FileMask.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"

#include <QDir>

namespace tattler {

namespace {

// The cell's date in the module's format; today for a text that is no date.
QDate DateOrToday(const QString& text)
{
    TDateTime value = 0;
    return TryStrToDate(text.trimmed(), value) ? DateToQt(value) : QDate::currentDate();
}

}   // namespace

// The name order matters: when two workbooks carry the same INN, the first in this order is the
// one kept. Hidden files are included, subfolders are not searched.
QStringList ApplicationWorkbooks(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (MatchesMask(name, QStringLiteral("*.xls")) || MatchesMask(name, QStringLiteral("*.xlsx")))
            names.append(QDir(folder).filePath(name));
    return names;
}

// Reads fixed cells of the first sheet, so it depends on the layout of the form. Nothing is
// appended for a blank INN or one already listed. An exception from opening the workbook is left
// to the caller.
void ReadApplication(const QString& fileName, QList<TApplicant>& applicants)
{
    TWorkbook book;
    book.Open(fileName);
    const TWorksheet& sheet = book.Worksheets(1);
    const auto cell = [&](int row, int column) { return sheet.CellText(row, column); };
    TApplicant a;
    a.Inn = cell(19, 21).left(12);
    if (a.Inn.trimmed().isEmpty())
        return;
    for (const TApplicant& known : applicants)
        if (known.Inn == a.Inn)
            return;
    a.Kpp = cell(20, 21).left(9);
    a.Pnaz = cell(10, 6);
    // The short name has no cell of its own here; it is the first 60 characters of the full one.
    a.Snaz = a.Pnaz.left(60);
    a.Okpo = cell(24, 7).left(10);
    a.Adri = cell(13, 2).left(250);
    a.Telr = cell(15, 23).left(20);
    a.DateInn = DateOrToday(cell(19, 10));
    a.NumberInn = cell(17, 20).left(50);
    a.DateRegInn = DateOrToday(cell(17, 8));
    a.Regr = cell(22, 14).left(20);
    a.Fio = cell(25, 5).left(150);
    a.Territory = cell(28, 2).left(250);
    applicants.append(a);
}

// Returns the number of workbooks found, not of applicants read: three files, one unreadable and
// one repeating an INN, give 3 and a single applicant.
int ReadApplicationFolder(const QString& folder, QList<TApplicant>& applicants, const TLoaderProgress& progress)
{
    applicants.clear();
    const QStringList files = ApplicationWorkbooks(folder);
    for (int n = 0; n < files.size(); ++n) {
        if (progress)
            progress(QStringLiteral("Загружается файл %1 из %2").arg(n + 1).arg(files.size()), n + 1, int(files.size()));
        // A failing workbook is reported and the loop goes on to the next.
        try {
            ReadApplication(files[n], applicants);
            if (progress)
                progress(QStringLiteral("Загружено окончена"), 0, int(files.size()));
        } catch (const std::exception&) {
            if (progress)
                progress(QStringLiteral("Ошибка подключения к Excel"), 0, int(files.size()));
        }
    }
    return int(files.size());
}

// Returns how many applicants were added. 0 with a message is a refusal before any writing; 0 with
// an empty message means that each applicant was skipped.
int WriteApplicants(TDM& dm, const QList<TApplicant>& applicants, const QString& region, QString& message,
                    const TLoaderProgress& progress)
{
    message.clear();
    if (applicants.isEmpty())
        message = AirWriteMessage(TAirWriteOutcome::NoFile);
    else if (!CodeIsSet(region))
        message = AirWriteMessage(TAirWriteOutcome::NoRegion);
    if (!message.isEmpty())
        return 0;
    int added = 0;
    for (int n = 0; n < applicants.size(); ++n) {
        const TApplicant& a = applicants[n];
        if (progress)
            progress(QStringLiteral("Загрузка сведений о природопользователе..."), n + 1, int(applicants.size()));
        // A nature user already held is passed over whole: neither its data nor its link to the
        // region is touched.
        if (a.Inn.isEmpty() || !dm.GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), {a.Inn}).isEmpty())
            continue;
        // The INN serves as KOD too, and the two inserts that follow refer to it as KODP.
        dm.ExecSQL(QStringLiteral("insert into B0002 (KOD, INN, KPP, SNAZ, PNAZ, OKPO, ADRI, TELR, DATEINN, NUMBERINN, "
                                  "DATEREGINN, REGR, TERRITORY) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {a.Inn, a.Inn, EmptyAsNull(a.Kpp), EmptyAsNull(a.Snaz), EmptyAsNull(a.Pnaz), EmptyAsNull(a.Okpo),
                    EmptyAsNull(a.Adri), EmptyAsNull(a.Telr), a.DateInn, EmptyAsNull(a.NumberInn), a.DateRegInn,
                    EmptyAsNull(a.Regr), EmptyAsNull(a.Territory)});
        dm.ExecSQL(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"), {a.Inn, region});
        dm.ExecSQL(QStringLiteral("insert into SPRDOLJ (KODP, KODD, FIO, ID, PHONE) values (?, 1, ?, ?, ?)"),
                   {a.Inn, EmptyAsNull(a.Fio), dm.NewId(), EmptyAsNull(a.Telr)});
        ++added;
    }
    if (progress)
        progress(QStringLiteral("Загрузка данных в базу завершена"), 0, 0);
    return added;
}

}   // namespace tattler
