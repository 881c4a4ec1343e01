#pragma once
// The 2-TP (waste) report as XML documents for the regulator: the report packet of version 1.8 for
// an organisation and its subdivisions, the single-report packet of the form, and the request to the
// regulator's electronic service, read from the database through the data module and written piece by
// piece in the byte layout each document has.

#include "platform/xml/XmlPieces.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <utility>

class TDataSet;

namespace waste {

// Fixed notation with six decimals and the separator given.
QString XmlAmount(double value, QChar separator);

// A row as a name (upper case) to value map; a missing column reads as null.
using TXmlRow = QHash<QString, QVariant>;
TXmlRow XmlRowOfRecord(const TDataSet* set);

// The enterprise card the documents carry (B0002).
struct TF2tpCard
{
    QString Kod, Pnaz, Snaz, Inn, Kpp, Regr, Okpo, Ok29, OkvedRaz;
    QDate DateRegInn, DateInn;
};
TF2tpCard ReadF2tpCard(const QString& kod);

// What every writer reads beside the database.
struct TF2tpXmlContext
{
    QString Kodp;            // the module's current enterprise
    QString Region;          // the module's region code
    int Year = 0;
    QString RpnCode;         // the regulator office's code, as typed
    QDate Today;
    QChar Separator = QLatin1Char(',');   // of the amounts
    TF2tpCard Card;          // the card the form shows
    // Service request only: the OKTMO of the form's report row, the region's and the year's texts.
    QString ReportOktmo;
    QString RegionName;
    QString YearText;
    // Shows a warning; the writers go on after it.
    std::function<void(const QString&)> Warn;
    // The packet writers' steps: the range, the position and the step's text; optional.
    std::function<void(int minimum, int maximum, int position, const QString& status)> Progress;
};

inline const QString XmlWriteFailedText = QStringLiteral("Ошибка записи в файл");

class TF2tpXmlWriter
{
public:
    explicit TF2tpXmlWriter(TF2tpXmlContext context);

    // Set by the warnings on a subdivision's actual address and by a failed write.
    bool WarningFlag = false;

    // The document's file name without its folder (quotes of the short name become blanks).
    QString FileName() const;

    // The organisation block's pieces, its end tag not among them.
    void Save_ORG_INFO(const QString& code, QStringList& lines);
    void Save_EMISS_OBJECT(const QString& code, QStringList& lines);
    void Save_RPT_2TP_WASTE(const QString& code, QStringList& lines);
    // The report packet for organisation Code and the subdivisions Codes (empty ones skipped).
    QStringList ReportPacket(const QString& code, const QStringList& codes);
    // The single-report packet of the current enterprise with the lines of the form's data set.
    QStringList SingleReportPacket(TDataSet* lines);

    void Save_ORG_INFO22(const QString& code, QStringList& lines);
    void Save_RPT_2TP_WASTE2022(const QString& code, QStringList& lines);
    QStringList ServiceRequest(const QString& code);

    // Writes the pieces into Folder under FileName(); a failure warns "Ошибка записи в файл", sets the
    // warning flag and answers false.
    bool Write(const QString& folder, const QStringList& pieces, const TXmlLayout& layout);
    // The result message after a written report packet or service request.
    QString ResultText() const;

    static constexpr TXmlLayout ReportPacketLayout{true, false, false};
    static constexpr TXmlLayout SingleReportLayout{false, true, true};
    static constexpr TXmlLayout ServiceRequestLayout{false, false, false};

    using TAddressNames = std::array<const char*, 4>;

private:
    void progress(int minimum, int maximum, int position, const QString& status) const;
    QString value(const QString& sql, const QVariantList& params) const;
    QString address(const QString& code, int id, const QString& expression) const;
    QString identifier(const QString& code) const;
    void addressElements(TXmlPieces& p, const QString& code, int id, const TAddressNames& names,
                         const QString& codeColumn, bool optional) const;
    QString orgScale(const QString& code) const;
    QString sprdolj(const QString& code, int role, const QString& column) const;
    QString rosprir() const;
    void packetStart(TXmlPieces& p) const;
    void regDate(TXmlPieces& p, const QString& text) const;
    void emissObject(TXmlPieces& p, const QString& code, const QString& name, bool always);
    void reportHead(TXmlPieces& p, const QString& code) const;
    void fact(TXmlPieces& p, const TXmlRow& row, bool always) const;
    void municipality(TXmlPieces& p, const QString& name, const QString& oktmo) const;
    void operatorLine(TXmlPieces& p, const TXmlRow& row, bool tko) const;

    TF2tpXmlContext c_;
};

}   // namespace waste
