-- The nitric acid shop's permit application Section III.I: the absorption stack with benzene and
-- ammonia, the saltpetre store's ventilation with nitrogen dioxide only, a boiler stack with
-- benzo(a)pyrene and a storage area numbered from 6000; the site's meteorology, a post with its
-- background and the stack under the adverse-weather regime 1. And the ammonia shop's Section IV:
-- the sludge's current calculation and a disposal facility of its own.

INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VS, DI, TE, SK, OB, NREG)
  VALUES ('0000001002', 0, 1, '5020101', 'Выхлопная труба агрегата УКЛ', 1, 'Организованный', 100, 3.2, 110, 9.1, 73,
          'корпус 5');
INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VS, DI, TE, SK, OB, NREG)
  VALUES ('0000001002', 0, 2, '5020101', 'Вентиляция склада селитры', 1, 'Организованный', 15, 0.6, 20, 5, 1.4, 'склад');
INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VS, DI, TE, SK, OB, NREG)
  VALUES ('0000001002', 0, 5999, '5020101', 'Дымовая труба котельной', 1, 'Организованный', 40, 1.6, 160, 7.5, 15.1,
          'котельная');
INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VS, DL, SH, NREG)
  VALUES ('0000001002', 0, 6000, '5020101', 'Склад катализатора', 3, 'Неорганизованный', 2, 30, 12, 'склад');
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, REG) VALUES ('0000001002', 0, 1, -1, '0602', 0.012, 0.31, '5020101');
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, REG) VALUES ('0000001002', 0, 1, -1, '0303', 0.42, 11.8, '5020101');
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, REG) VALUES ('0000001002', 0, 2, -1, '0301', 0.2, 4.1, '5020101');
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, REG)
  VALUES ('0000001002', 0, 5999, -1, '0703', 0.0000021, 0.00005, '5020101');
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, REG) VALUES ('0000001002', 0, 6000, -1, '0322', 0.004, 0.09, '5020101');

INSERT INTO METRCHAR (NUCODE, REG, KFSTR, KFREL, TEMPMAX, TEMPMIN, WINDN, WINDNE, WINDE, WINDSE, WINDS, WINDSW, WINDW,
                      WINDNW, WINDSPEED)
  VALUES ('0000001002', '5020101', 140, 1, 23.6, -9.3, 9, 8, 9, 11, 13, 17, 20, 13, 6);
INSERT INTO BACK_CONC_POST (NUCODE, REG, NUM, NAME, COORDX, COORDY)
  VALUES ('0000001002', '5020101', 1, 'Пост ЦГМС на ул. Заводской', 1250, 840);
INSERT INTO BACK_CONC (NUCODE, REG, NUM, CODE, CONC, CONCN, CONCE, CONCS, CONCW)
  VALUES ('0000001002', '5020101', 1, '0602', 0.004, 0.005, 0.004, 0.003, 0.004);

INSERT INTO B0302NMU (KODP, YEAR_, NIZ, REJIM, SN, NMER, REG)
  VALUES ('0000001002', 0, 1, 1, 15, 'Снижение нагрузки агрегата', '5020101');

INSERT INTO MOLISTM (ID, ID1, KOD, NAME, NAMKEI, KOLOT, VESOT, MARK)
  VALUES ('907501', 906371, 38, 'Экспериментальный метод', 'т', 120, 120, 1);
INSERT INTO PEK (ID, IDM, KODP, REG, NT, NUM, YEAR_, P1, P2, P3, P4, P14)
  SELECT '907511', '906371', '0000001001', '5020101', 74, '1', 0, GRORO, NAME, OWNER, '0', ID FROM KLGRORO WHERE ID = 68002;
