#include "modules/fees/core/analysis/FederalDbf.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/dbf/DbfTable.h"
#include "platform/text/Currency.h"
#include "platform/text/TextRoutines.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <optional>

namespace feecalc {

namespace {

const QString LedgerColumns = QStringLiteral(
    "ID, INN, KPP, NAME, KODP, KBK, OKATO, PQ, PYEAR, PDATE, AMOUNT, AN1, AN2, AN3, AN4, AN5, AL1, AL2, AL3, "
    "AS1, AS2, AS3, AS4, AS5, SUMMFB1, SUMMFB2, SUMMFB3");
const QStringList SortableColumns = {QStringLiteral("INN"),   QStringLiteral("KPP"), QStringLiteral("NAME"),
                                     QStringLiteral("AMOUNT"), QStringLiteral("OKATO"), QStringLiteral("KBK"),
                                     QStringLiteral("PQ"),    QStringLiteral("PYEAR"), QStringLiteral("PDATE")};

QString TooLargeSelectionText()
{
    return QStringLiteral("Слишком большая выборка, попробуйте изменить значения отбора (период, ОКАТО).");
}

}   // namespace

namespace {

// The ledger's own selection: its conditions from " from" on, and their values.
std::pair<QString, std::vector<std::pair<QString, QVariant>>> LedgerSelection(const TDbfSelection& s)
{
    QString where = QStringLiteral(" from PAYMENT_ARRIVAL where GNV(RETREC) not in (10, 11, 13) and APPTYPE = 1 "
                                   "and DTURNS = :pKIND");
    std::vector<std::pair<QString, QVariant>> values{{QStringLiteral("pKIND"), s.Kind}};
    if (s.ByDates) {
        where += QStringLiteral(" and PDATE between :pBDATE and :pEDATE");
        values.emplace_back(QStringLiteral("pBDATE"), s.Begin);
        values.emplace_back(QStringLiteral("pEDATE"), s.End);
    } else {
        where += QStringLiteral(" and PYEAR = :pYEAR and PQ = :pPQ");
        values.emplace_back(QStringLiteral("pYEAR"), s.Year);
        values.emplace_back(QStringLiteral("pPQ"), s.Quarter);
    }
    if (const QString prefix = TerritoryPrefix(s.Okato); !prefix.isEmpty()) {
        where += QStringLiteral(" and OKATO starting with :pOKATO");
        values.emplace_back(QStringLiteral("pOKATO"), prefix);
    }
    where += QStringLiteral(" and GS(INN) <> ''");
    return {where, values};
}

}   // namespace

TAccountStatements DbfSelectionStatements(const TDbfSelection& s, const QString& orderField, bool descending)
{
    const QString order = SortableColumns.contains(orderField.toUpper()) ? orderField.toUpper() : QStringLiteral("INN");
    const QString orderBy = QStringLiteral(" order by ") + order + (descending ? QStringLiteral(" desc") : QString());
    TAccountStatements statements;
    if (s.AutoKbk) {
        statements.Select =
            QStringLiteral("select * from PAYMENT_TO_DBF(:pKIND, :pPQ, :pYEAR, :pBDATE, :pEDATE, :pOKATO)") + orderBy;
        statements.Values = {{QStringLiteral("pKIND"), s.Kind},
                             {QStringLiteral("pPQ"), s.ByDates ? 0 : s.Quarter},
                             {QStringLiteral("pYEAR"), s.ByDates ? 0 : s.Year},
                             {QStringLiteral("pBDATE"), s.ByDates ? QVariant(s.Begin) : QVariant()},
                             {QStringLiteral("pEDATE"), s.ByDates ? QVariant(s.End) : QVariant()},
                             {QStringLiteral("pOKATO"), s.Okato.trimmed()}};
    } else {
        const auto [where, values] = LedgerSelection(s);
        statements.Select = QStringLiteral("select ") + LedgerColumns + where + orderBy;
        statements.Values = values;
    }
    return statements;
}

int CountDbfSelection(const TDbfSelection& s)
{
    const auto [where, values] = LedgerSelection(s);
    QVariantList list;
    for (const auto& value : values)
        list << value.second;
    bool number = false;
    const int count = DM->QueryFirstValue(QStringLiteral("select count(*)") + where, list).toInt(&number);
    return number ? count : 0;
}

bool HasLegalAddress(const QString& kodp, bool noAddressControl)
{
    if (noAddressControl)
        return true;
    if (kodp.trimmed().isEmpty())
        return false;
    return !DM->QueryFirstValue(QStringLiteral("select first 1 ADDRESS from ADDRESSES where ID = 0 and NUCODE = :pKOD "
                                               "and trim(ADDRESS) <> ''"),
                                {kodp.trimmed()})
                .trimmed()
                .isEmpty() ||
           !DM->QueryFirstValue(QStringLiteral("select ADR from B0002 where KOD = :pKOD"), {kodp.trimmed()})
                .trimmed()
                .isEmpty();
}

QStringList DbfOutputNames()
{
    return {QStringLiteral("R_RPN_ORG.dbf"), QStringLiteral("ORGOKVLIST.dbf"), QStringLiteral("CALC_PAYM.dbf"),
            QStringLiteral("CPTOTOKATO.dbf")};
}

QStringList DbfTemplateNames()
{
    return {QStringLiteral("p1table.DBF"), QStringLiteral("p2table.DBF"), QStringLiteral("p3table.DBF"),
            QStringLiteral("p4table.DBF")};
}

QList<TDbfFieldDef> DbfTemplateFields(int table)
{
    const auto text = [](const char* name, int length) { return TDbfFieldDef{QString::fromLatin1(name), 'C', length, 0}; };
    const auto integer = [](const char* name, int length) { return TDbfFieldDef{QString::fromLatin1(name), 'N', length, 0}; };
    const auto money = [](const char* name) { return TDbfFieldDef{QString::fromLatin1(name), 'N', 17, 2}; };
    switch (table) {
    case 0:
        return {text("ID_ORG", 32),     text("FNAME", 254),     text("SNAME", 160),     integer("FINDIVID", 1),
                text("INN", 12),        text("OGRN", 15),       {QStringLiteral("REG_DATE"), 'D', 8, 0},
                text("KPP", 9),         text("ADDJ_OKATO", 11), text("ADDJ_INDEX", 10), text("ADDR_JUR", 254),
                text("ADDJ_STR", 254),  text("ADDF_OKATO", 11), text("ADDF_INDEX", 10), text("ADDR_FACT", 254),
                text("ADDF_STR", 254),  text("PHONE", 50),      text("EMAIL", 100),     text("FAX", 20),
                integer("ORG_SCALE", 2), text("CHIEF", 250),    text("CHIEF_POST", 250), text("PHONE_CH", 50),
                text("ACNTG", 250),     text("PHONE_ACG", 50),  text("CURR_ACC", 30),   text("BANK", 250),
                text("BIC", 20),        text("KORR_ACC", 30),   text("OKPO", 10)};
    case 1:
        return {text("ID_ORG", 32), text("OKVED_CODE", 20)};
    case 2:
        return {text("CPM_ID", 32),  integer("YEAR", 4),    integer("RPT_PERIOD", 1), integer("TYPE_DOC", 1),
                text("ROSPRIR", 254), text("ID_ORG", 32),   text("FNAME", 254),       text("ADDR_STR", 254),
                text("PHONE", 50),   text("CHIEF", 250),    text("ACNTG", 250)};
    default:
        return {text("TOK_ID", 32),     text("CPM_ID", 32),      text("OKATO", 11),       text("KBK", 20),
                money("S_NOPRIV"),      money("S_AIRPDV"),       money("S_AIRVSV"),       money("S_AIRLIM"),
                money("S_TRANSP"),      money("S_WTPDS"),        money("S_WTVSS"),        money("S_WTLIM"),
                money("S_WSINLIM"),     money("S_WSNOLIM"),      money("S_PAY")};
    }
}

void CreateDbfTemplates(const QString& folder)
{
    const QStringList names = DbfTemplateNames();
    for (int table = 0; table < 4; ++table)
        TDbfTable::Create(QDir(folder).filePath(names[table]), DbfTemplateFields(table), TDbfFormat::FoxPro,
                          TDbfCodePage::Windows1251);
}

QString FederalId(const QString& text)
{
    return PadLeftWith(QLatin1Char('0'), text, 32).left(32);
}

QString CalculationId(const QString& quarter, const QString& year, const QString& rowId)
{
    return FederalId(PadLeftWith(QLatin1Char('0'), quarter, 2) + PadLeftWith(QLatin1Char('0'), year, 4) + rowId);
}

int ReportingPeriod(int quarter)
{
    return quarter == 0 ? 5 : quarter == 5 ? 0 : quarter;
}

namespace {

// What the tables take of a nature user, read once per export.
struct TDbfPayer
{
    bool Skipped = false;
    QString Fname, Sname, Inn, Ogrn, Kpp, Phone, Email, Fax, Account, Bank, Bic, CorrAccount, Okpo, Okved;
    QDate RegDate;
    QString JurOkato, JurIndex, JurAddress, JurStreet, FactOkato, FactIndex, FactAddress, FactStreet;
    std::optional<int> Scale;
    QString Chief, ChiefPost, ChiefPhone, Accountant, AccountantPhone;
};

QString Cell(const QVariantList& row, int i)
{
    return row.value(i).toString().trimmed();
}

QString StreetText(const QVariantList& row)
{
    QStringList parts;
    for (int i = 4; i <= 6; ++i)
        if (!Cell(row, i).isEmpty())
            parts << Cell(row, i);
    return parts.join(QStringLiteral(", "));
}

TDbfPayer ReadPayer(const QString& kodp, bool noAddressControl)
{
    TDbfPayer p;
    const std::vector<QVariantList> card = DM->QueryRows(
        QStringLiteral("select PNAZ, SNAZ, INN, REGR, DATEINN, KPP, ADR, ADRI, TELR, EMAIL, FAX, RSCH, NAB, BIK, KOR, "
                       "OKPO, OKOH1 from B0002 where KOD = :pKOD"),
        {kodp});
    const QVariantList b = card.empty() ? QVariantList() : card.front();
    const std::vector<QVariantList> addresses = DM->QueryRows(
        QStringLiteral("select a.ID, a.OKATO, a.POSTCODE, a.ADDRESS, a.STREET, a.HOUSE, a.CORPUS, "
                       "(select r.NAME from FULLNAMEREG(a.CODE) r) from ADDRESSES a where a.NUCODE = :pKOD order by a.ID"),
        {kodp});
    const QString adr = Cell(b, 6);
    const QString firstRegion = addresses.empty() ? QString() : Cell(addresses.front(), 7);
    if (firstRegion.isEmpty() && adr.isEmpty() && !noAddressControl) {
        p.Skipped = true;
        return p;
    }
    p.Fname = Cell(b, 0).left(255);
    p.Sname = Cell(b, 1);
    p.Inn = Cell(b, 2);
    p.Ogrn = Cell(b, 3);
    const QDate registered = b.value(4).toDate();
    if (registered.isValid() && registered > QDate(1950, 1, 1))
        p.RegDate = registered;
    p.Kpp = Cell(b, 5);
    p.Phone = Cell(b, 8);
    p.Email = Cell(b, 9);
    p.Fax = Cell(b, 10);
    p.Account = Cell(b, 11);
    p.Bank = Cell(b, 12);
    p.Bic = Cell(b, 13);
    p.CorrAccount = Cell(b, 14);
    p.Okpo = Cell(b, 15);
    p.Okved = Cell(b, 16);
    p.JurAddress = adr;
    p.FactAddress = Cell(b, 7);
    for (const QVariantList& a : addresses) {
        if (a.value(0).toInt() == 0) {
            p.JurOkato = Cell(a, 1);
            p.JurIndex = Cell(a, 2);
            p.JurAddress = Cell(a, 3);
            p.JurStreet = StreetText(a);
        } else if (a.value(0).toInt() == 1) {
            p.FactOkato = Cell(a, 1);
            p.FactIndex = Cell(a, 2);
            p.FactAddress = Cell(a, 3);
            p.FactStreet = StreetText(a);
        }
    }
    const QString smallest = DM->QueryFirstValue(
        QStringLiteral("select min(n.ID) from NU_ATTR n join PAYMENT_KIND k on k.ID = n.ID where n.CODE = :pKOD and k.GRP = 2"),
        {kodp});
    switch (smallest.toInt()) {
    case 6: p.Scale = 4; break;
    case 7: p.Scale = 5; break;
    case 8: p.Scale = 6; break;
    case 12: p.Scale = 3; break;
    default: break;
    }
    for (const QVariantList& d : DM->QueryRows(
             QStringLiteral("select KODD, FIO, NDOLJ, PHONE from SPRDOLJ where KODP = :pKOD and KODD in (1, 2) order by ID desc"),
             {kodp})) {
        if (d.value(0).toInt() == 1) {
            p.Chief = Cell(d, 1);
            p.ChiefPost = Cell(d, 2);
            p.ChiefPhone = Cell(d, 3);
        } else {
            p.Accountant = Cell(d, 1);
            p.AccountantPhone = Cell(d, 3);
        }
    }
    return p;
}

void WritePayer(TDbfTable& orgs, TDbfTable& okved, const QString& idOrg, const TDbfPayer& p)
{
    orgs.Append();
    orgs.SetString(QStringLiteral("ID_ORG"), idOrg);
    orgs.SetString(QStringLiteral("FNAME"), p.Fname);
    orgs.SetString(QStringLiteral("SNAME"), p.Sname);
    orgs.SetInteger(QStringLiteral("FINDIVID"), 0);
    orgs.SetString(QStringLiteral("INN"), p.Inn);
    orgs.SetString(QStringLiteral("OGRN"), p.Ogrn);
    if (p.RegDate.isValid())
        orgs.SetDate(QStringLiteral("REG_DATE"), p.RegDate);
    orgs.SetString(QStringLiteral("KPP"), p.Kpp);
    orgs.SetString(QStringLiteral("ADDJ_OKATO"), p.JurOkato);
    orgs.SetString(QStringLiteral("ADDJ_INDEX"), p.JurIndex);
    orgs.SetString(QStringLiteral("ADDR_JUR"), p.JurAddress);
    orgs.SetString(QStringLiteral("ADDJ_STR"), p.JurStreet);
    orgs.SetString(QStringLiteral("ADDF_OKATO"), p.FactOkato);
    orgs.SetString(QStringLiteral("ADDF_INDEX"), p.FactIndex);
    orgs.SetString(QStringLiteral("ADDR_FACT"), p.FactAddress);
    orgs.SetString(QStringLiteral("ADDF_STR"), p.FactStreet);
    orgs.SetString(QStringLiteral("PHONE"), p.Phone);
    orgs.SetString(QStringLiteral("EMAIL"), p.Email);
    orgs.SetString(QStringLiteral("FAX"), p.Fax);
    if (p.Scale)
        orgs.SetInteger(QStringLiteral("ORG_SCALE"), *p.Scale);
    orgs.SetString(QStringLiteral("CHIEF"), p.Chief);
    orgs.SetString(QStringLiteral("CHIEF_POST"), p.ChiefPost);
    orgs.SetString(QStringLiteral("PHONE_CH"), p.ChiefPhone);
    orgs.SetString(QStringLiteral("ACNTG"), p.Accountant);
    orgs.SetString(QStringLiteral("PHONE_ACG"), p.AccountantPhone);
    orgs.SetString(QStringLiteral("CURR_ACC"), p.Account);
    orgs.SetString(QStringLiteral("BANK"), p.Bank);
    orgs.SetString(QStringLiteral("BIC"), p.Bic);
    orgs.SetString(QStringLiteral("KORR_ACC"), p.CorrAccount);
    orgs.SetString(QStringLiteral("OKPO"), p.Okpo);
    orgs.Post();
    okved.Append();
    okved.SetString(QStringLiteral("ID_ORG"), idOrg);
    okved.SetString(QStringLiteral("OKVED_CODE"), p.Okved);
    okved.Post();
}

void WriteCalculation(TDbfTable& calcs, const QString& cpmId, int year, int period, const QString& rospriroda,
                      const QString& idOrg, const TDbfPayer& p)
{
    calcs.Append();
    calcs.SetString(QStringLiteral("CPM_ID"), cpmId);
    calcs.SetInteger(QStringLiteral("YEAR"), year);
    calcs.SetInteger(QStringLiteral("RPT_PERIOD"), period);
    calcs.SetInteger(QStringLiteral("TYPE_DOC"), 1);
    calcs.SetString(QStringLiteral("ROSPRIR"), rospriroda.left(255));
    calcs.SetString(QStringLiteral("ID_ORG"), idOrg);
    calcs.SetString(QStringLiteral("FNAME"), p.Fname);
    calcs.SetString(QStringLiteral("ADDR_STR"), p.JurAddress.left(255));
    calcs.SetString(QStringLiteral("PHONE"), p.ChiefPhone);
    calcs.SetString(QStringLiteral("CHIEF"), p.Chief);
    calcs.SetString(QStringLiteral("ACNTG"), p.Accountant);
    calcs.Post();
}

void WriteAmounts(TDbfTable& amounts, const TDbfSourceRow& row, const QString& cpmId)
{
    const auto money = [&row](std::initializer_list<const char*> columns) {
        Currency sum;
        for (const char* column : columns)
            sum += Currency::FromDouble(row.Sum(column));
        return sum;
    };
    amounts.Append();
    amounts.SetString(QStringLiteral("TOK_ID"), FederalId(row.Id));
    amounts.SetString(QStringLiteral("CPM_ID"), cpmId);
    amounts.SetString(QStringLiteral("OKATO"), row.Okato);
    amounts.SetString(QStringLiteral("KBK"), row.Kbk);
    amounts.SetFloat(QStringLiteral("S_NOPRIV"),
                     money({"AN1", "AN2", "AN3", "AL1", "AL2", "AL3", "AS1", "AS2", "AS3"}).ToDouble());
    amounts.SetFloat(QStringLiteral("S_AIRPDV"), row.Sum("AN4"));
    amounts.SetFloat(QStringLiteral("S_AIRVSV"), row.Sum("AL1"));
    amounts.SetFloat(QStringLiteral("S_AIRLIM"), row.Sum("AS4"));
    amounts.SetFloat(QStringLiteral("S_TRANSP"), money({"AN5", "AS5"}).ToDouble());
    amounts.SetFloat(QStringLiteral("S_WTPDS"), row.Sum("AN2"));
    amounts.SetFloat(QStringLiteral("S_WTVSS"), row.Sum("AL2"));
    amounts.SetFloat(QStringLiteral("S_WTLIM"), row.Sum("AS2"));
    amounts.SetFloat(QStringLiteral("S_WSINLIM"), row.Sum("AL3"));
    amounts.SetFloat(QStringLiteral("S_WSNOLIM"), row.Sum("AS3"));
    const Currency paid = money({"SUMMFB1", "SUMMFB2", "SUMMFB3"});
    amounts.SetFloat(QStringLiteral("S_PAY"), paid.raw == 0 ? row.Sum("AMOUNT") : paid.ToDouble());
    amounts.Post();
}

}   // namespace

TDbfExportResult ExportFederalDbf(const TDbfExport& e, const std::vector<TDbfSourceRow>& rows,
                                  const std::function<void(int)>& progress)
{
    TDbfExportResult result;
    const QStringList templates = DbfTemplateNames();
    for (const QString& name : templates)
        if (!QFile::exists(QDir(e.TemplateFolder).filePath(name))) {
            result.Error = QStringLiteral("Отсутствуют шаблоны выгрузки");
            result.Caption = QStringLiteral("Ошибка...");
            return result;
        }
    const QStringList outputs = DbfOutputNames();
    QStringList temporary;
    for (int i = 0; i < 4; ++i) {
        const QString target = QDir(e.Folder).filePath(outputs[i] + QStringLiteral(".part"));
        QFile::remove(target);
        if (!QFile::copy(QDir(e.TemplateFolder).filePath(templates[i]), target)) {
            for (const QString& made : temporary)
                QFile::remove(made);
            result.Error = QStringLiteral("Файл ") + outputs[i] + QStringLiteral(" не найден");
            result.Caption = QStringLiteral("Ошибка...");
            return result;
        }
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
        temporary << target;
    }
    const auto dropTemporary = qScopeGuard([&temporary] {
        for (const QString& made : temporary)
            QFile::remove(made);
    });
    TDbfTable tables[4];
    try {
        for (int i = 0; i < 4; ++i) {
            tables[i].Open(temporary[i]);
            tables[i].Zap();
        }
        QHash<QString, TDbfPayer> payers;    // by KODP, read once
        QHash<QString, QString> calculations;   // ID_ORG|RPT_PERIOD|YEAR -> CPM_ID
        int done = 0;
        for (const TDbfSourceRow& row : rows) {
            ++done;
            const bool chosen = e.All || e.Marks.contains(row.Id);
            if (!chosen || row.Kodp.isEmpty() || row.Kbk.isEmpty() || row.Year.size() > 4 || row.Quarter.size() != 1) {
                if (progress)
                    progress(done);
                continue;
            }
            auto payer = payers.find(row.Kodp);
            const bool firstOfPayer = payer == payers.end();
            if (firstOfPayer)
                payer = payers.insert(row.Kodp, ReadPayer(row.Kodp, e.NoAddressControl));
            if (payer->Skipped)
                continue;
            const QString idOrg = FederalId(row.Kodp);
            if (firstOfPayer)
                WritePayer(tables[0], tables[1], idOrg, *payer);
            const int period = ReportingPeriod(row.Quarter.toInt());
            const int year = row.Year.toInt();
            const QString key = idOrg + QLatin1Char('|') + QString::number(period) + QLatin1Char('|') + QString::number(year);
            auto calc = calculations.find(key);
            if (calc == calculations.end()) {
                calc = calculations.insert(key, CalculationId(row.Quarter, row.Year, row.Id));
                WriteCalculation(tables[2], *calc, year, period, e.Rospriroda, idOrg, *payer);
            }
            WriteAmounts(tables[3], row, *calc);
            ++result.Exported;
            if (progress)
                progress(done);
        }
        for (TDbfTable& table : tables)
            table.Close();
        for (int i = 0; i < 4; ++i) {
            const QString final = QDir(e.Folder).filePath(outputs[i]);
            QFile::remove(final);
            if (!QFile::rename(temporary[i], final))
                throw Exception(QStringLiteral("Не удалось записать файл ") + final);
        }
    } catch (const Exception& error) {
        for (TDbfTable& table : tables)
            table.Close();
        result.Error = TooLargeSelectionText() + QStringLiteral(" Возможна другая причина: ") + error.Message;
        result.Caption = QStringLiteral("Предупреждение...");
        result.Exported = 0;
    }
    return result;
}

}   // namespace feecalc
