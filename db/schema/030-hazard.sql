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
  STYPE COMPUTED BY (CAST(CASE MTYPE WHEN 1 THEN 'Расчет риска' WHEN 2 THEN 'Расчет ущерба'
    ELSE 'Расчет параметров' END AS VARCHAR(150))),
  SECTION_NAME COMPUTED BY ((SELECT NAME FROM HELDRA_SECTION WHERE HELDRA_SECTION.ID = HELDRA_METODICS.SECTION)),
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
  COMMENTS VARCHAR(250),
  BLOCKN VARCHAR(10),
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
  ZV_SIGN VARCHAR(1),
  ZV_NAME VARCHAR(250),
  ID_DECL VARCHAR(40),
  SIGNA VARCHAR(50),
  SIGNS VARCHAR(50),
  KIND INTEGER,
  COUNT_NMB INTEGER,
  IDM VARCHAR(40),
  ADD_ID VARCHAR(40),
  VAL01 DOUBLE PRECISION,
  VAL02 DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_FAILURE PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_FAILURE1 ON HELDRA_FAILURE (KODP);
CREATE INDEX IDX_HELDRA_FAILURE2 ON HELDRA_FAILURE (IDM);

-- Main results of an accident: ID below 1000 an indicator (name, value as shown: fixed-point text or
-- "-" for none, unit, colour), ID 1000 the title with a cut-out of the drawn map in IMG. Photographs
-- of an accident at an operated object (IDM a HELDRA_FAILPARAMS row) are numbered from 1: the date
-- and time taken (PDATE, FTIME), the point taken from (NAME), the JPEG picture (IMG) and its
-- description (VAL01).
CREATE TABLE HELDRA_DESCR (
  IDM VARCHAR(40) NOT NULL,
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  VAL VARCHAR(50),
  EINAME VARCHAR(50),
  COLOR INTEGER,
  IMG BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  PDATE DATE,
  FTIME VARCHAR(20),
  VAL01 BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_HELDRA_DESCR PRIMARY KEY (IDM, ID)
);

-- Colour marks of the register: MODE 2 by substance name, 3 by normative document.
CREATE TABLE HELDRA_COLORS (
  ID VARCHAR(40) NOT NULL,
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

-- Properties of dry air at normal pressure by temperature TK (degrees Celsius): density RHO
-- (kg/m3), heat capacity C0 (kJ/(kg K)), heat conductivity LAMBDA (W/(m K)) and kinematic viscosity
-- NU (m2/s); ID is the row's number in the classifier library's picker.
CREATE TABLE KLAIRPAR (
  ID INTEGER,
  TK INTEGER NOT NULL,
  RHO DOUBLE PRECISION,
  C0 DOUBLE PRECISION,
  LAMBDA DOUBLE PRECISION,
  NU DOUBLE PRECISION,
  CONSTRAINT PK_KLAIRPAR PRIMARY KEY (TK)
);
CREATE UNIQUE INDEX IDX_KLAIRPAR1 ON KLAIRPAR (ID);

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
  KOL DOUBLE PRECISION,
  CONSTRAINT PK_LARNDAT PRIMARY KEY (ID)
);

-- Links from a calculation (IDRASC, a HELDRA_FAILURE.ID) to a declaration scenario (ID1, LARNDAT.ID).
CREATE TABLE LARNDATR (
  ID VARCHAR(40) NOT NULL,
  ID1 VARCHAR(40),
  IDRASC VARCHAR(40),
  IDT D_ID,
  CONSTRAINT PK_LARNDATR PRIMARY KEY (ID)
);

-- Pipeline sections: IDM the parent section, FDIRECT the place text, KLSV_CODE the substance code
-- ('*'-prefixed for the enterprise's own list). The pipeline register keeps the tree in it: KR 0 a
-- pipeline (IDM '1'), 1 its sections, 2 their segments; NMB the order among siblings; REG '0' or a
-- KLCITY code; FPIPETYPE_NAME and NREG are filled by the database (180-pipes.sql); SCALE metres per
-- centimetre of the route profile, NOSCALE 1 draws it without regard to lengths.
CREATE TABLE B3009 (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  FDIRECT VARCHAR(500),
  KLSV_CODE VARCHAR(11),
  FDIAMETER VARCHAR(20),
  GL_FOPRESSURE VARCHAR(20),
  FPIPETYPE VARCHAR(20),
  GL_FDIAMETER DOUBLE PRECISION,
  GL_FTHICKNESS DOUBLE PRECISION,
  HT DOUBLE PRECISION,
  KR INTEGER,
  PREG INTEGER,
  KODP D_KODP,
  NMB INTEGER,
  FSECTNMB INTEGER,
  FPIPETYPE_NAME VARCHAR(250),
  REG D_REG,
  NREG VARCHAR(250),
  FBEGIN DOUBLE PRECISION,
  FEND DOUBLE PRECISION,
  FLENGTH DOUBLE PRECISION,
  FTHGROUND DOUBLE PRECISION,
  FTHCOVER DOUBLE PRECISION,
  Z1 DOUBLE PRECISION,
  Z2 DOUBLE PRECISION,
  FRR DATE,
  FSE DOUBLE PRECISION,
  FMARKSTEEL VARCHAR(100),
  FCOVERTYPE VARCHAR(250),
  VPR DOUBLE PRECISION,
  FGY DOUBLE PRECISION,
  GL_WEIGHT DOUBLE PRECISION,
  FREGN VARCHAR(50),
  FREGDATE DATE,
  FDATE DATE,
  FWM VARCHAR(250),
  ZV_SIGN CHAR(1),
  SCALE DOUBLE PRECISION,
  NOSCALE SMALLINT,
  CONSTRAINT PK_B3009 PRIMARY KEY (ID)
);

-- Substances and materials of a premises or outdoor installation (IDM) with their hazard
-- parameters; ZV_SIGN ' ' the common list, '*' the enterprise's own list, '-' a combustible material.
-- ID_CLC the register calculation that supplied the last value taken into the row.
CREATE TABLE FAILURE_CLCPARAMS (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  IDM VARCHAR(40),
  MAINID VARCHAR(40),
  CLC_NMB INTEGER,
  KOD VARCHAR(10),
  ZV_SIGN CHAR(1),
  ZV_NAME VARCHAR(250),
  CONDITION INTEGER,
  VAL01 DOUBLE PRECISION,
  VAL02 DOUBLE PRECISION,
  VAL03 DOUBLE PRECISION,
  VAL04 DOUBLE PRECISION,
  VAL06 DOUBLE PRECISION,
  VAL07 DOUBLE PRECISION,
  CH01 INTEGER,
  CH02 INTEGER,
  CH03 INTEGER,
  ID_CLC VARCHAR(40),
  COLOR INTEGER,
  CONSTRAINT PK_FAILURE_CLCPARAMS PRIMARY KEY (ID)
);
CREATE INDEX IDX_FAILURE_CLCPARAMS1 ON FAILURE_CLCPARAMS (IDM);

-- Which calculation (DETAIL_ID, a HELDRA_FAILURE.ID) supplied a value to a calculation row
-- (MASTER_ID, a HELDRA_INFO.ID).
CREATE TABLE FAILURE_MASTER_DETAIL (
  MASTER_ID VARCHAR(40) NOT NULL,
  DETAIL_ID VARCHAR(40) NOT NULL,
  CONSTRAINT PK_FAILURE_MASTER_DETAIL PRIMARY KEY (MASTER_ID, DETAIL_ID)
);

