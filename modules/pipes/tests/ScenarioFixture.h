#pragma once
// An accident scenario on a pipeline SP of one section SPS cut into three segments: SPG1 rising from
// 100 to 105 m, SPG2 falling to 95 m and SPG3 rising to 120 m (500 mm, 1000 m3/h, 1 m deep). The
// accident AV1 lies on SP; its scenario holds oil of 0.85 t/m3 and a tiny viscosity (µ 0.595), the
// section's hole of code 1 of 100 cm2 with 10 minutes until the pumps stop (J 2) and 30 until the
// valves close (K 3), and SPG1's stored end pressure 4 MPa.

#include "PipesFixture.h"

#include "modules/pipes/core/PipesRoutines.h"

class ScenarioFixture : public PipesFixture
{
protected:
    static void SetUpTestSuite()
    {
        PipesFixture::SetUpTestSuite();
        static bool made = false;
        if (made)
            return;
        made = true;
        Exec({
            "insert into B3009 (ID, IDM, KR, KODP, REG, FDIRECT, FLENGTH, GL_FDIAMETER, VPR) values "
            "('SP', '1', 0, '0000001', '0', 'Нефтепровод сценария', 1200, 500, 1000)",
            "insert into B3009 (ID, IDM, KR, KODP, REG, FDIRECT, FLENGTH, GL_FDIAMETER, VPR, FBEGIN) values "
            "('SPS', 'SP', 1, '0000001', '0', 'участок', 1200, 500, 1000, 0)",
            "insert into B3009 (ID, IDM, KR, FLENGTH, GL_FDIAMETER, VPR, Z1, Z2, HT, FBEGIN) values "
            "('SPG1', 'SPS', 2, 400, 500, 1000, 100, 105, 1, 0)",
            "insert into B3009 (ID, IDM, KR, FLENGTH, GL_FDIAMETER, VPR, Z1, Z2, HT, FBEGIN) values "
            "('SPG2', 'SPS', 2, 300, 500, 1000, 105, 95, 1, 400)",
            "insert into B3009 (ID, IDM, KR, FLENGTH, GL_FDIAMETER, VPR, Z1, Z2, HT, FBEGIN) values "
            "('SPG3', 'SPS', 2, 500, 500, 1000, 95, 120, 1, 700)",
            "insert into HELDRA_FAILURE (ID, KODP, ADD_ID) values ('AV1', '0000001', 'SP')",
        });
        ResetScenario(0.85, 0.001);
    }

    // The scenario of AV1 anew: density, NU, the pressures as stored before any run, the hole rows
    // "123" and "125" (its second duration missing) of every segment without volumes.
    static void ResetScenario(double density, double nu, double storedEndPressure = 4)
    {
        Exec({"delete from USLUDGE where IDAV = 'AV1'", "delete from USLUDGEP where IDAV = 'AV1'",
              "delete from USLUDGE12 where IDAV = 'AV1'"});
        Database->Exec(QStringLiteral("insert into USLUDGE (IDAV, ID, KR, RO, NU) values ('AV1', 'SP', 0, %1, %2)")
                           .arg(density)
                           .arg(nu));
        Database->Exec(QStringLiteral("insert into USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN, FEND, Z1, Z2, HT, FLENGTH) values "
                                      "('AV1', 'SPG1', 'SPS', 2, 0, %1, 0, 400, 100, 105, 1, 400)")
                           .arg(storedEndPressure));
        Database->Transaction().Commit();
        Exec({
            "insert into USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN) values ('AV1', 'SPS', 'SP', 1, 5, 0, 0)",
            "insert into USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN, FEND, Z1, Z2, HT, FLENGTH) values "
            "('AV1', 'SPG2', 'SPS', 2, 0, 0, 400, 700, 105, 95, 1, 300)",
            "insert into USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN, FEND, Z1, Z2, HT, FLENGTH) values "
            "('AV1', 'SPG3', 'SPS', 2, 0, 0, 700, 1200, 95, 120, 1, 500)",
            "insert into USLUDGEP (IDAV, ID, M, J, K, P) values ('AV1', 'SPS', 1, 0, 0, 100)",
            "insert into USLUDGEP (IDAV, ID, M, J, K, P) values ('AV1', 'SPS', 1, 2, 0, 10)",
            "insert into USLUDGEP (IDAV, ID, M, J, K, P) values ('AV1', 'SPS', 1, 2, 3, 30)",
            "insert into USLUDGE12 (IDAV, ID, NPP, KR) select 'AV1', ID, '123', 2 from USLUDGE where IDAV = 'AV1' and KR = 2",
            "insert into USLUDGE12 (IDAV, ID, NPP, KR) select 'AV1', ID, '125', 2 from USLUDGE where IDAV = 'AV1' and KR = 2",
        });
    }
    // A number the statement answers, whatever the user's decimal separator.
    static double Value(const QString& sql, const QVariantList& params = {})
    {
        return pipes::ParseNumberText(SqlValue(sql, params));
    }
};
