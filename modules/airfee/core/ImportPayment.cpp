/*
 * Loads air payment calculations from a package file into the database, either from a zip archive
 * with a manifest and one XML document or from an older set of table packets. Inspect recognises
 * the kind and leaves the result in manifest_, extension_ and source_, which CanImport and Import
 * then rely on. Import repeats Inspect and takes one of two paths: the XML path runs in a
 * transaction of its own, the older one in the data module's main transaction. Both send their SQL
 * through sql_, which has to be set up for the right transaction before any import step runs.
 */
#include "modules/airfee/core/ImportPayment.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/PaymentXml.h"

#include "shared/data/Base64Coder.h"
#include "shared/data/DSToXML.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/FileNames.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/xml/XmlDocument.h"
#include "platform/zip/ZipArchive.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace emissionfee {

namespace {

// The norm document whose lines give an older line without a number its NUM.
constexpr int OlderNormDocument = 1020400100;

// An empty text becomes a null, so the column is stored without a date. NumberOf and TextOf do the
// same for their kinds, which keeps a missing value apart from 0.
QVariant DateOf(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(DateToQt(StrToDate(text.trimmed())));
}

QVariant NumberOf(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(AttributeNumber(text));
}

QVariant TextOf(const QString& text)
{
    // The text is not trimmed, so one of blanks alone is stored as it stands.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString Decoded(const QString& value)
{
    return DecodeXmlText(value.toUtf8(), 1);
}

// The rows of a data packet as field name (upper case) to local text.
using TPacketRow = QHash<QString, QString>;
// Reads the whole packet into memory, because the older import goes through the pollutant and line
// rows again for each permit. Keys are upper case, so lookups must use upper case names; a missing
// field reads as an empty text.
QList<TPacketRow> PacketRows(const QString& fileName)
{
    TDataPacket packet(fileName);
    packet.Open();
    QList<TPacketRow> rows;
    while (packet.NextRow()) {
        TPacketRow row;
        for (int i = 0; i < packet.FieldCount(); ++i)
            row.insert(UpperCase(packet.FieldName(i)), packet.GetFieldValueByIndex(i));
        rows << row;
    }
    return rows;
}

// Tries the name as given first, then with backslashes, for archives whose entry names were
// written with that separator.
std::optional<QByteArray> ReadEntryEitherWay(const TZipArchive& archive, const QString& name)
{
    if (auto entry = archive.ReadEntry(name))
        return entry;
    return archive.ReadEntry(QString(name).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

}   // namespace

struct TPaymentImport::Permit
{
    QString Id;      // as the sending installation numbered it
    // Stays 0 until matchPermits finds or inserts the permit; payments of a permit that was
    // declined are stored with this 0.
    qint64 NewId = 0;
    QString Kodp, Region, Number, Date, Begin, End, OrderNumber, OrderDate, Form, Descr, Condition;
    // Elements of the loaded document, kept so that matchPermits can insert them if the permit
    // turns out to be new.
    QList<QDomElement> Pollutants;
};

// Runs one-off SQL in a given transaction. Both pointers are borrowed, so the object must be
// replaced when its transaction is.
struct TPaymentImport::Statements
{
    TIBDatabase* database;
    TIBTransaction* transaction;

    // The callers list one value for each distinct parameter name, in the order in which the names
    // first appear in the SQL. A name used twice takes one value, as DATEV does in the older
    // permit insert. The statement is already executed on return, so callers that need no rows
    // drop the result.
    std::unique_ptr<TIBSQL> Run(const QString& sql, const QVariantList& params)
    {
        auto statement = std::make_unique<TIBSQL>(database, transaction);
        statement->SetSQL(sql);
        statement->Prepare();
        BindStatementParams(*statement, params);
        statement->ExecQuery();
        return statement;
    }
    // The first column of the first row; none without a row.
    QVariant Value(const QString& sql, const QVariantList& params)
    {
        auto statement = Run(sql, params);
        return statement->Eof() ? QVariant() : statement->Fields(0).AsVariant();
    }
};

TPaymentImport::TPaymentImport(TDM& dm) : dm_(dm) {}

TPaymentImport::~TPaymentImport() = default;

bool TPaymentImport::isPaymentPackage() const
{
    // Goes by the manifest and not by the file extension. The value is trimmed because
    // readManifest leaves the blank after the colon in it.
    return manifest_.Values(QStringLiteral("Package-Kind")).trimmed() == QLatin1String("PaymentAir");
}

bool TPaymentImport::CanImport() const
{
    // Judges what the last Inspect left behind, so it is meaningful after that call.
    return isPaymentPackage() || !source_.Lines.Value(QStringLiteral("Table1")).isEmpty();
}

QString TPaymentImport::Inspect(const QString& fileName)
{
    // Both results are emptied first, so that nothing from a file inspected earlier can decide the
    // kind of this one.
    manifest_.Clear();
    source_.Lines.Lines.Clear();
    extension_ = UpperCase(ExtractFileExt(fileName.trimmed()));
    try {
        // With OlderOnly set even a .KVPKG file is sent to the older check.
        if (extension_ == QLatin1String(".KVPKG") && !OlderOnly)
            return readManifest(fileName.trimmed());
        return inspectOlder(fileName.trimmed());
    } catch (const ImportException&) {
        // This exception carries a message meant for the user and is passed on unchanged, while
        // other failures are reported as WrongImportData. Clearing the manifest makes
        // isPaymentPackage false again for a package that was turned down.
        manifest_.Clear();
        throw;
    } catch (...) {
        manifest_.Clear();
        source_.Lines.Lines.Clear();
        throw Exception(WrongImportData);
    }
}

QString TPaymentImport::readManifest(const QString& fileName)
{
    TZipArchive archive;
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    const std::optional<QByteArray> manifest = ReadEntryEitherWay(archive, QStringLiteral("META-INF/MANIFEST.MF"));
    if (!manifest)
        throw Exception(WrongImportData);
    // Turns each "Name: value" line into the "Name=value" form that Values looks up. Just the
    // first colon followed by a blank is replaced, so later ones in the value survive;
    // "Package-Year: 2020" becomes "Package-Year= 2020" with the blank kept.
    for (QString line : QString::fromUtf8(*manifest).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (const qsizetype colon = line.indexOf(QStringLiteral(": ")); colon >= 0)
            line[colon] = QLatin1Char('=');
        manifest_.Add(line);
    }
    const auto value = [this](const char* name) { return manifest_.Values(QString::fromLatin1(name)); };
    const QString description = Decoded(value("Package-Title")).trimmed() + CRLF + QStringLiteral("Дата выгрузки:")
                                + value("Package-Date") + QStringLiteral("  Кол-во пакетов:") + value("Package-Size") + CRLF
                                + QStringLiteral("Год:") + value("Package-Year") + QStringLiteral("  Квартал:")
                                + value("Package-Period") + CRLF + QStringLiteral("Природопользователь:")
                                + Decoded(value("Package-NatureUser")) + CRLF + QStringLiteral("Регион:")
                                + Decoded(value("Package-RegionName"));
    // The package must belong to the current enterprise when CheckNatureUser is set.
    // ImportException is used so that Inspect does not replace the text with the general message.
    if (CheckNatureUser && value("Package-NU").trimmed() != CurKODP)
        throw ImportException(QStringLiteral("В файле находятся данные другого природопользователя."));
    return description;
}

// An older package: the calculation kinds 1, 8 and 39 with the permits' packet among its tables.
QString TPaymentImport::inspectOlder(const QString& fileName)
{
    if (!TPackageSource::IsPackageKind(extension_))
        throw Exception(WrongImportData);
    source_.Read(fileName);
    // An .INF file is just the list of a package, so spisok.xml has to lie in its packet folder.
    // The folder is known after Read, hence the order.
    if (extension_ == QLatin1String(".INF") && !FileExists(source_.PacketFolder + QStringLiteral("spisok.xml")))
        throw Exception(WrongImportData);
    const std::optional<int> code = source_.Lines.Code();
    bool permits = false;
    // The search starts at index 1, so the first line is not taken for a table. Names are compared
    // in upper case and without outer blanks.
    for (int i = 1; i < source_.Lines.Lines.Count(); ++i)
        permits |= UpperCase(source_.Lines.Lines.ValueFromIndex(i).trimmed()) == QLatin1String("B0308R.XML");
    if (!code || (*code != 1 && *code != 8 && *code != 39) || !permits)
        throw Exception(WrongImportData);
    return OlderOnly ? QString() : source_.Lines.Value(QStringLiteral("Caption"));
}

void TPaymentImport::Import(const QString& fileName)
{
    // Inspecting again sets the state for this very file and raises on an unfit one before the
    // database is touched.
    Inspect(fileName);
    if (isPaymentPackage()) {
        importPaymentXml(fileName.trimmed());
        return;
    }
    // The main transaction is started if needed, and the commit stands after the last row.
    // CommitRetaining keeps the transaction context open, so the data module can go on using it.
    dm_.MainTR.EnsureStarted();
    source_.Unpack(fileName);
    sql_ = std::make_unique<Statements>(Statements{&dm_.MainDB, &dm_.MainTR});
    importOlderCalculations(source_.PacketFolder);
    dm_.MainTR.CommitRetaining();
}

void TPaymentImport::importPaymentXml(const QString& fileName)
{
    TZipArchive archive;
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    // The manifest names the archive entry that holds the data.
    const QString name = Decoded(manifest_.Values(QStringLiteral("Name"))).trimmed();
    const std::optional<QByteArray> entry = ReadEntryEitherWay(archive, name);
    if (!entry)
        throw Exception(QStringLiteral("В архиве нет файла ") + name);
    TXmlDocument document;
    document.LoadFromBytes(*entry, name);
    // The package gets its own transaction, so it is stored as a whole or not at all, apart from
    // pending work in MainTR. sql_ is rebuilt right after, because it holds a plain pointer to the
    // transaction.
    transaction_ = std::make_unique<TIBTransaction>(&dm_.MainDB);
    transaction_->StartTransaction();
    sql_ = std::make_unique<Statements>(Statements{&dm_.MainDB, transaction_.get()});
    try {
        importDataPackage(TopElement(document.Dom(), QStringLiteral("DataPackage")));
        transaction_->Commit();
    } catch (...) {
        transaction_->Rollback();
        // The permits belong to this one document, and their new ids mean nothing after a
        // rollback, so they are dropped on both ways out.
        permits_.clear();
        throw;
    }
    permits_.clear();
}

// Handles the groups in document order, and the order matters: the NatureUser group sets
// lastNatureUser_, by which matchPermits searches, and the permits must have their ids before
// importPayments refers to them. Groups of other types are passed over.
void TPaymentImport::importDataPackage(const QDomElement& root)
{
    if (root.isNull())
        throw ImportException(QStringLiteral("Неверный формат файла"));
    bool payments = false;
    lastNatureUser_.clear();
    for (const QDomElement& group : ChildElements(root, QStringLiteral("Packages"))) {
        const QString type = group.attribute(QStringLiteral("type"));
        if (type == QLatin1String("NatureUser")) {
            for (const QDomElement& package : ChildElements(group, QStringLiteral("Package")))
                for (const QDomElement& user : ChildElements(package, QStringLiteral("NatureUser")))
                    importNatureUser(user);
        } else if (type == QLatin1String("PermissionAir")) {
            readPermits(group);
            matchPermits();
        } else if (type == QLatin1String("PaymentAir")) {
            payments = true;
            importPayments(group);
        }
    }
    // A package without a payment group is refused even if users and permits were already written;
    // the exception makes importPaymentXml roll them back.
    if (!payments)
        throw ImportException(QStringLiteral("Неверный формат файла"));
}

void TPaymentImport::importNatureUser(const QDomElement& user)
{
    const QString code = user.attribute(QStringLiteral("id"));
    // With several users in a package the last one remains, and matchPermits searches by it.
    lastNatureUser_ = code;
    // A missing user is first inserted with the code alone, so that new and stored users are both
    // filled by the same updates below.
    if (sql_->Value(QStringLiteral("select kod from b0002 where kod=:KOD"), {code}).isNull())
        sql_->Run(QStringLiteral("insert into b0002 (kod) values (:KOD)"), {code});
    // Pairs of table column and XML attribute.
    static const char* const fields[][2] = {
        {"INN", "inn"},           {"SNAZ", "name"},      {"PNAZ", "fullName"},      {"OKPO", "okpo"},
        {"ADR", "address"},       {"ADRI", "postAddress"}, {"OKOH1", "okved"},      {"OKCM", "okato"},
        {"KOPF", "okopf"},        {"KFS", "okfs"},       {"REGR", "ogrn"},          {"BIK", "bik"},
        {"NAB", "bank"},          {"RSCH", "account"},   {"KOR", "corAccount"},     {"KPP", "kpp"},
        {"POSTCODE", "postCode"}, {"KREG", "regionCode"}, {"STREET", "street"},     {"DOM", "houseNumber"},
        {"OWNERID", "ownerId"},
    };
    // Only empty fields are filled: a stored value stays.
    for (const auto& field : fields) {
        const QString value = user.attribute(QString::fromLatin1(field[1]));
        // A column name cannot be a statement parameter, so it is put into the SQL text from the
        // fixed table above; the value itself is bound. The marker %1 stands twice and both are
        // replaced.
        const QString column = QString::fromLatin1(field[0]);
        if (!value.isEmpty())
            sql_->Run(QStringLiteral("update b0002 set %1=:V where kod=:KOD and coalesce(%1, '')=''").arg(column),
                      {value, code});
    }
    // The flag is set but not taken back: a user without this attribute keeps a stored 1.
    if (user.attribute(QStringLiteral("federal")) == QLatin1String("true"))
        sql_->Run(QStringLiteral("update b0002 set federal=1 where kod=:KOD"), {code});

    // The list ends at its first empty item: "01,02,,03" stores 01 and 02. An empty attribute
    // splits into one empty item and so stores nothing.
    for (const QString& region : user.attribute(QStringLiteral("regions")).split(QLatin1Char(','))) {
        if (region.isEmpty())
            break;
        // The pair is looked up first, so a repeated import adds no second row.
        if (sql_->Value(QStringLiteral("select ngdu from spisokkr where kodp=:KODP and ngdu=:NGDU"), {code, region}).isNull())
            sql_->Run(QStringLiteral("insert into spisokkr (kodp, ngdu) values (:KODP, :NGDU)"), {code, region});
    }

    for (const QDomElement& officials : ChildElements(user, QStringLiteral("officials")))
        for (const QDomElement& official : ChildElements(officials, QStringLiteral("official"))) {
            // The code identifies an official within the enterprise, so an entry without one
            // cannot be matched and is skipped.
            if (official.attribute(QStringLiteral("code")).isEmpty())
                continue;
            const int kodd = StrToInt(official.attribute(QStringLiteral("code")).trimmed());
            // As with the user, a missing row is created with its keys and then filled field by
            // field; a stored name or phone is not overwritten.
            QVariant id = sql_->Value(QStringLiteral("select first 1 id from sprdolj where kodp=:KODP and kodd=:KODD"), {code, kodd});
            if (id.isNull()) {
                id = dm_.NewIdValue();
                sql_->Run(QStringLiteral("insert into sprdolj (id, kodp, kodd) values (:ID, :KODP, :KODD)"), {id, code, kodd});
            }
            static const char* const officialFields[][2] = {
                {"FIO", "name"}, {"NDOLJ", "office"}, {"PHONE", "phone"}, {"FAX", "fax"}, {"EMAIL", "email"}};
            for (const auto& field : officialFields)
                if (const QString value = official.attribute(QString::fromLatin1(field[1])); !value.isEmpty())
                    sql_->Run(QStringLiteral("update sprdolj set %1=:V where id=:ID and coalesce(%1, '')=''")
                                  .arg(QString::fromLatin1(field[0])),
                              {value, id});
        }
}

void TPaymentImport::readPermits(const QDomElement& group)
{
    // A further permit group replaces the permits of the one before.
    permits_.clear();
    for (const QDomElement& package : ChildElements(group, QStringLiteral("Package")))
        for (const QDomElement& element : ChildElements(package, QStringLiteral("PermissionAir"))) {
            const auto text = [&](const char* name) { return element.attribute(QString::fromLatin1(name)); };
            // The values follow the order of the fields in Permit. Nearly all are strings, so two
            // swapped ones would compile and end up in the wrong columns. NewId starts at 0 and
            // the pollutants are added below.
            Permit permit{text("id"), 0, text("nuCode"), text("region"), text("number"), text("date"),
                          text("startdate"), text("enddate"), text("order_num"), text("order_date"), text("form_num"),
                          ChildText(element, QStringLiteral("descr")), ChildText(element, QStringLiteral("condition")), {}};
            for (const QDomElement& list : ChildElements(element, QStringLiteral("pollutants")))
                permit.Pollutants << ChildElements(list, QStringLiteral("pollutant"));
            permits_.push_back(std::move(permit));
        }
}

// Each permit is the stored one of its number and date, else a new one when the user wants it.
void TPaymentImport::matchPermits()
{
    for (Permit& permit : permits_) {
        const QVariant found = sql_->Value(
            QStringLiteral("select first 1 id from razrvbr where kodp=:KODP and numreg=:NUM and datev=:DATEV"),
            {lastNatureUser_, permit.Number, DateOf(permit.Date)});
        // A stored permit is used as it is; neither its fields nor its pollutants are updated from
        // the package.
        if (!found.isNull()) {
            permit.NewId = found.toLongLong();
            continue;
        }
        const QString question = QStringLiteral("Разрешение №") + permit.Number + QStringLiteral(" от ") + permit.Date
                                 + QStringLiteral(" не найдено.") + CRLF + QStringLiteral(" Загрузить разрешение?");
        // Without a handler the answer counts as no. The permit then keeps NewId 0, and its
        // payments are still imported.
        if (!OnNewPermit || !OnNewPermit(question))
            continue;
        permit.NewId = dm_.NewIdValue();
        sql_->Run(QStringLiteral("insert into razrvbr (id, kodp, reg, numreg, datev, datebegin, dateend, prim, usl, "
                                 "numpr, datepr, blank) values (:ID, :KODP, :REG, :NUM, :DATEV, :B, :E, :PRIM, :USL, "
                                 ":NUMPR, :DATEPR, :BLANK)"),
                  {permit.NewId, permit.Kodp, permit.Region, permit.Number, DateOf(permit.Date), DateOf(permit.Begin),
                   DateOf(permit.End), TextOf(permit.Descr), TextOf(permit.Condition), TextOf(permit.OrderNumber),
                   DateOf(permit.OrderDate), TextOf(permit.Form)});
        for (const QDomElement& pollutant : permit.Pollutants) {
            const auto number = [&](const QString& name) { return NumberOf(pollutant.attribute(name)); };
            // The order must match the column list of the insert below: seven values here, then
            // the five yearly and the five quarterly ones, 17 in all. A missing attribute is bound
            // as null.
            QVariantList values{permit.NewId, StrToInt(pollutant.attribute(QStringLiteral("code")).trimmed()),
                                pollutant.attribute(QStringLiteral("ishard")) == QLatin1String("true") ? QVariant(QStringLiteral("Т")) : QVariant(),
                                number(QStringLiteral("pdvS")), number(QStringLiteral("pdvY")), number(QStringLiteral("vsvS")),
                                number(QStringLiteral("vsvY"))};
            for (int i = 1; i <= 5; ++i)
                values << number(QStringLiteral("pdv%1").arg(i));
            for (int i = 1; i <= 5; ++i)
                values << number(QStringLiteral("vsv%1").arg(i));
            sql_->Run(QStringLiteral("insert into vsv (id, kdzv, sost, pds, pdg, vss, vsg, year1, year2, year3, year4, "
                                     "year5, kv1, kv2, kv3, kv4, kv5) values (:ID, :KDZV, :SOST, :PDS, :PDG, :VSS, :VSG, "
                                     ":Y1, :Y2, :Y3, :Y4, :Y5, :K1, :K2, :K3, :K4, :K5)"),
                      values);
        }
    }
}

// Replaces the stored payments of one enterprise, region, year and period by those of the group.
// It needs permits_ filled by matchPermits to link the payments to permits.
void TPaymentImport::importPayments(const QDomElement& group)
{
    const QString kodp = group.attribute(QStringLiteral("nuCode"));
    const QString region = group.attribute(QStringLiteral("region"));
    const int year = StrToInt(group.attribute(QStringLiteral("year")).trimmed());
    const int period = StrToInt(group.attribute(QStringLiteral("period")).trimmed());

    // The coefficients are kept once for enterprise, region and year. A missing row is created
    // first, so that the update below has one to work on.
    QVariant bkf = sql_->Value(QStringLiteral("select first 1 id from bkf where kodp=:KODP and reg=:REG and year_=:YEAR_"),
                               {kodp, region, year});
    if (bkf.isNull()) {
        bkf = dm_.NewIdValue();
        sql_->Run(QStringLiteral("insert into bkf (id, kodp, reg, year_) values (:ID, :KODP, :REG, :YEAR_)"),
                  {bkf, kodp, region, year});
    }
    // Unlike the user's fields these are overwritten, and a coefficient missing from the group
    // becomes null.
    sql_->Run(QStringLiteral("update bkf set kec=:K, kec1=:K1, kec2=:K2, kec3=:K3 where id=:ID"),
              {NumberOf(group.attribute(QStringLiteral("kf"))), NumberOf(group.attribute(QStringLiteral("kf1"))),
               NumberOf(group.attribute(QStringLiteral("kf2"))), NumberOf(group.attribute(QStringLiteral("kf3"))), bkf});
    // Clears the earlier payments of the same period, so that importing the package again does not
    // double them.
    sql_->Run(QStringLiteral("delete from payment_air where kodp=:KODP and reg=:REG and year_=:YEAR_ and kv=:KV"),
              {kodp, region, year, period});

    for (const QDomElement& package : ChildElements(group, QStringLiteral("Package")))
        for (const QDomElement& payment : ChildElements(package, QStringLiteral("PaymentAir"))) {
            const auto text = [&](const char* name) { return payment.attribute(QString::fromLatin1(name)); };
            // Translates the sender's permit id into the local one. The id stays 0 when the
            // payment names no permit, when none matches or when the user declined it; the
            // permit's number and date are stored with the payment in any case.
            qint64 permitId = 0;
            if (!text("perm_id").isEmpty())
                for (const Permit& permit : permits_)
                    if (permit.Id == text("perm_id"))
                        permitId = permit.NewId;
            // The payment's new id also goes into the pollutant rows below and ties them to it.
            const qint64 id = dm_.NewIdValue();
            sql_->Run(QStringLiteral("insert into payment_air (id, kodp, reg, year_, kv, form_date, form_kind, form_user, "
                                     "dateb, datee, perm_num, perm_date, perm_id) values (:ID, :KODP, :REG, :YEAR_, :KV, "
                                     ":NOW, 4, :USR, :DATEB, :DATEE, :NUM, :PDATE, :PERM)"),
                      {id, kodp, region, year, StrToInt(text("period").trimmed()), QDateTime::currentDateTime(),
                       GetWindowsUserName(), DateOf(text("dateb")), DateOf(text("datee")), TextOf(text("perm_num")),
                       DateOf(text("perm_date")), permitId});
            for (const QDomElement& list : ChildElements(payment, QStringLiteral("pollutants")))
                for (const QDomElement& pollutant : ChildElements(list, QStringLiteral("pollutant"))) {
                    const auto number = [&](const char* name) { return NumberOf(pollutant.attribute(QString::fromLatin1(name))); };
                    // Codes and row numbers are read as integers, with null for an empty text, as
                    // number does for amounts.
                    const auto integer = [&](const char* name) {
                        const QString value = pollutant.attribute(QString::fromLatin1(name)).trimmed();
                        return value.isEmpty() ? QVariant() : QVariant(StrToInt(value));
                    };
                    // Emissions and sums are stored as the package gives them; nothing is
                    // calculated again here.
                    sql_->Run(QStringLiteral("insert into payment_air_poll (id, code, num, emiss_fact, emiss_pdv, emiss_vsv, "
                                             "emiss_slim, pdv, vsv, sum_pdv, sum_vsv, sum_slim, emiss_priv, sum_priv, numrow) "
                                             "values (:ID, :CODE, :NUM, :F, :EP, :EV, :ES, :PDV, :VSV, :SP, :SV, :SS, :PRIV, "
                                             ":SPRIV, :NR)"),
                              {id, integer("code"), integer("num"), number("emiss_fact"), number("emiss_pdv"),
                               number("emiss_vsv"), number("emiss_slim"), number("pdv"), number("vsv"), number("sum_pdv"),
                               number("sum_vsv"), number("sum_slim"), number("emiss_priv"), number("sum_priv"),
                               integer("numrow")});
                }
        }
}

// Takes the number from the newest norm document that has the pollutant and is not later than
// OlderNormDocument. If both 1020400000 and 1020400100 list it, the second wins; 0 means that
// neither this nor an earlier document has it.
int TPaymentImport::findNormNumber(int kdzv)
{
    const QVariant num = sql_->Value(
        QStringLiteral("select first 1 num from b0306 where id<=:DOC and kdzv=:KDZV order by id desc"),
        {OlderNormDocument, kdzv});
    return num.isNull() ? 0 : num.toInt();
}

// Stores the older calculations permit by permit: first the permit with its pollutants, unless it
// is temporary or the variant is 2, then the lines that belong to it. A line that fits no permit
// is not stored.
void TPaymentImport::importOlderCalculations(const QString& folder)
{
    QList<TPacketRow> permits = PacketRows(folder + QStringLiteral("B0308R.XML"));
    const QList<TPacketRow> pollutants = PacketRows(folder + QStringLiteral("B0308RZV.XML"));
    const QList<TPacketRow> lines = PacketRows(folder + QStringLiteral("B0308.XML"));
    // Orders the permits by date, with undated ones as date 0. The sort is stable, so permits of
    // the same date keep their order in the packet.
    std::stable_sort(permits.begin(), permits.end(), [](const TPacketRow& a, const TPacketRow& b) {
        return DateToQt(StrToDateDef(a.value(QStringLiteral("DATEV")), 0)) < DateToQt(StrToDateDef(b.value(QStringLiteral("DATEV")), 0));
    });
    // Clears the year before it is written again, in all its quarters. Enterprise and year come
    // from the first line and the region from the earliest permit, so the packet is taken to hold
    // one enterprise and one year. With either list empty no line could be stored, so nothing is
    // deleted.
    if (!lines.isEmpty() && !permits.isEmpty())
        sql_->Run(QStringLiteral("delete from b0308 where kodp=:KODP and year_=:YEAR_ and (reg='0' or reg starting :REG)"),
                  {lines.first().value(QStringLiteral("KODP")), StrToIntDef(lines.first().value(QStringLiteral("YEAR_")), 0),
                   permits.first().value(QStringLiteral("REG"))});
    // The id alone does not identify a permit here; the enterprise code has to agree as well.
    const auto ofPermit = [](const TPacketRow& row, const TPacketRow& permit) {
        return row.value(QStringLiteral("ID")) == permit.value(QStringLiteral("ID"))
               && row.value(QStringLiteral("KODP")) == permit.value(QStringLiteral("KODP"));
    };
    for (const TPacketRow& permit : permits) {
        // A permit with NOTR of 1 or more is not stored itself, and its lines get no limits, but
        // the lines are imported.
        const bool temporary = StrToIntDef(permit.value(QStringLiteral("NOTR")).trimmed(), 0) >= 1;
        if (Variant != 2 && !temporary) {
            const QVariant date = DateOf(permit.value(QStringLiteral("DATEV")));
            // The permit of the same enterprise, region and date is replaced, not updated, and
            // gets a new id.
            sql_->Run(QStringLiteral("delete from razrvbr where kodp=:KODP and reg=:REG and datev=:DATEV"),
                      {permit.value(QStringLiteral("KODP")), permit.value(QStringLiteral("REG")), date});
            const qint64 id = dm_.NewIdValue();
            // DATEV stands twice in the SQL and is bound once: the date of the permit also serves
            // as the beginning of its term.
            sql_->Run(QStringLiteral("insert into razrvbr (id, kodp, numreg, datev, datebegin, dateend, reg, prim) values "
                                     "(:ID, :KODP, :NUM, :DATEV, :DATEV, :DATEEND, :REG, :PRIM)"),
                      {id, permit.value(QStringLiteral("KODP")), permit.value(QStringLiteral("NUMREG")), date,
                       DateOf(permit.value(QStringLiteral("DATEEND"))), permit.value(QStringLiteral("REG")),
                       TextOf(permit.value(QStringLiteral("PRIM")))});
            QList<int> added;
            for (const TPacketRow& pollutant : pollutants) {
                const int kdzv = StrToIntDef(pollutant.value(QStringLiteral("KDZV")), 0);
                // The first row of a pollutant wins; further rows with the same code under this
                // permit are left out.
                if (!ofPermit(pollutant, permit) || added.contains(kdzv))
                    continue;
                added << kdzv;
                // The older packet has a single yearly limit, which is stored as the yearly value
                // and for each of the five years of the term.
                const QVariant pdv = NumberOf(pollutant.value(QStringLiteral("PDV")));
                sql_->Run(QStringLiteral("insert into vsv (id, kdzv, pdg, vsg, year1, year2, year3, year4, year5) values "
                                         "(:ID, :KDZV, :PDG, :VSG, :Y1, :Y2, :Y3, :Y4, :Y5)"),
                          {id, kdzv, pdv, NumberOf(pollutant.value(QStringLiteral("VSV"))), pdv, pdv, pdv, pdv, pdv});
            }
        }
        for (const TPacketRow& line : lines) {
            if (!ofPermit(line, permit))
                continue;
            const auto number = [&](const char* name) { return NumberOf(line.value(QString::fromLatin1(name))); };
            const int kdzv = StrToIntDef(line.value(QStringLiteral("KDZV")), 0);
            QVariant num = line.value(QStringLiteral("NUM")).trimmed().isEmpty() ? QVariant() : QVariant(StrToInt(line.value(QStringLiteral("NUM")).trimmed()));
            // The number is looked up just in the OlderOnly mode; otherwise a line without one is
            // stored with null.
            if (num.isNull() && OlderOnly)
                num = findNormNumber(kdzv);
            // Both start as null and stay so for a temporary permit, for a pollutant the permit
            // lacks and where neither limit is positive.
            QVariant pdv, vsv;
            if (!temporary)
                for (const TPacketRow& pollutant : pollutants)
                    if (ofPermit(pollutant, permit) && StrToIntDef(pollutant.value(QStringLiteral("KDZV")), 0) == kdzv) {
                        const double permitted = NumberOf(pollutant.value(QStringLiteral("PDV"))).toDouble();
                        const double agreed = NumberOf(pollutant.value(QStringLiteral("VSV"))).toDouble();
                        // A quarter gets a fourth of the yearly limit, so 12 becomes 3. VSV is
                        // used just when there is no positive PDV, so a line carries at most one
                        // of the two.
                        if (permitted > 0)
                            pdv = permitted / 4;
                        else if (agreed > 0)
                            vsv = agreed / 4;
                        break;
                    }
            // Rows of this table are written with id 0, and the region comes from the permit, not
            // from the line.
            sql_->Run(QStringLiteral("insert into b0308 (id, kodp, year_, kv, kdzv, num, mog, sumrsg1, sumrsg2, sumlimg, "
                                     "rsg1, rsg2, limg, reg, pdv, vsv) values (0, :KODP, :YEAR_, :KV, :KDZV, :NUM, :MOG, "
                                     ":S1, :S2, :SL, :R1, :R2, :L, :REG, :PDV, :VSV)"),
                      {line.value(QStringLiteral("KODP")), StrToIntDef(line.value(QStringLiteral("YEAR_")), 0),
                       StrToIntDef(line.value(QStringLiteral("KV")), 0), kdzv, num, number("MOG"), number("SUMRSG1"),
                       number("SUMRSG2"), number("SUMLIMG"), number("RSG1"), number("RSG2"), number("LIMG"),
                       permit.value(QStringLiteral("REG")), pdv, vsv});
        }
    }
}

}   // namespace emissionfee
