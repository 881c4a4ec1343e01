-- The methods of the demo accident register with the windows that open their calculations, and a
-- fireball at the liquefied gas store of this year beside the excess-pressure accidents. The
-- fireball's results are what its method computes from the inputs below.

INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (11, 'Огненный шар', 'Методика определения расчетных величин пожарного риска на производственных объектах', 0, 0,
          'HELDRA.DLL', 2058, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (17, 'Избыточное давление взрыва в помещении', 'СП 12.13130.2009', 0, 0, 'HELDRA.DLL', 2070, 0);
UPDATE HELDRA_TASKS SET NAME = 'Реестр аварий', METODICS_ID = '17,11' WHERE ID = 5;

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
