-- Pictures of the dam-breach window's charts for one print of the chart report: TASK the print's
-- number, NUM the chart's position in the window's chart list, IMAGE the chart as a BMP picture.
CREATE TABLE PRINTIMAGE (
  TASK INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  IMAGE BLOB SUB_TYPE BINARY,
  CONSTRAINT PK_PRINTIMAGE PRIMARY KEY (TASK, NUM)
);

-- The inputs of a pit-fire damage calculation (CALCID the calling module's calculation): IDAV the
-- accident of the heat flux the window shows, IDC1 with G1 and G2 the outflow-intensity accident and
-- its values, IDC2 with S1 and S2 the flame-geometry accident and its values, IDC3 the heat-flux
-- accident.
CREATE TABLE USH_FOREST_CALC (
  CALCID VARCHAR(40) NOT NULL,
  IDAV VARCHAR(40),
  IDC1 VARCHAR(40),
  G1 DOUBLE PRECISION,
  G2 DOUBLE PRECISION,
  IDC2 VARCHAR(40),
  S1 DOUBLE PRECISION,
  S2 DOUBLE PRECISION,
  IDC3 VARCHAR(40),
  CONSTRAINT PK_USH_FOREST_CALC PRIMARY KEY (CALCID)
);
