-- The ammonia shop's application pages of its impact: an air-emission permit, two stationary
-- sources (the synthesis column's stack with its ammonia and the flare with its share of burned
-- gas), a water-use permit and an outlet with its volume and pollutants before and after
-- treatment, a document on waste limits, and a disposal object with a waste placed there.

INSERT INTO RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND, DOC_TYPE, NORGAN, ORGAN)
  VALUES (906301, '0000001001', '5020101', '50-0263/Р', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-12-10' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-12-20' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) + 4) || '-12-31' AS DATE), 1, '50',
          'Департамент Росприроднадзора по Центральному федеральному округу');

INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VS, DI, DL, SH, TE, SK, OB, GN1, GN2, NREG, TECHPROC)
  VALUES ('0000001001', 0, 1, '5020101', 'Труба колонны синтеза аммиака', 1, 'Организованный', 45, 1.2, 0, 0, 120, 8.5,
          9.6, 55.8542, 38.4431, 'корпус 2', 'Синтез аммиака под давлением на железном катализаторе');
INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VS, DI, DL, SH, TE, SK, OB, GN1, GN2, NREG)
  VALUES ('0000001001', 0, 2, '5020101', 'Факельная установка', 1, 'Организованный', 30, 0.5, 0, 0, 800, 12, 2.4,
          55.8551, 38.4447, 'факельное хозяйство');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P4, P5)
  VALUES ('906311', '0000001001', '5020101', 0, 54, '2', '95', '1250.5');
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, NZV, REG)
  VALUES ('0000001001', 0, 1, -1, '0303', 0.42, 11.8, 'Аммиак', '5020101');

INSERT INTO WATER_PERMIT_LIST (KODP, IDR, NRAS, DATEO, DATEB, DATEE, DOC_TYPE, ORGID, NAMEORG)
  VALUES ('0000001001', 1, '50-09.01.01.001-Р-РСВХ-С-2024-0112/00', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-02-01' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-02-15' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) + 3) || '-12-31' AS DATE), 2, '50', 'Московско-Окское БВУ');
INSERT INTO WATER_OBJ (KODP, ID, REG, NUM, KLASS, NAIM, OKATO, PLACE, WIND, GK_SH_G, GK_SH_M, GK_SH_S, GK_DL_G, GK_DL_M,
                       GK_DL_S, NAREG)
  VALUES ('0000001001', 11, '5020101', 1, 1, 'р. Клязьма', '46409000000', 'Ногинский р-н, 2 км ниже водозабора', 3, 55, 51,
          30, 38, 27, 5, 'выпуск очищенных сточных вод');
INSERT INTO WATER_PERMIT_STAN (RID, IDR, KODP, ID, KZW) VALUES (906321, 1, '0000001001', 11, '30');
INSERT INTO WATER_OBJ_VOLUME (KODP, ID, YEAR_, MONTHID, N_STAT, KKW, LIM, SLIM)
  VALUES ('0000001001', 11, EXTRACT(YEAR FROM CURRENT_DATE), 0, -1, '  ', 365000, 0);
INSERT INTO WATER_QUAL (ID, KODP, IDWO, MONID, YEAR_, KZW, BP, CY, EDI)
  VALUES (906331, '0000001001', 11, '1', EXTRACT(YEAR FROM CURRENT_DATE), '30', 0, 3.9, 'мг/дм3');
INSERT INTO WATER_QUAL (ID, KODP, IDWO, MONID, YEAR_, KZW, BP, CY, EDI)
  VALUES (906332, '0000001001', 11, '1', EXTRACT(YEAR FROM CURRENT_DATE), '30', 1, 0.5, 'мг/дм3');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, P1, P2, P11, P7, P8, P9, P10)
  VALUES ('906341', '0000001001', '5020101', 0, 55, '09.01.01', 'Сброс сточных вод', '1', '1', '3', '0', '11');

INSERT INTO WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD3, LIMD1, LIMD2, NORGAN, ORGAN)
  VALUES (906351, '0000001001', '5020101', EXTRACT(YEAR FROM CURRENT_DATE), '50-263/Л',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-11-25' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-12-01' AS DATE),
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) + 3) || '-11-30' AS DATE), '50',
          'Департамент Росприроднадзора по Центральному федеральному округу');
INSERT INTO POLIGONS (ID, REG, KODP, NAME, PNAME, OKATON, BNP, SHIR, DOLG, KOS, RAS, INDUS)
  VALUES (906361, '5020101', '0000001001', 'Шламонакопитель', 'Шламонакопитель цеха аммиака', '46409000000',
          'г. Ногинск', 55.8601, 38.4502, 1, 20, 1);
INSERT INTO KLOTX (ID, KODP, KTV, KTV786, NAME786, KL_OP, DATEN)
  VALUES (906371, '0000001001', '31211201394', '31211201394', 'Шлам очистки сточных вод производства аммиака', 4,
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 5) || '-01-01' AS DATE));
INSERT INTO POLIGONSO (ID, ID1, ID2, KL_OP, KOLT) VALUES (906381, 906361, 906371, 4, 2400);
