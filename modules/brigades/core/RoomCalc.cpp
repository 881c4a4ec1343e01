/*
 * Calculates the rooms of one building and finds the shortest evacuation time among them. The walk
 * goes down from room to fire source, work place and gas, with a stored row at each level filed
 * under the row above. Results come back up through the shared rows: the smallest indicator of a
 * work place passes to its fire source, the critical duration derived from it lowers the room's
 * TAUMIN, and the room's TAUNB may become the building's. The building row is changed in memory
 * but not saved here; its TAUNB has to be -1 beforehand for the first calculated room to be taken
 * unconditionally.
 */
#include "modules/brigades/core/RoomCalc.h"

#include "modules/brigades/core/CalcRow.h"
#include "modules/brigades/core/DepotCalcContext.h"
#include "modules/brigades/core/EvacuationTime.h"
#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/SpreadSchemes.h"

#include "shared/data/MDM.h"

namespace brigadeplan {

namespace {

// FMIN holds either one of these codes, a gas ID from SPRPOJGAS, or -1 for no factor. The codes
// share one number range with the gas IDs, so a gas numbered 998 or 999 would be reported as
// visibility or temperature.
constexpr int TemperatureFactor = 999;
constexpr int VisibilityFactor = 998;
constexpr int OxygenFactor = 0;


// One room's walk: the building and room rows it works on, with the context.
class TRoomWalk
{
public:
    // The walk keeps references only, so the context and both rows must outlive it, and context.DM
    // must be set because it is dereferenced here.
    TRoomWalk(const TDepotCalcContext& context, TCalcRow& build, TCalcRow& room)
        : c_(context), dm_(*context.DM), build_(build), room_(room)
    {
    }

    void CalcRoom();

private:
    // A calc mark of 0 asks for calculation; finished rows get 2 and are kept by a later run
    // unless FullMode is on.
    bool recalculated(const TCalcRow& row) const { return c_.FullMode || row.I(CalcColumn) == 0; }
    // Called in place of the calculation for a row that is kept. It passes the building's object,
    // not the row's own, with level 3 for a fire source and 4 for a work place; CalcRooms makes
    // the same call with 2 for a room.
    void keepStored(int level) const
    {
        dm_.ExecSQL(QStringLiteral("execute procedure FIRE_DEPO_SETOBJSTATE(?,2,?,0)"), {build_.S(QStringLiteral("IDO")), level});
    }
    void calcFireSources();
    void calcFireSource(TCalcRow& fire);
    void calcCriticalDuration(TCalcRow& fire);
    void calcWorkPlace(TCalcRow& fire, TCalcRow& work);
    void calcGases(const TCalcRow& fire, TCalcRow& work);
    void calcGas(const TCalcRow& fire, TCalcRow& work, TCalcRow& gas);
    // The SPRGORMAT column a gas's yield lies in, when the table has it.
    bool isMaterialColumn(const QString& name) const;

    const TDepotCalcContext& c_;
    mdm::TDM& dm_;
    TCalcRow& build_;
    TCalcRow& room_;
};

QString nameOr(const QString& fullName, const QString& name)
{
    return fullName.isEmpty() ? name : fullName;
}

void TRoomWalk::CalcRoom()
{
    calcFireSources();
    const double tauMin = room_.F(QStringLiteral("TAUMIN"));
    // TAUMIN is in seconds and 0.8 of it is taken as the evacuation time: 300 gives a TAUNB of
    // 240. When no fire source supplied a duration, the room's TAUPR is used instead, multiplied
    // by 60.
    room_.Set(QStringLiteral("TAUNB"), tauMin != -1 ? 0.8 * tauMin : 60 * room_.F(QStringLiteral("TAUPR")));

    const double tauNb = room_.F(QStringLiteral("TAUNB"));
    const bool first = build_.F(QStringLiteral("TAUNB")) == -1;
    // The first room is accepted whatever its time; a later one must have a positive time strictly
    // below the stored one, so a tie stays with the earlier room. TAUNBS keeps the seconds for
    // this comparison and TAUNB the same time divided by 60: 240 and 4.
    if (first || (tauNb > 0 && tauNb < build_.F(QStringLiteral("TAUNBS")))) {
        build_.Set(QStringLiteral("TAUNBS"), tauNb);
        build_.Set(QStringLiteral("TAUNB"), tauNb / 60);
        build_.Set(QStringLiteral("ROOMKR"), room_.S(QStringLiteral("IDO")));
        build_.Set(QStringLiteral("ROOMKRNAME"), room_.S(QStringLiteral("NAME")));
        build_.Set(QStringLiteral("FIREKR"), room_.S(QStringLiteral("FIREKR")));
        const int scheme = room_.I(QStringLiteral("SHEMA"));
        build_.Set(QStringLiteral("FIRESHEMA"), scheme);
        // A scheme without a name leaves the building's FIRESHEMANAME as it was, while the code
        // above is replaced.
        if (!SchemeName(scheme).isEmpty())
            build_.Set(QStringLiteral("FIRESHEMANAME"), SchemeName(scheme));
    }
}

void TRoomWalk::calcFireSources()
{
    const auto objects = dm_.QueryRows(QStringLiteral("Select ID,Num,Name,typ from ObjStr where ID1=? and typ=? order by ID"),
                                       {room_.S(QStringLiteral("IDO")), FireSourceKind});
    for (const QVariantList& object : objects) {
        TCalcRow fire = FindOrAddCalcRow(dm_, QStringLiteral("FIRE_DEPO_FIRE"), c_.TaskID, room_.S(QStringLiteral("ID")), object[0]);
        if (fire.IsNew)
            fire.Set(QStringLiteral("ERRCODE"), 0);
        if (recalculated(fire)) {
            fire.Set(QStringLiteral("NUM"), object[1]);
            fire.Set(QStringLiteral("NAME"), object[2]);
            fire.Set(QStringLiteral("FULLNAME"), c_.ParText(object[0].toString(), 100, FireSourceKind));
            // Written before the descent, since the work place rows are filed under this row's ID,
            // and once more after it with the results and the calc mark.
            SaveCalcRow(dm_, fire);
            calcFireSource(fire);
        } else {
            keepStored(3);
        }
        fire.Set(CalcColumn, 2);
        SaveCalcRow(dm_, fire);
    }
}

void TRoomWalk::calcFireSource(TCalcRow& fire)
{
    const QString id = fire.S(QStringLiteral("IDO"));
    fire.Set(QStringLiteral("FULLNAME"), nameOr(fire.S(QStringLiteral("FULLNAME")), fire.S(QStringLiteral("NAME"))));
    const int scheme = c_.ParInt(id, 1, FireSourceKind);
    fire.Set(QStringLiteral("SHEMA"), scheme);
    if (scheme == 0)
        fire.Set(QStringLiteral("ERRCODE"), 1);
    const QString material = c_.ParText(id, 3, FireSourceKind);
    fire.Set(QStringLiteral("MAT"), material);
    // A missing material overrides the code 1 of a missing scheme, so ERRCODE shows 2 when both
    // are absent. Neither stops the calculation; the defaults below take over.
    if (material.isEmpty())
        fire.Set(QStringLiteral("ERRCODE"), 2);
    double eta = c_.ParFloat(id, 13, FireSourceKind);
    if (eta == 0)
        eta = 1;
    fire.Set(QStringLiteral("ETA"), eta);
    // The source's own value wins, then the material's Qn times 1000000, then a fixed 50000000. A
    // table value of 13.8 thus becomes 13800000, while parameter 18 is used without scaling.
    double qn = c_.ParFloat(id, 18, FireSourceKind);
    if (qn == 0 && !material.isEmpty())
        qn = 1000000 * dm_.GetFSQL(QStringLiteral("Select Qn from SPRGorMat where KOD=?"), {material});
    if (qn == 0)
        qn = 50000000;
    fire.Set(QStringLiteral("QN"), qn);
    const double psi = material.isEmpty()
                           ? 0
                           : dm_.GetSQL(QStringLiteral("Select FIUD from SPRGORMAT where KOD=?"), {material})
                                 .replace(QLatin1Char(','), QLatin1Char('.'))
                                 .toDouble();
    fire.Set(QStringLiteral("PSI"), psi);
    fire.Set(QStringLiteral("MF"), c_.ParFloat(id, 4, FireSourceKind));
    fire.Set(QStringLiteral("D"), c_.ParFloat(id, 19, FireSourceKind));
    fire.Set(QStringLiteral("M"), SpecificHeatFactor(eta, qn, room_.F(QStringLiteral("CP")), room_.F(QStringLiteral("TM")),
                                                     room_.F(QStringLiteral("ROM")), room_.F(QStringLiteral("V"))));
    calcCriticalDuration(fire);
}

void TRoomWalk::calcCriticalDuration(TCalcRow& fire)
{
    const QString id = fire.S(QStringLiteral("IDO"));
    // Parameter 20 selects the mode: empty means no evacuation time for this source, 0 a time
    // entered by the user, 1 the calculation from the work places. Text that is not a number
    // converts to 0 and so counts as a user's time.
    const QString modeText = c_.ParText(id, 20, FireSourceKind);
    bool setsMinimum = false;
    // Lowers the room's minimum, where -1 means none yet, and remembers that this source did it.
    // An equal duration changes nothing, so the earlier source stays the critical one.
    const auto lower = [&](double tau) {
        const double tauMin = room_.F(QStringLiteral("TAUMIN"));
        if (tauMin == -1 || tauMin > tau) {
            room_.Set(QStringLiteral("TAUMIN"), tau);
            setsMinimum = true;
        }
    };
    if (modeText.isEmpty()) {
        room_.Set(QStringLiteral("TAUNBCALC"), -1);
    } else if (modeText.toInt() == 0) {
        const double t = 60 * c_.ParFloat(id, 2, FireSourceKind);
        // Dividing by 0.8 cancels the factor CalcRoom applies later, so the entered time comes out
        // unchanged: 5 minutes are 300 seconds, stored as 375, and 0.8 of 375 is 300 again.
        lower(t / 0.8);
        if (setsMinimum)
            room_.Set(QStringLiteral("TAUNBCALC"), 0);
    } else if (modeText.toInt() == 1) {
        // The minimum is cleared before the work places are visited, because calcWorkPlace reads 0
        // as no minimum yet and would otherwise compare with the result of an earlier run.
        fire.Set(QStringLiteral("RMIN"), 0);
        fire.Set(QStringLiteral("FMIN"), -1);
        const double phi = room_.F(QStringLiteral("PHI"));
        const double m = fire.F(QStringLiteral("M"));
        const double bpv = VisibilityB(phi, m, room_.F(QStringLiteral("V")), room_.F(QStringLiteral("LPV")), fire.F(QStringLiteral("D")));
        fire.Set(QStringLiteral("BPV"), bpv);
        fire.Set(QStringLiteral("GPV"), VisibilityG(bpv, room_.F(QStringLiteral("ALFA")), room_.F(QStringLiteral("E"))));

        const auto places = dm_.QueryRows(QStringLiteral("Select ID,Name,Num,typ from ObjStr where ID1=? and typ=? order by ID"),
                                          {room_.S(QStringLiteral("IDO")), WorkPlaceKind});
        for (const QVariantList& place : places) {
            TCalcRow work = FindOrAddCalcRow(dm_, QStringLiteral("FIRE_DEPO_WORK"), c_.TaskID, fire.S(QStringLiteral("ID")), place[0]);
            if (recalculated(work)) {
                work.Set(QStringLiteral("NAME"), place[1]);
                work.Set(QStringLiteral("NUM"), place[2]);
                work.Set(QStringLiteral("H"), c_.ParFloat(place[0].toString(), 2, WorkPlaceKind));
                work.Set(QStringLiteral("FULLNAME"), c_.ParText(place[0].toString(), 100, WorkPlaceKind));
                SaveCalcRow(dm_, work);
                // Besides filling the work row, this call may lower RMIN and FMIN of the fire row,
                // which are read after the loop.
                calcWorkPlace(fire, work);
            } else {
                keepStored(4);
            }
            work.Set(CalcColumn, 2);
            SaveCalcRow(dm_, work);
        }

        // Still -1 when no work place supplied an indicator. In that case no critical duration is
        // worked out and the room's minimum is left alone.
        const int factor = fire.I(QStringLiteral("FMIN"));
        if (factor == -1) {
            fire.Set(QStringLiteral("FACTOR"), QStringLiteral("Критических факторов не обнаружено"));
            fire.Set(QStringLiteral("MKR"), 0);
            fire.Set(QStringLiteral("A"), 0);
            fire.Set(QStringLiteral("N"), 0);
        } else {
            QString text;
            if (factor == TemperatureFactor)
                text = QStringLiteral("Температура");
            else if (factor == VisibilityFactor)
                text = QStringLiteral("Потеря видимости в дыму");
            else if (factor == OxygenFactor)
                text = QStringLiteral("Снижение уровня кислорода (О2) ниже допустимого");
            else
                text = QStringLiteral("Превышение уровня содержания ") +
                       dm_.GetSQL(QStringLiteral("Select Name from SPRPOJGAS where ID=?"), {factor}) +
                       QStringLiteral(" выше допустимого");
            fire.Set(QStringLiteral("FACTOR"), text);
            const double mkr = CriticalMass(fire.F(QStringLiteral("RMIN")), phi, m);
            fire.Set(QStringLiteral("MKR"), mkr);
            // The factor can be reached only if MF is at least the critical mass. With MF 50 and
            // MKR 60 there is no danger, TAUKR becomes -1 and the source does not lower the room's
            // minimum.
            const bool danger = fire.F(QStringLiteral("MF")) >= mkr;
            fire.Set(QStringLiteral("DANGER"), danger ? 1 : 0);
            if (!danger) {
                fire.Set(QStringLiteral("A"), 0);
                fire.Set(QStringLiteral("N"), 0);
            }
            fire.Set(QStringLiteral("J"), 1);

            const int scheme = fire.I(QStringLiteral("SHEMA"));
            TSchemeInputs in;
            in.Psi = fire.F(QStringLiteral("PSI"));
            // Reads a parameter of the source, stores the divided value in the row and returns it,
            // so the row shows exactly what the mass loss law was given. With divisor 60 a
            // parameter of 1.2 is stored and used as 0.02.
            const auto input = [&](const char* column, int parameter, double divisor = 1) {
                const double v = c_.ParFloat(id, parameter, FireSourceKind) / divisor;
                fire.Set(QLatin1String(column), v);
                return v;
            };
            switch (scheme) {
            case 1:
                in.Spoj = input("SPOJ", 12);
                break;
            case 2:
                in.G = input("G", 10);
                in.Sigma = input("SIGMA", 11);
                break;
            case 3:
                in.TetaL = input("TETAL", 5, 60);
                break;
            case 5:
                in.TetaL = input("TETAL", 5, 60);
                in.StripWidth = input("M_SH", 8);
                in.Directions = input("K", 9);
                break;
            case 4:
            case 6:
                in.TetaV = input("TETAV", 6, 60);
                in.TetaG = input("TETAG", 7, 60);
                break;
            default:
                break;
            }
            // Each scheme fills just the inputs it reads above; the others keep the defaults of
            // TSchemeInputs. A known law replaces the zeros set for a source without danger, whose
            // TAUKR remains -1 all the same.
            const TMassLoss law = MassLossLaw(scheme, in);
            if (law.Known) {
                fire.Set(QStringLiteral("A"), law.A);
                fire.Set(QStringLiteral("N"), law.N);
            }
            const double tau =
                danger ? CriticalDuration(mkr, {fire.F(QStringLiteral("A")), fire.I(QStringLiteral("N")), true}) : -1;
            fire.Set(QStringLiteral("TAUKR"), tau);
            if (tau != -1)
                lower(tau);
        }
    }
    // The room names the source that gave its minimum. While TAUMIN is still -1 each source writes
    // itself in turn, so a room without any duration ends up with the last one visited and still
    // has a scheme to pass to the building.
    if (setsMinimum || room_.F(QStringLiteral("TAUMIN")) == -1) {
        room_.Set(QStringLiteral("FIREKR"), id);
        room_.Set(QStringLiteral("SHEMA"), fire.I(QStringLiteral("SHEMA")));
    }
}

void TRoomWalk::calcWorkPlace(TCalcRow& fire, TCalcRow& work)
{
    work.Set(QStringLiteral("FULLNAME"), nameOr(work.S(QStringLiteral("FULLNAME")), work.S(QStringLiteral("NAME"))));
    const double z = WorkZoneHeight(work.F(QStringLiteral("H")), room_.F(QStringLiteral("GAMMA")), room_.F(QStringLiteral("H")));
    work.Set(QStringLiteral("Z"), z);
    const double rpv = VisibilityIndicator(fire.F(QStringLiteral("GPV")), z);
    work.Set(QStringLiteral("RPV"), rpv);
    const double sigmaT = TemperatureRise(room_.F(QStringLiteral("TK")), room_.F(QStringLiteral("TM")));
    work.Set(QStringLiteral("SIGMAT"), sigmaT);
    const double rt = TemperatureIndicator(sigmaT, z);
    work.Set(QStringLiteral("RT"), rt);
    work.Set(QStringLiteral("RMIN"), rt);
    // Temperature is the starting candidate and the gases then compete with it. A height of 0
    // leaves no factor unless a gas takes over.
    work.Set(QStringLiteral("FMIN"), z != 0 ? TemperatureFactor : -1);
    calcGases(fire, work);

    const double workMin = work.F(QStringLiteral("RMIN"));
    const double fireMin = fire.F(QStringLiteral("RMIN"));
    // Zero means no indicator on either side: a work place without one is passed over, and a fire
    // source without one accepts the first it gets.
    if (workMin != 0 && (fireMin == 0 || fireMin > workMin)) {
        fire.Set(QStringLiteral("RMIN"), workMin);
        fire.Set(QStringLiteral("FMIN"), work.I(QStringLiteral("FMIN")));
    }
    // Visibility is compared with the fire row after the work place's minimum has gone in, and the
    // work row does not record it. With RT 0.9, a gas at 0.6 and RPV 0.4, the work row keeps 0.6
    // and the fire row ends at 0.4 with factor 998.
    if (rpv > 0 && fire.F(QStringLiteral("RMIN")) > rpv) {
        fire.Set(QStringLiteral("RMIN"), rpv);
        fire.Set(QStringLiteral("FMIN"), VisibilityFactor);
    }
}

void TRoomWalk::calcGases(const TCalcRow& fire, TCalcRow& work)
{
    // Gas rows have no keep test of their own: whenever their work place is calculated, all the
    // gases of the table are calculated with it.
    for (const QVariantList& gasRow : dm_.QueryRows(QStringLiteral("Select ID, Name from SPRPOJGAS order by ID"))) {
        TCalcRow gas = FindOrAddCalcRow(dm_, QStringLiteral("FIRE_DEPO_GAZDATA"), c_.TaskID, work.S(QStringLiteral("ID")), gasRow[0]);
        gas.Set(QStringLiteral("NGAZ"), gasRow[1]);
        SaveCalcRow(dm_, gas);
        calcGas(fire, work, gas);
        SaveCalcRow(dm_, gas);
    }
}

bool TRoomWalk::isMaterialColumn(const QString& name) const
{
    // Looks the name up in Firebird's system table of columns. Both sides are trimmed and the name
    // is put in upper case, the form in which unquoted column names are stored.
    return dm_.GetIntSQL(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME='SPRGORMAT' "
                                        "and trim(RDB$FIELD_NAME)=?"),
                         0, {name.trimmed().toUpper()}) > 0;
}

void TRoomWalk::calcGas(const TCalcRow& fire, TCalcRow& work, TCalcRow& gas)
{
    const int gasId = gas.I(QStringLiteral("ID"));
    const QString column = dm_.GetSQL(QStringLiteral("Select FNAme from SPRPOJGAS where ID=?"), {gasId}).trimmed().toUpper();
    const double critical = dm_.GetFSQL(QStringLiteral("Select KRIT from SPRPOJGAS where ID=?"), {gasId});
    const QString material = fire.S(QStringLiteral("MAT"));
    // Stays 0 when the gas has no column, the source has no material or the table lacks the
    // column; the indicator is then still worked out with that yield.
    double yield = 0;
    // The column name enters the statement text only when SPRGORMAT has that column.
    if (!column.isEmpty() && !material.isEmpty() && isMaterialColumn(column))
        yield = dm_.GetFSQL(QStringLiteral("Select Gnv(%1) from SPRGORMAT where KOD=?").arg(column), {material});
    // The initial content of a gas is the room parameter 10 + gasId, so gas 2 reads parameter 12.
    // IDs from 9 up would run into parameters 19 to 25, which CalcRooms reads for other values.
    const double initial = c_.ParFloat(room_.S(QStringLiteral("IDO")), 10 + gasId, RoomKind);
    const TGasIndicator g = GasIndicator(yield, fire.F(QStringLiteral("ETA")), fire.F(QStringLiteral("M")), room_.F(QStringLiteral("V")),
                                         room_.F(QStringLiteral("PHI")), critical, initial, work.F(QStringLiteral("Z")));
    gas.Set(QStringLiteral("XK"), critical);
    gas.Set(QStringLiteral("L"), yield);
    gas.Set(QStringLiteral("B"), g.B);
    gas.Set(QStringLiteral("XI"), initial);
    gas.Set(QStringLiteral("C"), g.C);
    gas.Set(QStringLiteral("RI"), g.R);
    // A gas replaces the current minimum only with a smaller positive indicator: after RT 0.9, gas
    // 3 at 0.7 sets RMIN 0.7 and FMIN 3. A minimum of 0 cannot be undercut, so no gas is recorded
    // then.
    if (g.R > 0 && g.R < work.F(QStringLiteral("RMIN"))) {
        work.Set(QStringLiteral("RMIN"), g.R);
        work.Set(QStringLiteral("FMIN"), gasId);
    }
    gas.Set(CalcColumn, 2);
}

}   // namespace

void CalcRooms(const TDepotCalcContext& context, TCalcRow& build)
{
    mdm::TDM& dm = *context.DM;
    // Takes the objects two levels below the building, through whatever lies between, without a
    // test of their kind. The order by ID decides which room wins a tie.
    const auto objects = dm.QueryRows(
        QStringLiteral("select ID,Name,typ from ObjStr where ID1 in (select ID from ObjStr where ID1=?) order by ID"),
        {build.S(QStringLiteral("IDO"))});
    for (const QVariantList& object : objects) {
        const QString id = object[0].toString();
        TCalcRow room = FindOrAddCalcRow(dm, QStringLiteral("FIRE_DEPO_ROOM"), context.TaskID, build.S(QStringLiteral("ID")), id);
        if (context.FullMode || room.I(CalcColumn) == 0) {
            const auto par = [&](int n) { return context.ParFloat(id, n, RoomKind); };
            room.Set(QStringLiteral("NAME"), object[1]);
            room.Set(QStringLiteral("FULLNAME"), nameOr(context.ParText(id, 100, RoomKind), object[1].toString()));
            room.Set(QStringLiteral("H"), par(3));
            room.Set(QStringLiteral("S"), par(19));
            room.Set(QStringLiteral("V"), par(7));
            room.Set(QStringLiteral("GAMMA"), par(22));
            room.Set(QStringLiteral("TAUPR"), par(20));
            room.Set(QStringLiteral("LPV"), par(21));
            room.Set(QStringLiteral("CP"), par(4));
            room.Set(QStringLiteral("TM"), par(5));
            room.Set(QStringLiteral("ROM"), par(6));
            room.Set(QStringLiteral("TK"), par(8));
            room.Set(QStringLiteral("E"), par(24));
            room.Set(QStringLiteral("ALFA"), par(23));
            room.Set(QStringLiteral("PHI"), par(25));
            room.Set(QStringLiteral("TAUNBCALC"), 1);
            // The reset has to come before the walk: fire sources can only lower TAUMIN, so a
            // smaller value from an earlier run would survive and its old FIREKR with it.
            // TAUNBCALC starts at 1, the calculated mode, and is changed by sources with another
            // one.
            room.Set(QStringLiteral("TAUMIN"), -1);
            room.Set(QStringLiteral("FIREKR"), QString());
            SaveCalcRow(dm, room);
            // The walk works on this same room row, so what it sets is written by the save at the
            // end of the loop.
            TRoomWalk(context, build, room).CalcRoom();
        } else {
            dm.ExecSQL(QStringLiteral("execute procedure FIRE_DEPO_SETOBJSTATE(?,2,2,0)"), {build.S(QStringLiteral("IDO"))});
        }
        // Set for kept rooms as well as calculated ones, so a later run without FullMode keeps
        // both until the mark is 0 again.
        room.Set(CalcColumn, 2);
        SaveCalcRow(dm, room);
    }
}

}   // namespace brigadeplan
