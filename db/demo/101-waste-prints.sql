-- What the waste module's prints show of the demo: the capacity of its two disposal sites (m3), the
-- project's registration number, and the waste of the project and the limit under its code by the
-- federal classification catalogue.

UPDATE POLIGONS SET CAPACITY = 380000 WHERE ID = 88501;
UPDATE POLIGONS SET CAPACITY = 25000 WHERE ID = 906361;
UPDATE LIM_TIT SET LREGN = '50-0042-П' WHERE ID = 87001;
UPDATE LIMIT_PHSV SET KTV786 = '30531101424', NKTV786 = COALESCE(NKTV786, NKTV) WHERE ID_WASTE = 88001 AND KTV786 IS NULL;

-- The project's waste of this year with its norm calculated by its specific rate (2.5 t a year).
INSERT INTO WASTE_TECHNO (ID, KODP, IDM, NZ, KP, KOBS, KOBM34, KEI) VALUES (88121, '0000001', 87010, '1', '01', '0271', '13.92', 168);
INSERT INTO WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) VALUES (88131, 88121, 4);
INSERT INTO WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, N1, N2, N3, N4, N5, N6, N7, N8, N9, NT, KEI1, KEI3)
  VALUES (88131, 87001, EXTRACT(YEAR FROM CURRENT_DATE), 50, 10, 25, 6, 1, 0.1, 0.6, 3, 30, 2.5, 168, 168);

-- The limit of this year: its landfill's register number and the limit by years of validity, and a
-- storage of the waste at another's site, as the limit documents print them.
UPDATE WASTE_ACCOMODATION SET GRORO = '50-00001-З-00479-010814', FACT01 = 10, FACT02 = 10, FACT03 = 10, FACT04 = 10,
    FACT05 = 10, FACT06 = 10, FACT07 = 10, FACT08 = 10
  WHERE ID = 87203;
INSERT INTO WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, NAME, KODP_P, FACT, GRORO2)
  VALUES (88141, 88001, 87201, 3, 'Площадка временного хранения отходов', '0000001', 1.2, '50-00003-Х-00479-010814');
