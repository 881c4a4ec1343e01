/*
 * Cuts each line of a treasury file into fields by a table of character positions and posts the
 * result as a ledger row. The two loaders only choose the layout; LoadFixedWidth then reads the
 * file, uses the short key to drop unwanted and known lines, and builds the full record for the
 * rest. Field errors are collected in the record instead of thrown, so a line with a bad date or
 * amount is reported and still posted without that column. One log serves the whole file and is
 * saved after the last line.
 */
#include "modules/fees/core/payments/FixedWidthPayments.h"

#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

namespace feecalc {

namespace {

// 1-based positions and lengths of a layout's fields.
struct TSpan
{
    int From, Length;
    // Positions count from 1 and mid from 0: {17, 8} is mid(16, 8), characters 17 to 24. A line
    // that ends early gives a shorter or empty text, not an error.
    QString Of(const QString& line) const { return line.mid(From - 1, Length); }
};

// The tables below are filled by position, so the order of these members must stay in step with
// them.
struct TFixedFields
{
    TSpan InqId, Date, Number, Status, Inn, Kpp, Name, Acount, Bik, Akcount, Innp, Kppp, Namep, Acountp, Bikp,
        Akcountp, Kbk, Okato, Basis, Period, Purpose, Amount;
    int FirstRecord;   // lines before it are the header
    bool Trims;        // INN, KPP, NAME and OKATO trimmed
};

const TFixedFields& Fields(TFixedLayout layout)
{
    // This layout has no basis field; its {0, 0} is never read, because the basis is looked at
    // only for Settlement2005.
    static const TFixedFields register2003{{1, 16},   {17, 8},   {33, 3},   {44, 2},   {46, 12},  {58, 9},
                                           {67, 160}, {227, 20}, {247, 9},  {256, 20}, {276, 12}, {288, 9},
                                           {297, 160}, {457, 20}, {477, 9}, {486, 20}, {506, 20}, {526, 11},
                                           {0, 0},    {539, 10}, {576, 210}, {786, 15}, 0,       false};
    static const TFixedFields settlement2005{{1, 16},   {20, 8},   {17, 3},   {66, 2},   {68, 12},  {80, 9},
                                             {89, 160}, {409, 20}, {429, 9},  {438, 20}, {458, 12}, {470, 9},
                                             {479, 160}, {808, 20}, {799, 9}, {828, 20}, {900, 20}, {920, 11},
                                             {931, 2},  {933, 10}, {970, 210}, {31, 15}, 3,       true};
    return layout == TFixedLayout::Register2003 ? register2003 : settlement2005;
}

int NumberOr0(const QString& text)
{
    return StrToIntDef(text, 0);
}

// yyyymmdd; invalid when the parts make no date.
QDate LineDate(const QString& text)
{
    TDateTime value = 0;
    // Parts that are no number count as 0, which is no valid month or day, so blank text gives an
    // invalid date. "20050314" gives 14 March 2005 and "20051314" none.
    if (!TryEncodeDate(NumberOr0(text.mid(0, 4)), NumberOr0(text.mid(4, 2)), NumberOr0(text.mid(6, 2)), value))
        return {};
    return DateToQt(value);
}

QString Reason(const std::exception& error)
{
    // Platform exceptions carry their text in Message; for others what() is taken in the local
    // 8-bit encoding.
    const auto* known = dynamic_cast<const Exception*>(&error);
    return known ? known->Message : QString::fromLocal8Bit(error.what());
}

struct TFixedTexts
{
    QString LogKind, Journal;
};

void LoadFixedWidth(const QString& fileName, TFixedLayout layout, TTreasuryLoad& load)
{
    const TFixedFields& at = Fields(layout);
    const TFixedTexts texts =
        layout == TFixedLayout::Register2003
            ? TFixedTexts{QStringLiteral(" загрузка файла "),
                          QStringLiteral("Загрузка реестра платежных поручений из файла ")}
            : TFixedTexts{QStringLiteral(" загрузка файла информации из расчетных документов "),
                          QStringLiteral("Загрузка файла информации из расчетных документов ")};
    // The second argument is true for the register alone, whose files are in the DOS code page.
    const QStringList lines = ReadTreasuryLines(fileName, layout == TFixedLayout::Register2003);
    JournalLoading(texts.Journal + fileName);
    TArrivalLoadLog log(load, texts.LogKind, fileName);
    for (int i = at.FirstRecord; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const QString& line = lines[i];
        const TFixedKey key = ReadFixedWidthKey(line, layout);
        // Lines dropped by the KBK tests or as duplicates leave no trace in the log or the
        // journal.
        if (key.Kbk.trimmed().isEmpty() && !load.LoadEmptyKbk)
            continue;
        if (layout == TFixedLayout::Settlement2005 && key.Kbk.startsWith(QLatin1String("180")) && !load.LoadKbk180)
            continue;
        // CheckID needs a date, so today stands in when the line has none that is valid; PDATE is
        // not filled from it.
        if (!CheckID(key.InqId, QString(), key.Date.isValid() ? key.Date : load.Today()))
            continue;
        const TArrivalRecord record = ReadFixedWidthRecord(line, layout);
        const QString order = PaymentOrderLine(at.Number.Of(line).trimmed(), at.Name.Of(line).trimmed(),
                                               QStringLiteral("ОКАТО"), at.Okato.Of(line).trimmed(),
                                               at.Inn.Of(line).trimmed(), at.Kpp.Of(line).trimmed());
        // The message goes to both the log and the journal, the raw line to the log only.
        auto report = [&](const QString& error) {
            log.Add(order + error);
            log.Add(line);
            JournalLoading(order + error);
        };
        // Reported before posting, and the record goes on regardless: an unreadable amount gives
        // one message and a row without AMOUNT.
        for (const QString& error : record.Errors)
            report(error);
        try {
            // EAbort is passed on and ends the load before the log is saved. It is what
            // TArrivalWriter's handlers throw for a missing region or a refused early date. Other
            // exceptions cost only this one line.
            PostThroughRows(load.Rows, record);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& error) {
            report(QStringLiteral(", ошибка структуры записи, платежное поручение не загружено - ") + Reason(error));
        }
    }
    log.Save();
}

}   // namespace

TFixedKey ReadFixedWidthKey(const QString& line, TFixedLayout layout)
{
    const TFixedFields& at = Fields(layout);
    return {at.InqId.Of(line), at.Kbk.Of(line), LineDate(at.Date.Of(line))};
}

TArrivalRecord ReadFixedWidthRecord(const QString& line, TFixedLayout layout)
{
    const TFixedFields& at = Fields(layout);
    TArrivalRecord record;
    // Only the fields that follow Trims go through here; the others, KBK and INQ_ID among them,
    // keep their padding.
    auto text = [&](const TSpan& span, bool trim) {
        const QString value = span.Of(line);
        return trim ? value.trimmed() : value;
    };
    record.Set(QStringLiteral("INQ_ID"), at.InqId.Of(line));
    record.Set(QStringLiteral("PSTATUS"), NumberOr0(at.Status.Of(line)));
    record.Set(QStringLiteral("INN"), text(at.Inn, at.Trims));
    record.Set(QStringLiteral("KPP"), text(at.Kpp, at.Trims));
    record.Set(QStringLiteral("OKATO"), text(at.Okato, at.Trims));
    record.Set(QStringLiteral("NAME"), text(at.Name, at.Trims));
    record.Set(QStringLiteral("NMB_PAYORDER"), at.Number.Of(line));
    const QString date = at.Date.Of(line);
    try {
        // EncodeDate is used here, unlike in LineDate, because it throws and so supplies the text
        // of the error.
        record.Set(QStringLiteral("PDATE"), DateToQt(EncodeDate(NumberOr0(date.mid(0, 4)), NumberOr0(date.mid(4, 2)),
                                                                NumberOr0(date.mid(6, 2)))));
    } catch (const EConvertError& error) {
        record.Errors << QStringLiteral(", ошибка в дате - ") + error.Message;
    }
    const QString amount = at.Amount.Of(line);
    try {
        // Twelve characters of whole units, one separator that is not checked, then two of
        // hundredths: "000000001234.56" is 1234 + 56 / 100 = 1234.56.
        record.Set(QStringLiteral("AMOUNT"),
                   double(StrToInt64(amount.mid(0, 12))) + StrToInt(amount.mid(13, 2)) / 100.0);
    } catch (const EConvertError& error) {
        record.Errors << QStringLiteral(", ошибка в сумме платежа - ") + error.Message;
    }
    const QString purpose = at.Purpose.Of(line);
    // In the 2005 layout the purpose is preceded by characters 931 to 942, which are the basis and
    // the period together.
    record.Set(QStringLiteral("APPOINTMENT"),
               layout == TFixedLayout::Register2003 ? purpose
                                                    : line.mid(930, 12) + QStringLiteral("\r\n") + purpose);
    const QString period = at.Period.Of(line);
    try {
        // "КВ.02.2006" gives PQ 2, and a period with another prefix gives 5. With КВ and a blank
        // quarter PQ is not set and no error is noted.
        if (period.left(2) != QStringLiteral("КВ"))
            record.Set(QStringLiteral("PQ"), 5);
        else if (const QString quarter = period.mid(3, 2).trimmed(); !quarter.isEmpty())
            record.Set(QStringLiteral("PQ"), StrToInt(quarter));
    } catch (const EConvertError& error) {
        record.Errors << QStringLiteral(", ошибка периоде платежа - ") + error.Message;
    }
    const QString kbk = at.Kbk.Of(line);
    try {
        // The year stands at the same place whatever the prefix, "2006" in "КВ.02.2006"; a blank
        // one leaves PYEAR out without an error.
        if (const QString year = period.mid(6, 4).trimmed(); !year.isEmpty())
            record.Set(QStringLiteral("PYEAR"), StrToInt(year));
    } catch (const EConvertError& error) {
        record.Errors << QStringLiteral(", ошибка в годе платежа или типе платежа - ") + error.Message;
    }
    // The basis ТП settles the type as FeeApp whatever the KBK says; otherwise the type comes from
    // the KBK.
    const bool taxBasis = layout == TFixedLayout::Settlement2005 && at.Basis.Of(line).toUpper() == QStringLiteral("ТП");
    record.Set(QStringLiteral("APPTYPE"), taxBasis ? int(FeeApp) : AppTypeFromKbkDigit(kbk));
    record.Set(QStringLiteral("ACOUNT"), at.Acount.Of(line));
    record.Set(QStringLiteral("BIK"), at.Bik.Of(line));
    record.Set(QStringLiteral("AKCOUNT"), at.Akcount.Of(line));
    record.Set(QStringLiteral("INNP"), at.Innp.Of(line));
    record.Set(QStringLiteral("KPPP"), at.Kppp.Of(line));
    record.Set(QStringLiteral("NAMEP"), at.Namep.Of(line));
    record.Set(QStringLiteral("ACOUNTP"), at.Acountp.Of(line));
    record.Set(QStringLiteral("BIKP"), at.Bikp.Of(line));
    record.Set(QStringLiteral("AKCOUNTP"), at.Akcountp.Of(line));
    record.Set(QStringLiteral("KBK"), kbk);
    return record;
}

void LoadPayments(const QString& fileName, TTreasuryLoad& load)
{
    LoadFixedWidth(fileName, TFixedLayout::Register2003, load);
}

void LoadNewPayments(const QString& fileName, TTreasuryLoad& load)
{
    LoadFixedWidth(fileName, TFixedLayout::Settlement2005, load);
}

}   // namespace feecalc
