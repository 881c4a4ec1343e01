-- The damage assessment's reference rows: land cost norms of two zones, land pollutants, soil
-- oil capacities of three moistures, recovery coefficients, hydrocarbon emissions of the middle
-- density class, and the classifiers' codes.
INSERT INTO KLSONZ (ZONE, NAME, COST) VALUES (1, 'Подзолистые и болотно-подзолистые почвы', 84000);
INSERT INTO KLSONZ (ZONE, NAME, COST) VALUES (1, 'Торфяные почвы', 66000);
INSERT INTO KLSONZ (ZONE, NAME, COST) VALUES (5, 'Каштановые и светло-каштановые почвы', 138000);
INSERT INTO KLSONZ (ZONE, NAME, COST) VALUES (5, 'Лугово-каштановые почвы', 167000);
INSERT INTO KLSONZ (ZONE, NAME, COST) VALUES (13, 'Дерново-подзолистые почвы', 216000);

INSERT INTO KLZF (KZF, NAME, PDK, ODK, FORMA, LEV2, LEV3, LEV4, LEV5) VALUES (1, 'Нефть и нефтепродукты', 1000, NULL, 'валовое', 1, 2, 3, 5);
INSERT INTO KLZF (KZF, NAME, PDK, ODK, FORMA, LEV2, LEV3, LEV4, LEV5) VALUES (2, 'Свинец', 32, NULL, 'валовое', 1, 2, 5, 10);
INSERT INTO KLZF (KZF, NAME, PDK, ODK, FORMA, LEV2, LEV3, LEV4, LEV5) VALUES (3, 'Сероводород', 0.4, NULL, 'валовое', 1, 2, 5, 10);

INSERT INTO KLNEG (ID, NAME, VAL) VALUES (1, 'Гравий (диаметр частиц 2-20 мм)', 0.30);
INSERT INTO KLNEG (ID, NAME, VAL) VALUES (2, 'Пески (диаметр частиц 0,05-2 мм)', 0.30);
INSERT INTO KLNEG (ID, NAME, VAL) VALUES (100, 'Гравий (диаметр частиц 2-20 мм)', 0.24);
INSERT INTO KLNEG (ID, NAME, VAL) VALUES (101, 'Пески (диаметр частиц 0,05-2 мм)', 0.24);
INSERT INTO KLNEG (ID, NAME, VAL) VALUES (102, 'Глинистый грунт', 0.20);
INSERT INTO KLNEG (ID, NAME, VAL) VALUES (800, 'Торфяной грунт', 0.08);

INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('1', 'до 1', 0.9);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('2', '1-2', 1.7);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('3', '2-3', 2.5);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('4', '3-4', 3.2);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('5', '4-6', 3.8);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('6', '6-7', 4.6);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('7', '7-10', 5.6);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('8', '11-15', 7.0);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('9', '16-20', 8.2);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('10', '21-25', 8.9);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('11', '26-30', 9.3);
INSERT INTO KLPER_TIME (KOD, NAME, KPER) VALUES ('12', 'более 30', 10.0);

INSERT INTO B3019 (FDENSITY, FTEMP, FTIME, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11) VALUES (2, 2, 1, 42, 110, 148, 180, 190, 195, 197, 198, 199, 200, 200);
INSERT INTO B3019 (FDENSITY, FTEMP, FTIME, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11) VALUES (2, 2, 6, 42, 190, 310, 520, 600, 660, 690, 700, 705, 710, 712);
INSERT INTO B3019 (FDENSITY, FTEMP, FTIME, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11) VALUES (2, 2, 12, 42, 200, 380, 800, 960, 1080, 1140, 1170, 1185, 1200, 1205);
INSERT INTO B3019 (FDENSITY, FTEMP, FTIME, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11) VALUES (2, 2, 24, 42, 200, 400, 1050, 1380, 1620, 1740, 1800, 1840, 1880, 1890);

INSERT INTO KLMNWP (KOD, NAME, VAL) VALUES ('1', 'Тонкая пленка, серебристый отлив', 0.05);
INSERT INTO KLMNWP (KOD, NAME, VAL) VALUES ('2', 'Радужная пленка', 0.4);
INSERT INTO KLMNWP (KOD, NAME, VAL) VALUES ('3', 'Темно-коричневая пленка', 25);
INSERT INTO KLSZG (KOD, NAME) VALUES ('1', 'Допустимый');
INSERT INTO KLSZG (KOD, NAME) VALUES ('2', 'Низкий');
INSERT INTO KLSZG (KOD, NAME) VALUES ('3', 'Средний');
INSERT INTO KLPER_SZG (KOD, NAME, VAL) VALUES ('2', 'Низкий уровень загрязнения', 0.3);
INSERT INTO KLPER_SZG (KOD, NAME, VAL) VALUES ('3', 'Средний уровень загрязнения', 0.6);
INSERT INTO KLPER_GLB (KOD, NAME, VAL) VALUES ('1', 'Центральный район', 1.6);
INSERT INTO KLER (KOD, NAME, VAL) VALUES ('1', 'Центральный экономический район', 1.9);
INSERT INTO KLER (KOD, NAME, VAL) VALUES ('2', 'Поволжский экономический район', 1.7);
INSERT INTO KLNMD (KOD, NAME, TABLENAME) VALUES ('1', 'Методика определения ущерба окружающей природной среде при авариях на магистральных нефтепроводах', 'KLSONZ');
INSERT INTO KLEIW (KOD, NAME) VALUES ('201', 'мг/л');
INSERT INTO KLEIW (KOD, NAME) VALUES ('202', 'г/м3');
