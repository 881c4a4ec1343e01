-- The air module: emission sources of an enterprise and their pollutants, and the values of the
-- hazard module's calculations that the air module reads.

-- Emission sources by year (year 0: project data); REG the region the source lies in.
CREATE TABLE B0302 (
  KODP D_KODP NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  NIZ INTEGER NOT NULL,
  REG D_REG,
  NAME VARCHAR(250),
  NKIZ VARCHAR(250),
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

-- Values of a calculation of the hazard module: IDM the calculation, PKIND its method kind (plus
-- 999 in project mode); one column per value.
CREATE TABLE HELDRA_INFO (
  IDM VARCHAR(40) NOT NULL,
  PKIND INTEGER NOT NULL,
  RADIUS DOUBLE PRECISION,
  SQUARE_ DOUBLE PRECISION,
  VICTIMS INTEGER,
  CONSTRAINT PK_HELDRA_INFO PRIMARY KEY (IDM, PKIND)
);
