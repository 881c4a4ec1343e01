-- The dam-breach calculation of an accident of the hazard register (ID the accident): the dam, the
-- storage and the initial conditions of the breach; MODE the window mode the row was last set up
-- for; F1 to F7 the choices of formulas and densities of the stages.
CREATE TABLE DAMRISK_VAR (
  ID VARCHAR(40) NOT NULL,
  MODE SMALLINT,
  HMAX DOUBLE PRECISION,
  L0 DOUBLE PRECISION,
  MOTK DOUBLE PRECISION,
  NOTK DOUBLE PRECISION,
  LD0 DOUBLE PRECISION,
  RO_S DOUBLE PRECISION,
  RO_D DOUBLE PRECISION,
  RO_J DOUBLE PRECISION,
  NU DOUBLE PRECISION,
  D DOUBLE PRECISION,
  GT SMALLINT,
  CH DOUBLE PRECISION,
  MAXF DOUBLE PRECISION,
  MINF DOUBLE PRECISION,
  MAXV DOUBLE PRECISION,
  Y0 DOUBLE PRECISION,
  B0 DOUBLE PRECISION,
  H0 DOUBLE PRECISION,
  DY0 DOUBLE PRECISION,
  F1 INTEGER,
  F2 INTEGER,
  F3 INTEGER,
  F4 INTEGER,
  F5 INTEGER,
  F6 INTEGER,
  F7 INTEGER,
  CONSTRAINT PK_DAMRISK_VAR PRIMARY KEY (ID)
);

-- The storage's area (VAL, m2) by depth below the surface of maximum filling (H, m); T 0.
CREATE TABLE DAMRISK_FUN (
  ID VARCHAR(40) NOT NULL,
  T SMALLINT NOT NULL,
  H DOUBLE PRECISION NOT NULL,
  VAL DOUBLE PRECISION,
  CONSTRAINT PK_DAMRISK_FUN PRIMARY KEY (ID, T, H)
);

-- The cross-sections of the valley below the dam (NUM 0 at the dam): distance from the dam, absolute
-- elevations of the left bank, the right bank and the bottom, side slopes at the banks.
CREATE TABLE DAMRISK_PART (
  ID VARCHAR(40) NOT NULL,
  NUM INTEGER NOT NULL,
  L DOUBLE PRECISION,
  AOL DOUBLE PRECISION,
  AOR DOUBLE PRECISION,
  AD DOUBLE PRECISION,
  ZL DOUBLE PRECISION,
  ZR DOUBLE PRECISION,
  CONSTRAINT PK_DAMRISK_PART PRIMARY KEY (ID, NUM)
);
