-- The ecological passport of the demo enterprise: developed two years ago, its contents copied from
-- the passport's sections without the fertiliser and livestock tables a chemical works does not keep, and its name as the passport shows it.

UPDATE B0002 SET GRAZR = EXTRACT(YEAR FROM CURRENT_DATE) - 2 WHERE KOD = '0000001';

INSERT INTO PASP_SODYEAR (KODP, YEAR_, REG, ID, CMD, NAME, EN, HC)
  SELECT '0000001', 0, '0', ID, CMD, NAME, IIF(CMD IN (406, 408), 0, 1), HC FROM PASP_SOD;

UPDATE OR INSERT INTO SPISOK (KODP, NAIP)
  VALUES ('0000001', 'Акционерное общество "Демонстрационный химический завод"') MATCHING (KODP);
