-- The demo enterprise's structure as the water-use module shows it: the enterprise as a whole with
-- a group of household consumers, the boiler house and the mechanical workshop with their
-- equipment, and the water-use records of the current year of the workshops' equipment and the
-- consumers, each under the number and name of the workshop it belongs to (the boiler house's
-- equipment under workshop 3, the household consumers under the enterprise as a whole). A
-- consumer's record has no equipment kind, so only the equipment's records are kind 0.

INSERT INTO B0100 (NZ, KODP, NAMEK, NAME) VALUES ('0', '0000001', 'Предприятие', 'Предприятие в целом');
INSERT INTO B0100 (NZ, KODP, NAMEK, NAME) VALUES ('3', '0000001', 'Котельная', 'Котельная');
INSERT INTO B0100 (NZ, KODP, NAMEK, NAME) VALUES ('7', '0000001', 'Мехцех', 'Механический цех');

INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906501, '0000001', NULL, 3, '0', 1);
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906502, '0000001', NULL, 3, '3', 2);
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906503, '0000001', NULL, 3, '7', 3);
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906511, '0000001', 906502, 6, '301', 1);
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906512, '0000001', 906502, 6, '302', 2);
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906513, '0000001', 906503, 6, '701', 1);
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) VALUES (906514, '0000001', 906503, 6, '702', 2);

INSERT INTO SPRINV (KODP, IN_, NKOB, MAR) VALUES ('0000001', '301', 'Котел паровой', 'ДКВр-10');
INSERT INTO SPRINV (KODP, IN_, NKOB, MAR) VALUES ('0000001', '302', 'Деаэратор', 'ДА-25');
INSERT INTO SPRINV (KODP, IN_, NKOB, MAR) VALUES ('0000001', '701', 'Ванна обезжиривания', 'ВО-1');
INSERT INTO SPRINV (KODP, IN_, NKOB, MAR) VALUES ('0000001', '702', 'Ванна промывки', 'ВП-2');

INSERT INTO WATER_POTR_POTR (ID, KODP, ID1, TYP, KOD, YEAR_, NAME)
  VALUES ('9065101', '0000001', '906501', 10, '0', EXTRACT(YEAR FROM CURRENT_DATE), 'Хозяйственно-бытовые нужды');
INSERT INTO WATER_POTR_POTR (ID, KODP, ID1, TYP, KOD, YEAR_, NAME)
  VALUES ('9065102', '0000001', '9065101', 11, '0', EXTRACT(YEAR FROM CURRENT_DATE), 'Административный корпус');
INSERT INTO WATER_POTR_POTR (ID, KODP, ID1, TYP, KOD, YEAR_, NAME)
  VALUES ('9065103', '0000001', '9065101', 11, '0', EXTRACT(YEAR FROM CURRENT_DATE), 'Столовая');

INSERT INTO WP_POTR (ID, KODP, YEAR_, TIP, NZ, NNZ, IDSTRUC, VRSNORM, VRGNORM, VRS, VRG, WPNORMCH, WPFACTCH, PNORM, PFACT, PGNORM,
                     PGFACT, ONORM, OFACT, OGNORM, OGFACT)
  VALUES ('9065201', '0000001', EXTRACT(YEAR FROM CURRENT_DATE), 0, '3', 'Котельная',
          '906511', 24, 330, 24, 320, 2500, 2300, 60, 55.2, 19.8,
          17.66, 12, 11, 3.96, 3.52);
INSERT INTO WP_POTR (ID, KODP, YEAR_, TIP, NZ, NNZ, IDSTRUC, VRSNORM, VRGNORM, VRS, VRG, WPNORMCH, WPFACTCH, PNORM, PFACT, PGNORM,
                     PGFACT, ONORM, OFACT, OGNORM, OGFACT)
  VALUES ('9065202', '0000001', EXTRACT(YEAR FROM CURRENT_DATE), 0, '3', 'Котельная',
          '906512', 24, 330, 24, 320, 500, 450, 12, 10.8, 3.96,
          3.46, 2, 1.8, 0.66, 0.58);
INSERT INTO WP_POTR (ID, KODP, YEAR_, TIP, NZ, NNZ, IDSTRUC, VRGNORM, VRG, NORM, FACT, SLIVNORMS, SLIVNORMG, VOLVANN, PNORM, PFACT,
                     PGNORM, PGFACT, ONORM, OFACT, OGNORM, OGFACT)
  VALUES ('9065203', '0000001', EXTRACT(YEAR FROM CURRENT_DATE), 1, '7', 'Механический цех',
          '906513', 250, 248, 4.5, 4.2, 1, 250, 1200, 1.2, 1.1,
          0.3, 0.27, 1.2, 1.1, 0.3, 0.27);
INSERT INTO WP_POTR (ID, KODP, YEAR_, TIP, NZ, NNZ, IDSTRUC, VRGNORM, VRG, NORM, FACT, SLIVNORMS, SLIVNORMG, VOLVANN, PNORM, PFACT,
                     PGNORM, PGFACT, ONORM, OFACT, OGNORM, OGFACT)
  VALUES ('9065204', '0000001', EXTRACT(YEAR FROM CURRENT_DATE), 2, '7', 'Механический цех',
          '906514', 250, 248, 4.5, 4.2, 2, 500, 800, 1.6, 1.5,
          0.4, 0.37, 1.6, 1.5, 0.4, 0.37);
INSERT INTO WP_POTR (ID, KODP, YEAR_, TIP, NZ, NNZ, IDSTRUC, VRGNORM, VRG, PNORM, PFACT, PGNORM, PGFACT, ONORM, OFACT,
                     OGNORM, OGFACT)
  VALUES ('9065205', '0000001', EXTRACT(YEAR FROM CURRENT_DATE), NULL, '0', 'Предприятие в целом',
          '9065102', 250, 247, 8, 7.5, 2, 1.85, 8, 7.5, 2, 1.85);
INSERT INTO WP_POTR (ID, KODP, YEAR_, TIP, NZ, NNZ, IDSTRUC, VRGNORM, VRG, PNORM, PFACT, PGNORM, PGFACT, ONORM, OFACT,
                     OGNORM, OGFACT)
  VALUES ('9065206', '0000001', EXTRACT(YEAR FROM CURRENT_DATE), NULL, '0', 'Предприятие в целом',
          '9065103', 250, 247, 15, 14.2, 3.75, 3.51, 15, 14.2,
          3.75, 3.51);
