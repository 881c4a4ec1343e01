-- The demo enterprise's air protection and water supply tables of the passport's first year: the
-- boiler house's stack with its boiler and pollutants, gas cleaning, norms, control and a measure,
-- a bus and the stationary sources' fee, the river intake with a well and an analysis, and the
-- water-treatment unit of table 4.2 that discharges to water.

INSERT INTO KLGTS (KODGR, NAME) VALUES (1, 'Автобусы');
INSERT INTO KLGTS (KODGR, NAME) VALUES (2, 'Грузовые автомобили');
INSERT INTO KLPERIODICITY (KPER, NAME) VALUES (1, 'месяц');
INSERT INTO KLPERIODICITY (KPER, NAME) VALUES (2, 'квартал');
INSERT INTO KLPERIODICITY (KPER, NAME) VALUES (3, 'год');
INSERT INTO KLIW (KIW, NAME) VALUES (1, 'Река');
INSERT INTO KLIW (KIW, NAME) VALUES (60, 'Подземный водоносный горизонт');
INSERT INTO KLKW (KKW, NAME) VALUES ('1', 'Первая категория');
INSERT INTO KLKW (KKW, NAME) VALUES ('2', 'Вторая категория');
INSERT INTO ZELNAZ (ID, NAME) VALUES (1, 'Хозяйственно-питьевое водоснабжение');
INSERT INTO ZELNAZ (ID, NAME) VALUES (2, 'Техническое водоснабжение');
INSERT INTO FISHGUARD (ID, NAME) VALUES (1, 'Сетчатый рыбозаградитель');
INSERT INTO FISHGUARD (ID, NAME) VALUES (2, 'Фильтрующая кассета');
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR) VALUES ('0000001', 95, 'Автобус', 'ПАЗ-3205');
UPDATE OR INSERT INTO KLGOUOB (KGU, NAME) VALUES (12, 'Скруббер Вентури') MATCHING (KGU);

INSERT INTO TABLE642 (ID, KODP, REG, YEAR_, KP, NZ, NIZ, NKIZ, OG, VID, VS, DI, VR, VRF, SK, OB, OBF, TE, KN1, KN2, PR)
  VALUES (-9901, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, '3530', '1', 1, 'Дымовая труба котельной', 1, 0,
          45, 1.2, 8400, 8250, 9.6, 10.9, 10.4, 160, 120, 340, 39);
INSERT INTO TABLE642L1 (ID, ID642, KOB, KKOB, IN_, KZ, KOR, NAMP, TS, TG)
  VALUES (-9902, -9901, 1, 1, '0101', 0.8, 1, 'Пар насыщенный', 24, 8400);
INSERT INTO TABLE642L2 (ID, ID642, KDZV, KOL) VALUES (-9903, -9902, '0301', 12.4);
INSERT INTO TABLE642L2 (ID, ID642, KDZV, KOL) VALUES (-9904, -9902, '0330', 3.1);
INSERT INTO TABLE644L2 (ID, ID644, KGU, COLU, COLA, KOBN, KOBF, KAP, ZAT) VALUES (-9905, -9901, 12, 1, 2, 100, 96, 840, 120);
INSERT INTO TABLE644L3 (ID, ID644, KDZV, KPDP, KPDF) VALUES (-9906, -9905, '0330', 85, 78);
INSERT INTO TABLE645 (ID, ID644, KDZV, KPDF, F, MOS, MOSF, MOG, MOGF, RSS1, RSG1, RSS, RSG, NPER, KPER, KONTR, METKONTR)
  VALUES (-9907, -9901, '0301', 0, 1, 0.42, 0.41, 12.4, 12.1, 0.5, 13, 0.5, 13, 1, 2, 'Лаборатория предприятия',
          'Инструментальный, газоанализатор');
INSERT INTO TABLE645 (ID, ID644, KDZV, KPDF, F, MOS, MOSF, MOG, MOGF, RSS1, RSG1, KLO, KLU, NPER, KPER, KONTR)
  VALUES (-9908, -9901, '0330', 78, 1, 0.11, 0.1, 3.1, 3, 0.12, 3.5, 13.6, 10.6, 1, 3, 'Лаборатория предприятия');
INSERT INTO TABLE6410 (ID, KODP, REG, YEAR_, NAME, X, Y)
  VALUES (-9909, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, 'Граница СЗЗ, северная сторона', 150, 900);
INSERT INTO TABLE6410L1 (ID, ID6410, KDZV, PDK, MAXM, MAXP, NPER, KPER, KONTR)
  VALUES (-9910, -9909, '0301', 0.2, 0.06, 0.3, 1, 2, 'ЦЛАТИ по Московской области');
INSERT INTO TABLE6411 (ID, KODP, REG, YEAR_, NPP, NAME, GROUPM, PR, ISPTG, ISPPG, UVR, UVF)
  VALUES (-9911, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, 'Производство пара',
          'Замена горелок котлов на малотоксичные', 'Технологические', 1, 950, 120, 2.4, 2.1);
INSERT INTO TABLE647 (ID, KODP, REG, YEAR_, KODS, KODGR, NAME, KOLG, KOLS, POWK, BUSTYPE, ETYPE, KTOKP, MAR, PRBG, PRBT)
  VALUES (-9912, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, 95, 1, 'ПАЗ-3205', 2, 1, 90, 3, 1, '311200', 'АИ-92',
          42000, 1.5);
INSERT INTO TABLE647L1 (ID, ID647, KDZV, MOGP) VALUES (-9913, -9912, '0301', 0.08);
INSERT INTO TABLE648 (ID, KODP, REG, YEAR_, KDZV, MOG, RSG1, RSG1F, RSG1N, KES, KIN, RSG1P, TOTALP)
  VALUES (-9921, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, '0301', 12.1, 13, 12.1, 138.8, 1.9, 1.1, 3509.6, 3509.6);

INSERT INTO TABLE652 (ID, KODP, REG, YEAR_, NS, NA_IS, KIW, OCH, KKW, KKW_PO, TIP, PROIZV, M1, M2, M3, LIM, BER, ZSOM, R_SO, VODO, RAS, DIAM)
  VALUES (-9914, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, '1', 'Река Ока', 1, 2, '2', '1', 'Расходомер ВЗЛЕТ МР',
          400, 96, 92, 101, 1500, 1, 200, 1, 'Береговая насосная станция', 12.5, 500);
INSERT INTO TABLE652 (ID, KODP, REG, YEAR_, NS, NA_IS, KIW, OCH, M1, M2, M3, LIM)
  VALUES (-9915, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, '2', 'Артезианская скважина', 60, 1, 4.1, 3.9, 4.3, 60);
INSERT INTO TABLE653 (ID, KODP, REG, YEAR_, ID652, NSK, MESTO, NAZ, GOD_B, TIP, VOL2, VDM, NA_ZS, NA_GU, NA_BV, DEBIT, DEB_SUT)
  VALUES (-9916, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 2, -9915, '1-А', 'пос. Заводской, 300 м от котельной', 1,
          1982, 1, 140, 1, 1, 1, 2, 12, 288);
INSERT INTO TABLE655 (ID, ID652, FDATE, KZW, ZW_VAL, EI) VALUES (-9917, -9914, DATEADD(-400 DAY TO CURRENT_DATE), '2', 14.5, NULL);

INSERT INTO TABLE42L4 (ID, ID42, IN_, MAR1, BO, VRS, VRG) VALUES (-9918, -9644, '0103', 'Химводоочистка', 1, 24, 350);
INSERT INTO TABLE656 (ID, ID42, KSV, IDNS, NVP, PFS, PFG, KODS, OBFS, VRFS, VRFG, VRPS, VRPG)
  VALUES (-9919, -9918, 1, -9914, 1200, 28.8, 10.1, 4, 20, 24, 350, 24, 350);
INSERT INTO TABLE656ZV (ID, ID656, KZW) VALUES (-9920, -9919, '2');
