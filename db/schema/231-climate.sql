-- The climate block: observation points, the columns the monitoring journal keeps beside those the
-- hazard module reads, the sections of the block's main window and the measurement times of the
-- weather report.

-- Observation points of an enterprise, picked through the classifier library.
CREATE TABLE CLIMATE_POINTS (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  NAME VARCHAR(250),
  CONSTRAINT PK_CLIMATE_POINTS PRIMARY KEY (ID)
);
CREATE INDEX IDX_CLIMATE_POINTS1 ON CLIMATE_POINTS (KODP);

-- One row per observation (KIND empty or 0), per result of processing (1) or per temporary result
-- that keeps the observations (2). Directions 1 to 9 from calm round the compass, precipitation
-- 1 none, 2 solid, 3 liquid, 4 mixed; the phenomena are 0/1 flags.
ALTER TABLE CLIMATE_TMONITOR
  ADD REG D_REG,
  ADD POINT_ID VARCHAR(40),
  ADD MOISTURE DOUBLE PRECISION,
  ADD WIND_DIRECTION INTEGER,
  ADD PREC_TYPE INTEGER,
  ADD PREC_VOL DOUBLE PRECISION,
  ADD MUST_TIME DOUBLE PRECISION,
  ADD SNOWSTORM SMALLINT,
  ADD DRIZZLE SMALLINT,
  ADD THUNDERSTORM SMALLINT,
  ADD ICE SMALLINT,
  ADD KIND SMALLINT,
  ADD POINT_NAME COMPUTED BY ((SELECT P.NAME FROM CLIMATE_POINTS P WHERE P.ID = CLIMATE_TMONITOR.POINT_ID));
CREATE INDEX IDX_CLIMATE_TMONITOR2 ON CLIMATE_TMONITOR (REG);

-- The sections of the climate block's main window (KIND 1): the tree's text, its depth (HC leading
-- tabs) and the section command CMD that decides which window opens.
CREATE TABLE CLIMATE_SOD (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  HC SMALLINT,
  CMD INTEGER,
  KIND SMALLINT,
  CONSTRAINT PK_CLIMATE_SOD PRIMARY KEY (ID)
);

-- The measurement times ('hh:mm:ss') the weather report prints a row for, per enterprise.
CREATE TABLE CLIMATE_TIMESTEP (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  VAL01 VARCHAR(8),
  CONSTRAINT PK_CLIMATE_TIMESTEP PRIMARY KEY (ID)
);
CREATE INDEX IDX_CLIMATE_TIMESTEP1 ON CLIMATE_TIMESTEP (KODP);
