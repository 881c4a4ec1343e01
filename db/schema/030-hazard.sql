-- The hazard module: accidents and typical calculations at hazardous objects, the methods that
-- compute them, their results and the reference data the calculations read.

-- Sections of methods; the register's caption is the section name.
CREATE TABLE HELDRA_SECTION (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_HELDRA_SECTION PRIMARY KEY (ID)
);

-- Groups of the register's method menu.
CREATE TABLE METODICS_GROUP (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_METODICS_GROUP PRIMARY KEY (ID)
);

-- Methods: an accident calculated by method ID has KIND = ID - 1, a typical calculation ID + 999.
-- MTYPE 0 computes parameters, 1 a risk; LIB the library that runs it and TASK its task number
-- there; LABEL the colour of its legend mark (0 none).
CREATE TABLE HELDRA_METODICS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  NMD VARCHAR(500),
  SECTION INTEGER,
  MTYPE SMALLINT,
  MGROUP INTEGER,
  LIB VARCHAR(60),
  TASK INTEGER,
  LABEL INTEGER,
  CONSTRAINT PK_HELDRA_METODICS PRIMARY KEY (ID)
);

-- Tasks of the host's menu: METODICS_ID a ','-list of method identifiers, IS_PROJECT 1 for typical
-- calculations, SECTION the register's section; only ENABLED = 1 rows are offered.
CREATE TABLE HELDRA_TASKS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  IS_PROJECT SMALLINT,
  METODICS_ID VARCHAR(1000),
  SECTION INTEGER,
  ENABLED SMALLINT,
  CONSTRAINT PK_HELDRA_TASKS PRIMARY KEY (ID)
);

-- Groups of methods that a task "@ID" opens: MET_ID a ';'-list of method identifiers, GROUPN the
-- register's section.
CREATE TABLE HELDRA_QGROUP (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  MET_ID VARCHAR(1000),
  GROUPN INTEGER,
  CONSTRAINT PK_HELDRA_QGROUP PRIMARY KEY (ID)
);

-- Accidents and typical calculations: the header of every calculation of the module. KIND is the
-- method's code (null while nothing is calculated); KOD with ZV_SIGN (a blank or '*') names the
-- substance; ADD_ID the pipeline section or site object the accident is placed on.
CREATE TABLE HELDRA_FAILURE (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  FDATE DATE,
  FTIME VARCHAR(20),
  PLACE VARCHAR(500),
  NOTE BLOB SUB_TYPE TEXT,
  KOD VARCHAR(10),
  ZV_SIGN CHAR(1),
  ZV_NAME VARCHAR(250),
  ID_DECL VARCHAR(40),
  SIGNA VARCHAR(50),
  SIGNS VARCHAR(50),
  KIND INTEGER,
  COUNT_NMB INTEGER,
  IDM VARCHAR(40),
  ADD_ID VARCHAR(40),
  VAL01 DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_FAILURE PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_FAILURE1 ON HELDRA_FAILURE (KODP);
CREATE INDEX IDX_HELDRA_FAILURE2 ON HELDRA_FAILURE (IDM);

-- Main results of an accident: ID below 1000 an indicator (name, value, unit, colour), ID 1000 the
-- title with a cut-out of the drawn map in IMG.
CREATE TABLE HELDRA_DESCR (
  IDM VARCHAR(40) NOT NULL,
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  VAL DOUBLE PRECISION,
  EINAME VARCHAR(50),
  COLOR INTEGER,
  IMG BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  CONSTRAINT PK_HELDRA_DESCR PRIMARY KEY (IDM, ID)
);

-- Colour marks of the register: MODE 2 by substance name, 3 by normative document.
CREATE TABLE HELDRA_COLORS (
  ID INTEGER NOT NULL,
  MODE SMALLINT,
  FIND_VALUE VARCHAR(500),
  LABEL INTEGER,
  CONSTRAINT PK_HELDRA_COLORS PRIMARY KEY (ID)
);

-- Probit functions: PR_KIND the function, VAL01 the probability as a fraction, VAL02 the probit.
CREATE TABLE FAILURE_PROBITS (
  PR_KIND INTEGER NOT NULL,
  VAL01 DOUBLE PRECISION,
  VAL02 DOUBLE PRECISION NOT NULL,
  CONSTRAINT PK_FAILURE_PROBITS PRIMARY KEY (PR_KIND, VAL02)
);

-- Properties of dry air by temperature TK (degrees Celsius): density RO (kg/m3), heat capacity CP
-- (kJ/(kg K)), heat conductivity LAMBDA (W/(m K)), dynamic viscosity MU (Pa s, times 1e6),
-- kinematic viscosity NU (m2/s, times 1e6) and the Prandtl number PR.
CREATE TABLE KLAIRPAR (
  TK INTEGER NOT NULL,
  RO DOUBLE PRECISION,
  CP DOUBLE PRECISION,
  LAMBDA DOUBLE PRECISION,
  MU DOUBLE PRECISION,
  NU DOUBLE PRECISION,
  PR DOUBLE PRECISION,
  CONSTRAINT PK_KLAIRPAR PRIMARY KEY (TK)
);

-- Scenarios of the enterprise's industrial-safety declaration, kept by the oil-spill library:
-- accident and scenario codes, the substance (KOD_OV) and its list (PRIZ_OV non-zero: the common
-- list).
CREATE TABLE LARNDAT (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  SHIFRA VARCHAR(50),
  SHIFRS VARCHAR(50),
  PRIZ_OV VARCHAR(10),
  KOD_OV VARCHAR(10),
  CONSTRAINT PK_LARNDAT PRIMARY KEY (ID)
);
