-- Tables of the map calculation windows: the grid order and node results of a risk-field run, the
-- scenario rows of the risk windows and the situational plans (detail rows are in HELDRA_ADDONS).

-- The grid order of a risk-field run, written by the risk window and consumed by the run: the
-- rectangle X1..X2, Y1..Y2 and the steps in map pixels, the source point (or line XA,YA - XE,YE;
-- -1 in XE or YE for a point), metres per pixel.
CREATE TABLE HELDRA_CHANGE (
  ID VARCHAR(40) NOT NULL,
  TI_ID VARCHAR(40),
  OS_ID VARCHAR(40),
  X1 INTEGER,
  X2 INTEGER,
  Y1 INTEGER,
  Y2 INTEGER,
  XA INTEGER,
  YA INTEGER,
  XE INTEGER,
  YE INTEGER,
  STEPX INTEGER,
  STEPY INTEGER,
  SCALEX DOUBLE PRECISION,
  SCALEY DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_CHANGE PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_CHANGE1 ON HELDRA_CHANGE (TI_ID, OS_ID);

-- One grid node of a risk-field run for a scenario (TI_ID the calculation's accident, OS_ID the
-- object): probability of harm times frequency Q, probit PR, harm quantity VAL01, distance RL in
-- metres (-1 scaled when the node has no foot on the source line), IS_PIPE 1 for a line source.
CREATE TABLE HELDRA_QPOINT (
  ID VARCHAR(40) NOT NULL,
  TI_ID VARCHAR(40),
  OS_ID VARCHAR(40),
  X INTEGER,
  Y INTEGER,
  Q DOUBLE PRECISION,
  PR DOUBLE PRECISION,
  VAL01 DOUBLE PRECISION,
  RL DOUBLE PRECISION,
  IS_PIPE SMALLINT,
  ID_LD VARCHAR(40),
  CONSTRAINT PK_HELDRA_QPOINT PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_QPOINT1 ON HELDRA_QPOINT (TI_ID, OS_ID);

-- Scenario rows of a calculation row (IDM = HELDRA_INFO.ID) for the risk windows: the scenario's
-- calculation (ADD_ID), its object (FLAGS) and frequency (K8). The contamination window keeps the
-- potential-risk record of a declared accident (IDAV, LARNDAT.ID) and a risk object (IDT) here: QDJ 1
-- when the object's point lies in the zone, OBOSN the method, MAP the map around the accident
-- (MAPTYPE 0: a Windows bitmap).
CREATE TABLE RISK_AV (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  ADD_ID VARCHAR(40),
  FLAGS VARCHAR(40),
  NAME VARCHAR(250),
  K8 DOUBLE PRECISION,
  IDAV VARCHAR(40),
  IDT VARCHAR(40),
  QDJ DOUBLE PRECISION,
  OBOSN VARCHAR(250),
  MAP BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  MAPTYPE SMALLINT,
  CONSTRAINT PK_RISK_AV PRIMARY KEY (ID)
);
CREATE INDEX IDX_RISK_AV1 ON RISK_AV (IDM);
CREATE INDEX IDX_RISK_AV2 ON RISK_AV (IDAV, IDT);

-- Situational plans of an enterprise's declared objects: the picture file, its scale (km per cm)
-- and the angle of its north.
CREATE TABLE LARNS (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  SHIFR VARCHAR(50),
  PICTFILE VARCHAR(500),
  SCALE DOUBLE PRECISION,
  PICTDEG DOUBLE PRECISION,
  CONSTRAINT PK_LARNS PRIMARY KEY (ID)
);
CREATE INDEX IDX_LARNS1 ON LARNS (KODP, SHIFR);

-- Mean surface emissive power EF (kW/m2) and specific mass burning rate M (kg/(m2*s)) of the flames
-- of substances, chosen in the classifier. Numeric ids: pickers leave out ranges of them.
CREATE TABLE HELDRA_DENSITYHR (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  EF DOUBLE PRECISION,
  M DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_DENSITYHR PRIMARY KEY (ID)
);
