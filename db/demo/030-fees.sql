-- The fee module: the demo enterprise's water fee quarters of this year and the year before (the
-- second quarter of this year calculated by norms) and the classifier library's regional waste
-- classifier.
INSERT INTO PLATA_WATER_DATA (ID, KODP, YEAR_, QUART, ICALCNORM)
  SELECT NEXT VALUE FOR GEN_GENID, '0000001', EXTRACT(YEAR FROM CURRENT_DATE) - Y.BACK, Q.QUART,
         IIF(Y.BACK = 0 AND Q.QUART = 2, 1, 0)
    FROM (SELECT 0 BACK FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) Y
    CROSS JOIN (SELECT 1 QUART FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE
                UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE) Q;
INSERT INTO CATLIB (KOD, NAME, ISPROJECT) VALUES (5021, 'Региональный классификатор отходов', 0);
