-- The waste fee forecast (period 0) of the demo enterprise for this year and the year before, on
-- its territory: the plan reports and the plan of deductions print it. The year's fee of its two
-- wastes, 45296.56 roubles, of which 24870 over the limit.

INSERT INTO WASTE_PAY (KODP, REG, YEAR_, PQ, OKATO, ISTKO, LIMPLATA, SVLIMPLATA, TPLATA, LTPLATA, KLIMPLATA,
                       KSVLIMPLATA)
  SELECT '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - Y.BACK, 0, '46704000', 0, 20426.56, 24870, 45296.56,
         45296.56, 20426.56, 24870
    FROM (SELECT 0 BACK FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) Y;
INSERT INTO WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, OKATO, ISTKO, LIMPLATA, SVLIMPLATA, TPLATA, LTPLATA, KLIMPLATA,
                             KSVLIMPLATA)
  SELECT KODP, REG, YEAR_, PQ, OKATO, ISTKO, LIMPLATA, SVLIMPLATA, TPLATA, LTPLATA, KLIMPLATA, KSVLIMPLATA
    FROM WASTE_PAY WHERE KODP = '0000001' AND PQ = 0;
