// Arbitrary bytes as a workbook of a control schedule, read by a stored format and written into the
// inventory of a union of two nature users on an embedded database, as the two schedule loaders do:
// the release sources' methods and sampling, or the emission sources' flags, laboratory and control
// points. The first byte chooses: odd, the text of the workbook's cells (fuzz/FuzzWorkbook.h), else
// the workbook file; its second bit the emission schedule, its third the union as a whole. The
// inventory is laid out afresh before each input. Any input must end in an outcome, the readers'
// errors or a database error, never in a crash or a hang. corpus/ holds the sheets of the loaders'
// tests.

#include "modules/journal/core/AirScheduleLoading.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/EmissionScheduleLoading.h"
#include "modules/journal/core/LoadFormats.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzWorkbook.h"
#include "fuzz/TattlerDatabase.h"

using namespace tattler;

namespace {

QString AirFormat, EmissionFormat;

QString Format(TFormatKind kind, const char* rules)
{
    const int id = CreateLoadFormat(*DM, kind);
    DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set %1 where IDM = ?").arg(QLatin1String(rules)), {id});
    return QString::number(id);
}

// Two members of a union sharing emission source 1 and release source 0001.
const char* const Inventory[] = {
    "delete from MONTPOK", "delete from MONTLAB", "delete from B03011", "delete from B0101", "delete from B0302",
    "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000021', 0, 1, '77')",
    "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000021', 0, 2, '77')",
    "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000022', 0, 1, '77')",
    "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, KODR) values (9101, '0000021', 0, 1, '0001', 77)",
    "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9102, '0000021', 0, 2, '0002')",
    "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9201, '0000022', 0, 1, '0001')",
    "insert into B03011 (KODP, ID, KV, KDZV) values ('0000021', 9101, -1, '301')",
    "insert into B03011 (KODP, ID, KV, KDZV) values ('0000021', 9102, -1, '301')",
    "insert into B03011 (KODP, ID, KV, KDZV) values ('0000022', 9201, -1, '301')",
};

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenTattlerData(argc, argv, QStringLiteral("0000021"), {
             "insert into B0002 (KOD, SNAZ) values ('0000020', 'Холдинг')",
             "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000021', 'Завод 1', '0000020')",
             "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000022', 'Завод 2', '0000020')",
             "insert into KLREG (KOD, NAME, TIP, LEV) values ('77', 'г. Москва', 2, 0)",
             "update or insert into SPR01 (ID, VAL, NAME) values (43, 5, 'в год') matching (ID, VAL)",
             "insert into SPRLAB (NSVID, NAME) values (5, 'Лаборатория завода')",
             "delete from PAYMENT_XLS_FORMATS",
         });
    // A source, B its name, C release source, D its name, E method, F pollutant, G its name, H periodicity.
    AirFormat = Format(TFormatKind::AirSchedule, "WORKSHEET = 1, COL = 2, COL11 = 1, COL12 = 2, COL03 = 3, COL04 = 4, "
                                                 "COL02 = 5, COL07 = 6, COL08 = 7, COL01 = 8");
    // A source, B its name, C pollutant, D its name, E periodicity, F method, G gas flow.
    EmissionFormat = Format(TFormatKind::EmissionSchedule, "WORKSHEET = 1, COL = 2, COL11 = 1, COL12 = 2, COL07 = 3, "
                                                           "COL08 = 4, COL01 = 5, COL02 = 6, COL24 = 7");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* statement : Inventory)
            DM->ExecSql(QString::fromLatin1(statement));
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    const QString path = data[0] % 2 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                                     : WriteInputFile(QStringLiteral("schedule.xlsx"), rest);
    const bool wholeUnion = data[0] & 4;
    const TScheduleContext context{wholeUnion ? QStringLiteral("0000020") : QStringLiteral("0000021"), QStringLiteral("77"),
                                   wholeUnion, QStringLiteral("г. Москва")};
    try {
        if (data[0] & 2) {
            TEmissionSchedule schedule;
            if (LoadEmissionScheduleFile(*DM, path, EmissionFormat, QStringLiteral("5"), context, schedule) ==
                TFormatLoadOutcome::Read)
                (void)WriteEmissionSchedule(*DM, schedule, QStringLiteral("5"), context);
        } else {
            TAirSourceTables tables;
            if (LoadAirScheduleFile(*DM, path, AirFormat, context, tables) == TFormatLoadOutcome::Read)
                (void)WriteAirSchedule(*DM, tables, context);
        }
    } catch (const Exception&) {
    }
    return 0;
}
