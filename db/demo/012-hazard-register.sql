-- The accident register of the demo enterprise: two accidents of this year and one of the year
-- before, each with its calculation of the excess explosion pressure in a room (method kind 16) and
-- the result line the register shows. Dates follow the current year, so the register never looks
-- old. The host's task 5 opens the register on these accidents.

INSERT INTO HELDRA_TASKS (ID, NAME, IS_PROJECT, METODICS_ID, SECTION, ENABLED)
  VALUES (5, 'Реестр аварий: избыточное давление взрыва в помещении', 0, '17', 0, 1);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900001', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-20' AS DATE), '10:15:00',
          'Компрессорная цеха производства аммиака', '1', ' ', 'Метан', 16);
INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900002', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-28' AS DATE), '22:40:00',
          'Насосная аммиачной воды цеха синтеза', '4', ' ', 'Аммиак', 16);
INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900003', '0000001', '50', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-09-05' AS DATE), '14:05:00',
          'Газорегуляторный пункт котельной', '1', ' ', 'Метан', 16);

-- TG maximal explosion pressure and METEO_PPA initial pressure, kPa; K3 mass, kg; WIND_DEGREE
-- factor Z; CP free volume, m3; D density, kg/m3; K2 stoichiometric concentration, %; WIND_TEMP
-- leak factor; G the excess pressure found, kPa.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, TG, METEO_PPA, K3, WIND_DEGREE, CP, D, K2, WIND_TEMP, G)
  VALUES ('900011', '900001', 16, 706, 101, 5, 0.5, 800, 0.668, 9.36, 3, 10.0793338537);
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, TG, METEO_PPA, K3, WIND_DEGREE, CP, D, K2, WIND_TEMP, G)
  VALUES ('900012', '900002', 16, 588, 101, 20, 0.5, 1200, 0.707, 19.7, 3, 9.7127189151);
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, TG, METEO_PPA, K3, WIND_DEGREE, CP, D, K2, WIND_TEMP, G)
  VALUES ('900013', '900003', 16, 706, 101, 3, 0.5, 800, 0.668, 9.36, 3, 6.0476003122);

INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900001', 1, 'Избыточное давление:', '10,08', 'кПа', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900002', 1, 'Избыточное давление:', '9,71', 'кПа', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900003', 1, 'Избыточное давление:', '6,05', 'кПа', 255);
