-- The demo enterprise's products, its plan of environmental measures and its permits, as the
-- ecological passport's tables 3.1, 9.1 and 8.1 list them.

INSERT INTO B0004 (ID, KODP, REG, PROD, EDIZM, POWER, EDIZM2, POWER2, PRPROD, PGOD1, FGOD1, PGOD2, FGOD2, PGOD3, FGOD3,
                   PGOD4, FGOD4, PGOD5, FGOD5, PG1, FG1, PG2, FG2)
  VALUES (-9601, '0000001', '50', 'Аммиак жидкий технический', 'тыс.т', 450, 'млн.руб', 5400, '1', 420, 412, 430, 425, 435, 431,
          440, 436, 445, 441, 5040, 4944, 5160, 5100);
INSERT INTO B0004 (ID, KODP, REG, PROD, EDIZM, POWER, EDIZM2, POWER2, PRPROD, PGOD1, FGOD1, PG1, FG1)
  VALUES (-9602, '0000001', '50', 'Кислота азотная неконцентрированная', 'тыс.т', 300, 'млн.руб', 2100, '2', 280, 276, 1960, 1932);

INSERT INTO B0009 (ID, KODP, REG, NZ, NAMEMERP, SRVN, EKOLEFF, KP, KODGR, POLOB, ZATR, GOD1OB, GOD1ZAT, GOD2OB, GOD2ZAT)
  VALUES (-9611, '0000001', '50', 1, 'Замена катализатора очистки хвостовых газов', '4 квартал', 'Снижение выбросов оксидов азота на 30 %',
          2, 1, 1850, 900, 900, 900, 950, 0);
INSERT INTO B0009 (ID, KODP, REG, NZ, NAMEMERP, SRVN, EKOLEFF, KP, KODGR, POLOB, ZATR, GOD1OB, GOD1ZAT)
  VALUES (-9612, '0000001', '50', 3, 'Реконструкция локальных очистных сооружений', '2 квартал', 'Снижение сброса аммонийного азота',
          4, 2, 3200, 1200, 1200, 1200);

INSERT INTO B0008 (ID, KODP, CODE, NAMERAZR, REGNUM, SER, NAMEORG, DATEPOL, SROKD, SROKP, USL, PRIM)
  VALUES (-9621, '0000001', 3, 'Разрешение на выброс вредных (загрязняющих) веществ в атмосферный воздух', '50-0142', 'РВ 0142',
          'Управление Росприроднадзора по Московской области', DATEADD(-2 YEAR TO CURRENT_DATE), DATEADD(3 YEAR TO CURRENT_DATE),
          'до пересмотра нормативов', 'ежегодный отчет о выбросах',
          'источники по инвентаризации');
INSERT INTO B0008 (ID, KODP, CODE, NAMERAZR, REGNUM, NAMEORG, DATEPOL, SROKD)
  VALUES (-9622, '0000001', 2, 'Решение о предоставлении водного объекта в пользование', '50-10.01.00.001-Р-РСБХ-С-2020-00210/00',
          'Московско-Окское бассейновое водное управление', DATEADD(-3 YEAR TO CURRENT_DATE), DATEADD(7 YEAR TO CURRENT_DATE));
INSERT INTO B0008 (ID, KODP, CODE, NAMERAZR, REGNUM, NAMEORG, DATEPOL, SROKD)
  VALUES (-9623, '0000001', 4, 'Лицензия на деятельность по обращению с отходами I-IV классов опасности', '(50)-1234-СТ',
          'Управление Росприроднадзора по Московской области', DATEADD(-4 YEAR TO CURRENT_DATE), NULL);

-- Table 4.1: the works' own steam production, commissioned long before the passport.
INSERT INTO TABLE41 (ID, KODP, REG, KPP, GOD, PROD)
  VALUES (-9631, '0000001', '50', '3530', '1975', 'Пар для собственных нужд, горячая вода на отопление');

-- Table 4.2 of the passport's first year: the boiler house with its steam production, the process
-- and the equipment kept per process, and the treatment plant.
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR) VALUES ('0000001', 1, 'Котел паровой', 'ДЕ-25-14ГМ');
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR) VALUES ('0000001', 2, 'Дымосос', 'ДН-12,5');
INSERT INTO OKP_OGL (KOD, NAME) VALUES ('311200', 'Котлы паровые');
INSERT INTO TABLE42 (ID, KODP, REG, YEAR_, NZ, NNZ)
  VALUES (-9641, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, '1', 'Котельная');
INSERT INTO TABLE42 (ID, KODP, REG, YEAR_, NZ, NNZ)
  VALUES (-9642, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, '7', 'Очистные сооружения');
INSERT INTO TABLE42L1 (ID, ID42, KP) VALUES (-9643, -9641, '3530');
INSERT INTO TABLE42L2 (ID, ID42, KTP) VALUES (-9644, -9643, '907101');
INSERT INTO TABLE42L4 (ID, ID42, IN_, KOB, MAR1, KOKP, NIZ, AT_, BO, TV, VRS, VRG)
  VALUES (-9645, -9644, '0101', 1, 'ДЕ-25-14ГМ, паропроизводительность 25 т/ч', '311200', '0001', 1, 0, 1, 24, 350);
INSERT INTO TABLE42L4 (ID, ID42, IN_, KOB, MAR1, NIZ, AT_, BO, TV, VRS, VRG)
  VALUES (-9646, -9644, '0102', 2, 'ДН-12,5', '0001', 1, 0, 0, 24, 350);
