-- The production reference's raw materials (SPRPSR, in 066-waste-technology.sql): their names by
-- the classifiers, the hazardous substance a material is, the stored balance, the yearly receipt and
-- consumption, and the composition in hazardous substances.

-- A raw material: codes by OKP, OKPD2 and TN VED and the unit KEI, whose names the classifiers give;
-- hazard class KL_OP; the hazardous substance KOD_OV with its name NAME_OV, PRIZ_OV 1 for a
-- substance of KLSV, 0 for one of the enterprise's own (KLSVP); weight of one unit VES (t); the
-- balance OST at the start of the year YEAR_.
ALTER TABLE SPRPSR
  ADD NKOB COMPUTED BY ((SELECT FIRST 1 O.NAME FROM OKP O WHERE O.KOD = SPRPSR.OKP)),
  ADD NAME34 COMPUTED BY ((SELECT FIRST 1 K.NAME FROM KLOK034 K WHERE K.KOD = SPRPSR.KOD34)),
  ADD KODTNVED VARCHAR(20),
  ADD NAMETNVED COMPUTED BY ((SELECT FIRST 1 T.NAME FROM KLTNVED T WHERE T.KOD = SPRPSR.KODTNVED)),
  ADD NKEI COMPUTED BY ((SELECT FIRST 1 E.NAME FROM KLEIK E WHERE E.KEI = SPRPSR.KEI)),
  ADD KL_OP INTEGER,
  ADD KOD_OV VARCHAR(10),
  ADD PRIZ_OV SMALLINT,
  ADD NAME_OV VARCHAR(250),
  ADD VES DOUBLE PRECISION,
  ADD OST DOUBLE PRECISION,
  ADD YEAR_ INTEGER;

-- Receipt POST and consumption RASX of a raw material (ID1: SPRPSR.ID) in a year.
CREATE TABLE SPRPSRY (
  ID D_ID NOT NULL,
  ID1 D_ID,
  YEAR_ INTEGER,
  POST DOUBLE PRECISION,
  RASX DOUBLE PRECISION,
  CONSTRAINT PK_SPRPSRY PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRPSRY1 ON SPRPSRY (ID1, YEAR_);

-- A hazardous substance KOD_KOM in a raw material (ID1: SPRPSR.ID) or in a hazardous material of a
-- piece of equipment: its name, the content PROC in per cent, PROC_VV 1 for a substance of KLSV,
-- 0 for one of the enterprise's own.
CREATE TABLE SPRPSRS (
  ID D_ID NOT NULL,
  ID1 D_ID,
  KOD_KOM VARCHAR(10),
  NAME VARCHAR(250),
  PROC DOUBLE PRECISION,
  PROC_VV SMALLINT,
  CONSTRAINT PK_SPRPSRS PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRPSRS1 ON SPRPSRS (ID1);
