#include "modules/airfee/core/ExportPayment.h"

#include "modules/airfee/core/PaymentXml.h"

#include "shared/data/Base64Coder.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/PackageExport.h"

#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReplacingFile.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

namespace emissionfee {

namespace {

const QString ModuleVersion = QStringLiteral("5.10");

void Open(TkvIBDataSet& dataSet, const QString& sql)
{
    dataSet.Close();
    dataSet.SelectSQL().SetText(sql);
}

// The module's context for the parameters a statement names.
void BindContext(TkvIBDataSet& dataSet)
{
    TParams& params = dataSet.Params();
    if (TParam* kodp = params.FindParam(QStringLiteral("KODP")))
        kodp->SetAsString(CurKODP);
    if (TParam* region = params.FindParam(QStringLiteral("REG")))
        region->SetAsString(CurRegion);
    if (TParam* year = params.FindParam(QStringLiteral("YEAR_")))
        year->SetAsInteger(CurYear);
}

QString Utf8Encoded(const QString& text)
{
    return QString::fromUtf8(EncodeXmlText(text, 1));
}

}   // namespace

TPaymentExport::TPaymentExport(TIBDatabase* database, TIBTransaction* transaction)
    : kvDataSet(database, transaction), RazrDS(database, transaction), B0002(database, transaction),
      SpisokKR(database, transaction), SprDolj(database, transaction), VsvDS(database, transaction),
      ZVDS(database, transaction), BKF(database, transaction)
{
    Open(kvDataSet, QStringLiteral("select * from payment_air where kodp=:KODP and year_=:YEAR_ and kv=:KV and "
                                   "reg=:REG order by year_, kv, dateb"));
    Open(RazrDS, QStringLiteral("select * from razrvbr where kodp=:KODP and reg=:REG"));
    Open(B0002, QStringLiteral("select * from b0002 where kod=:KOD"));
    Open(SpisokKR, QStringLiteral("select * from spisokkr where kodp=:KOD order by ngdu"));
    Open(SprDolj, QStringLiteral("select * from sprdolj where kodp=:KOD order by kodd, id"));
    Open(VsvDS, QStringLiteral("select * from vsv where id=:ID order by kdzv"));
    Open(ZVDS, QStringLiteral("select * from payment_air_poll where id=:ID order by numrow, code"));
    Open(BKF, QStringLiteral("select kec, kec1, kec2, kec3 from bkf where year_=:YEAR_ and kodp=:KODP and reg=:REG"));
}

void TPaymentExport::openFor(TkvIBDataSet& dataSet, const QVariant& value)
{
    dataSet.Close();
    dataSet.Params()[0].SetValue(value);
    dataSet.Open();
}

QList<TExportedCalculation> TPaymentExport::OpenCalculations()
{
    RazrDS.Close();
    BindContext(RazrDS);
    RazrDS.Open();
    kvDataSet.Close();
    BindContext(kvDataSet);
    kvDataSet.Params().ParamByName(QStringLiteral("KV")).SetAsInteger(Period);
    kvDataSet.Open();
    QList<TExportedCalculation> list;
    for (kvDataSet.First(); !kvDataSet.Eof(); kvDataSet.Next()) {
        const int kv = kvDataSet.FieldByName(QStringLiteral("KV"))->AsInteger();
        const QString year = kvDataSet.FieldByName(QStringLiteral("YEAR_"))->AsString();
        list.append({kvDataSet.FieldByName(QStringLiteral("ID"))->AsLargeInt(),
                     kv <= 0 ? year + QStringLiteral(" год")
                             : QStringLiteral("%1 квартал %2 года").arg(kv).arg(year),
                     permitText(), kvDataSet.FieldByName(QStringLiteral("DATEB"))->AsString(),
                     kvDataSet.FieldByName(QStringLiteral("DATEE"))->AsString()});
    }
    kvDataSet.First();
    return list;
}

// The permit of the current calculation: by its identifier, else by its number and date.
QString TPaymentExport::permitText()
{
    const qint64 permit = kvDataSet.FieldByName(QStringLiteral("PERM_ID"))->AsLargeInt();
    if (permit == 0)
        return QStringLiteral("Без разрешения");
    const auto shown = [this] {
        return QStringLiteral("№%1 от %2").arg(RazrDS.FieldByName(QStringLiteral("NUMREG"))->AsString(),
                                                RazrDS.FieldByName(QStringLiteral("DATEV"))->AsString());
    };
    if (RazrDS.Locate(QStringLiteral("ID"), permit, {}))
        return shown();
    const QString number = kvDataSet.FieldByName(QStringLiteral("PERM_NUM"))->AsString();
    const QString date = kvDataSet.FieldByName(QStringLiteral("PERM_DATE"))->AsString();
    for (RazrDS.First(); !RazrDS.Eof(); RazrDS.Next())
        if (RazrDS.FieldByName(QStringLiteral("NUMREG"))->AsString() == number
            && RazrDS.FieldByName(QStringLiteral("DATEV"))->AsString() == date)
            return shown();
    return QStringLiteral("Разрешение не найдено (№%1 от %2)").arg(number, date);
}

int TPaymentExport::SelectedCount()
{
    int count = 0;
    for (kvDataSet.First(); !kvDataSet.Eof(); kvDataSet.Next())
        count += IsSelected(kvDataSet.FieldByName(QStringLiteral("ID"))->AsLargeInt()) ? 1 : 0;
    kvDataSet.First();
    return count;
}

QString TPaymentExport::XmlBaseName() const
{
    return QStringLiteral("PaymentAir_%1_%2_%3_%4").arg(CurKODP).arg(CurYear).arg(Period).arg(CurRegion);
}

QString TPaymentExport::Title(const QString& enterpriseName, const QString& regionName) const
{
    QString title = QStringLiteral("Плата за загрязнение атмосферы ") + CurKODP + QLatin1Char(' ') + enterpriseName
                    + QLatin1Char(' ') + QString::number(CurYear) + QStringLiteral("г.");
    if (Period >= 1 && Period <= 4)
        title += QStringLiteral(" %1 кв.").arg(Period);
    return title + QLatin1Char(' ') + regionName;
}

// From the enterprise up its owners; an owner without a row of the register ends the chain and is
// left out (the reader would store it as a nature user without a code).
QStringList TPaymentExport::ownerChain()
{
    QStringList chain;
    QString code = CurKODP;
    while (!code.isEmpty() && !chain.contains(code)) {
        openFor(B0002, code);
        if (B0002.IsEmpty())
            break;
        chain << code;
        code = B0002.FieldByName(QStringLiteral("OWNERID"))->AsString().trimmed();
    }
    return chain;
}

QByteArray TPaymentExport::PackageDocument(int& count)
{
    if (!kvDataSet.Active())
        OpenCalculations();
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" standalone=\"yes\"?>") + CRLF
                  + QStringLiteral("<DataPackage version=\"1.0\" type=\"PaymentAir\">") + CRLF;
    const QStringList chain = ownerChain();
    xml += QStringLiteral("<Packages type=\"NatureUser\" version=\"1.0\" count=\"%1\">").arg(chain.size()) + CRLF;
    for (auto code = chain.crbegin(); code != chain.crend(); ++code) {
        openFor(B0002, *code);
        openFor(SpisokKR, *code);
        openFor(SprDolj, *code);
        xml += NatureUserXml(&B0002, &SpisokKR, &SprDolj) + CRLF;
    }
    xml += QStringLiteral("</Packages>") + CRLF;

    QList<qint64> permits;
    QString permitPackages;
    for (kvDataSet.First(); !kvDataSet.Eof(); kvDataSet.Next()) {
        const qint64 permit = kvDataSet.FieldByName(QStringLiteral("PERM_ID"))->AsLargeInt();
        if (!IsSelected(kvDataSet.FieldByName(QStringLiteral("ID"))->AsLargeInt()) || permit <= 0
            || permits.contains(permit) || !RazrDS.Locate(QStringLiteral("ID"), permit, {}))
            continue;
        permits << permit;
        openFor(VsvDS, permit);
        permitPackages += QStringLiteral("<Package>") + CRLF + PermissionAirXml(&RazrDS, &VsvDS)
                          + QStringLiteral("</Package>") + CRLF;
    }
    if (!permits.isEmpty())
        xml += QStringLiteral("<Packages type=\"PermissionAir\" version=\"1.0\" count=\"%1\">").arg(permits.size())
               + CRLF + permitPackages + QStringLiteral("</Packages>") + CRLF;

    BKF.Close();
    BindContext(BKF);
    BKF.Open();
    QString factors;
    for (const char* name : {"kf", "kf1", "kf2", "kf3"}) {
        const QString field = QStringLiteral("KEC") + QString::fromLatin1(name).mid(2);
        if (!BKF.IsEmpty() && !BKF.FieldByName(field)->IsNull() && !BKF.FieldByName(field)->AsString().isEmpty())
            factors += QLatin1Char(' ') + XmlAttribute(QString::fromLatin1(name), BKF.FieldByName(field)->AsString());
    }
    count = SelectedCount();
    xml += QStringLiteral("<Packages type=\"PaymentAir\" version=\"1.0\" ") + XmlAttribute(QStringLiteral("count"), QString::number(count))
           + XmlAttribute(QStringLiteral("nuCode"), CurKODP) + XmlAttribute(QStringLiteral("year"), QString::number(CurYear))
           + XmlAttribute(QStringLiteral("period"), QString::number(Period)) + XmlAttribute(QStringLiteral("region"), CurRegion)
           + factors + QLatin1Char('>') + CRLF;
    for (kvDataSet.First(); !kvDataSet.Eof(); kvDataSet.Next()) {
        const qint64 id = kvDataSet.FieldByName(QStringLiteral("ID"))->AsLargeInt();
        if (!IsSelected(id))
            continue;
        openFor(ZVDS, id);
        xml += QStringLiteral("<Package>") + PaymentAirXml(&kvDataSet, &ZVDS) + QStringLiteral("</Package>") + CRLF;
    }
    kvDataSet.First();
    xml += QStringLiteral("</Packages>") + CRLF + QStringLiteral("</DataPackage>") + CRLF;
    return ToWin1251(xml);
}

QByteArray TPaymentExport::Manifest(int count, const QString& program, const QString& enterpriseName,
                                    const QString& regionName) const
{
    const QString size = QString::number(count);
    const QStringList lines = {
        QStringLiteral("Manifest-Version: 1.0"),
        QStringLiteral("Package-Title: ")
            + Utf8Encoded(QStringLiteral("Расчет платы за загрязнение атмосферного воздуха стационарными источниками")),
        QStringLiteral("Package-Program: ") + Utf8Encoded(program),
        QStringLiteral("Package-Version: ") + Utf8Encoded(ModuleVersion),
        QStringLiteral("Package-Owner: "),
        QStringLiteral("Package-Date: ") + DateToStr(Date()),
        QStringLiteral("Package-Performer: "),
        QStringLiteral("Package-Size: ") + size,
        QStringLiteral("Package-Kind: PaymentAir"),
        QStringLiteral("Package-Year: ") + QString::number(CurYear),
        QStringLiteral("Package-Period: ") + QString::number(Period),
        QStringLiteral("Package-NatureUser: ") + Utf8Encoded(enterpriseName),
        QStringLiteral("Package-NU: ") + CurKODP,
        QStringLiteral("Package-Region: ") + CurRegion,
        QStringLiteral("Package-RegionName: ") + Utf8Encoded(regionName),
        QString(),
        QStringLiteral("Name: ") + Utf8Encoded(XmlBaseName()) + QStringLiteral(".xml"),
        QStringLiteral("Package-Size: ") + size,
        QStringLiteral("Package-Kind: PaymentAir"),
        QString(),
    };
    return (lines.join(CRLF) + CRLF).toUtf8();
}

QString TPaymentExport::Export(const QString& folder, const QString& program, const QString& enterpriseName,
                               const QString& regionName)
{
    const QString path = IncludeTrailingPathDelimiter(folder) + PackageNameCharacters(Title(enterpriseName, regionName));
    int count = 0;
    const QByteArray document = PackageDocument(count);
    const QByteArray manifest = Manifest(count, program, enterpriseName, regionName);

    QTemporaryDir work;
    if (!work.isValid())
        throw Exception(QStringLiteral("Не удается создать временную папку ") + work.path());
    const QString built = work.filePath(QStringLiteral("package.zip"));
    TZipArchive archive;
    archive.Open(built, TZipArchive::OpenMode::Create);
    archive.WriteEntry(XmlBaseName() + QStringLiteral(".xml"), document);
    archive.WriteEntry(ManifestEntry, manifest);
    archive.Close();
    QFile zip(built);
    if (!zip.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Не удается открыть файл ") + built);
    TReplacingFile target(path + PaymentPackageExtension);
    if (!target.Open() || target.write(zip.readAll()) != zip.size() || !target.Commit())
        throw Exception(QStringLiteral("Не удается создать файл ") + path + PaymentPackageExtension + QStringLiteral(": ")
                        + target.errorString());
    return path;
}

}   // namespace emissionfee
