-- The application for state registration of an object of negative impact: the rows of its many
-- sections, the attribute tree, the expertise conclusions, the yearly product volumes, the user's
-- ticked units, the application's own columns of the shared tables and the classifiers its pages
-- pick from.

-- Rows of the application's sections (NT): NUM the row number within the section or the key of
-- the parent row, YEAR_ 0 for the application's rows and a year for programme rows, P1 to P24 the
-- section's values as text.
CREATE TABLE PEK (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  REG D_REG,
  YEAR_ INTEGER DEFAULT 0 NOT NULL,
  NT INTEGER NOT NULL,
  NUM VARCHAR(40),
  IDM VARCHAR(20),
  IDPOL VARCHAR(20),
  P1 VARCHAR(1000), P2 VARCHAR(1000), P3 VARCHAR(4000), P4 VARCHAR(1000), P5 VARCHAR(1000),
  P6 VARCHAR(1000), P7 VARCHAR(1000), P8 VARCHAR(1000), P9 VARCHAR(1000), P10 VARCHAR(1000),
  P11 VARCHAR(1000), P12 VARCHAR(1000), P13 VARCHAR(1000), P14 VARCHAR(1000), P15 VARCHAR(1000),
  P16 VARCHAR(1000), P17 VARCHAR(1000), P18 VARCHAR(1000), P19 VARCHAR(1000), P20 VARCHAR(1000),
  P21 VARCHAR(1000), P22 VARCHAR(1000), P23 VARCHAR(1000), P24 VARCHAR(1000),
  CONSTRAINT PK_PEK PRIMARY KEY (ID)
);
CREATE INDEX IDX_PEK1 ON PEK (KODP, NT, YEAR_);

-- The attribute tree: PARID the parent node (none for a root), KLNAME the classifier a node's
-- values come from.
ALTER TABLE NU_ATTR_LIST
  ADD PARID INTEGER,
  ADD KLNAME VARCHAR(50);
CREATE INDEX IDX_NU_ATTR_LIST1 ON NU_ATTR_LIST (PARID);

-- Conclusions of the state ecological expertise of an object.
CREATE TABLE EXPERT_OBJECT (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  EXP_NMB_CONCL VARCHAR(100),
  EXP_DATA_CONCL DATE,
  ORGAN_GEE VARCHAR(500),
  CONSTRAINT PK_EXPERT_OBJECT PRIMARY KEY (ID)
);
CREATE INDEX IDX_EXPERT_OBJECT1 ON EXPERT_OBJECT (KODP);

-- The volume (VIP) of a product (SPRPPR.ID = ID1) made in a year.
CREATE TABLE SPRPPRY (
  ID VARCHAR(20) NOT NULL,
  ID1 D_ID NOT NULL,
  YEAR_ INTEGER NOT NULL,
  VIP DOUBLE PRECISION,
  CONSTRAINT PK_SPRPPRY PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRPPRY1 ON SPRPPRY (ID1, YEAR_);

-- The units each user (USERNAME, the login name) has ticked in the application's navigator.
CREATE TABLE ZAYA_FACTORYLIST (
  KODP D_KODP NOT NULL,
  USERNAME VARCHAR(100) NOT NULL,
  FLAG SMALLINT,
  CONSTRAINT PK_ZAYA_FACTORYLIST PRIMARY KEY (KODP, USERNAME)
);

-- Classifiers the pages pick from: criteria of the object categories (under the categories 14 to
-- 17) and of the federal supervision level, seas (ID 34 the seas and shelves), bases of the update
-- of an object's data, kinds of monitoring and products (OKPD2).
CREATE TABLE ATTR_ONV (
  ID INTEGER NOT NULL,
  PARID INTEGER,
  NAME VARCHAR(1000),
  CONSTRAINT PK_ATTR_ONV PRIMARY KEY (ID)
);
CREATE TABLE NU_UR (
  ID INTEGER NOT NULL,
  PARID INTEGER,
  NAME VARCHAR(1000),
  CONSTRAINT PK_NU_UR PRIMARY KEY (ID)
);
CREATE TABLE SPR02_SEA (
  KOD VARCHAR(2) NOT NULL,
  ID INTEGER,
  NAME VARCHAR(250),
  CONSTRAINT PK_SPR02_SEA PRIMARY KEY (KOD)
);
CREATE TABLE NSI_BASIS_FOR_NVOS_CHANGE (
  ID INTEGER NOT NULL,
  NAME VARCHAR(1000),
  CONSTRAINT PK_NSI_BASIS_FOR_NVOS_CHANGE PRIMARY KEY (ID)
);
CREATE TABLE NSI_ORO_MONITIRING (
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_NSI_ORO_MONITIRING PRIMARY KEY (ID)
);
CREATE TABLE KLOK034 (
  KOD VARCHAR(20) NOT NULL,
  NAME VARCHAR(1000),
  CONSTRAINT PK_KLOK034 PRIMARY KEY (KOD)
);

-- FNAME: the full name of a regulator's department.
ALTER TABLE KLRPN ADD FNAME VARCHAR(500);

-- The applicant's and the object's columns: the department that receives the application
-- (KODRPN its RPN_CODE, NAMERPN its full name).
ALTER TABLE B0002 ADD KODRPN VARCHAR(3);
ALTER TABLE B0002 ADD NAMERPN COMPUTED BY ((SELECT FIRST 1 R.FNAME FROM KLRPN R WHERE R.RPN_CODE = B0002.KODRPN));

-- DOK: the power of attorney of the head.
ALTER TABLE SPRDOLJ ADD DOK VARCHAR(250);

-- A product's unit (KEI of KLEIK) and production capacity; its OKPD2 and unit names.
ALTER TABLE SPRPPR
  ADD KEI INTEGER,
  ADD PRMOSH VARCHAR(100);
ALTER TABLE SPRPPR ADD NAME34 COMPUTED BY ((SELECT FIRST 1 K.NAME FROM KLOK034 K WHERE K.KOD = SPRPPR.KOD34));
ALTER TABLE SPRPPR ADD NKEI COMPUTED BY ((SELECT FIRST 1 K.NAME FROM KLEIK K WHERE K.KEI = SPRPPR.KEI));

-- The application's row of an object: KODPZ the applicant, PRIZAY the kind of application (0 to
-- 2), PRIUSL the way of receiving the service, PRICI the basis of the update, PODPIS the signer
-- (SPRDOLJ) with FIO and NDOLJ, KBAS the river basin, IMO a ship's number, MONIT, OBOR and EKOL the
-- texts on monitoring, recycled water and the control programme, VIDMON the kind of monitoring;
-- KTT the sea-or-shelf code (KT beginning with "М" or "Ш") and NVIDMON the monitoring's name.
ALTER TABLE EREN16
  ADD KODPZ D_KODP,
  ADD PRIZAY SMALLINT,
  ADD PRIUSL SMALLINT,
  ADD PRICI VARCHAR(4000),
  ADD PODPIS VARCHAR(20),
  ADD FIO VARCHAR(250),
  ADD NDOLJ VARCHAR(250),
  ADD KBAS VARCHAR(20),
  ADD IMO VARCHAR(20),
  ADD MONIT VARCHAR(4000),
  ADD OBOR VARCHAR(4000),
  ADD EKOL VARCHAR(4000),
  ADD VIDMON INTEGER;
ALTER TABLE EREN16 ADD KTT COMPUTED BY (CASE WHEN LEFT(KT, 1) IN ('М', 'Ш') THEN KT ELSE NULL END);
ALTER TABLE EREN16 ADD NVIDMON COMPUTED BY ((SELECT FIRST 1 M.NAME FROM NSI_ORO_MONITIRING M WHERE M.ID = EREN16.VIDMON));

-- The seconds of a point keep their fraction.
ALTER TABLE ERENKOOR ALTER SHIRS TYPE DOUBLE PRECISION;
ALTER TABLE ERENKOOR ALTER DOLGS TYPE DOUBLE PRECISION;
