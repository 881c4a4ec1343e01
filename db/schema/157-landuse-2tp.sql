-- The cells of the statistical form 2-TP (reclamation) typed as totals of an enterprise and year:
-- COL 0 to 8 a column of section I with "ROW" 0 to 10, COL 9 section II with "ROW" 1 to 9 (the line
-- less 11). ROW is a reserved word, so the column is quoted wherever it is named.
CREATE TABLE LANDUSE2TP (
  KODP D_KODP NOT NULL,
  YEAR_ INTEGER NOT NULL,
  COL SMALLINT NOT NULL,
  "ROW" SMALLINT NOT NULL,
  VAL DOUBLE PRECISION,
  CONSTRAINT PK_LANDUSE2TP PRIMARY KEY (KODP, YEAR_, COL, "ROW")
);

-- The monitoring module's points of an enterprise: medium SREDA (9 the soil), IDPOL the polygon
-- ("-" none), MESTO where the point is.
CREATE TABLE MONT (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  NT VARCHAR(20) NOT NULL,
  SREDA SMALLINT NOT NULL,
  IDPOL VARCHAR(20) NOT NULL,
  MESTO VARCHAR(500),
  CONSTRAINT PK_MONT PRIMARY KEY (KODP, REG, NT, SREDA, IDPOL)
);

-- The monitoring module's yearly results of a point as CALCMONTREZ returns them: the component
-- KODZW with its norm (VIDPDK its kind, TEXTPDK as shown, PDK the value), the background RFK and the
-- average and maximal measured values; NPER 1 to 4 a quarter, 5 the year.
CREATE TABLE MONTREZ (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  SREDA SMALLINT NOT NULL,
  IDPOL VARCHAR(20) NOT NULL,
  NT VARCHAR(20) NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPER SMALLINT NOT NULL,
  KODZW VARCHAR(20) NOT NULL,
  NAME_ZW VARCHAR(500),
  EDIZM VARCHAR(50),
  VIDPDK VARCHAR(20),
  TEXTPDK VARCHAR(50),
  PDK DOUBLE PRECISION,
  RFK DOUBLE PRECISION,
  SKZW DOUBLE PRECISION,
  MKZW DOUBLE PRECISION,
  CONSTRAINT PK_MONTREZ PRIMARY KEY (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW)
);

-- What the soil grading needs of a component: organic (ORGAN 1) or not, its hazard class KL_OP,
-- its maximal (PDK) or approximate (ODK) permissible concentration and its unit.
ALTER TABLE KLZP ADD ORGAN SMALLINT;
ALTER TABLE KLZP ADD KL_OP SMALLINT;
ALTER TABLE KLZP ADD PDK DOUBLE PRECISION;
ALTER TABLE KLZP ADD ODK DOUBLE PRECISION;
ALTER TABLE KLZP ADD NKEDI1 VARCHAR(50);
