#pragma once
// The fee declaration as the authority's XML document, format 1.8: the file and its name, the root
// element, the organisation element with the permits, reports and objects of each listed nature user,
// the calculation by OKTMO and the operators of outside placement sites. The document is built in
// memory and written in one go through a replacing file, so an export that ends early leaves no file.

#include "modules/fees/core/declaration/DeclarationData.h"
#include "modules/fees/core/declaration/DeclarationContext.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TIBSQL;

namespace feecalc {

class TTitleSheet;

// An outside placement site met in the waste limits: External 1 a supplier's site, 0 accommodation.
struct TExternalStorage
{
    QString GRORO;
    QString INN;
    int External = 0;
};

class TDeclarationXml
{
public:
    TDeclarationXml(TIBSQL& query, TTitleSheet& sheet);

    // The bridge's getMPXML: a request text in, the answer out (empty when the bridge has none).
    std::function<QString(const QString&)> Bridge;
    // A message for the user: its text and title.
    std::function<void(const QString&, const QString&)> Message;
    // The progress for the window over a production structure: the text of the current step and,
    // with a Count above 0, the position among the Count steps of a pass.
    std::function<void(const QString& text, int position, int count)> Progress;

    // The water users of the window over a production structure while it is open: then only their
    // outlets are written; none: every nature user's.
    const QStringList* WaterUsers = nullptr;
    bool ExportFailed = false;
    bool InvertLines130And150 = false;
    QList<TExternalStorage> ExternalStorageMD;
    TDeclarationValues DeclarationValues;

    // The region's first two characters, "_рсч_", the short name without quotes and slashes, the year,
    // "_", DD-MM-YYYY, "_", hh-mm-ss and ".xml".
    static QString FileName(const QString& region, const QString& shortName, const QString& yearText,
                            const QDateTime& moment);
    // Writes the declaration of Code with the sections of Subdivisions into Folder; the full path of
    // the file written, empty when the export ended early (its messages shown).
    QString TotallDownload(const QString& code, const QStringList& subdivisions, const QString& folder,
                           const QDateTime& moment);

    // The section writers: each appends its lines to List; a result above 0 means failure.
    void Save_ORG_INFO(const TRowValues& card, const QString& code, QStringList& list);
    void Save_EMISSION_DOC(QStringList& list, const QString& code);
    int Save_EMISS_OBJECT(QStringList& list, const QString& code);
    void Save_WATER_DOC(QStringList& list, const QString& code);
    void Save_WASTE_DOC(QStringList& list, const QString& code);
    int Save_DOC_TECH_RPT(QStringList& list, const QString& code);
    int Save_WATER_OBJECT(QStringList& list, const QString& code);
    void Save_WASTE_OBJECT(QStringList& list, const QString& code);
    int SaveExternalStorages(QStringList& list);
    int Save_CALC_PAYMENT(QStringList& list, const QString& oktmo);

private:
    TIBSQL& query_;
    TTitleSheet& sheet_;

    int year() const;
    QString region() const;
    void message(const QString& text, const QString& title) const;
    void progress(const QString& text, int position, int count) const;
    // The code, a blank, the nature user's short name and the step, for the progress.
    QString stepOf(const QString& code, const QString& step);
    // "Необходимо ОКТМО в разделе "Фактический адрес" в карточке " with the code and short name; 1.
    int noActualOktmo(const QString& code);
    // Appends the bridge's block for the nature user (an "E" answer is a warning, nothing appended).
    void bridgeBlock(QStringList& list, const QString& code, const QString& task, const QString& block);
    TRowValues address(const QString& code, int id);
    TRowValues chief(const QString& code);
    QString rpnName(const QString& rpnCode);
    QString orgScale(const QString& code);
    void calcPaymentHead(QStringList& list, const TRowValues& card, const TRowValues& title, const QString& code);
    void waterPayments(QStringList& list, const QString& kodp);
    void wastePayment(QStringList& list, const QString& kodp, const QString& oktmo);
    void externalStorage(const QString& groro, const QString& inn, int external);
};

// Element texts of the document: the value escaped (&, < and >), optional ones left out when blank
// and, with SkipZero, when the text is a zero amount.
void XmlElement(QStringList& list, const QString& name, const QString& value);
void XmlOptional(QStringList& list, const QString& name, const QString& value, bool skipZero = false);
// The value cleaned of ! " ' * / ? and backslash.
QString Cleaned(const QVariant& value);
// yyyy-mm-dd; empty for no date.
QString XmlDateOf(const QVariant& value);

}   // namespace feecalc
