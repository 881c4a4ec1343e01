-- What the waste module's prints show of the demo: the capacity of its two disposal sites (m3), the
-- project's registration number, and the waste of the project and the limit under its code by the
-- federal classification catalogue.

UPDATE POLIGONS SET CAPACITY = 380000 WHERE ID = 88501;
UPDATE POLIGONS SET CAPACITY = 25000 WHERE ID = 906361;
UPDATE LIM_TIT SET LREGN = '50-0042-П' WHERE ID = 87001;
UPDATE LIMIT_PHSV SET KTV786 = '30531101424' WHERE ID_WASTE = 88001 AND KTV786 IS NULL;

-- The project's waste of this year with its norm calculated by its specific rate (2.5 t a year).
INSERT INTO WASTE_TECHNO (ID, KODP, IDM, NZ, KP, KOBS, KOBM34, KEI) VALUES (88121, '0000001', 87010, '1', '01', '0271', '13.92', 168);
INSERT INTO WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) VALUES (88131, 88121, 4);
INSERT INTO WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, N1, N2, N3, N4, N5, N6, N7, N8, N9, NT, KEI1, KEI3)
  VALUES (88131, 87001, EXTRACT(YEAR FROM CURRENT_DATE), 50, 10, 25, 6, 1, 0.1, 0.6, 3, 30, 2.5, 168, 168);
