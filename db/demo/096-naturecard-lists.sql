-- The demo enterprise's products, its plan of environmental measures and its permits, as the
-- ecological passport's tables 3.1, 9.1 and 8.1 list them.

INSERT INTO B0004 (ID, KODP, REG, PROD, EDIZM, POWER, EDIZM2, POWER2, PRPROD, PGOD1, FGOD1, PGOD2, FGOD2, PG1, FG1, PG2, FG2)
  VALUES (-9601, '0000001', '50', 'Аммиак жидкий технический', 'тыс.т', 450, 'млн.руб', 5400, '1', 420, 412, 430, 425, 5040, 4944, 5160, 5100);
INSERT INTO B0004 (ID, KODP, REG, PROD, EDIZM, POWER, EDIZM2, POWER2, PRPROD, PGOD1, FGOD1, PG1, FG1)
  VALUES (-9602, '0000001', '50', 'Кислота азотная неконцентрированная', 'тыс.т', 300, 'млн.руб', 2100, '2', 280, 276, 1960, 1932);

INSERT INTO B0009 (ID, KODP, REG, NZ, NAMEMERP, SRVN, EKOLEFF, KP, KODGR, POLOB, ZATR, GOD1OB, GOD1ZAT, GOD2OB, GOD2ZAT)
  VALUES (-9611, '0000001', '50', 1, 'Замена катализатора очистки хвостовых газов', '4 квартал', 'Снижение выбросов оксидов азота на 30 %',
          2, 1, 1850, 900, 900, 900, 950, 0);
INSERT INTO B0009 (ID, KODP, REG, NZ, NAMEMERP, SRVN, EKOLEFF, KP, KODGR, POLOB, ZATR, GOD1OB, GOD1ZAT)
  VALUES (-9612, '0000001', '50', 3, 'Реконструкция локальных очистных сооружений', '2 квартал', 'Снижение сброса аммонийного азота',
          4, 2, 3200, 1200, 1200, 1200);

INSERT INTO B0008 (ID, KODP, CODE, NAMERAZR, REGNUM, SER, NAMEORG, DATEPOL, SROKD)
  VALUES (-9621, '0000001', 3, 'Разрешение на выброс вредных (загрязняющих) веществ в атмосферный воздух', '50-0142', 'РВ 0142',
          'Управление Росприроднадзора по Московской области', DATEADD(-2 YEAR TO CURRENT_DATE), DATEADD(3 YEAR TO CURRENT_DATE));
INSERT INTO B0008 (ID, KODP, CODE, NAMERAZR, REGNUM, NAMEORG, DATEPOL, SROKD)
  VALUES (-9622, '0000001', 2, 'Решение о предоставлении водного объекта в пользование', '50-10.01.00.001-Р-РСБХ-С-2020-00210/00',
          'Московско-Окское бассейновое водное управление', DATEADD(-3 YEAR TO CURRENT_DATE), DATEADD(7 YEAR TO CURRENT_DATE));
INSERT INTO B0008 (ID, KODP, CODE, NAMERAZR, REGNUM, NAMEORG, DATEPOL, SROKD)
  VALUES (-9623, '0000001', 4, 'Лицензия на деятельность по обращению с отходами I-IV классов опасности', '(50)-1234-СТ',
          'Управление Росприроднадзора по Московской области', DATEADD(-4 YEAR TO CURRENT_DATE), NULL);
