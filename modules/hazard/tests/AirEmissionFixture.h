#pragma once
// The air-emission tests' setting: the hazard test database with two air methods of group 7, an
// emission source of the inventory with three allocation sources, benzene in the classifiers, and the
// enterprise, region and year of those rows.

#include "HazardFixture.h"

class AirEmissionFixture : public HazardFixture
{
public:
    static void SetUpTestSuite()
    {
        HazardFixture::SetUpTestSuite();
        ExecAndCommit({
            "insert into HELDRA_METODICS (ID, NAME, NMD) values (140, 'Выбросы через неплотности', 'РД 1')",
            "insert into HELDRA_METODICS (ID, NAME, NMD) values (141, 'Утечки и розлив', 'РД 2')",
            "insert into HELDRA_QGROUP (ID, MET_ID, GROUPN) values (7, '140;141', 7)",
            "insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('0000001', 2010, 5, 'Насосная')",
            "insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('0000001', 2010, 6, 'Резервуарный парк')",
            "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB) values (7001, '0000001', 2010, 5, '1', 'Насос')",
            "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB) values (7002, '0000001', 2010, 5, '2', 'Задвижка')",
            "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB) values (7003, '0000001', 2010, 5, '3', 'Фланец')",
            "insert into KLZAV (KDZV, NAMEK, CAS) values ('602', 'Бензол', '71-43-2')",
            "insert into KLSV (KOD, NAME, CAS) values ('0154', 'Бензол', '71-43-2')",
        });
    }

protected:
    void SetUp() override
    {
        heldra::CreateDM();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = 2010;
    }

    // A calculation of emission source 9 at allocation source "1 Насос", numbered 1.
    static QString NewCalculation()
    {
        using heldra::DM;
        const QString source = DM->NewId(), calculation = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into HELDRA_AIR (ID, KODP, REG, YEAR_, NIZ) values (?, '0000001', '50', 1140, 9)"),
                    {source});
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, KODP, PLACE, COUNT_NMB) values (?, ?, '0000001', "
                                   "'1 Насос', 1)"),
                    {calculation, source});
        return calculation;
    }
};
