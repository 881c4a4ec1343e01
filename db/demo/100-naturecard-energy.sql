-- The demo enterprise's energy consumption of the current year as the ecological passport's tables
-- 5.2 to 5.6 list it, by its workshops, and the livestock objects of its auxiliary farm in table 4.8.

-- Fuels and output livestock of the product classification.
INSERT INTO OKP (KOD, NAME) VALUES ('27110', 'Газ горючий природный');
INSERT INTO OKP (KOD, NAME) VALUES ('25220', 'Мазут топочный');
INSERT INTO OKP (KOD, NAME) VALUES ('981100', 'Свиньи на откорме');

-- Table 5.2: electricity.
INSERT INTO TABLE52M (ID, KODP, REG, YEAR_, NZ, NPOTR, POWER, NPRIB, COL)
  VALUES (-9901, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), '3', 'Котельная', 1850, 'Меркурий 230 ART-03', 4);
INSERT INTO TABLE52M (ID, KODP, REG, YEAR_, NZ, NPOTR, POWER, NPRIB, COL)
  VALUES (-9902, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), '7', 'Механический цех', 620, 'СЭТ-4ТМ.03М', 2);

-- Table 5.3: the boiler house burns natural gas and keeps fuel oil in reserve.
INSERT INTO TABLE53 (ID, KODP, REG, YEAR_, NZ, NPOTR)
  VALUES (-9911, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), '3', 'Котельная');
INSERT INTO TABLE53L1 (ID, ID53, KOKP, MAR, MSR, PTYPE, PCOL, RASX, KEI, KYE)
  VALUES (-9912, -9911, 27110, 'Г', 'Уренгойское', 'Узел учета газа СГ-ЭК-Т', 1, 8450000, 113, 0.00115);
INSERT INTO TABLE53L1 (ID, ID53, KOKP, MAR, MSR, PTYPE, PCOL, RASX, KEI, KYE)
  VALUES (-9913, -9911, 25220, 'М-100', NULL, 'Расходомер ППО-40', 1, 120, 168, 1.37);

-- Table 5.4: heat.
INSERT INTO TABLE54 (ID, KODP, REG, YEAR_, NZ, NPOTR, RASX, PR, PTYPE, PCOL, TEMPV, TEMPP, SYX)
  VALUES (-9921, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), '7', 'Механический цех', 2140, 0.6, 'ТСК7', 1, '95/70', NULL, NULL);

-- Table 5.5: compressed air.
INSERT INTO TABLE55 (ID, KODP, REG, YEAR_, NZ, NPOTR, RASX, PTYPE, PCOL)
  VALUES (-9931, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), '7', 'Механический цех', 1250, 'Метран-350', 1);

-- Table 5.6: motor fuel of the works' vehicles.
INSERT INTO TABLE56 (ID, KODP, REG, YEAR_, NPOTR, RASX, RASXE, PTYPE, PCOL)
  VALUES (-9941, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 'Дизельное топливо', 86.5, 'т.', 'Топливораздаточная колонка Нара-27', 1);
INSERT INTO TABLE56 (ID, KODP, REG, YEAR_, NPOTR, RASX, RASXE, PTYPE, PCOL)
  VALUES (-9942, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 'Бензин неэтилированный', 41200, 'л.', 'Топливораздаточная колонка Нара-27', 1);

-- Table 4.8: the pig house of the auxiliary farm, its store, pollutants and disinfection.
UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('0333', 'Дигидросульфид (сероводород)', 1) MATCHING (KDZV);
INSERT INTO TABLE48 (ID, KODP, REG, YEAR_, NMB, NAME, KOD, BEDDING, VOL1, PLACE, ISP_SHIT, BIO_SHIT, LSHIT, WSHIT, HSHIT, OBL)
  VALUES (-9951, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), '1', 'Свинарник подсобного хозяйства', 981100, 'Опилки',
          310, 'Навозохранилище открытого типа', 250, 6, 30, 12, 2.5, 'Бетонная площадка с обваловкой');
INSERT INTO TABLE48L1 (ID, ID48, KZW, PZW, TZW, PDVC, PDVG) VALUES (-9952, -9951, '0303', 0.012, 0.38, 0.015, 0.45);
INSERT INTO TABLE48L1 (ID, ID48, KZW, PZW, TZW, PDVC, PDVG) VALUES (-9953, -9951, '0333', 0.0016, 0.05, 0.002, 0.06);
INSERT INTO TABLE48L2 (ID, ID48, DSHIT, TSHIT) VALUES (-9954, -9951, 'Хлорная известь', 4);
INSERT INTO TABLE48L4 (ID, ID48, NG, WG) VALUES (-9955, -9951, 'Торф', 18);
