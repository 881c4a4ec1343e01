-- The air module: emission sources of an enterprise and their pollutants, and the values of the
-- hazard module's calculations that the air module reads.

-- Emission sources by year (year 0: project data); REG the region the source lies in.
CREATE TABLE B0302 (
  KODP D_KODP NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  NIZ INTEGER NOT NULL,
  REG D_REG,
  NAME VARCHAR(250),
  CONSTRAINT PK_B0302 PRIMARY KEY (KODP, YEAR_, NIZ)
);

-- Pollutants of an emission source by reporting period KV (-1 the plan, 0 the year, 1 to 4 a
-- quarter): MOS g/s, MOG t/year.
CREATE TABLE B0304 (
  KODP D_KODP NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  NIZ INTEGER NOT NULL,
  KV SMALLINT NOT NULL,
  KDZV VARCHAR(10) NOT NULL,
  MOS DOUBLE PRECISION,
  MOG DOUBLE PRECISION,
  CONSTRAINT PK_B0304 PRIMARY KEY (KODP, YEAR_, NIZ, KV, KDZV)
);

-- Inputs and results of one calculation of the hazard module, one column per value: IDM the accident
-- (or the owning row of a calculator), PKIND the method or calculator kind (plus 1000 for the typical
-- variant, 999 in project mode); FILENAME and MAP_STEP the map picture the calculation draws on. ID is
-- given by a trigger when a row comes without it.
CREATE TABLE HELDRA_INFO (
  IDM VARCHAR(40),
  PKIND INTEGER,
  ID VARCHAR(40) NOT NULL,
  FILENAME VARCHAR(250),
  MAP_STEP DOUBLE PRECISION,
  RADIUS DOUBLE PRECISION,
  SQUARE_ DOUBLE PRECISION,
  VICTIMS INTEGER,
  CONSTRAINT PK_HELDRA_INFO PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_INFO1 ON HELDRA_INFO (IDM, PKIND);
