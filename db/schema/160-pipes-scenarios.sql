-- Accident scenarios of a pipeline: one USLUDGE row per element of the accident's pipeline (KR 0 the
-- pipeline with the liquid's density RO in t/m3 and viscosity NU in 1e-6 m2/s, 1 a section, 2 a
-- segment with its pressures P1, P2 in MPa, marks, depth and length), the hole areas (cm2) and
-- durations (minutes) of a section by hole code (USLUDGEP: (M,0,0) area, (M,J,0) first and (M,J,K)
-- second duration) and a segment's holes with their spill volumes in m3 (USLUDGE12).
CREATE TABLE USLUDGE (
  IDAV VARCHAR(40) NOT NULL,
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  KR INTEGER,
  RO DOUBLE PRECISION,
  NU DOUBLE PRECISION,
  P1 DOUBLE PRECISION,
  P2 DOUBLE PRECISION,
  FBEGIN DOUBLE PRECISION,
  FEND DOUBLE PRECISION,
  Z1 DOUBLE PRECISION,
  Z2 DOUBLE PRECISION,
  HT DOUBLE PRECISION,
  FLENGTH DOUBLE PRECISION,
  X DOUBLE PRECISION,
  Y DOUBLE PRECISION,
  CONSTRAINT PK_USLUDGE PRIMARY KEY (IDAV, ID)
);
CREATE INDEX IDX_USLUDGE1 ON USLUDGE (IDAV, IDM, KR);

CREATE TABLE USLUDGEP (
  IDAV VARCHAR(40) NOT NULL,
  ID VARCHAR(40) NOT NULL,
  M INTEGER NOT NULL,
  J INTEGER NOT NULL,
  K INTEGER NOT NULL,
  P DOUBLE PRECISION,
  CONSTRAINT PK_USLUDGEP PRIMARY KEY (IDAV, ID, M, J, K)
);

CREATE TABLE USLUDGE12 (
  IDAV VARCHAR(40) NOT NULL,
  ID VARCHAR(40) NOT NULL,
  NPP VARCHAR(3) NOT NULL,
  KR INTEGER,
  V1 DOUBLE PRECISION,
  V2 DOUBLE PRECISION,
  V3 DOUBLE PRECISION,
  CONSTRAINT PK_USLUDGE12 PRIMARY KEY (IDAV, ID, NPP)
);

-- The specific environmental damage per tonne of lost oil by area index: RP of surface waters, RZ of
-- the soil, RA of the atmosphere (roubles per tonne).
CREATE TABLE B3022 (
  ID INTEGER NOT NULL,
  RP DOUBLE PRECISION,
  RZ DOUBLE PRECISION,
  RA DOUBLE PRECISION,
  CONSTRAINT PK_B3022 PRIMARY KEY (ID)
);

-- The objects' calculations kept by the planning side: a damage calculation opened on one of them
-- makes its accident record from it.
CREATE TABLE USH_OBJ (
  ID VARCHAR(40) NOT NULL,
  DRASCH DATE,
  KODP D_KODP,
  REG D_REG,
  NRASCH VARCHAR(100),
  NAIM VARCHAR(500),
  CONSTRAINT PK_USH_OBJ PRIMARY KEY (ID)
);

-- The controlled indicators of an accident card (ID3004 the card, MODE 0 soil) with the measured
-- CONCENTRATION against NORM_VALUE of NORM_TYPE (1 ПДК, 2 ОДК, 3 ФОН) over the polluted FAREA (m2);
-- the database gives the names, the level of pollution LEV_CONT, its estimate L (Zc) and the
-- coefficient DEG_CONT (Кз).
CREATE TABLE B3004PAR (
  ID VARCHAR(40) NOT NULL,
  ID3004 VARCHAR(40),
  MODE INTEGER,
  KZV VARCHAR(20),
  EI VARCHAR(20),
  NAME VARCHAR(500),
  EI_NAME VARCHAR(100),
  NORM_NAME VARCHAR(10),
  NORM_TYPE INTEGER,
  CONCENTRATION DOUBLE PRECISION,
  NORM_VALUE DOUBLE PRECISION,
  FAREA DOUBLE PRECISION,
  LEV_CONT VARCHAR(50),
  L DOUBLE PRECISION,
  DEG_CONT DOUBLE PRECISION,
  CONSTRAINT PK_B3004PAR PRIMARY KEY (ID)
);
CREATE INDEX IDX_B3004PAR1 ON B3004PAR (ID3004);
