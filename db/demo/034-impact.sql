-- The register of negative-impact objects of the demo enterprise: its ammonia shop is a stationary
-- object registered under order 867 (number 12) with two sources of its own, both numbered, and
-- its ISKI code under order 863; the enterprise is registered by its taxpayer number under order
-- 545. The regional department that issues the register's documents, with its head. Dates follow
-- the current year, so the register never looks old.

INSERT INTO EREN (ID, KODP, REG, REGN, DATER, TYP, PIPEC, VOZDS, VOZDP, VODA, OTX, VROTX, ISKI, ISKIINN, ISKIGG)
  VALUES ('900100', '0000001001', '50', 12, CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-15' AS DATE), 1, '7110',
          1, 0, 0, 1, 0, '4600В000101000000', '0001', '01');

INSERT INTO EREINN (ID, INN, REG, REGN, DATER, PIPECS, PIPECP, FULLPIPEC)
  SELECT '900105', INN, '50', 5, CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-15' AS DATE), NULL, NULL, '0001'
    FROM B0002 WHERE KOD = '0000001';

INSERT INTO KOMDATA (ID, REG, NKOM, NUPR)
  VALUES (900130, '50', 'Департамент Росприроднадзора по Центральному федеральному округу',
          'Федеральная служба по надзору в сфере природопользования');
INSERT INTO KOMDATAD (ID, KOD, REG, FIO) VALUES (900131, 1, '50', 'Смирнов Алексей Викторович');

INSERT INTO DRIST (ID, KODP, REG, KOD, NAME, TIP, VID, MESTO, XY)
  VALUES ('900101', '0000001001', '5020101', 1, 'Труба агрегата синтеза аммиака', 'организованный',
          'выбросы вредных веществ в атмосферный воздух', 'атмосферный воздух', '55.61 37.98');
INSERT INTO DRIST (ID, KODP, REG, KOD, NAME, TIP, VID, MESTO, XY)
  VALUES ('900102', '0000001001', '5020101', 2, 'Площадка временного хранения катализатора', 'неорганизованный',
          'временное размещение отходов производства и потребления', 'атмосферный воздух', '55.62 37.99');

INSERT INTO IMPACTREG (ID, TIP, KOD, KODP, REG, REGN, DATER)
  VALUES ('900111', 5, '900101', '0000001001', '5020101', 1,
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-15' AS DATE));
INSERT INTO IMPACTREG (ID, TIP, KOD, KODP, REG, REGN, DATER)
  VALUES ('900112', 5, '900102', '0000001001', '5020101', 2,
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-15' AS DATE));

INSERT INTO DRRAZR (ID, KODP, REG, NAMDOK, NUMREG, DATEV, DATEEND, USL, PRIM)
  VALUES ('900121', '0000001001', '5020101', 'Разрешение на использование земельного участка', '50-117',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-10' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) + 1) || '-03-09' AS DATE),
          'Размещение площадки временного хранения', NULL);
