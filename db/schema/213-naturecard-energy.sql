-- The passport's energy consumption tables of the current year, one row per consumer of the
-- enterprise and region; NZ is the consumer's workshop (B0100), NPOTR its name. The consumers of
-- boiler and furnace fuel list their fuels (TABLE53L1.ID53 is the consumer's ID) by product code,
-- with the code's name, the unit's name and the consumption in conventional fuel units supplied by
-- the database. The rows seeded from the workshops get their IDs in 214-naturecard-energy-psql.sql.

-- Electricity: megawatt hours a year and the meters.
CREATE TABLE TABLE52M (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ INTEGER,
  NZ VARCHAR(20),
  NPOTR VARCHAR(250),
  POWER DOUBLE PRECISION,
  NPRIB VARCHAR(250),
  COL INTEGER,
  CONSTRAINT PK_TABLE52M PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE52M1 ON TABLE52M (KODP, YEAR_);

-- Boiler and furnace fuel: the consumers and their fuels with grade, deposit, meters, consumption
-- in the unit KEI and the factor KYE to conventional fuel.
CREATE TABLE TABLE53 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ INTEGER,
  NZ VARCHAR(20),
  NPOTR VARCHAR(250),
  CONSTRAINT PK_TABLE53 PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE531 ON TABLE53 (KODP, YEAR_);

CREATE TABLE TABLE53L1 (
  ID INTEGER NOT NULL,
  ID53 INTEGER,
  KOKP INTEGER,
  NOKP COMPUTED BY ((SELECT O.NAME FROM OKP O WHERE O.KOD = CAST(TABLE53L1.KOKP AS VARCHAR(20)))),
  MAR VARCHAR(50),
  MSR VARCHAR(100),
  PTYPE VARCHAR(250),
  PCOL INTEGER,
  RASX DOUBLE PRECISION,
  KEI INTEGER,
  NEI COMPUTED BY ((SELECT K.NAME FROM KLEIK K WHERE K.KEI = TABLE53L1.KEI)),
  KYE DOUBLE PRECISION,
  RYE COMPUTED BY (RASX * KYE),
  CONSTRAINT PK_TABLE53L1 PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE53L11 ON TABLE53L1 (ID53);

-- Heat: gigacalories, pressure, the commercial meters, the temperatures of supply and return water
-- (as the user writes them) and of superheated steam, and the steam's dryness.
CREATE TABLE TABLE54 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ INTEGER,
  NZ VARCHAR(20),
  NPOTR VARCHAR(250),
  RASX DOUBLE PRECISION,
  PR DOUBLE PRECISION,
  PTYPE VARCHAR(250),
  PCOL INTEGER,
  TEMPV VARCHAR(50),
  TEMPP DOUBLE PRECISION,
  SYX DOUBLE PRECISION,
  CONSTRAINT PK_TABLE54 PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE541 ON TABLE54 (KODP, YEAR_);

-- Compressed air: thousand normal cubic metres a year and the commercial meters.
CREATE TABLE TABLE55 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ INTEGER,
  NZ VARCHAR(20),
  NPOTR VARCHAR(250),
  RASX DOUBLE PRECISION,
  PTYPE VARCHAR(250),
  PCOL INTEGER,
  CONSTRAINT PK_TABLE55 PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE551 ON TABLE55 (KODP, YEAR_);

-- Motor fuel: NPOTR is the fuel's name (of the motor fuels B0402), RASX the quantity in the unit
-- RASXE ("л." or "т.") and the meters.
CREATE TABLE TABLE56 (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ INTEGER,
  NPOTR VARCHAR(250),
  RASX DOUBLE PRECISION,
  RASXE VARCHAR(5),
  PTYPE VARCHAR(250),
  PCOL INTEGER,
  CONSTRAINT PK_TABLE56 PRIMARY KEY (ID)
);
CREATE INDEX IDX_TABLE561 ON TABLE56 (KODP, YEAR_);
