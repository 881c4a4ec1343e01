#include "modules/tables/core/SludgeEntries.h"

#include "modules/tables/core/SludgeGroup.h"
#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include <QList>
#include <QPair>
#include <QScopeGuard>

namespace tables {

namespace {

using TColumns = QList<QPair<QString, QVariant>>;

QString Insert(const QString& table, const TColumns& columns)
{
    const QString id = DM->NewId();
    QStringList names{QStringLiteral("id")};
    QStringList places{QStringLiteral(":ID")};
    QVariantList values{id};
    for (const auto& [name, value] : columns) {
        names << name;
        places << QLatin1Char(':') + name.toUpper();
        values << value;
    }
    DM->ExecQuerySQL(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(table, names.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))),
                     values);
    return id;
}

QVariant OrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool IsGroupEntry(TSludgeEntry entry)
{
    return entry != TSludgeEntry::OutsideReceipt && entry != TSludgeEntry::OutsideTransfer;
}

// The kind chosen for the enterprise, with the module's enterprise set to it for the call.
QString ChooseKindFor(const QString& enterprise, const TSludgeEntryDialogs& dialogs)
{
    const QString kept = TS.Kodp;
    TS.Kodp = enterprise;
    const auto restore = qScopeGuard([kept] { TS.Kodp = kept; });
    return dialogs.ChooseKind(enterprise);
}

struct TEntryContext
{
    TSludgeEntry Entry;
    TSludgePit Pit;
    TSludgePlace Place;
    QString Kind;
    QDate Date;
};

QString WritePrimaryAndDerived(const TEntryContext& c)
{
    const TSludgePit& p = c.Pit;
    const QString& e = c.Place.Enterprise;
    const QString& l = c.Place.Region;
    const bool atPit = p.Kodp == e;
    const TColumns common{{QStringLiteral("id1"), c.Kind}, {QStringLiteral("dateotx"), c.Date}};
    const auto with = [&](TColumns more) { return common + more; };
    const auto derived = [&](const QString& primary, const QString& kind, TColumns more) {
        return TColumns{{QStringLiteral("id1"), kind}, {QStringLiteral("dateotx"), c.Date},
                        {QStringLiteral("idsvo"), primary}}
             + more;
    };
    switch (c.Entry) {
    case TSludgeEntry::Formation: {
        const QString primary = Insert(QStringLiteral("invobr"), with({{QStringLiteral("kodp"), e},
                                                                        {QStringLiteral("reg"), OrNull(l)},
                                                                        {QStringLiteral("id_pl"), atPit ? QVariant(p.Id) : QVariant()}}));
        if (atPit)
            return primary;
        Insert(QStringLiteral("invper"), derived(primary, c.Kind, {{QStringLiteral("kodp"), e}, {QStringLiteral("reg"), OrNull(l)},
                                                                   {QStringLiteral("idp"), OrNull(FindOrCreateContract(e, p.Kodp, 2, p.Reg))},
                                                                   {QStringLiteral("kcp"), 4}, {QStringLiteral("kdo"), 14}}));
        QString kind = c.Kind;
        CopyWasteKindToEnterprise(p.Kodp, kind, l);
        Insert(QStringLiteral("invpost"), derived(primary, kind, {{QStringLiteral("kodp"), p.Kodp}, {QStringLiteral("reg"), p.Reg},
                                                                  {QStringLiteral("idp"), OrNull(FindOrCreateContract(p.Kodp, e, 1, l))},
                                                                  {QStringLiteral("id_pl"), p.Id}, {QStringLiteral("kcp"), 4},
                                                                  {QStringLiteral("kdo"), 5}}));
        return primary;
    }
    case TSludgeEntry::BranchReceipt:
    case TSludgeEntry::BranchTransfer: {
        const bool receipt = c.Entry == TSludgeEntry::BranchReceipt;
        const QString primary = Insert(receipt ? QStringLiteral("invpost") : QStringLiteral("invper"),
                                       with({{QStringLiteral("kodp"), p.Kodp}, {QStringLiteral("reg"), p.Reg},
                                             {QStringLiteral("idp"), OrNull(FindOrCreateContract(p.Kodp, e, receipt ? 1 : 2, l))},
                                             {QStringLiteral("id_pl"), p.Id}, {QStringLiteral("kcp"), 4},
                                             {QStringLiteral("kdo"), 5}}));
        QString kind = c.Kind;
        CopyWasteKindToEnterprise(e, kind, l);
        Insert(receipt ? QStringLiteral("invper") : QStringLiteral("invpost"),
               derived(primary, kind, {{QStringLiteral("kodp"), e}, {QStringLiteral("reg"), OrNull(l)},
                                       {QStringLiteral("idp"), OrNull(FindOrCreateContract(e, p.Kodp, receipt ? 2 : 1, p.Reg))},
                                       {QStringLiteral("id_pl"), c.Place.Object}, {QStringLiteral("kcp"), 4},
                                       {QStringLiteral("kdo"), 5}}));
        return primary;
    }
    case TSludgeEntry::OutsideReceipt:
        return Insert(QStringLiteral("invpost"), with({{QStringLiteral("kodp"), p.Kodp}, {QStringLiteral("reg"), p.Reg},
                                                       {QStringLiteral("id_pl"), p.Id}, {QStringLiteral("kcp"), 4}}));
    case TSludgeEntry::OutsideTransfer:
        return Insert(QStringLiteral("invper"), with({{QStringLiteral("kodp"), p.Kodp}, {QStringLiteral("reg"), p.Reg},
                                                      {QStringLiteral("id_pl"), p.Id}}));
    case TSludgeEntry::Use:
    case TSludgeEntry::Neutralisation: {
        const bool use = c.Entry == TSludgeEntry::Use;
        const QString purpose =
            DM->GetSQL(QStringLiteral("select npurpose from waste_technlist where id = :ID"), {c.Place.Object});
        const QString way = use ? WayOfUse(purpose) : WayOfNeutralisation(purpose);
        const QString primary = Insert(use ? QStringLiteral("invisp") : QStringLiteral("invobz"),
                                       with({{QStringLiteral("ktex"), c.Place.Object},
                                             {use ? QStringLiteral("kio") : QStringLiteral("kso"), OrNull(way)},
                                             {QStringLiteral("id_pl"), atPit ? QVariant(p.Id) : QVariant()}}));
        if (atPit)
            return primary;
        const int purposeCode = use ? 1 : 2;
        Insert(QStringLiteral("invpost"), derived(primary, c.Kind, {{QStringLiteral("kodp"), e}, {QStringLiteral("reg"), OrNull(l)},
                                                                    {QStringLiteral("idp"), OrNull(FindOrCreateContract(e, p.Kodp, 1, l))},
                                                                    {QStringLiteral("kcp"), purposeCode}, {QStringLiteral("kdo"), 5}}));
        QString kind = c.Kind;
        CopyWasteKindToEnterprise(p.Kodp, kind, l);
        Insert(QStringLiteral("invper"), derived(primary, kind, {{QStringLiteral("kodp"), p.Kodp}, {QStringLiteral("reg"), p.Reg},
                                                                 {QStringLiteral("idp"), OrNull(FindOrCreateContract(p.Kodp, e, 2, p.Reg))},
                                                                 {QStringLiteral("id_pl"), p.Id}, {QStringLiteral("kcp"), purposeCode},
                                                                 {QStringLiteral("kdo"), 14}}));
        return primary;
    }
    }
    return {};
}

}   // namespace

QString WayOfUse(const QString& npurpose)
{
    static const QMap<int, QString> ways{{1, QStringLiteral("190")}, {2, QStringLiteral("280")}, {3, QStringLiteral("290")},
                                         {4, QStringLiteral("10")},  {5, QStringLiteral("210")}, {6, QStringLiteral("990")},
                                         {7, QStringLiteral("990")}, {8, QStringLiteral("990")}, {9, QStringLiteral("990")},
                                         {10, QStringLiteral("990")}, {11, QStringLiteral("990")}, {99, QStringLiteral("990")}};
    bool whole = false;
    const int code = npurpose.trimmed().toInt(&whole);
    return whole ? ways.value(code) : QString();
}

QString WayOfNeutralisation(const QString& npurpose)
{
    static const QMap<int, QString> ways{{1, QStringLiteral("7")},  {2, QStringLiteral("7")},  {3, QStringLiteral("7")},
                                         {4, QStringLiteral("7")},  {5, QStringLiteral("7")},  {6, QStringLiteral("1")},
                                         {7, QStringLiteral("7")},  {8, QStringLiteral("7")},  {9, QStringLiteral("2")},
                                         {10, QStringLiteral("1")}, {11, QStringLiteral("3")}, {99, QStringLiteral("7")}};
    bool whole = false;
    const int code = npurpose.trimmed().toInt(&whole);
    return whole ? ways.value(code) : QString();
}

QDate SludgeEntryDate(const QDate& today, const QDate& first, const QDate& last)
{
    if (today < first)
        return first;
    if (today > last)
        return last;
    return today;
}

std::optional<TSludgePlacePicker> SludgeEntryPicker(TSludgeEntry entry)
{
    const QString pits = QStringLiteral("Список филиалов и их шламовых амбаров");
    switch (entry) {
    case TSludgeEntry::Formation: return TSludgePlacePicker{-1, QString(), false};
    case TSludgeEntry::BranchReceipt:
    case TSludgeEntry::BranchTransfer: return TSludgePlacePicker{0, pits, true};
    case TSludgeEntry::Use:
        return TSludgePlacePicker{1, QStringLiteral("Список филиалов и их технологий по использованию шламов"), false};
    case TSludgeEntry::Neutralisation:
        return TSludgePlacePicker{2, QStringLiteral("Список филиалов и их технологий по обезвреживанию шламов"), false};
    default: return std::nullopt;
    }
}

QString RunSludgeEntry(TSludgeEntry entry, const TSludgePit& pit, const QDate& first, const QDate& last,
                       const QDate& today, const TSludgeEntryDialogs& dialogs)
{
    if (pit.Reg.isEmpty()) {
        dialogs.Message(NoPitLocationText);
        return {};
    }
    TEntryContext context{entry, pit, {}, {}, SludgeEntryDate(today, first, last)};
    const bool group = IsGroupEntry(entry);
    if (const auto picker = SludgeEntryPicker(entry)) {
        const QString main = DM->GetSQL(QStringLiteral("select first 1 kodp from getmainpr(:KODP)"), {TS.Kodp});
        const auto place = dialogs.ChoosePlace(*picker, picker->LeaveOutPitEnterprise ? pit.Kodp : QString(), main);
        if (!place || (entry == TSludgeEntry::Formation ? place->Enterprise.isEmpty() : place->Object.isEmpty()))
            return {};
        context.Place = *place;
    }
    const bool kindForPlace =
        entry == TSludgeEntry::Formation || entry == TSludgeEntry::Use || entry == TSludgeEntry::Neutralisation;
    context.Kind = kindForPlace ? ChooseKindFor(context.Place.Enterprise, dialogs) : dialogs.ChooseKind(pit.Kodp);
    if (context.Kind.isEmpty())
        return {};
    if (group && !HasPassportNumber(context.Kind)) {
        dialogs.Message(NoPassportNumberText);
        return {};
    }

    DM->MainTR.EnsureStarted();
    DM->ExecQuerySQL(QStringLiteral("savepoint SLUDGE_ENTRY"));
    QString primary;
    try {
        const bool atPlace = entry == TSludgeEntry::Formation;
        const bool byPlace = atPlace || entry == TSludgeEntry::Use || entry == TSludgeEntry::Neutralisation;
        RegisterKindInLimits(byPlace ? context.Place.Enterprise : pit.Kodp, atPlace ? context.Place.Region : pit.Reg,
                             context.Kind);
        primary = WritePrimaryAndDerived(context);
    } catch (...) {
        DM->ExecQuerySQL(QStringLiteral("rollback to savepoint SLUDGE_ENTRY"));
        throw;
    }
    DM->ExecQuerySQL(QStringLiteral("release savepoint SLUDGE_ENTRY"));
    if (group)
        DM->MainTR.CommitRetaining();
    return primary;
}

}   // namespace tables
