-- The methods of the demo accident register with the windows that open their calculations, and one
-- calculation of each beside the excess-pressure accidents: a fireball at the liquefied gas store, a
-- spill fire, a jet fire, a fuel-air cloud explosion, a tank burst in a fire, the explosion-hazard
-- zone of a gas release, a chlorine release, the outflows of a liquid, a compressed gas and a
-- liquefied gas, a tank's wave over its bund, and the shock waves of a gas cloud's estimate, a
-- condensed charge, a detonating gas cloud and an underground tank, a gas pipeline's rupture wave and
-- jet flames, the heat flux of a spill fire's flame, and the destruction radii of a propane explosion
-- by its TNT equivalent. Their results are what their methods compute from the inputs below.

INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (11, 'Огненный шар', 'Методика определения расчетных величин пожарного риска на производственных объектах', 0, 0,
          'HELDRA.DLL', 2058, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (17, 'Избыточное давление взрыва в помещении', 'СП 12.13130.2009', 0, 0, 'HELDRA.DLL', 2070, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (10, 'Пожар пролива', 'Методика определения расчетных величин пожарного риска на производственных объектах', 0, 0,
          'HELDRA.DLL', 2056, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (13, 'Факельное горение', 'Методика определения расчетных величин пожарного риска на производственных объектах', 0, 0,
          'HELDRA.DLL', 2062, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (2, 'Взрыв топливно-воздушной смеси', 'Методика оценки последствий аварийных взрывов топливно-воздушных смесей (РД 03-409-01)',
          0, 0, 'HELDRA.DLL', 2004, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (1, 'Заражение воздуха СДЯВ', 'Методика прогнозирования масштабов заражения СДЯВ (РД 52.04.253-90)', 0, 0,
          'HELDRA.DLL', 2002, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (8, 'Взрыв резервуара в очаге пожара', 'Методика определения расчетных величин пожарного риска на производственных объектах', 0,
          0, 'HELDRA.DLL', 2052, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (9, 'Взрывоопасная зона при выходе горючего газа', 'Методика определения расчетных величин пожарного риска на производственных объектах',
          0, 0, 'HELDRA.DLL', 2054, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (123, 'Предварительная оценка взрыва газового облака', 'Методика оценки последствий аварийных взрывов', 0, 0, 'HELDRA.DLL',
          9901, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (125, 'Ударная волна при детонации конденсированного ВВ', 'Методика оценки последствий аварийных взрывов', 0, 0,
          'HELDRA.DLL', 9902, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (126, 'Ударная волна при детонации газовоздушного облака', 'Методика оценки последствий аварийных взрывов', 0, 0,
          'HELDRA.DLL', 9903, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (130, 'Взрыв подземного резервуара', 'Методика оценки последствий аварийных взрывов', 0, 0, 'HELDRA.DLL', 9905, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (14, 'Истечение жидкости из отверстия', 'Методика определения расчетных величин пожарного риска на производственных объектах',
          0, 0, 'HELDRA.DLL', 2064, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (15, 'Истечение сжатого газа из резервуара', 'Методика определения расчетных величин пожарного риска на производственных объектах',
          0, 0, 'HELDRA.DLL', 2066, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (16, 'Истечение сжиженного газа', 'Методика определения расчетных величин пожарного риска на производственных объектах',
          0, 0, 'HELDRA.DLL', 2068, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (199, 'Перелив жидкости через обвалование', 'Методика определения расчетных величин пожарного риска на производственных объектах',
          0, 0, 'HELDRA.DLL', 1038, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (99, 'Воздушная волна сжатия при разрыве газопровода', 'Методика оценки последствий аварий на трубопроводах', 0, 0,
          'HELDRA.DLL', 8568, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (103, 'Струевые пламена газопровода', 'Методика оценки последствий аварий на трубопроводах', 0, 0, 'HELDRA.DLL', 8570, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (105, 'Тепловой поток с поверхности пламени', 'Методика оценки последствий аварий на трубопроводах', 0, 0, 'HELDRA.DLL',
          8572, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (107, 'Масса вещества и радиусы зон разрушений по тротиловому эквиваленту', 'Методика оценки последствий аварийных взрывов',
          0, 0, 'HELDRA.DLL', 2108, 0);
UPDATE HELDRA_TASKS SET NAME = 'Реестр аварий', METODICS_ID = '17,11,10,13,2,1,8,9,123,125,126,130,14,15,16,199,99,103,105,107' WHERE ID = 5;
-- The air module's tasks of accidental releases into the air open the register on the chlorine
-- release and the methane release (2801 as a typical calculation of the project).
INSERT INTO HELDRA_TASKS (ID, NAME, IS_PROJECT, METODICS_ID, SECTION, ENABLED)
  VALUES (2800, 'Аварийные выбросы в атмосферу', 0, '1,9', 0, 1);
INSERT INTO HELDRA_TASKS (ID, NAME, IS_PROJECT, METODICS_ID, SECTION, ENABLED)
  VALUES (2801, 'Аварийные выбросы в атмосферу (типовые расчеты)', 1, '1,9', 0, 1);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900004', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-02-11' AS DATE), '06:30:00',
          'Склад сжиженного газа: разгерметизация шарового резервуара', NULL, ' ', 'Пропан', 10);
-- K3 mass, kg; V emissive power, kW/m2; X distance, m; GMIN exposure, s; CP scenario frequency,
-- 1/year; WIND_TEMP, T and WIND_DEGREE the distance table's start, end and step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K3, V, X, GMIN, CP, WIND_TEMP, T, WIND_DEGREE)
  VALUES ('900014', '900004', 10, 5000, 350, 150, 10, 0.0001, 50, 500, 50);
-- S1 the diameter and S2 the height of its centre, m; K4 its lifetime, s; K1 the transmittance; K8
-- the view factor; QE1 the heat flux at X, kW/m2; TOX the probit; G1 the probability of harm, %;
-- G2 the fire risk, 1/year.
UPDATE HELDRA_INFO SET S1 = 86.355579010055550, S2 = 43.177789505027775, K4 = 12.149984913032531,
    K1 = 0.92400602078349248, K8 = 0.031049707335520815, QE1 = 10.041540782555311, TOX = 0.94857407220183987,
    G1 = 0.0025455891636499083, G2 = 2.5455891636499085E-9
  WHERE ID = '900014';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900004', 1, 'Интенсивность теплового излучения для огненного шара:', '10,04', 'кВт/м2', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900004', 2, 'Эффективный диаметр огненного шара', '86,36', 'м.', 255);


INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900005', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-03-03' AS DATE), '09:20:00',
          'Резервуарный парк бензина: пролив в обваловании', NULL, ' ', 'Бензин', 9);
-- TG the spill's area, m2; ANGLE_DELTA the burning rate, kg/(m2*s); D the air density, kg/m3; V the
-- emissive power, kW/m2; X the distance, m; G the person's speed, m/s; CP the scenario frequency,
-- 1/year; WIND_TEMP, Z2 and WIND_DEGREE the distance table's start, end and step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, TG, ANGLE_DELTA, D, V, X, G, CP, WIND_TEMP, Z2, WIND_DEGREE)
  VALUES ('900015', '900005', 9, 300, 0.06, 1.2, 47, 30, 5, 0.0001, 20, 100, 10);
-- S1 the spill's diameter and S2 the flame's height, m; K1 the transmittance; K2 to K5 the
-- flame's ratios h, S, A and B; K6 to K8 the view factors; QE1 the heat flux at X, kW/m2; GMIN the
-- exposure, s; TOX the probit; G1 the probability of harm, %; G2 the fire risk, 1/year.
UPDATE HELDRA_INFO SET S1 = 19.544100476116796, S2 = 26.571608684235667, K1 = 0.9859406305843349,
    K2 = 2.7191436839681211, K3 = 3.0699801238394655, K4 = 2.9020579313309041, K5 = 1.6978575658873727,
    K6 = 0.14245795510202597, K7 = 0.063191593532545914, K8 = 0.15584430199732471, QE1 = 7.2217017810582389,
    GMIN = 11, TOX = 0.070210071569853483, G1 = 4.1160145136023458E-5, G2 = 4.1160145136023457E-11
  WHERE ID = '900015';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900005', 1, 'Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ:', '7,22', 'кВт/м2', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900005', 2, 'Высота пламени', '26,57', 'м.', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900006', '0000001', '50', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-11-17' AS DATE), '16:45:00',
          'Газопровод на эстакаде: разрыв фланцевого соединения', '1', ' ', 'Метан', 12);
-- CL01 the torch (2 vertical), CL02 the outflow (1 compressed gas) and N its coefficient; K1 the
-- flow, kg/s; V the emissive power, kW/m2; WIND_SPEED the inclination, degrees; WIND_TEMP, T and
-- WIND_DEGREE the distance table's start, end and step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, CL01, CL02, N, K1, V, WIND_SPEED, WIND_TEMP, T, WIND_DEGREE)
  VALUES ('900016', '900006', 12, 2, 1, 12.5, 4, 200, 90, 5, 60, 5);
-- QE1 the flame's length and QE2 its width, m.
UPDATE HELDRA_INFO SET QE1 = 21.763764082403103, QE2 = 3.2645646123604655 WHERE ID = '900016';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900006', 1, 'Длина факела:', '21,76', 'м.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900006', 2, 'Ширина факела', '3,26', 'м.', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900007', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-04-14' AS DATE), '03:10:00',
          'Наливная эстакада сжиженного газа: облако пропана', NULL, ' ', 'Пропан', 1);
-- CL01 the cloud (1 gas), CL02 1 for a cloud on the ground; K1 the fuel's and K2 its stoichiometric
-- concentration; K3 the fuel's mass, kg; Q0 its heat of combustion, J/kg; CL03 the surroundings'
-- class and KATM the fuel's sensitivity class; METEO_PPA the air pressure, Pa; C0 the speed of
-- sound, m/s; V the table's last distance and WIND_TEMP its step, m; X the distance, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, CL01, CL02, K1, K2, K3, Q0, CL03, KATM, METEO_PPA, C0, V, WIND_TEMP, X)
  VALUES ('900017', '900007', 1, 1, 1, 0.05, 0.04, 2000, 46.4E6, 3, 2, 101325, 340, 1000, 20, 200);
-- QE1 the effective energy, MJ; CP the cloud's volume, m3; T the regime of explosive
-- transformation and SF the flame's speed, m/s; G1 the overpressure, Pa, and G2 the impulse, Pa*s,
-- at X; CL04 the zones' estimate (1 by the TNT equivalent) and H, D, P, M, S1, S2 the zones' radii, m.
UPDATE HELDRA_INFO SET QE1 = 148480, CP = 50000, T = 3, SF = 300, G1 = 13990.426528036649, G2 = 657.85730240780799,
    CL04 = 1, H = 78.032189696481609, D = 114.9948058684992, P = 197.13395291742722, M = 574.97402934249601,
    S1 = 1149.948058684992, S2 = 78.032189696481609
  WHERE ID = '900017';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900007', 1, 'Полное разрушение зданий:', '78,03', 'м.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900007', 2, 'Тяжелые повреждения, здание подлежит сносу:', '114,99', 'м.', 16711935);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900007', 3, 'Средние повреждения, возможно восстановление здания:', '197,13', 'м.', 8388736);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900007', 4, 'Разрушение оконных проемов, легкосбрасываемых конструкций:', '574,97', 'м.', 128);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900007', 5, 'Частичное разрушение остекления:', '1149,95', 'м.', 8388608);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900007', 6, 'Радиус смертельного поражения человека:', '78,03', 'м.', 16711680);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900007', 1000, 'Степень поражающего воздействия', '-', '', 0);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900009', '0000001', '50', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-07-22' AS DATE), '13:35:00',
          'Склад сжиженного газа: взрыв емкости пропана в очаге пожара', NULL, ' ', 'Пропан', 7);
-- K3 the liquid's mass, kg; V the share of its energy in the wave; K4 its heat capacity, J/(kg*K);
-- T its temperature and N its boiling point, C; METEO_PPA the air pressure, kPa; CL01 the person's
-- mass limit of the table; K8 the scenario frequency, 1/year; WIND_DEGREE, TG and WIND_TEMP the
-- distance table's start, end and step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K3, V, K4, T, N, METEO_PPA, CL01, K8, WIND_DEGREE, TG, WIND_TEMP)
  VALUES ('900019', '900009', 7, 10000, 0.5, 2000, 60, -42, 101, 1000, 0.00001, 10, 500, 10);
-- QE1 the explosion's energy, MJ, and QE2 the reduced mass, kg; K6 the overpressure, Pa, and K7
-- the impulse, Pa*s, at 30 m; TOX the probit, G1 the probability of harm, % and G2 the risk there.
UPDATE HELDRA_INFO SET QE1 = 1020, QE2 = 225.6637168141593, K6 = 32360.774185377799, K7 = 146.57793637614037,
    TOX = -13.412804138640624, G1 = 0, G2 = 0
  WHERE ID = '900019';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900009', 1, 'Избыточное давление на расстоянии 30 м.', '32360,77', 'Па.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900009', 2, 'Импульс волны давления на расстоянии 30 м.', '146,58', 'Па*с.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900009', 1000, 'Избыточное давление', '-', '', 0);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900010', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-06-09' AS DATE), '11:50:00',
          'Газорегуляторный пункт котельной: выход метана в открытое пространство', '1', ' ', 'Метан', 8);
-- CL01 the substance (1 a combustible gas); G1_1 its mass, kg; G1_2 its density, kg/m3; G2_1 its
-- lower flammability limit, % (vol.).
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, CL01, G1_1, G1_2, G2_1) VALUES ('900020', '900010', 8, 1, 500, 0.68, 5);
-- QE1 the radius and QE2 the height of the zone within the limit, Q0 the flash fire's radius, m.
UPDATE HELDRA_INFO SET QE1 = 40.491760693111296, QE2 = 1.3497253564370431, Q0 = 48.590112831733556 WHERE ID = '900020';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900010', 1, 'Радиус зоны, ограничивающей область концентраций, превышающих нижний концентрационный предел распространения пламени',
          '40,49', 'м.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900010', 2, 'Высота зоны, ограничивающей область концентраций, превышающих нижний концентрационный предел распространения пламени',
          '1,35', 'м.', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900008', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-06' AS DATE), '05:00:00',
          'Хлораторная водоочистных сооружений: разрушение емкости хлора', NULL, ' ', 'Хлор', 0);
-- Q0 the released amount, t; K1, K2, K3 and K7 the chlorine's coefficients, K5 that of the air's
-- stability KATM (1 inversion); H the spill's layer, m; D the liquid's density, t/m3; N the time
-- since the accident, h; WIND_SPEED, m/s, and WIND_DEGREE, degrees, the wind; WIND_TEMP the air's
-- temperature, C.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, Q0, K1, K2, K3, K7, K5, KATM, H, D, N, WIND_SPEED, WIND_DEGREE, WIND_TEMP)
  VALUES ('900018', '900008', 0, 10, 0.18, 0.052, 1, 1, 1, 1, 0.05, 1.553, 1, 1, 90, 20);
-- K4 and K6 the wind's and the time's coefficients; QE1 and QE2 the equivalent amounts of the
-- primary and secondary clouds, t; T the evaporation's duration, h; G1, G2 and G the depths of the
-- zones of the two clouds and the whole, V the transfer speed, km/h, GN the depth the cloud reaches
-- in N and GMIN the zone's depth, km; PHI the zone's angle, degrees; S1 the possible and SF the
-- actual area of contamination, km2.
UPDATE HELDRA_INFO SET K4 = 1, K6 = 1, QE1 = 1.7999999999999998, T = 1.4932692307692308, QE2 = 5.4913071474565358,
    G1 = 6.5219999999999994, G2 = 13.185403734707018, G = 16.446403734707019, V = 5, GN = 5, GMIN = 5, PHI = 180,
    S1 = 66.765265286399995, SF = 2.0249999999999999
  WHERE ID = '900018';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900008', 1, 'Эквивалентное количество вещества в первичном облаке:', '1,800', 'т.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900008', 2, 'Продолжительность поражающего действия СДЯВ определяется временем его испарения с площади разлива:',
          '1,493', 'ч.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900008', 3, 'Эквивалентное количество вещества во вторичном облаке:', '5,491', 'т.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900008', 4, 'Глубина зоны заражения:', '5,000', 'км.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900008', 5, 'Площадь зоны фактического заражения:', '2,025', 'км2.', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900031', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-07-14' AS DATE), '10:15:00',
          'Компрессорная цеха аммиака: предварительная оценка взрыва облака метана', NULL, ' ', 'Метан', 122);
-- CL01 1: the pressures over the distances; METEO_PPA the air pressure, kPa; Q0 the specific energy,
-- kJ/kg; K3 the gas's mass, kg; WIND_TEMP the table's last distance and WIND_DEGREE its step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, CL01, METEO_PPA, Q0, K3, WIND_TEMP, WIND_DEGREE)
  VALUES ('900041', '900031', 122, 1, 101.325, 2763, 100, 100, 10);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900032', '0000001', '50', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-08-21' AS DATE), '13:40:00',
          'Склад взрывчатых материалов карьера: детонация заряда', NULL, ' ', 'Тротил', 124);
-- K1 the share of the charge's energy spent otherwise; K2 the TNT equivalent; K3 the charge's mass, kg;
-- TG the table's first distance (0: one step), WIND_TEMP its last and WIND_DEGREE its step, m;
-- METEO_PPA the air pressure, kPa.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K1, K2, K3, TG, WIND_TEMP, WIND_DEGREE, METEO_PPA)
  VALUES ('900042', '900032', 124, 0, 1, 1000, 0, 200, 20, 101.325);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900033', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-09-02' AS DATE), '16:05:00',
          'Газопровод котельной: детонация газовоздушного облака метана', NULL, ' ', 'Метан', 125);
-- K1 the fuel's mass, kg; K2 its share in the cloud; K3 the temperature, K; K4 the molar mass, kg/kmol;
-- K5 the stoichiometric concentration, %; K6 the mixture's adiabatic index; K7 the mixture's heat of
-- explosion, kJ/kg, and K8 per volume, kJ/m3; METEO_PPA the air pressure, kPa; WIND_TEMP the table's
-- last distance and WIND_DEGREE its step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K1, K2, K3, K4, K5, K6, K7, K8, METEO_PPA, WIND_TEMP, WIND_DEGREE)
  VALUES ('900043', '900033', 125, 1000, 0.5, 293, 16, 9.45, 1.256, 2763, 3404, 101.325, 400, 20);
-- V the cloud's volume, m3, and X its radius, m; QE1 the detonation pressure and QE2 its excess, kPa;
-- Q0 the share of the energy in the wave; G1 the wave's energy, kJ.
UPDATE HELDRA_INFO SET V = 7950.0746167412835, X = 15.567480759459087, QE1 = 1829.1502079999998, QE2 = 1727.8252079999997,
    Q0 = 0.36137216363344016, G1 = 19558946.009356208
  WHERE ID = '900043';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900033', 1, 'Объем облака Vтвс:', '7950,07', 'м3.', -2147483643);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900033', 2, 'Радиус rо:', '15,57', 'м.', -2147483643);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900033', 3, 'Давление на фронте детонационной волны Pдеи:', '1829,15', 'кПа.', -2147483643);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900033', 4, 'Избыточное давление на фронте детонационной волны:', '1727,83', 'кПа.', -2147483643);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900034', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-10-19' AS DATE), '07:25:00',
          'Подземный резервуар дизельного топлива АЗС: взрыв паров', NULL, ' ', 'Дизельное топливо', 129);
-- V the tank's volume, m3; H the soil's thickness over it, m; K1 the wall's thickness, m; K2 the soil's
-- and K3 the wall's density, kg/m3; K4 and K5 the soil's coefficients; WIND_TEMP the table's last
-- distance and WIND_DEGREE its step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, V, H, K1, K2, K3, K4, K5, WIND_TEMP, WIND_DEGREE)
  VALUES ('900044', '900034', 129, 50, 2, 0.01, 1800, 7800, 3.46, 1.3, 20, 5);
-- QE1 the largest excess pressure, kPa.
UPDATE HELDRA_INFO SET QE1 = 727.00260850368886 WHERE ID = '900044';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900034', 1, 'Максимальное избыточное давление:', '727,003', 'кПа.', -2147483643);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900035', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-04-08' AS DATE), '12:10:00',
          'Резервуар дизельного топлива: истечение через отверстие в стенке', NULL, ' ', 'Дизельное топливо', 13);
-- K1 the outflow coefficient; D the liquid's density, kg/m3; K3 the hole's area, m2; TG the liquid's
-- height over the hole, m; N the bund's height, m; K4 and K5 its coefficients; S2 the bund's distance,
-- m; T the liquid's mass, kg; METEO_PPA the pressure over it, Pa; CL01 and CL02 the tank's and the
-- hole's kinds.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K1, D, K3, TG, N, K4, K5, S2, T, METEO_PPA, CL01, CL02)
  VALUES ('900045', '900035', 13, 0.62, 1000, 0.01, 3, 10, 1, 0.5, 100, 20000, 1000, 1, 1);
-- QE1 the mass flow, kg/s; K2 the whole outflow's and K6 the overflow's time, s; K7 the liquid over the
-- bund, kg; G1_1, G1_2 and G2_1 the terms of the level's fall.
UPDATE HELDRA_INFO SET QE1 = 72.659132942803552, K2 = 38536.105326279183, K6 = 19268.052663139595, K7 = 699999.99999999988,
    G1_1 = 1.8854820000000001E-8, G1_2 = -0.00072659132942803548, G2_1 = 7.887096774193548
  WHERE ID = '900045';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900035', 1, 'Время, в течение которого жидкость переливается через обвалование:', '19268,05', 'с', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900035', 2, 'Количество жидкости, перелившейся через обвалование за полное время истечения: ', '700000,00', 'кг.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900035', 1000, 'Массовый расход жидкости', NULL, NULL, NULL);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900036', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-27' AS DATE), '15:30:00',
          'Ресивер сжатого воздуха компрессорной: истечение через отверстие', NULL, ' ', 'Воздух', 14);
-- METEO_PPA the air's and K6 the gas's pressure, Pa; K2 the adiabatic index; K3 the hole's area, m2;
-- K1 the outflow coefficient; D the gas's density, kg/m3.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, METEO_PPA, K6, K2, K3, K1, D)
  VALUES ('900046', '900036', 14, 101325, 151987.5, 1.4, 0.001, 0.8, 1.8);
-- QE1 the mass flow, kg/s.
UPDATE HELDRA_INFO SET QE1 = 0.27408540624900402 WHERE ID = '900046';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900036', 1, 'Массовая скорость истечения сжатого газа из резервуара:', '0,274085406249004', 'кг/с', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900036', 2, 'Докритическое истечение', '-', NULL, 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900037', '0000001', '50', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-12-03' AS DATE), '08:45:00',
          'Склад сжиженного газа: истечение пропана из трубопровода налива', NULL, ' ', 'Пропан', 15);
-- K3 the hole's area, m2; K1 the outflow coefficient; K6 the gas's and K2 the critical pressure, Pa;
-- K4 the molar mass, kg/mol; T the critical and N the gas's temperature, K; D the vapour's and H the
-- liquid's density, kg/m3.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K3, K1, K6, K2, K4, T, N, D, H)
  VALUES ('900047', '900037', 15, 0.002, 0.6, 4250000, 4250000, 0.044, 369.8, 369.8, 60, 500);
-- K5 the reduced pressure and TG the reduced temperature; QE1 the vapour's and QE2 the liquid's mass
-- flow, kg/s.
UPDATE HELDRA_INFO SET K5 = 1, TG = 1, QE1 = 16.157403025263939, QE2 = 38.231479450989383 WHERE ID = '900047';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900037', 1, 'Массовая скорость истечения паровой фазы:', '16,1574030252639', 'кг/с', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900037', 2, 'Массовая скорость истечения жидкой фазы:', '38,2314794509894', 'кг/с', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900038', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-06-23' AS DATE), '17:20:00',
          'Резервуарный парк нефти: разрушение резервуара и перелив через обвалование', NULL, ' ', 'Нефть', 198);
-- M the liquid's mass, kg; K3 its density, kg/m3; N the tank's radius, D the distance from its wall
-- to the bund, H the liquid's initial height and K2 the bund's height, m; METEO_PPA the step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, M, K3, N, D, H, K2, METEO_PPA)
  VALUES ('900048', '900038', 198, 100000, 1000, 10, 10, 0.3183, 0.01, 2);
-- QE1 the share over the bund, %; T the wave's travel time, s; G1_1, G1_2 and G2_1 the areas of the
-- spill, the tank and the bund, m2; G2_2 the spill's layer and V the flow's depth at the bund, m; GN
-- the front's speed, m/s; GMIN a term of the overflow.
UPDATE HELDRA_INFO SET QE1 = 0.78949491908134295, T = 13.825031590233277, G1_1 = 942.47779607693792, G1_2 = 314.15926535897933,
    G2_1 = 1256.6370614359173, G2_2 = 0.1061032953945969, GN = 0.72234942477793296, V = 0.079577471545947659,
    GMIN = 125.66370614359172
  WHERE ID = '900048';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900038', 1, 'Глубина потока на границе обвалования:', '0,08', 'м', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900038', 2, 'Время добегания фронта волны до границы обвалования: ', '13,83', 'с.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900038', 3, 'Скорость фронта потока на границе обвалования: ', '0,72', 'м/с', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900038', 4, 'Массовая доля жидкости, перелившейся через обвалование: ', '0,79', '%', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900038', 5, 'Площадь зеркала разлития в обваловании: ', '942,48', 'м2', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900038', 6, 'Площадь занимаемая резервуаром: ', '314,16', 'м2', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR) VALUES ('900038', 7, 'Площадь обвалования: ', '1256,64', 'м2', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900038', 8, 'Толщина слоя разлития в обваловании после разрушения резервуара: ', '0,11', 'м', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900051', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-07-15' AS DATE), '09:40:00',
          'Газопровод-отвод к заводу: разрыв трубы', NULL, ' ', 'Метан', 98);
-- P the gas's pressure and METEO_PPA the air's, kPa; D the pipe's diameter, mm; X the rupture's length,
-- m; QE1 the gas's density, kg/m3; G2_1 its adiabatic index; N the share of the energy in the wave;
-- WIND_TEMP, T and WIND_DEGREE the distance table's start, end and step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, P, METEO_PPA, D, X, G2_1, QE1, N, WIND_TEMP, T, WIND_DEGREE)
  VALUES ('900061', '900051', 98, 5000, 101, 1000, 10, 1.31, 50, 0.65, 1, 50, 1);
UPDATE HELDRA_INFO SET Q0 = 0.5, K1 = 124118245.24142252, K2 = 392.69908169872411, K3 = 36.15236624366905
  WHERE ID = '900061';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900051', 1, 'Энергия газа Eг, Дж, заключенного в участке трубопровода', '124118245,24', 'Дж', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900051', 2, 'Масса газа Mг, кг, участвующего в образовании первичной ударной волны', '392,70', 'кг', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900051', 3, 'Mтнт - тротиловый эквивалент, кг, газа, участвующего в образовании волны сжатия', '36,15', 'кг', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900052', '0000001', '50', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-08-21' AS DATE), '14:05:00',
          'Газопровод высокого давления на площадке: струевое горение газа', NULL, ' ', 'Метан', 102);
-- G1_1 and G1_2 the gas's outflows up and down the stream from the rupture, kg/s; G2_1 its lower heat of
-- combustion, J/kg; QE1 its density in normal conditions, kg/m3; G2_2 its adiabatic index; G1 the
-- specific gas constant; T the gas's temperature, K; D the pipe's diameter, m; METEO_PPA the air's
-- pressure, Pa, and HISP its density, kg/m3; WIND_DEGREE the flame's tilt, degrees; V the flame's
-- emissive power, kW/m2; X a person's first distance from the fire, m, and K18 his speed, m/s;
-- WIND_TEMP, C0 and WIND_SPEED the distance table's start, end and step, m.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, G1_1, G1_2, G2_1, QE1, G2_2, G1, T, D, METEO_PPA, HISP, V, K18, X,
                         WIND_TEMP, C0, WIND_SPEED, WIND_DEGREE)
  VALUES ('900062', '900052', 102, 1000, 800, 50E6, 0.68, 1.31, 518, 288, 1, 101325, 1.205, 200, 5, 100, 100, 400, 50, 90);
UPDATE HELDRA_INFO SET K1 = 411.34458017137365, K2 = 3.0953113426332441, K3 = 2.4762490741065952, K4 = 0.78539816339744828,
    K5 = 399.80166869211934, K6 = 319.84133495369548, K7 = 1.0005698945329731, K8 = 1.0005215284715598, M = 50.799740055293356,
    G2 = 212.21396558509738, G = 195.38361559728213, GN = 1.3311869979568658, GMIN = 55.175631052125318, S1 = 169.77117246807791,
    S2 = 156.3068924778257, CL01 = 1, XI = 249.30658469084577, ZI = 62.788876696697933, ZJ = 50000000, K9 = 6.7596038263337084,
    K10 = 3.1852775606434443, K11 = 8.9220226409158379, K12 = 1.7496109720634672, K13 = 0.15451191097158634,
    K14 = 0.090664432305527703, K15 = 0.17914789956171698, K16 = 0.95311239187481789, K17 = 34.149616610123545,
    Z1 = 42.442793117019477, Z2 = 39.076723119456432, XT = 0.00078460867108934654, XJ = 1.0006583154305493,
    XI1 = 249.31032536479535, XJ1 = 1.0006024384472323, XT1 = 0.00078459689875215086, ZI1 = 56.162068003063794, ZJ1 = 40000000
  WHERE ID = '900062';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900052', 1, 'Общая длина струевого пламени (факела) для первой трубы', '212,21', 'м', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900052', 2, 'Общая длина струевого пламени (факела) для второй трубы', '195,38', 'м', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900053', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-03-30' AS DATE), '22:15:00',
          'Нефтепровод цеха: пожар разлития нефти', NULL, ' ', 'Нефть', 104);
-- K1 the air's relative humidity, %; G2 the source's size, m; G1 the fire's heat release, kW; SF the
-- radiating surface, m2; K2 the share radiated; WIND_TEMP, T and WIND_DEGREE the distance table's
-- start, end and step, m; CL01 and CL03 the flame's model and direction; K5 and K6 the flame's sizes,
-- m; K10 the vessel's volume, m3; WIND_SPEED the flame's tilt, degrees.
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, K1, G2, G1, SF, K2, WIND_TEMP, T, WIND_DEGREE, CL01, CL03, K5, K6, K10,
                         WIND_SPEED)
  VALUES ('900063', '900053', 104, 40, 10, 500000, 500, 0.2, 100, 300, 100, 4, 3, 10, 10, 1000, 90);
UPDATE HELDRA_INFO SET Q0 = 200, K4 = 0.95999999999999996, M = 5, G = 100000
  WHERE ID = '900063';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900053', 1, 'Ef - интенсивность излучения с единицы поверхности пламени', '200,00', 'кВт/м2', 255);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, KOD, ZV_SIGN, ZV_NAME, KIND)
  VALUES ('900054', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-09-02' AS DATE), '10:25:00',
          'Склад сжиженного газа: взрыв пропана в помещении насосной', NULL, ' ', 'Пропан', 106);
-- M the substance's mass, kg; Q0 the share taking part in the explosion; QE1 its heat of combustion,
-- kJ/kg; TR_TOP the law of the zones (1 the TNT equivalent).
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, M, Q0, QE1, TR_TOP) VALUES ('900064', '900054', 106, 1000, 0.1, 46000, 1);
UPDATE HELDRA_INFO SET K1 = 15.175722715529046, K2 = 22.364222949200698, K3 = 38.338667912915483, K4 = 111.8211147460035,
    K5 = 223.642229492007, QE2 = 452.31071779744349, ZM = 100
  WHERE ID = '900064';
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900054', 1, 'Полное разрушение зданий с массивными стенами:', '15,18', 'м.', 255);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900054', 2, 'Разрушение стен кирпичн.зданий толщ. в 1,5 кирпича; перемещ. цилиндрич. резервуаров; разрушение трубопроводн. эстакад:', '22,36', 'м.', 16711935);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900054', 3, 'Разрушение перекрытий пром. зданий; разрушение промышленных стальных несущих конструкций; деформац. трубопроводн. эстакад:', '38,34', 'м.', 65535);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900054', 4, 'Разрушение перегородок и кровли зданий; повреждение стальных конструкций каркасов, ферм:', '111,82', 'м.', 8421376);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME, COLOR)
  VALUES ('900054', 5, 'Граница зоны повреждений зданий; частичное повреждение остекления:', '223,64', 'м.', 65280);

-- The declared scenarios at the site plan's sources of hazard, their frequencies and the
-- calculations of the register that follow them.
INSERT INTO LARNDAT (ID, KODP, SHIFRA, SHIFRS, KOL) VALUES ('900201', '0000001', 'С1', '1', 5000);
INSERT INTO LARNDAT (ID, KODP, SHIFRA, SHIFRS, KOL) VALUES ('900202', '0000001', 'С2', '1', 5);
INSERT INTO RISKDO_DAT (ID, IDDAT, NAME, CHAST)
  VALUES ('900211', '900201', 'Огненный шар при разгерметизации шарового резервуара пропана', '1E-4');
INSERT INTO RISKDO_DAT (ID, IDDAT, NAME, CHAST)
  VALUES ('900212', '900202', 'Взрыв метана в компрессорной цеха аммиака', '1E-5');
INSERT INTO LARNDATR (ID, ID1, IDRASC, IDT) VALUES ('900221', '900201', '900004', 1011);
INSERT INTO LARNDATR (ID, ID1, IDRASC, IDT) VALUES ('900222', '900202', '900001', 1012);
