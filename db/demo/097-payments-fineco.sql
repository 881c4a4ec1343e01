-- The financial-economic analysis of the demo region: the plan of this year (millions of roubles)
-- and of the year before, and the reconciliation acts issued to the demo enterprise this month.
-- The analysis narrows its territory to the region's prefix ("без нулей"), as the personal account
-- does: the whole 11-digit region code would reach none of the demo enterprise's district rows.

INSERT INTO CONST (ID, TEXT, VAL, OUT) VALUES (500301, 'Отбор по ОКАТО', '1', 1);

INSERT INTO PAYMENT_PLANE (REG, YEAR_, OKATO, TOTAL0, TOTAL1, TOTAL2, TOTAL3, TOTAL4, RF0, RF1, RF2, RF3, RF4,
                           SB0, SB1, SB2, SB3, SB4)
  SELECT '50', EXTRACT(YEAR FROM CURRENT_DATE) - Y.BACK, '46000000000', 0.064, 0.015, 0.016, 0.016, 0.017,
         0.0128, 0.003, 0.0032, 0.0032, 0.0034, 0.0512, 0.012, 0.0128, 0.0128, 0.0136
    FROM (SELECT 0 BACK FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) Y;

INSERT INTO PAYMENT_JORNAL (ID, NOTE, KODP, REG, PDATE, PTIME, PUSER, PCOMPUTER, PBEGINDATE, PENDDATE)
  VALUES ('DEMOACT1', 'I квартал', '0000001', '50', DATEADD(1 - EXTRACT(DAY FROM CURRENT_DATE) DAY TO CURRENT_DATE),
          '10:15:00', 'operator', 'DEMO-PC', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-01' AS DATE),
          CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-03-31' AS DATE));
INSERT INTO PAYMENT_JORNAL (ID, NOTE, KODP, REG, PDATE, PTIME, PUSER, PCOMPUTER, PBEGINDATE, PENDDATE)
  VALUES ('DEMOACT2', 'год', '0000001', '50', CURRENT_DATE, '14:40:00', 'operator', 'DEMO-PC',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-01-01' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-12-31' AS DATE));
