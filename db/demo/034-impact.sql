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

-- The unified register (order 553): the ammonia shop is registered as an area object of the
-- region's territorial body, the acid shop as a point object, its registration since removed by
-- conservation; the region's committee with its address, and the ammonia shop's outline.
INSERT INTO EREN16 (KODP, REGN, KT, KP, PN, PO, DATER, DATEZ, NEGI, DOPS)
  VALUES ('0000001001', '50-0150-000001-П', '50', '0150', '000001', 'П',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-04-10' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-28' AS DATE), '1011',
          'Промплощадка цеха аммиака');
INSERT INTO EREN16 (KODP, REGN, KT, KP, PN, PO, DATER, DATEZ, NEGI, NZAY, DZAY, NAKT, DAKT, PRICH)
  VALUES ('0000001002', '50-0150-000002-Т', '50', '0150', '000002', 'Т',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-04-10' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-03-28' AS DATE), '1000',
          'З-17', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-02-01' AS DATE),
          'А-4', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-02-05' AS DATE), 'консервацией');

UPDATE KOMDATA SET PADRESS = '119071, г. Москва, Ленинский пр-т, д. 33', TEL = '(495) 000-00-00' WHERE ID = 900130;
INSERT INTO KOMDATAD (ID, KOD, REG, FIO, DOLJ)
  VALUES (900132, 1, '900130', 'Смирнов Алексей Викторович', 'Руководитель департамента');
INSERT INTO KOMDATAR (ID, RN) VALUES (900130, '50');

INSERT INTO ERENKOOR (ID, KODP, NUM, SHIRG, SHIRM, SHIRS, DOLGG, DOLGM, DOLGS)
  VALUES ('900141', '0000001001', 1, 55, 36, 40, 37, 58, 50);
INSERT INTO ERENKOOR (ID, KODP, NUM, SHIRG, SHIRM, SHIRS, DOLGG, DOLGM, DOLGS)
  VALUES ('900142', '0000001001', 2, 55, 36, 52, 37, 59, 12);
