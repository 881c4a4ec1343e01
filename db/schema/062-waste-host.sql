-- The waste module's navigator lists, package checks and project copying: raw-material records,
-- technology records, temporary storage sites, the reports of a year, the fee calculations with
-- their amounts per quarter, the summary of data availability and the copying of a project.

-- Raw materials and materials an enterprise moves (YEAR_ 1: the record counts for the year's balance):
-- the balance kind MODE (0 movement, 1 processes), the codes KOBS (OKP) and KOBS34 (OKPD2), the unit,
-- the quantities N1 to N8 of the balance and the print mark SEL.
CREATE TABLE WASTE_RAWMATERIAL (
  ID D_ID NOT NULL,
  KODP D_KODP,
  NGDU D_KODP,
  REG D_REG,
  DATEN DATE,
  DATEK DATE,
  YEAR_ SMALLINT,
  NAME VARCHAR(500),
  ID_LIMIT D_ID,
  MODE SMALLINT,
  KOBS VARCHAR(20),
  KOBS34 VARCHAR(20),
  KEI INTEGER,
  N1 DOUBLE PRECISION,
  N2 DOUBLE PRECISION,
  N3 DOUBLE PRECISION,
  N4 DOUBLE PRECISION,
  N5 DOUBLE PRECISION,
  N6 DOUBLE PRECISION,
  N7 DOUBLE PRECISION,
  N8 DOUBLE PRECISION,
  SEL SMALLINT,
  CONSTRAINT PK_WASTE_RAWMATERIAL PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_RAWMATERIAL1 ON WASTE_RAWMATERIAL (KODP);

-- The technologies of use and neutralisation a waste (ID_WASTE: LIMIT_PHSV.ID_WASTE) goes through:
-- the technology (ID_TECHN: WASTE_TECHNLIST.ID) per project (ID_LIMIT; null for the current data).
CREATE TABLE WASTE_TECHREC (
  ID D_ID NOT NULL,
  ID_WASTE D_ID,
  NAME VARCHAR(500),
  ID_TECHN D_ID,
  ID_LIMIT D_ID,
  -- a waste's own list of technologies: the type (the handling code) and the sequence number
  TYPETECHN SMALLINT,
  N INTEGER,
  CONSTRAINT PK_WASTE_TECHREC PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_TECHREC1 ON WASTE_TECHREC (ID_WASTE);

-- The register of an enterprise's storage (accumulation) sites and disposal objects: kind (KOVX,
-- KLOBRO), inventory number, area (m2), capacity in t and m3, in t by hazard class (NT01..NT05) and
-- the limit of accumulation by class (NP01..NP05), the disposal-object card it came from (ID_POL),
-- its number in the state register (GRORO), shop (NZ) and section (KOBJ), its place on the site map
-- (TOP_, LEFT_) and its permit documents (OPO_*).
CREATE TABLE WASTE_KLTEMPSTORE (
  ID D_ID NOT NULL,
  KODP D_KODP,
  NAME VARCHAR(500),
  REG D_REG,
  KOVX VARCHAR(20),
  NOB VARCHAR(20),
  S1_OB DOUBLE PRECISION,
  V1_OB DOUBLE PRECISION,
  VK_OB DOUBLE PRECISION,
  KTPOVX VARCHAR(20),
  N3 DOUBLE PRECISION,
  NT DOUBLE PRECISION,
  NT01 DOUBLE PRECISION,
  NT02 DOUBLE PRECISION,
  NT03 DOUBLE PRECISION,
  NT04 DOUBLE PRECISION,
  NT05 DOUBLE PRECISION,
  NP01 DOUBLE PRECISION,
  NP02 DOUBLE PRECISION,
  NP03 DOUBLE PRECISION,
  NP04 DOUBLE PRECISION,
  NP05 DOUBLE PRECISION,
  ISNORM SMALLINT,                 -- 1 complies with the normative requirements, 2 does not, 3 partly
  ID_POL D_ID,
  GRORO VARCHAR(30),
  ID_GRORO D_ID,
  NZ VARCHAR(20),
  KOBJ INTEGER,
  OKATO VARCHAR(11),
  NPNAME VARCHAR(250),
  TOP_ INTEGER,
  LEFT_ INTEGER,
  FNAME VARCHAR(250),
  OPO_NMB VARCHAR(50),
  OPO_DOCNAME VARCHAR(500),
  OPO_DOCNMB VARCHAR(50),
  OPO_DOCD DATE,
  OPO_ORGNAME VARCHAR(500),
  OPO_ORGNMB VARCHAR(50),
  OPO_ORGD DATE,
  OPO_GEENAME VARCHAR(1000),
  OPO_GEENMB VARCHAR(50),
  OPO_GEED DATE,
  OPO_BEGIND DATE,
  OPO_LICNAME VARCHAR(500),
  OPO_LICNNB VARCHAR(50),
  OPO_LICD DATE,
  OPO_ECO SMALLINT,                -- negative impact: 1 present, 2 absent
  CONSTRAINT PK_WASTE_KLTEMPSTORE PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_KLTEMPSTORE1 ON WASTE_KLTEMPSTORE (KODP);

-- The reports of each year an installation holds (ID: the kind of report, 5 the 2-TP (waste) form).
CREATE TABLE LISTFORMYEAR (
  IDD D_ID NOT NULL,
  ID INTEGER,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  CONSTRAINT PK_LISTFORMYEAR PRIMARY KEY (IDD)
);
CREATE INDEX IDX_LISTFORMYEAR1 ON LISTFORMYEAR (ID, KODP, REG, YEAR_);

-- Calculations of the fee for waste disposal, one per enterprise, region and year.
CREATE TABLE WASTE_PAYMENT (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  IDM D_ID,                        -- the calculation (WASTE_PMAIN.ID) a waste row belongs to
  ID_WASTE D_ID,
  KTV786 VARCHAR(20),              -- the waste's FKKO code
  NKTV VARCHAR(1000),
  KL_OP SMALLINT,
  CONSTRAINT PK_WASTE_PAYMENT PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_PAYMENT1 ON WASTE_PAYMENT (KODP, REG, YEAR_);

-- The amounts of a calculation (IDM) by quarter (PQ), t: buried (RAZM) and stored (ACCUMUL) at
-- municipal and other objects, and the same at own objects (_CP).
CREATE TABLE WASTE_FACT (
  ID D_ID NOT NULL,
  IDM D_ID,
  PQ SMALLINT,
  RAZM DOUBLE PRECISION,
  RAZM_CP DOUBLE PRECISION,
  ACCUMUL DOUBLE PRECISION,
  ACCUMUL_CP DOUBLE PRECISION,
  WBEGIN DOUBLE PRECISION,         -- at the start of the period
  FORMING DOUBLE PRECISION,        -- generated
  ARRIVAL DOUBLE PRECISION,        -- received from others
  ISPOTX DOUBLE PRECISION,         -- used
  SOTX DOUBLE PRECISION,           -- neutralised
  DRPREDISP DOUBLE PRECISION,      -- handed over for use
  DRPREDOB DOUBLE PRECISION,       -- handed over for neutralisation
  DRPREDHR DOUBLE PRECISION,       -- handed over for storage
  DRPREDZAH DOUBLE PRECISION,      -- handed over for burial
  CONSTRAINT PK_WASTE_FACT PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_FACT1 ON WASTE_FACT (IDM);

SET TERM ^ ;

-- Which data the database holds on an enterprise for a year, in one row. The water and air blocks
-- belong to other modules' tables and read 0 here; the waste block counts the wastes of the
-- enterprise's projects (COL07), their generated amount (COL08, not recorded yet: 0) and the
-- amounts placed by the 2-TP (waste) report of the year (COL09).
CREATE PROCEDURE GET_TOTALL_INFO (pKODP D_KODP, pREG D_REG, pYEAR INTEGER)
RETURNS (COL04 INTEGER, COL05 INTEGER, COL06 DOUBLE PRECISION, COL07 INTEGER, COL08 DOUBLE PRECISION,
         COL09 DOUBLE PRECISION, COL10_1 INTEGER, COL10_2 INTEGER, COL10_3 INTEGER, COL11 DOUBLE PRECISION,
         COL12 DOUBLE PRECISION, COL13 DOUBLE PRECISION, COL14 DOUBLE PRECISION, COL15 DOUBLE PRECISION,
         COL16 DOUBLE PRECISION, COL17 DOUBLE PRECISION, COL18 DOUBLE PRECISION, COL19 DOUBLE PRECISION,
         COL20 DOUBLE PRECISION, COL21 DOUBLE PRECISION, COL22 DOUBLE PRECISION, COL23 DOUBLE PRECISION,
         COL24 DOUBLE PRECISION, COL25 DOUBLE PRECISION, COL26 DOUBLE PRECISION, COL27 DOUBLE PRECISION,
         COL28 DOUBLE PRECISION, COL29 DOUBLE PRECISION, COL30 DOUBLE PRECISION, COL31 DOUBLE PRECISION)
AS
BEGIN
  COL04 = 0; COL05 = 0; COL06 = 0; COL10_1 = 0; COL10_2 = 0; COL10_3 = 0; COL11 = 0;
  COL12 = 0; COL13 = 0; COL14 = 0; COL15 = 0; COL16 = 0; COL17 = 0; COL18 = 0; COL19 = 0; COL20 = 0;
  COL21 = 0; COL22 = 0; COL23 = 0; COL24 = 0; COL25 = 0; COL26 = 0; COL27 = 0; COL28 = 0; COL29 = 0;
  COL30 = 0; COL31 = 0;
  SELECT COUNT(DISTINCT KTV) FROM LIMIT_PHSV
    WHERE KODP = :pKODP AND (:pREG IS NULL OR :pREG IN ('', '0') OR REG STARTING WITH :pREG)
    INTO :COL07;
  COL08 = 0;
  SELECT COALESCE(SUM(COALESCE(DRPREDZAH, 0) + COALESCE(OBRAZMZAH, 0) + COALESCE(DRPREDHR, 0)
                      + COALESCE(OBRAZMHR, 0)), 0) FROM O2TPR1
    WHERE KODP = :pKODP AND YEAR_ = :pYEAR AND (:pREG IS NULL OR :pREG IN ('', '0') OR REG STARTING WITH :pREG)
    INTO :COL09;
  SUSPEND;
END^

-- Copies a section of the project's source data (the inventory of wastes and what hangs below them);
-- the scripts of the inventory tables give it its body. RESULT 1 when the section was copied.
CREATE PROCEDURE WASTE_COPYINVENTORY (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = 0;
  SUSPEND;
END^

-- Copies the technology characteristics of the wastes (section 800); the technology script gives it
-- its body. RESULT 1 when the section was copied.
CREATE PROCEDURE WASTE_COPYTECHNOLOGY (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = 0;
  SUSPEND;
END^

-- Copies the waste-generation calculations of the sources (section 900); the standards script gives
-- it its body. RESULT 1 when the section was copied.
CREATE PROCEDURE WASTE_COPYSTANDARDS (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = 0;
  SUSPEND;
END^

-- Copies the raw-material balance (sections 1100 and 1200); the balance script gives it its body.
-- RESULT 1 when the section was copied.
CREATE PROCEDURE WASTE_COPYRAWBALANCE (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = 0;
  SUSPEND;
END^

-- Copies one section (by its code in the project's contents) of the project pSRC into pDST:
-- 100 the title page, 200 the executor, the inventory sections through WASTE_COPYINVENTORY and
-- WASTE_COPYTECHNOLOGY, the raw-material balance (1100, 1200) through WASTE_COPYRAWBALANCE.
-- RESULT 1 when the section was copied, 0 for a section no procedure copies.
CREATE PROCEDURE WASTE_COPYPROJECT (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = 0;
  IF (pSECTION = 100) THEN
  BEGIN
    UPDATE LIM_TIT SET
      PNAZ = (SELECT S.PNAZ FROM LIM_TIT S WHERE S.ID = :pSRC),
      REGION = (SELECT S.REGION FROM LIM_TIT S WHERE S.ID = :pSRC),
      DOLJR = (SELECT S.DOLJR FROM LIM_TIT S WHERE S.ID = :pSRC),
      FIOR = (SELECT S.FIOR FROM LIM_TIT S WHERE S.ID = :pSRC),
      GOD = (SELECT S.GOD FROM LIM_TIT S WHERE S.ID = :pSRC),
      YEAR_ = (SELECT S.YEAR_ FROM LIM_TIT S WHERE S.ID = :pSRC),
      GOD_END = (SELECT S.GOD_END FROM LIM_TIT S WHERE S.ID = :pSRC),
      LREGN = (SELECT S.LREGN FROM LIM_TIT S WHERE S.ID = :pSRC),
      OKPO = (SELECT S.OKPO FROM LIM_TIT S WHERE S.ID = :pSRC),
      INN = (SELECT S.INN FROM LIM_TIT S WHERE S.ID = :pSRC)
    WHERE ID = :pDST;
    RESULT = 1;
  END
  IF (pSECTION = 200) THEN
  BEGIN
    UPDATE LIM_TIT SET
      IPNAZ = (SELECT S.IPNAZ FROM LIM_TIT S WHERE S.ID = :pSRC),
      IADR = (SELECT S.IADR FROM LIM_TIT S WHERE S.ID = :pSRC),
      IINN = (SELECT S.IINN FROM LIM_TIT S WHERE S.ID = :pSRC),
      ITELR = (SELECT S.ITELR FROM LIM_TIT S WHERE S.ID = :pSRC),
      IFAX = (SELECT S.IFAX FROM LIM_TIT S WHERE S.ID = :pSRC),
      EMAILISP = (SELECT S.EMAILISP FROM LIM_TIT S WHERE S.ID = :pSRC),
      IRUKO = (SELECT S.IRUKO FROM LIM_TIT S WHERE S.ID = :pSRC),
      ITELRO = (SELECT S.ITELRO FROM LIM_TIT S WHERE S.ID = :pSRC),
      IFIOR = (SELECT S.IFIOR FROM LIM_TIT S WHERE S.ID = :pSRC)
    WHERE ID = :pDST;
    RESULT = 1;
  END
  IF (RESULT = 0) THEN
    SELECT RESULT FROM WASTE_COPYINVENTORY(:pSRC, :pDST, :pSECTION) INTO :RESULT;
  IF (RESULT = 0) THEN
    SELECT RESULT FROM WASTE_COPYTECHNOLOGY(:pSRC, :pDST, :pSECTION) INTO :RESULT;
  IF (RESULT = 0) THEN
    SELECT RESULT FROM WASTE_COPYSTANDARDS(:pSRC, :pDST, :pSECTION) INTO :RESULT;
  IF (RESULT = 0) THEN
    SELECT RESULT FROM WASTE_COPYRAWBALANCE(:pSRC, :pDST, :pSECTION) INTO :RESULT;
  SUSPEND;
END^

SET TERM ; ^
