-- The coefficient η of an unheated liquid's evaporation by the air speed over the spill (m/s) and
-- the air temperature in the room (°C), as the method's table gives it.
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (1, 'скорость 0 м/с, температура 10 °C', 1.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (2, 'скорость 0 м/с, температура 15 °C', 1.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (3, 'скорость 0 м/с, температура 20 °C', 1.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (4, 'скорость 0 м/с, температура 30 °C', 1.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (5, 'скорость 0 м/с, температура 35 °C', 1.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (6, 'скорость 0.1 м/с, температура 10 °C', 3.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (7, 'скорость 0.1 м/с, температура 15 °C', 2.6);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (8, 'скорость 0.1 м/с, температура 20 °C', 2.4);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (9, 'скорость 0.1 м/с, температура 30 °C', 1.8);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (10, 'скорость 0.1 м/с, температура 35 °C', 1.6);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (11, 'скорость 0.2 м/с, температура 10 °C', 4.6);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (12, 'скорость 0.2 м/с, температура 15 °C', 3.8);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (13, 'скорость 0.2 м/с, температура 20 °C', 3.5);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (14, 'скорость 0.2 м/с, температура 30 °C', 2.4);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (15, 'скорость 0.2 м/с, температура 35 °C', 2.3);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (16, 'скорость 0.5 м/с, температура 10 °C', 6.6);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (17, 'скорость 0.5 м/с, температура 15 °C', 5.7);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (18, 'скорость 0.5 м/с, температура 20 °C', 5.4);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (19, 'скорость 0.5 м/с, температура 30 °C', 3.6);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (20, 'скорость 0.5 м/с, температура 35 °C', 3.2);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (21, 'скорость 1.0 м/с, температура 10 °C', 10.0);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (22, 'скорость 1.0 м/с, температура 15 °C', 8.7);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (23, 'скорость 1.0 м/с, температура 20 °C', 7.7);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (24, 'скорость 1.0 м/с, температура 30 °C', 5.6);
INSERT INTO HELDRA_WCOEFF (ID, NAME, VAL) VALUES (25, 'скорость 1.0 м/с, температура 35 °C', 4.6);

-- Surface materials a liquefied gas spills onto (handbook values): density, heat capacity in
-- kJ/(kg K), heat conductivity.
INSERT INTO KLSMMAT (ID, NAME, RHO, C0, LAMBDA) VALUES (1, 'Бетон', 2200, 0.84, 1.28);
INSERT INTO KLSMMAT (ID, NAME, RHO, C0, LAMBDA) VALUES (2, 'Асфальт', 2110, 1.67, 0.72);
INSERT INTO KLSMMAT (ID, NAME, RHO, C0, LAMBDA) VALUES (3, 'Грунт песчаный влажный', 1650, 2.01, 1.28);
INSERT INTO KLSMMAT (ID, NAME, RHO, C0, LAMBDA) VALUES (4, 'Грунт сухой', 1500, 0.84, 0.35);
INSERT INTO KLSMMAT (ID, NAME, RHO, C0, LAMBDA) VALUES (5, 'Сталь', 7850, 0.48, 50.0);
