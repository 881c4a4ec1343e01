-- The gas components the dispersion candles of associated petroleum gas are calculated with, so the
-- method calculates on the first start: KOD 1 to 9 are the pollutants methane, ethane, propane, the
-- two butanes, pentane, hexane, heptane and hydrogen sulphide; PLOT the density kg/m3 at normal
-- conditions, as the flare's component list holds it.

INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 1, 'Метан', 'CH4', 0.717, 1);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 2, 'Этан', 'C2H6', 1.356, 2);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 3, 'Пропан', 'C3H8', 2.019, 3);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 4, 'Изобутан', 'i-C4H10', 2.668, 4);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 5, 'н-Бутан', 'n-C4H10', 2.703, 5);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 6, 'Пентан', 'C5H12', 3.457, 6);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 7, 'Гексан', 'C6H14', 3.845, 7);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 8, 'Гептан', 'C7H16', 4.459, 8);
INSERT INTO SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, FORM, PLOT, NUM) VALUES (61, 0, 9, 'Сероводород', 'H2S', 1.539, 9);
