-- The passport's list tables kept in the enterprise register: the products of the enterprise (B0004,
-- made by the water-use tables), its plan of environmental measures (B0009) and its permits and
-- licences for the use of nature (B0008), with the productions classifier the measures point to.

-- Productions of an enterprise by code.
CREATE TABLE KLPRZ (
  KP INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLPRZ PRIMARY KEY (KP)
);

-- A product with its output in natural and in value units: the design capacity and the planned (P)
-- and actual (F) output of the five years of the passport; PRPROD '1' main, '2' additional.
ALTER TABLE B0004
  ADD PROD VARCHAR(250),
  ADD EDIZM VARCHAR(30),
  ADD POWER DOUBLE PRECISION,
  ADD PGOD1 DOUBLE PRECISION, ADD PGOD2 DOUBLE PRECISION, ADD PGOD3 DOUBLE PRECISION,
  ADD PGOD4 DOUBLE PRECISION, ADD PGOD5 DOUBLE PRECISION,
  ADD FGOD1 DOUBLE PRECISION, ADD FGOD2 DOUBLE PRECISION, ADD FGOD3 DOUBLE PRECISION,
  ADD FGOD4 DOUBLE PRECISION, ADD FGOD5 DOUBLE PRECISION,
  ADD EDIZM2 VARCHAR(30),
  ADD POWER2 DOUBLE PRECISION,
  ADD PG1 DOUBLE PRECISION, ADD PG2 DOUBLE PRECISION, ADD PG3 DOUBLE PRECISION,
  ADD PG4 DOUBLE PRECISION, ADD PG5 DOUBLE PRECISION,
  ADD FG1 DOUBLE PRECISION, ADD FG2 DOUBLE PRECISION, ADD FG3 DOUBLE PRECISION,
  ADD FG4 DOUBLE PRECISION, ADD FG5 DOUBLE PRECISION,
  ADD PRPROD VARCHAR(1);

-- A measure of the plan: its workshop, production and process, group (KODGR 0 the whole works, 1
-- air, 2 water, 3 waste), the full cost by estimate, the spending in total and both by year of the
-- passport, in thousand roubles. The names of the production and the process come from their
-- classifiers.
CREATE TABLE B0009 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  NZ NUMERIC(9, 0),
  NAMEMERP VARCHAR(120),
  SRVN VARCHAR(60),
  EKOLEFF VARCHAR(120),
  KP INTEGER,
  NKP COMPUTED BY ((SELECT K.NAME FROM KLPRZ K WHERE K.KP = B0009.KP)),
  KTP VARCHAR(20),
  NKTP COMPUTED BY ((SELECT T.NAME FROM KLTO T WHERE T.KTP = B0009.KTP)),
  KODGR SMALLINT,
  POLOB NUMERIC(18, 2),
  ZATR NUMERIC(18, 2),
  GOD1OB NUMERIC(18, 2), GOD2OB NUMERIC(18, 2), GOD3OB NUMERIC(18, 2), GOD4OB NUMERIC(18, 2), GOD5OB NUMERIC(18, 2),
  GOD1ZAT NUMERIC(18, 2), GOD2ZAT NUMERIC(18, 2), GOD3ZAT NUMERIC(18, 2), GOD4ZAT NUMERIC(18, 2), GOD5ZAT NUMERIC(18, 2),
  CONSTRAINT PK_B0009 PRIMARY KEY (ID)
);
CREATE INDEX IDX_B00091 ON B0009 (KODP, REG);

-- A permit or licence of the enterprise in its block: CODE 1 or 2 water, 3 air, 4 waste, 5 other.
CREATE TABLE B0008 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  CODE SMALLINT,
  NAMERAZR VARCHAR(250),
  REGNUM VARCHAR(50),
  SER VARCHAR(50),
  NAMEORG VARCHAR(250),
  DATEPOL DATE,
  SROKD DATE,
  SROKP VARCHAR(60),
  USL VARCHAR(500),
  PRIM VARCHAR(250),
  CONSTRAINT PK_B0008 PRIMARY KEY (ID)
);
CREATE INDEX IDX_B00081 ON B0008 (KODP, CODE);

-- Table 4.1: the productions of the enterprise with their year of commissioning (GOD, free text)
-- and the characteristic of their products; the name comes from the enterprise's productions.
CREATE TABLE TABLE41 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  KPP VARCHAR(20),
  NAME COMPUTED BY ((SELECT FIRST 1 P.NAME FROM PRODREF P WHERE P.KODP = TABLE41.KODP AND P.KP = TABLE41.KPP)),
  GOD VARCHAR(20),
  PROD VARCHAR(1000),
  CONSTRAINT PK_TABLE41 PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE411 ON TABLE41 (KODP, REG);
