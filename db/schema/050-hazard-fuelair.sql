-- Tables of the fuel-air explosion window: the user's overpressures and the distances found for
-- them, the wave-parameter tables, and the meteorological monitoring rows the window reads the
-- atmospheric pressure from.

-- Detail rows of a calculation row (IDM = HELDRA_INFO.ID). The fuel-air window keeps the
-- overpressures asked for (G, kPa), the distance found (SF, m) and the isoline colour (COLOR, SCOLOR
-- the same with red and blue exchanged); the contamination window keeps its frames (FTIME, G the
-- depth, SF the area).
CREATE TABLE HELDRA_ANIMATION (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  FTIME VARCHAR(20),
  G DOUBLE PRECISION,
  SF DOUBLE PRECISION,
  COLOR INTEGER,
  SCOLOR INTEGER,
  CONSTRAINT PK_HELDRA_ANIMATION PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_ANIMATION1 ON HELDRA_ANIMATION (IDM);

-- Second result tables of a calculation row (IDM = HELDRA_INFO.ID): the wave parameters by wave
-- type (DELTAT) and parameter (DELAYT) with the distance VAL01, the value VAL03 and the time VAL04;
-- other windows keep their own VAL01 to VAL04 here, or one row under the calculation's own ID (the
-- spreading of a liquid: VAL01 the bund height, VAL02 the initial level, VAL03 their ratio, VAL04 the
-- share over the bund in per cent, read ordered by VAL03). The pressure-wave window keeps its listed
-- overpressures here: VAL04 (kPa), the distance DELTAT, the isoline COLOR and DELAYT the same colour
-- with red and blue exchanged.
CREATE TABLE HELDRA_ADDITION (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  DELTAT INTEGER,
  DELAYT INTEGER,
  VAL01 DOUBLE PRECISION,
  VAL02 DOUBLE PRECISION,
  VAL03 DOUBLE PRECISION,
  VAL04 DOUBLE PRECISION,
  COLOR INTEGER,
  CONSTRAINT PK_HELDRA_ADDITION PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_ADDITION1 ON HELDRA_ADDITION (IDM);

-- Meteorological monitoring of an enterprise (the climate module's rows): observations on a date
-- PDATE at a time FTIME ('hh:mm:ss'): the atmospheric pressure P in mm Hg, the wind direction and
-- speed (m/s), the air temperature, the snow height and the cloudiness code CL03 (1 to 4).
CREATE TABLE CLIMATE_TMONITOR (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  PDATE DATE,
  FTIME VARCHAR(20),
  P DOUBLE PRECISION,
  WIND_DEGREE DOUBLE PRECISION,
  WSPEED DOUBLE PRECISION,
  TEMPERATURE DOUBLE PRECISION,
  SNOW_HEIGHT DOUBLE PRECISION,
  CL03 INTEGER,
  CONSTRAINT PK_CLIMATE_TMONITOR PRIMARY KEY (ID)
);
CREATE INDEX IDX_CLIMATE_TMONITOR1 ON CLIMATE_TMONITOR (KODP, PDATE);
