-- The demo enterprise's water use of the current year as the water-use window keeps it: the
-- enterprise as a whole with its household consumers, the mechanical workshop with its equipment,
-- and a storm-water runoff site discharging through the outlet.

INSERT INTO WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ, NNZ)
  VALUES ('9098001', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 0, '0', 'Предприятие в целом');
INSERT INTO WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ, NNZ, VRG)
  VALUES ('9098002', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 0, '7', 'Механический цех', 250);

INSERT INTO WP_POTR (ID, IDM, KODP, REG, YEAR_, TIP, NZ, IN_, NOB, KWI, PID, OID, NORM, VRSNORM, VRGNORM, PNORM, PGNORM,
    ONORM, OGNORM, FACT, VRS, VRG, PFACT, PGFACT, OFACT, OGFACT)
  VALUES ('9098011', '9098002', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 3, '7', '701', 'Ванна обезжиривания', '4',
    '9100001', '9100005', 500, 8, 250, 4, 1, 3.6, 0.9, 450, 8, 250, 3.6, 0.9, 3.2, 0.8);
INSERT INTO WP_POTR (ID, IDM, KODP, REG, YEAR_, TIP, NZ, IN_, NOB, KWI, PID, OID, NORM, VRSNORM, VRGNORM, PNORM, PGNORM,
    ONORM, OGNORM, FACT, VRS, VRG, PFACT, PGFACT, OFACT, OGFACT)
  VALUES ('9098012', '9098002', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 3, '7', '702', 'Ванна промывки', '4',
    '9100001', '9100005', 250, 16, 250, 4, 1, 3.8, 0.95, 240, 16, 250, 3.84, 0.96, 3.6, 0.9);

INSERT INTO WP_POTR (ID, IDM, KODP, REG, YEAR_, TIP, NZ, NAME, KWI, PID, OID)
  VALUES ('9098021', '9098001', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 1, '0', 'Хозяйственно-бытовые нужды', '2',
    '9100001', '9100005');
INSERT INTO WP_POTR (ID, IDM, KODP, REG, YEAR_, TIP, NZ, NAME, KWI, PID, OID, KOL, NORM, VRGNORM, PNORM, PGNORM, ONORM,
    OGNORM, FACT, VRG, PFACT, PGFACT, OFACT, OGFACT)
  VALUES ('9098022', '9098021', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 2, '0', 'Административный корпус', '2',
    '9100001', '9100005', 120, 25, 250, 3, 0.75, 3, 0.75, 22, 250, 2.64, 0.66, 2.64, 0.66);

INSERT INTO WP_POTR (ID, KODP, REG, YEAR_, TIP, VRG1, NAME, OID, VRG, OFACT, OGFACT, PFACT, KOL)
  VALUES ('9098031', '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 7, 1, 'Территория склада', '9100005', 365, 12.5,
    4.5625, 2, 0.73);
INSERT INTO WP_SYS7 (ID, KZW, KZW_NAME, C, M, INP) VALUES ('9098031', '1', 'Нефтепродукты', 0.3, 0.0014, 2);
INSERT INTO WP_SYS7 (ID, KZW, KZW_NAME, C, M, INP) VALUES ('9098031', '2', 'Взвешенные вещества', 20, 0.091, 2);
