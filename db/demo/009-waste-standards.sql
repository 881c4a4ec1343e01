-- The waste-generation standards of the demo enterprise: the outside methods library's functions are
-- offered, with one method result and one reference standard waiting for it; a waste of the year with
-- a source computed by the analytical method per raw material.

INSERT INTO CONST (ID, OUT, TEXT, VAL) VALUES (50340, 0, 'Методики расчета образования отходов', '1');

INSERT INTO MOLISTM (ID, KOLOT, KEI, NAME, KOD, VESOT) VALUES ('1', 12, 113, 'Методика расчета образования осадков очистных сооружений', 45, 14.4);
INSERT INTO MOLISTM (ID, KOLOT, KEI, NAME, KOD, VESOT) VALUES ('2', 1500, 168, 'Удельный норматив образования обрезков', 1, 3);
INSERT INTO CALCUDEL (IDS, RASX, NORM, KEI) VALUES ('2', 1500, 0.2, 42);

INSERT INTO KLOTX (ID, KODP, KOD, KTV, NAME, KL_OP, DATEN) VALUES (88001, '0000001', '30531101424', '30531101424', 'Обрезки и обрывки тканей', 4, '2020-01-01');
INSERT INTO B1001OT (ID1, ID, KEI) VALUES (88001, 88002, 168);
INSERT INTO LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_WASTE) VALUES (88011, '0000001', '50', 2024, 2, 88001);
INSERT INTO WASTE_TECHNO (ID, KODP, IDM, NZ, KP, KOBS, KOBM34, KEI) VALUES (88021, '0000001', 88011, '1', '01', '0271', '13.92', 168);
INSERT INTO WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) VALUES (88031, 88021, 4);
INSERT INTO WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, N1, N2, N3, N4, N5, N6, N7, N8, N9, NT, KEI1, KEI3)
  VALUES (88031, 1, 2024, 200, 10, 60, 6, 1, 0.1, 0.6, 3, 30, 60, 168, 168);
