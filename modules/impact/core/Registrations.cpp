/*
 * Gives out, changes and cancels the registration numbers of objects (867), of payers (545) and
 * the ISKI codes (863), which span both. Object rows live in EREN, payer rows in EREINN, and
 * either kind is found by its owner and a region code the row's reg starts with. The preset and
 * numbering functions only read and propose; the registering ones check the input, write the rows
 * and commit last. They return an empty text on success, a message on refusal, and "-" when the
 * user declines a number already in use.
 */
#include "modules/impact/core/Registrations.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/core/ObjectRegistration.h"
#include "modules/impact/core/RegistrationNumbers.h"

#include "platform/text/TextRoutines.h"

namespace impactreg {

namespace {

// An empty result means the caller may go on. Zero has its own message because it stands for a
// number not entered; 999999 is the largest accepted, 1000000 is refused.
QString RefusedNumber(int number)
{
    if (number == 0)
        return QStringLiteral("Не задан регистрационный номер объекта!");
    if (number > 999999)
        return QStringLiteral("Неправильный регистрационный номер объекта!");
    return QString();
}

// A subject without an OKATO code takes the one the dialog's prefix gives.
void StoreSubjectOkato(TDM& dm, const QString& subject, bool hadOkato, const QString& prefix)
{
    // Whether a code was there comes from the caller's record, not from a fresh read, so that flag
    // must be filled truthfully or a stored code is overwritten.
    if (!hadOkato && !prefix.isEmpty())
        dm.ExecQuerySQL(QStringLiteral("update klreg set okato=:okato where kod=:kod"), {PaddedPrefix(prefix, 11), subject});
}

// Both values go in with one arg call, so a "%1" or "%2" inside a holder's name is not taken for a
// placeholder.
QString NumberInUse(const QString& holder, const QString& region)
{
    return QStringLiteral("Данный регистрационный номер используется.\n%1\n%2\nПродолжить регистрацию?").arg(holder, region);
}

}   // namespace

// Fills the dialog's record in two steps: first from the sources counted now, then from the stored
// registration. The flags are joined with "or", so a stored row can switch a kind of impact on but
// cannot switch off one that the sources show.
TRegistration867 Presets867(TDM& dm, const QString& kodp, const QString& subject)
{
    TRegistration867 r;
    r.Kodp = kodp;
    r.Subject = subject;
    r.Date = QDate::currentDate();
    const TSourceCounts c = CountObjectSources(dm, kodp, subject);
    r.Air = c.Air > 0;
    r.Discharge = c.Outlets > 0;
    r.Disposal = c.Sites > 0;
    r.Storage = c.Stores > 0;
    r.Mobile = c.Mobile > 0;
    // An object with no sources at all counts as stationary; only one with nothing but mobile
    // sources starts as not stationary.
    r.Stationary = c.Air + c.Outlets + c.Sites + c.Stores + c.Others > 0 || c.Mobile == 0;

    const QString digits = dm.GetSQL(QStringLiteral("select okato from klreg where kod=:kod"), {subject}).trimmed();
    // Must be taken from the untouched region code, since Register867 uses it to decide whether
    // the prefix is written back to the region.
    r.SubjectHadOkato = !digits.isEmpty();
    r.Prefix = digits.left(4);
    // The same filter and order as in Register867, so the row shown here is the row updated there.
    const QList<QVariantList> stored = dm.SelectRows(
        QStringLiteral("select first 1 regn,dater,typ,vozds,vozdp,voda,otx,vrotx,pipec from eren where kodp=:kodp and "
                       "reg starting with :subject order by reg"),
        {kodp, subject});
    if (!stored.isEmpty()) {
        const QVariantList& row = stored[0];
        const int typ = row[2].toInt();
        r.Number = row[0].toInt();
        if (row[1].toDate().isValid())
            r.Date = row[1].toDate();
        // The type is a sum of 1 for stationary and 2 for mobile: 1 sets the first flag, 2 the
        // second, 3 both. A null reads as 0 and sets neither.
        r.Stationary = r.Stationary || typ % 2 == 1;
        r.Mobile = r.Mobile || typ / 2 == 1;
        // The two stored air columns, stationary and mobile, fold into one flag here; Register867
        // splits it again by the object's type.
        r.Air = r.Air || row[3].toInt() > 0 || row[4].toInt() > 0;
        r.Discharge = r.Discharge || row[5].toInt() > 0;
        r.Disposal = r.Disposal || row[6].toInt() > 0;
        r.Storage = r.Storage || row[7].toInt() > 0;
        // A stored prefix replaces the one from the region's code, and only a null leaves that one
        // in place.
        if (!row[8].isNull())
            r.Prefix = row[8].toString();
    }
    return r;
}

// With no rows the maximum is null, which reads as 0 and gives 1. Gaps are not refilled: 1, 2 and
// 7 give 8. The number is not reserved, so Register867 looks for another holder when it saves.
int NextObjectNumber(TDM& dm, const QString& subject)
{
    return dm.GetSQL(QStringLiteral("select max(regn) from eren where reg starting with :subject"), {subject}).toInt() + 1;
}

QString Register867(TDM& dm, const TRegistration867& r, const std::function<bool(const QString&)>& confirm)
{
    if (const QString refused = RefusedNumber(r.Number); !refused.isEmpty())
        return refused;
    const QString kodp = r.Kodp;
    const QString number = QString::number(r.Number);
    // The left joins keep a conflict visible even when the enterprise or the region has no row of
    // its own; the question then shows an empty name. The subject is bound twice, as the region's
    // prefix and as the exact region of the row to leave out.
    const QList<QVariantList> holders =
        dm.SelectRows(QStringLiteral("select first 1 b.snaz, k.name from eren e left join b0002 b on b.kod=e.kodp left join "
                                "klreg k on k.kod=e.reg where e.reg starting with :subject and e.regn=:regn and "
                                "not (e.reg=:own and e.kodp=:kodp)"),
             {r.Subject, r.Number, r.Subject, kodp});
    // The question comes before the first write, so a refusal leaves the tables as they were.
    if (!holders.isEmpty()
        && !confirm(NumberInUse(holders[0][0].toString(), holders[0][1].toString())))
        return QStringLiteral("-");
    StoreSubjectOkato(dm, r.Subject, r.SubjectHadOkato, r.Prefix);
    // The row found here decides between update and insert, and its id is kept on a change, so the
    // journal refers to the same record.
    const QList<QVariantList> own = dm.SelectRows(
        QStringLiteral("select first 1 id from eren where kodp=:kodp and reg starting with :subject order by reg"),
        {kodp, r.Subject});
    const QString snaz = dm.GetSQL(QStringLiteral("select snaz from b0002 where kod=:kod"), {kodp});
    const QString id = own.isEmpty() ? dm.NewId() : own[0][0].toString();
    const QVariant date = r.Date.isValid() ? QVariant(r.Date) : QVariant();
    // The order matters: it follows the parameters of both statements below, with the id last for
    // the update's condition; the insert appends the object's code after it. An object with both
    // types and air impact stores type 3 and 1 in both air columns; a purely mobile one stores
    // type 2 and 1 in vozdp alone.
    const QVariantList values{r.Number,
                              date,
                              (r.Stationary ? 1 : 0) + (r.Mobile ? 2 : 0),
                              r.Subject,
                              PaddedPrefix(r.Prefix, 4),
                              r.Air && r.Stationary ? 1 : 0,
                              r.Air && r.Mobile ? 1 : 0,
                              r.Discharge ? 1 : 0,
                              r.Disposal ? 1 : 0,
                              r.Storage ? 1 : 0,
                              id};
    dm.WriteJournalRecord((own.isEmpty() ? QStringLiteral("Рег.№ по 867 ") : QStringLiteral("Изменен рег.№ по 867 ")) + number,
                          QStringLiteral("10"), QStringLiteral("EREN"), id, 0, kodp, snaz);
    if (own.isEmpty())
        dm.ExecQuerySQL(QStringLiteral("insert into eren (regn,dater,typ,reg,pipec,vozds,vozdp,voda,otx,vrotx,id,kodp) "
                                       "values (:regn,:dater,:typ,:reg,:pipec,:vozds,:vozdp,:voda,:otx,:vrotx,:id,:kodp)"),
                        values + QVariantList{kodp});
    else
        dm.ExecQuerySQL(QStringLiteral("update eren set regn=:regn,dater=:dater,typ=:typ,reg=:reg,pipec=:pipec,"
                                       "vozds=:vozds,vozdp=:vozdp,voda=:voda,otx=:otx,vrotx=:vrotx where id=:id"),
                        values);

    // Sources without a number are numbered after the largest, in the list's order.
    const QList<QVariantList> sources =
        dm.SelectRows(QStringLiteral("select tipist,id,coalesce(regn,0) from erist(:kodp,:reg) order by priz,regn,kod"),
             {kodp, r.Subject});
    // The largest number has to be known before any is given, because the list is ordered by priz
    // first and a numbered source may follow one without a number. Numbers 0, 4, 0 become 5, 4, 6.
    int next = 0;
    for (const QVariantList& source : sources)
        next = std::max(next, source[2].toInt());
    for (const QVariantList& source : sources) {
        // Numbered sources are left alone, so registering again only fills in those added since.
        if (source[2].toInt() != 0)
            continue;
        dm.ExecQuerySQL(QStringLiteral("insert into impactreg (id,tip,kod,kodp,reg,regn,dater) values "
                                       "(:id,:tip,:kod,:kodp,:reg,:regn,:dater)"),
                        {dm.NewId(), source[0], source[1], kodp, r.Subject, ++next, date});
    }
    // Committed once, after the object and its sources, so the object's number is not committed
    // ahead of theirs.
    dm.MainTR.CommitRetaining();
    return QString();
}

// Joins the payer's number with the object numbers of one region. It needs the object's 867
// registration: with no row, or a number of 0 or null, both parts come back empty.
TPayerNumbers ComposeNumbers545(TDM& dm, const QString& kodp, const QString& subject, int number)
{
    const QList<QVariantList> rows = dm.SelectRows(
        QStringLiteral("select first 1 regn,typ,pipec from eren where kodp=:kodp and reg starting with :subject"),
        {kodp, subject});
    if (rows.isEmpty() || rows[0][0].toInt() == 0)
        return {};
    const QVariant typ = rows[0][1];
    // A type that was never stated is passed on as no value, not as 0, so the composing function
    // can tell the two apart.
    const TObjectRegistration object{rows[0][0].toInt(), typ.isNull() ? std::nullopt : std::optional(typ.toInt()),
                                     rows[0][2].toString()};
    const QString digits = dm.GetSQL(QStringLiteral("select okato from klreg where kod=:kod"), {subject}).left(4);
    // Mobile sources are looked up in the rows of year 0, apart from the type stored with the
    // object. A null region is treated as empty and does not match a region code.
    const bool mobile = !dm.GetSQL(QStringLiteral("select first 1 id from b0401 where kodp=:kodp and year_=0 and "
                                                  "coalesce(reg,'') starting with :subject"),
                                   {kodp, subject})
                             .isEmpty();
    const TRegistrationNumbers numbers =
        ComposeRegistrationNumbers(object, digits, mobile, TPayerRegistration{number, {}, {}});
    const QString payer = numbers.PayerNumber + QLatin1Char('/');
    // A missing object part stays wholly empty; otherwise the payer's number and a slash would
    // stand alone and be stored as if they were a number.
    return {numbers.StationaryFlagged.isEmpty() ? QString() : payer + numbers.StationaryFlagged,
            numbers.MobileFlagged.isEmpty() ? QString() : payer + numbers.MobileFlagged};
}

// Counts over the payers as NextObjectNumber does over the objects: 1 for a region without
// numbers, otherwise one more than the largest.
int NextPayerNumber(TDM& dm, const QString& subject)
{
    return dm.GetSQL(QStringLiteral("select max(regn) from ereinn where reg starting with :subject"), {subject}).toInt() + 1;
}

// Takes the same steps as Register867 but for a payer, identified by INN. The object's code serves
// only to compose the two certificate numbers.
QString Register545(TDM& dm, const TRegistration545& r, const std::function<bool(const QString&)>& confirm)
{
    if (const QString refused = RefusedNumber(r.Number); !refused.isEmpty())
        return refused;
    // The payer's own rows are left out by INN, so saving an unchanged number again raises no
    // question.
    const QList<QVariantList> holders =
        dm.SelectRows(QStringLiteral("select first 1 e.inn, k.name from ereinn e left join klreg k on k.kod=e.reg where "
                                     "e.reg starting with :subject and e.regn=:regn and e.inn<>:inn"),
                      {r.Subject, r.Number, r.Inn});
    if (!holders.isEmpty() && !confirm(NumberInUse(holders[0][0].toString(), holders[0][1].toString())))
        return QStringLiteral("-");
    StoreSubjectOkato(dm, r.Subject, r.SubjectHadOkato, r.Prefix);
    // Numbers typed by the user are taken as they are, and the object's registration is then not
    // read.
    const TPayerNumbers numbers = r.Typed ? *r.Typed : ComposeNumbers545(dm, r.Kodp, r.Subject, r.Number);
    // An empty part is stored as null rather than as an empty text.
    const auto nullable = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    const QList<QVariantList> own = dm.SelectRows(
        QStringLiteral("select first 1 id from ereinn where inn=:inn and reg starting with :subject order by reg"),
        {r.Inn, r.Subject});
    const QString id = own.isEmpty() ? dm.NewId() : own[0][0].toString();
    // The id stands last for the update's condition; the insert adds the INN behind it.
    const QVariantList values{r.Number, r.Date.isValid() ? QVariant(r.Date) : QVariant(), r.Subject,
                              nullable(numbers.Stationary), nullable(numbers.Mobile), id};
    if (own.isEmpty()) {
        dm.WriteJournalRecord(QStringLiteral("Рег.№ по 545 %1 ИНН %2").arg(r.Number).arg(r.Inn), QStringLiteral("11"),
                              QStringLiteral("EREINN"), id, 0, QString(), QString());
        dm.ExecQuerySQL(QStringLiteral("insert into ereinn (regn,dater,reg,pipecs,pipecp,id,inn) values "
                                       "(:regn,:dater,:reg,:pipecs,:pipecp,:id,:inn)"),
                        values + QVariantList{r.Inn});
    } else {
        dm.ExecQuerySQL(QStringLiteral("update ereinn set regn=:regn,dater=:dater,reg=:reg,pipecs=:pipecs,pipecp=:pipecp "
                                       "where id=:id"),
                        values);
    }
    dm.MainTR.CommitRetaining();
    return QString();
}

// Proposes the parts of an ISKI code. A payer that already has a number in the region keeps it and
// gets the next object number; a new payer gets the next payer number and object 1. Nothing is
// written until Register863.
TIskiParts AutoIskiParts(TDM& dm, const QString& inn, const QString& subject, const QString& entityOkato,
                         const QString& siteOkato, bool sameSubject)
{
    TIskiParts parts;
    parts.SubjectDigits = entityOkato.left(4);
    const int registered =
        dm.GetSQL(QStringLiteral("select first 1 fullpipec from ereinn where inn=:inn and reg starting with :subject and "
                                 "coalesce(fullpipec,'')<>'' order by reg"),
                  {inn, subject})
            .toInt();
    int object = 1;
    if (registered != 0) {
        parts.EntityNumber = registered;
        // The payer's number is compared as text of four characters with leading zeros, the form
        // Register863 stores: 37 is looked up as "0037". Without the padding no object would be
        // found and numbering would restart at 1.
        const int largest =
            dm.GetSQL(QStringLiteral("select max(cast(iskigg as integer)) from eren where reg starting with :subject and "
                                     "iskiinn=:entity"),
                      {subject, RightAlignText(QString::number(registered), 4, QLatin1Char('0'))})
                .toInt();
        // Object numbers have two digits: after 98 comes 99, and after 99 the result is 0, meaning
        // none is left.
        object = largest > 98 ? 0 : largest + 1;
    } else {
        const int largest = dm.GetSQL(QStringLiteral("select max(cast(fullpipec as integer)) from ereinn where reg "
                                                     "starting with :subject and coalesce(fullpipec,'')<>''"),
                                      {subject})
                                .toInt();
        // Likewise for four digits: 9999 is the last, and the 0 after it is refused by Register863
        // as a number not given.
        parts.EntityNumber = largest > 9998 ? 0 : largest + 1;
    }
    // The object number goes into one of two places, depending on whether the site lies in the
    // payer's own region. In the same region the other region's digits are "0000", which keeps
    // them at the four characters Register863 demands.
    if (sameSubject) {
        parts.SameSubjectNumber = object;
        parts.OtherSubjectDigits = QStringLiteral("0000");
    } else {
        parts.OtherSubjectDigits = siteOkato.left(4);
        parts.OtherSubjectNumber = object;
    }
    return parts;
}

// Checks the parts, then stores the payer's number with the payer and the full code with the
// object. Unlike the other two registrations it has no confirmation step.
QString Register863(TDM& dm, const TRegistration863& r)
{
    const TIskiParts& p = r.Parts;
    if (r.Inn.trimmed().isEmpty())
        return QStringLiteral("Не задан инн объекта!");
    // One of the two object numbers is enough, since the place not used holds 0.
    if (p.EntityNumber == 0 || (p.SameSubjectNumber == 0 && p.OtherSubjectNumber == 0))
        return QStringLiteral("Не задан регистрационный номер объекта!");
    if (p.EntityNumber > 9999 || p.SameSubjectNumber > 99 || p.OtherSubjectNumber > 99 || p.EntityNumber < 0
        || p.SameSubjectNumber < 0 || p.OtherSubjectNumber < 0 || p.SubjectDigits.size() != 4
        || p.OtherSubjectDigits.size() != 4)
        return QStringLiteral("Неправильный регистрационный номер объекта!");
    const QString entity = RightAlignText(QString::number(p.EntityNumber), 4, QLatin1Char('0'));
    // If both numbers are given, the one for the other region is stored as the object's number.
    const int objectNumber = p.OtherSubjectNumber != 0 ? p.OtherSubjectNumber : p.SameSubjectNumber;
    const QString payerId =
        dm.GetSQL(QStringLiteral("select first 1 id from ereinn where inn=:inn and reg starting with :subject order by reg"),
                  {r.Inn, r.Subject});
    // A payer not yet registered under 545 gets a row with only this number; Register545 later
    // finds that row by INN and region and completes it.
    if (payerId.isEmpty())
        dm.ExecQuerySQL(QStringLiteral("insert into ereinn (id,inn,reg,fullpipec) values (:id,:inn,:reg,:fullpipec)"),
                        {dm.NewId(), r.Inn, r.Subject, entity});
    else
        dm.ExecQuerySQL(QStringLiteral("update ereinn set fullpipec=:fullpipec where id=:id"), {entity, payerId});
    const QString iski = ComposeIski(p.SubjectDigits, p.EntityNumber, p.SameSubjectNumber, p.OtherSubjectDigits,
                                     p.OtherSubjectNumber);
    // The payer and object numbers are stored beside the full code because AutoIskiParts and
    // Cancel863 search by them.
    const QVariantList values{iski, entity, RightAlignText(QString::number(objectNumber), 2, QLatin1Char('0'))};
    const QString id = dm.GetSQL(
        QStringLiteral("select first 1 id from eren where kodp=:kodp and reg starting with :subject order by reg"),
        {r.Kodp, r.Subject});
    // The new row has no 867 number; Presets867 reads that null as 0.
    if (id.isEmpty()) {
        dm.ExecQuerySQL(QStringLiteral("insert into eren (iski,iskiinn,iskigg,id,reg,kodp) values "
                                       "(:iski,:iskiinn,:iskigg,:id,:reg,:kodp)"),
                        values + QVariantList{dm.NewId(), r.Subject, r.Kodp});
    } else {
        dm.WriteJournalRecord(QStringLiteral("Изменен рег.№ по 863 ") + iski, QStringLiteral("10"), QStringLiteral("EREN"),
                              id, 0, r.Kodp, r.Snaz.isEmpty() ? QStringLiteral("?") : r.Snaz);
        dm.ExecQuerySQL(QStringLiteral("update eren set iski=:iski,iskiinn=:iskiinn,iskigg=:iskigg where id=:id"),
                        values + QVariantList{id});
    }
    dm.MainTR.CommitRetaining();
    return QString();
}

// Deletes the source numbers and the object's whole row, so an ISKI code kept in that row goes
// with it. Rows of each region whose code begins with the subject are included.
void Cancel867(TDM& dm, const QString& kodp, const QString& subject, int regn)
{
    for (const char* table : {"impactreg", "eren"})
        dm.ExecQuerySQL(QStringLiteral("delete from %1 where kodp=:kodp and reg starting with :subject")
                            .arg(QString::fromLatin1(table)),
                        {kodp, subject});
    // The journal gets the cancelled number where a registration records the row's id, and 1 where
    // that one passes 0.
    dm.WriteJournalRecord(QStringLiteral("Рег.№ по 867 %1").arg(regn), QStringLiteral("10"), QStringLiteral("EREN"),
                          QString::number(regn), 1, kodp, QString());
    dm.MainTR.CommitRetaining();
}

// The payer's row is deleted whole, including the payer part of the ISKI code; the objects' rows
// in EREN stay as they are.
void Cancel545(TDM& dm, const QString& inn, const QString& subject, int regninn)
{
    dm.ExecQuerySQL(QStringLiteral("delete from ereinn where inn=:inn and reg starting with :subject"), {inn, subject});
    dm.WriteJournalRecord(QStringLiteral("Рег.№ по 545 %1").arg(regninn), QStringLiteral("11"), QStringLiteral("EREINN"),
                          inn, 1, QString(), QString());
    dm.MainTR.CommitRetaining();
}

// Clears the columns instead of deleting the row, which may also hold the object's 867
// registration.
void Cancel863(TDM& dm, const QString& kodp, const QString& subject, const QString& iski)
{
    // The sixth to ninth characters of the code are the payer's number, in the same four
    // characters as in iskiinn and fullpipec.
    const QString payer = iski.mid(5, 4);
    dm.ExecQuerySQL(QStringLiteral("update eren set iski=null,iskiinn=null,iskigg=null where kodp=:kodp and reg "
                                   "starting with :subject"),
                    {kodp, subject});
    dm.WriteJournalRecord(QStringLiteral("Рег.№ по 863 ") + iski, QStringLiteral("10"), QStringLiteral("EREN"), payer, 1,
                          kodp, QString());
    // Must run after the object's columns are cleared, or that object would still count as a user
    // of the number. With two objects under "0012", the first cancellation leaves the payer's
    // number in place and the second removes it.
    if (dm.GetSQL(QStringLiteral("select first 1 id from eren where reg starting with :subject and iskiinn=:payer"),
                  {subject, payer})
            .isEmpty())
        dm.ExecQuerySQL(QStringLiteral("update ereinn set fullpipec=null where fullpipec=:payer and reg starting with "
                                       ":subject"),
                        {payer, subject});
    dm.MainTR.CommitRetaining();
}

}   // namespace impactreg
