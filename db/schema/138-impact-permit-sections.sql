-- The permit application's sections on the class I-II emissions and on the wastes: the site's
-- meteorology, the pollutant rows that take their source's region and their name, and the
-- generation calculations of a waste that the application marks as current.

-- The meteorological characteristics of an enterprise's site in a region: KFSTR the coefficient A
-- of the atmosphere's stratification, KFREL the terrain coefficient, TEMPMAX and TEMPMIN the mean
-- temperatures of the hottest and the coldest month, WIND* the yearly wind rose (%, north to
-- north-west), WINDSPEED the wind speed exceeded in at most 5 % of cases, m/s.
CREATE TABLE METRCHAR (
  NUCODE D_KODP NOT NULL,
  REG D_REG NOT NULL,
  KFSTR DOUBLE PRECISION,
  KFREL DOUBLE PRECISION,
  TEMPMAX DOUBLE PRECISION,
  TEMPMIN DOUBLE PRECISION,
  WINDN DOUBLE PRECISION,
  WINDNE DOUBLE PRECISION,
  WINDE DOUBLE PRECISION,
  WINDSE DOUBLE PRECISION,
  WINDS DOUBLE PRECISION,
  WINDSW DOUBLE PRECISION,
  WINDW DOUBLE PRECISION,
  WINDNW DOUBLE PRECISION,
  WINDSPEED DOUBLE PRECISION,
  CONSTRAINT PK_METRCHAR PRIMARY KEY (NUCODE, REG)
);

-- A calculation of a waste (ID1: KLOTX.ID) with the name of its unit; MARK 1 the one the permit
-- application takes.
ALTER TABLE MOLISTM
  ADD ID1 D_ID,
  ADD NAMKEI VARCHAR(100),
  ADD MARK D_FLAG;
CREATE INDEX IDX_MOLISTM1 ON MOLISTM (ID1);

SET TERM ^ ;

-- A pollutant written without its region or name takes the region of its source and the name of
-- the classifier.
CREATE TRIGGER B0304_BI FOR B0304 BEFORE INSERT
AS
BEGIN
  IF (NEW.REG IS NULL) THEN
    NEW.REG = (SELECT FIRST 1 S.REG FROM B0302 S WHERE S.KODP = NEW.KODP AND S.YEAR_ = NEW.YEAR_ AND S.NIZ = NEW.NIZ);
  IF (NEW.NZV IS NULL) THEN
    NEW.NZV = (SELECT K.NAMEK FROM KLZAV K WHERE K.KDZV = NEW.KDZV);
END^

SET TERM ; ^
