-- The emission methods' reference books of fuels, boiler fire-boxes and burners with the values of
-- the small-boiler method's tables, and one calculation of each method family of the demo
-- enterprise's sources with its results.

-- KTOPL: the flue gas volume per unit of heat (m3/MJ) by the nature of the fuel.
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (1, 2, 'Природный газ', 0.345);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (2, 2, 'Попутный нефтяной газ', 0.345);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (10, 3, 'Мазут', 0.355);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (11, 3, 'Дизельное топливо', 0.355);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (34, 3, 'Мазут малосернистый', 0.355);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (20, 1, 'Каменный уголь', 0.36);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (30, 1, 'Бурый уголь', 0.36);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (40, 4, 'Торф фрезерный', 0.36);
INSERT INTO TYPETOPL (ID, TYPETOPL, NAME, KTOPL) VALUES (50, 6, 'Дрова', 0.36);

-- QR MJ/kg (MJ/m3 for gases), SR and AR % of the working mass, KDZV the solid particles emitted.
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (1, 2, 1, 'Газ природный', 'Саратов-Москва', NULL, 35.8, 0, 0, NULL, NULL, 0.73);
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (2, 3, 10, 'Мазут', 'М-100', 'сернистый', 39.85, 1.4, 0.1, 328, NULL, NULL);
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (3, 3, 34, 'Мазут', 'М-40', 'малосернистый', 40.28, 0.5, 0.05, 328, NULL, NULL);
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (4, 3, 11, 'Топливо дизельное', 'Л', NULL, 42.75, 0.3, 0.025, 328, NULL, NULL);
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (5, 1, 20, 'Уголь Кузнецкий', 'Д', 'Р', 22.8, 0.4, 13.2, 3714, NULL, NULL);
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (6, 1, 30, 'Уголь Подмосковный', 'Б2', 'Р', 10.4, 2.9, 25.2, 3714, NULL, NULL);
INSERT INTO MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, KLASS, QR, SR, AR, KDZV, G3, PL)
  VALUES (7, 6, 50, 'Дрова', NULL, NULL, 10.24, 0, 0.6, 2902, NULL, NULL);
ALTER SEQUENCE MARTOPLID RESTART WITH 7;

INSERT INTO GASHAR (ID, CO2, CO, H2, H2S, N2, O2, CH4, C2H6, C3H8, C4H10, C5H12, D)
  VALUES (1, 0.2, 0, 0, 0, 0.4, 0, 98.9, 0.3, 0.1, 0.1, 0, 0.01);
INSERT INTO TVHAR (ID, CR, SR, HR, OP, NR, WR) VALUES (2, 83.8, 1.4, 11.2, 0.5, 0.3, 2.7);
INSERT INTO TVHAR (ID, CR, SR, HR, OP, NR, WR) VALUES (3, 85.2, 0.5, 11.3, 0.4, 0.3, 2.2);
INSERT INTO TVHAR (ID, CR, SR, HR, OP, NR, WR) VALUES (4, 86.3, 0.3, 13.3, 0.1, 0, 0);
INSERT INTO TVHAR (ID, CR, SR, HR, OP, NR, WR) VALUES (5, 58.7, 0.4, 4.2, 9.7, 1.9, 11.9);
INSERT INTO TVHAR (ID, CR, SR, HR, OP, NR, WR) VALUES (6, 28.7, 2.9, 2.2, 8.6, 0.6, 31.8);
INSERT INTO TVHAR (ID, CR, SR, HR, OP, NR, WR) VALUES (7, 30.3, 0, 3.6, 25.1, 0.4, 40.0);

INSERT INTO BOILER (ID, NAME) VALUES (1, 'Топки с неподвижной решеткой и ручным забросом топлива');
INSERT INTO BOILER (ID, NAME) VALUES (2, 'Топки с пневмомеханическими забрасывателями и неподвижной решеткой');
INSERT INTO BOILER (ID, NAME) VALUES (3, 'Топки с цепной решеткой прямого хода');
INSERT INTO BOILER (ID, NAME) VALUES (4, 'Шахтные топки');
INSERT INTO BOILER (ID, NAME) VALUES (5, 'Камерные топки котлов малой мощности');

-- q3, q4 heat losses, %; AUN share of ash carried out; X the coefficient x.
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (1, 20, 2, 7, 0.2, 0.0023);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (1, 30, 2, 8, 0.2, 0.0023);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (1, 50, 2, 2, 0.2, 0.005);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (2, 20, 0.5, 5.5, 0.25, 0.0026);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (3, 20, 0.5, 5.5, 0.2, 0.0035);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (4, 40, 1, 2, 0.15, 0.0019);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (5, 1, 0.5, 0, 0, 0);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (5, 10, 0.5, 0.5, 0, 0.01);
INSERT INTO KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) VALUES (5, 11, 0.5, 0.5, 0, 0.01);

-- KF: the burners' coefficient for nitrogen oxides.
INSERT INTO TIPGOR (ID, NAME, KF) VALUES (1, 'Дутьевые горелки напорного типа', 1.0);
INSERT INTO TIPGOR (ID, NAME, KF) VALUES (2, 'Горелки инжекционного типа', 1.6);
INSERT INTO TIPGOR (ID, NAME, KF) VALUES (3, 'Горелки двухступенчатого сжигания', 0.7);

-- One calculation of each family: combustion, tanks, flares, welding, machining, motor transport.
INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 11, 1, 'Дымовая труба котельной');
INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 6, 2, 'Вытяжная труба цеха синтеза');
INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 2, 2, 'Вытяжная труба цеха синтеза');
INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 12, 2, 'Вытяжная труба цеха синтеза');
INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 13, 2, 'Вытяжная труба цеха синтеза');
INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 21, 1, 'Дымовая труба котельной');

INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, SOURCENAME)
  VALUES (95001, '0000001', 11, 1, 1, 'Котел ДКВР-10 на природном газе', NULL, 'Дымовая труба котельной');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95001, 301, 0.4215, 9.8412);
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95001, 304, 0.0685, 1.5992);
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95001, 337, 0.8832, 20.6214);
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, SOURCENAME)
  VALUES (95002, '0000001', 6, 2, 1, 'Резервуар аммиачной воды РВС-200', NULL, 'Вытяжная труба цеха синтеза');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95002, 303, 0.0125, 0.2631);
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, SOURCENAME)
  VALUES (95003, '0000001', 2, 2, 1, 'Факельная установка цеха синтеза', NULL, 'Вытяжная труба цеха синтеза');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95003, 337, 0.2104, 1.3275);
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95003, 410, 0.0052, 0.0328);
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, SOURCENAME)
  VALUES (95004, '0000001', 12, 2, 1, 'Сварочный пост ремонтного участка', NULL, 'Вытяжная труба цеха синтеза');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95004, 123, 0.0031, 0.0214);
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95004, 143, 0.0004, 0.0026);
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, SOURCENAME)
  VALUES (95005, '0000001', 13, 2, 1, 'Токарный и заточной станки мастерской', NULL, 'Вытяжная труба цеха синтеза');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95005, 2902, 0.0112, 0.0403);
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, SOURCENAME)
  VALUES (95006, '0000001', 21, 1, 1, 'Открытая стоянка грузовых автомобилей', NULL, 'Дымовая труба котельной');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95006, 301, 0.0023, 0.0411);
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95006, 337, 0.0316, 0.5622);
