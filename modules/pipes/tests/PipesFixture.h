#pragma once
// The pipelines module's test setting: a fresh database with two enterprises, an oil pipeline P1 of
// two sections (S1 cut into the segments G1 and G2, S2) and a gas pipeline Q1 of another enterprise,
// and the module's connection and data module set to it.

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

#include <initializer_list>

class PipesFixture : public ::testing::Test
{
public:
    // The database is made once for the whole program; each suite takes its connection.
    static void SetUpTestSuite()
    {
        if (!Database)
            makeDatabase();
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP = QStringLiteral("0000001");
        pipes::CreateDM();
    }
    static void TearDownTestSuite() { pipes::FreeDM(); }
    // The first value of a statement on the module's connection.
    static QString SqlValue(const QString& sql, const QVariantList& params = {}) { return pipes::DM->GetSqlValue(sql, params); }
    // Runs the statements on the test database and commits them.
    static void Exec(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    // The help calls an action makes, as the trace writes them (ShowHelp("file","topic")).
    static QStringList HelpOpened(QAction* action)
    {
        QStringList traced;
        SetTraceSink([&traced](const QString& line) { traced << line; });
        action->trigger();
        SetTraceSink({});
        QStringList opened;
        for (const QString& line : traced)
            if (const qsizetype at = line.indexOf(QLatin1String("ShowHelp(")); at >= 0)
                opened << line.mid(at, line.indexOf(QLatin1Char(')'), at) + 1 - at);
        return opened;
    }

    static inline TempDatabase* Database = nullptr;

private:
    static void makeDatabase()
    {
        static TempDatabase database;
        Database = &database;
        Exec({
            // new rows take identifiers far from the root's "1"
            "alter sequence GEN_GENID restart with 100000",
            "insert into B0002 (KOD, SNAZ) values ('0000001', 'АО \"Демохимзавод\"')",
            "insert into B0002 (KOD, SNAZ) values ('0000002', 'МУП \"Теплосеть\"')",
            "insert into SPISOK (KODP, NAIP) values ('0000001', 'Акционерное общество \"Демохимзавод\"')",
            "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, FPIPETYPE, KODP, REG, FLENGTH, FREGN, SCALE) values "
            "('P1', '1', 0, 1, 'Нефтепровод', '1', '0000001', '0', 1600, 'ТП-1', 50)",
            "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG, FBEGIN, FEND, FLENGTH, Z1, Z2) values "
            "('P1SEC1', 'P1', 1, 1, 'участок 1', '0000001', '0', 0, 1000, 1000, 120, 100)",
            "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG, FBEGIN, FEND, FLENGTH, Z1, Z2) values "
            "('P1SEC2', 'P1', 1, 2, 'участок 2', '0000001', '0', 1000, 1600, 600, 100, 80)",
            "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG, FBEGIN, FEND, FLENGTH, Z1, Z2) values "
            "('P1SEC1G1', 'P1SEC1', 2, 1, 'отрезок 1', '0000001', '0', 0, 400, 400, 120, 110)",
            "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG, FBEGIN, FEND, FLENGTH, Z1, Z2) values "
            "('P1SEC1G2', 'P1SEC1', 2, 2, 'отрезок 2', '0000001', '0', 400, 1000, 600, 110, 100)",
            "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, FPIPETYPE, KODP, REG) values "
            "('Q1', '1', 0, 1, 'Газопровод', '3', '0000002', '0')",
        });
    }
};
