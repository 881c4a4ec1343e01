#include "modules/airfee/core/ConvertPayment.h"

#include "modules/airfee/core/DM.h"

#include "shared/data/TabUtil.h"

#include "platform/db/IBTransaction.h"
#include "platform/files/UserName.h"

#include <QDateTime>
#include <memory>

namespace emissionfee {

namespace {

QString WindowsUserName()
{
    const QString user = SystemUserName();
    return user.isEmpty() ? QStringLiteral("no name") : user;
}

}   // namespace

TConvertDM::TConvertDM(TDM& dm) : dm_(dm), transaction_(std::make_unique<TIBTransaction>(&dm.MainDB)) {}

TConvertDM::~TConvertDM() = default;

QList<TRazrVbr> TConvertDM::BuildPermitPieces(const QString& region, const QString& kodp, int period, int year)
{
    const QDate first = PeriodFirstDay(year, period);
    const QDate last = PeriodLastDay(year, period);
    TIBSQL permits(&dm_.MainDB, transaction_->InTransaction() ? transaction_.get() : &dm_.MainTR);
    permits.SetSQL(QStringLiteral(
        "select id, numreg, datev, datebegin, dateend from razrvbr where reg=:REG and kodp=:KODP and "
        "(datebegin between :B and :E or dateend between :B and :E or :B between datebegin and dateend or "
        ":E between datebegin and dateend) order by datebegin"));
    BindStatementParams(permits, {region, kodp, first, last});
    permits.ExecQuery();
    QList<TRazrVbr> pieces;
    for (; !permits.Eof(); permits.Next()) {
        TRazrVbr piece;
        piece.Id = permits.Fields(0).AsInt64();
        piece.Number = permits.Fields(1).AsString();
        piece.IssueDate = permits.Fields(2).AsVariant().toDate();
        piece.TermBegin = permits.Fields(3).AsVariant().toDate();
        piece.TermEnd = permits.Fields(4).AsVariant().toDate();
        piece.PeriodBegin = std::max(first, piece.TermBegin);
        piece.PeriodEnd = piece.TermEnd.isValid() ? std::min(last, piece.TermEnd) : last;
        pieces << piece;
    }
    if (pieces.isEmpty())
        return {WithoutPermitPart(first, last)};
    const TRazrVbr& firstPermit = pieces.first();
    if (firstPermit.TermBegin > first) {
        pieces.prepend(WithoutPermitPart(first, firstPermit.TermBegin.addDays(-1)));
    } else if (firstPermit.TermEnd < last) {
        const QDate gapEnd = pieces.size() > 1 ? pieces[1].TermBegin.addDays(-1) : last;
        if (gapEnd > firstPermit.TermEnd)
            pieces.insert(1, WithoutPermitPart(firstPermit.TermEnd.addDays(1), gapEnd));
    }
    return pieces;
}

void TConvertDM::convertPiece(const TGroup& group, int index, const TRazrVbr& piece)
{
    const auto run = [this](const QString& sql, const QVariantList& params) {
        auto statement = std::make_unique<TIBSQL>(&dm_.MainDB, transaction_.get());
        statement->SetSQL(sql);
        statement->Prepare();
        BindStatementParams(*statement, params);
        statement->ExecQuery();
        return statement;
    };
    QString region = group.Region;
    if (region.isEmpty() && !piece.WithoutPermit) {
        region = dm_.GetSQL(QStringLiteral("select reg from razrvbr where id=:ID"), {piece.Id});
        if (region.length() == 2)
            region.clear();
    }
    if (region.isEmpty())
        return;
    const QString lineCondition = QStringLiteral(
        "year_=:YEAR_ and kv=:KV and kodp=:KODP and coalesce(reg, '')=:REG and coalesce(id, 0)=:ID and convert is null");
    const QVariantList lineParams = {group.Year, group.Period, group.Kodp, group.Region, index};
    auto lines = run(QStringLiteral("select kdzv, num, mog, rsg1, rsg2, limg, sumrsg1, sumrsg2, sumlimg, pdv, vsv, mogl, "
                                    "sumlrsg, nr from b0308 where ") + lineCondition,
                     lineParams);
    if (lines->Eof())
        return;
    if (piece.WithoutPermit)
        run(QStringLiteral("delete from payment_air where kodp=:KODP and reg=:REG and year_=:YEAR_ and kv=:KV and "
                           "dateb=:DATEB and datee=:DATEE and coalesce(perm_id, 0)=0"),
            {group.Kodp, region, group.Year, group.Period, piece.PeriodBegin, piece.PeriodEnd});
    else
        run(QStringLiteral("delete from payment_air where kodp=:KODP and reg=:REG and year_=:YEAR_ and kv=:KV and "
                           "perm_num=:NUM and perm_date=:PDATE"),
            {group.Kodp, region, group.Year, group.Period, piece.Number, piece.IssueDate});
    const qint64 id = dm_.NewIdValue();
    run(QStringLiteral("insert into payment_air (id, kodp, reg, year_, kv, perm_id, form_kind, form_user, form_date, "
                       "perm_num, perm_date, dateb, datee) values (:ID, :KODP, :REG, :YEAR_, :KV, :PERM, 1, :USR, :NOW, "
                       ":NUM, :PDATE, :DATEB, :DATEE)"),
        {id, group.Kodp, region, group.Year, group.Period, piece.Id, WindowsUserName(), QDateTime::currentDateTime(),
         piece.WithoutPermit ? QVariant() : QVariant(piece.Number),
         piece.WithoutPermit ? QVariant() : QVariant(piece.IssueDate), piece.PeriodBegin, piece.PeriodEnd});
    for (; !lines->Eof(); lines->Next()) {
        QVariantList values{id};
        for (int i = 0; i < 14; ++i)
            values << lines->Fields(i).AsVariant();
        run(QStringLiteral("insert into payment_air_poll (id, code, num, emiss_fact, emiss_pdv, emiss_vsv, emiss_slim, "
                           "sum_pdv, sum_vsv, sum_slim, pdv, vsv, emiss_priv, sum_priv, numrow) values (:ID, :CODE, :NUM, "
                           ":F, :EP, :EV, :ES, :SP, :SV, :SS, :PDV, :VSV, :PRIV, :SPRIV, :NR)"),
            values);
    }
    run(QStringLiteral("update b0308 set convert=1 where ") + lineCondition, lineParams);
}

void TConvertDM::Convert()
{
    transaction_->StartTransaction();
    try {
        QList<TGroup> groups;
        {
            TIBSQL distinct(&dm_.MainDB, transaction_.get());
            distinct.SetSQL(QStringLiteral("select distinct year_, kv, kodp, coalesce(reg, '') from b0308 where year_>0 "
                                           "and convert is null order by 1, 2, 3, 4"));
            distinct.ExecQuery();
            for (; !distinct.Eof(); distinct.Next())
                groups << TGroup{distinct.Fields(0).AsInteger(), distinct.Fields(1).AsInteger(),
                                 distinct.Fields(2).AsString(), distinct.Fields(3).AsString()};
        }
        for (const TGroup& group : groups) {
            const QList<TRazrVbr> pieces = BuildPermitPieces(group.Region, group.Kodp, group.Period, group.Year);
            for (int index = 0; index < pieces.size(); ++index)
                convertPiece(group, index, pieces[index]);
        }
        TIBSQL skipped(&dm_.MainDB, transaction_.get());
        skipped.SetSQL(QStringLiteral("update b0308 set convert=2 where convert is null"));
        skipped.ExecQuery();
        transaction_->Commit();
    } catch (...) {
        transaction_->Rollback();
        throw;
    }
}

}   // namespace emissionfee
