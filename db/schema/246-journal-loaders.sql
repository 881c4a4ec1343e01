-- The event journal's spreadsheet loaders: the control schedule's laboratories and control points,
-- the per-year counts of release sources, the columns the air, waste and commodity loaders fill in
-- tables other modules made, and the commodity classifiers they add. Their load formats and rule
-- rows are PAYMENT_XLS_FORMATS and PAYMENT_XLS_RULES, kept with the fee module's.

-- The count of a release source in one project year KV (0 the second year, 1 the third, ...).
CREATE TABLE B0101P (
  KODP D_KODP NOT NULL,
  ID D_ID NOT NULL,
  KV SMALLINT NOT NULL,
  CNT INTEGER,
  INUSE SMALLINT,
  CONSTRAINT PK_B0101P PRIMARY KEY (KODP, ID, KV)
);

-- Laboratories of the environmental control; NSVID their code.
CREATE TABLE SPRLAB (
  NSVID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_SPRLAB PRIMARY KEY (NSVID)
);

-- The laboratories that control a nature user in a region; IDPOL "-" for the air.
CREATE TABLE MONTLAB (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  IDPOL VARCHAR(20) NOT NULL,
  NSVID INTEGER NOT NULL,
  CONSTRAINT PK_MONTLAB PRIMARY KEY (KODP, REG, IDPOL, NSVID)
);

-- A control point of a laboratory: medium SREDA (4 the air), emission source NT and pollutant KODZW.
CREATE TABLE MONTPOK (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  IDPOL VARCHAR(20) NOT NULL,
  SREDA SMALLINT NOT NULL,
  KSR SMALLINT NOT NULL,
  NT INTEGER NOT NULL,
  KODZW VARCHAR(10) NOT NULL,
  NSVID INTEGER NOT NULL,
  CONSTRAINT PK_MONTPOK PRIMARY KEY (KODP, REG, IDPOL, SREDA, KSR, NT, KODZW, NSVID)
);

-- Goods and packaging subject to recycling: their TN VED code, category and group.
CREATE TABLE KLPERTOVUP (
  KOD VARCHAR(15) NOT NULL,
  NAME VARCHAR(1000),
  KOD_TNVED VARCHAR(15),
  CATEGORY SMALLINT,
  GROUP_ID SMALLINT,
  CONSTRAINT PK_KLPERTOVUP PRIMARY KEY (KOD)
);

-- The collection rate of each group of goods or packaging.
CREATE TABLE KLPRODGROUP (
  KOD VARCHAR(15) NOT NULL,
  NAME VARCHAR(1000),
  PAYMENT DOUBLE PRECISION,
  CONSTRAINT PK_KLPRODGROUP PRIMARY KEY (KOD)
);

-- The classifier OK 013-2014; BKOD the first three characters of the code.
CREATE TABLE OK0132014 (
  KOD VARCHAR(15) NOT NULL,
  NAME VARCHAR(1000),
  NOTE VARCHAR(2000),
  BKOD VARCHAR(3),
  CONSTRAINT PK_OK0132014 PRIMARY KEY (KOD)
);

-- KHA 1: the emission source is under control.
ALTER TABLE B0302
  ADD KHA SMALLINT;

-- INUSE 1 once the loader has written the release source's count.
ALTER TABLE B0101
  ADD INUSE SMALLINT;

-- The sampling of a pollutant: the period (SPR01 list 43) and the samples per period.
ALTER TABLE B03011
  ADD CONTROLPERIOD SMALLINT,
  ADD CONTROLPERIODN SMALLINT;

ALTER TABLE B0002
  ADD NUMBERINN VARCHAR(50);

-- ISNEW 1 for catalogue codes added from a workbook.
ALTER TABLE KLO786
  ADD ISNEW SMALLINT;

ALTER TABLE KLOKPD2
  ADD NOTE VARCHAR(2000);

-- The unit code of a TN VED entry and the OKPD 2 code it corresponds to.
ALTER TABLE KLTNVED
  ADD KOD_EI INTEGER,
  ADD KOD_OKDP2 VARCHAR(300);

ALTER TABLE KLOK034
  ADD KOD_TNVED VARCHAR(300);
