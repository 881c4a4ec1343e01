-- The enterprise's water supply and discharge systems (WP_SYS) of nine kinds (TIP: 0 supply,
-- 1 circulating, 2 repeated use, 3 local treatment plant, 4 outlet, 5 irretrievable losses,
-- 6 utilization, 7 products, 8 unorganised runoff), linked to each other through PID (where the
-- water comes from), LID (the treatment plant serving it) and OID (where the water goes); their
-- sources, equipment and installations (WP_SYS11) with the yearly volumes, the control points of
-- installations, the efficiency of treatment plants, the loss catalogue and values of circulating
-- systems, the equipment with its calibrations, the map pictures, and the yearly volumes of the
-- register's water objects.
-- WATER_OBJ_VOLUME is created by 135-impact-sources.sql, whose outlets use it first.

CREATE TABLE WP_SYS (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  REG D_REG,
  TIP SMALLINT NOT NULL,
  NUM VARCHAR(20),
  NAME VARCHAR(250),
  TIP1 SMALLINT,
  PID VARCHAR(20),
  LID VARCHAR(20),
  OID VARCHAR(20),
  KKW VARCHAR(20),
  KKW_NAME VARCHAR(250),
  NAME1 VARCHAR(500),
  NAME2 VARCHAR(500),
  PAR VARCHAR(50),
  PDNORM DOUBLE PRECISION,
  PDFACT DOUBLE PRECISION,
  MESTO VARCHAR(250),
  VRS DOUBLE PRECISION,
  VRG DOUBLE PRECISION,
  UFS DOUBLE PRECISION,
  UFG DOUBLE PRECISION,
  CONSTRAINT PK_WP_SYS PRIMARY KEY (ID)
);
CREATE INDEX IDX_WP_SYS1 ON WP_SYS (KODP, TIP, NUM);

-- A source of a supply system, a piece of equipment of a circulating system or an installation of
-- a treatment plant; NIZ the water object's number in the register, IDSKV its well (-1 none).
CREATE TABLE WP_SYS11 (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  NIZ VARCHAR(20),
  IDSKV VARCHAR(20),
  NUMIZM VARCHAR(50),
  NAMEIZM VARCHAR(250),
  MARIZM VARCHAR(250),
  NAMEIZ VARCHAR(100),
  NUM INTEGER,
  DIZM VARCHAR(50),
  TARGET VARCHAR(250),
  REAGENT VARCHAR(250),
  COLOR INTEGER,
  MAP INTEGER,
  CONSTRAINT PK_WP_SYS11 PRIMARY KEY (ID)
);
CREATE INDEX IDX_WP_SYS111 ON WP_SYS11 (ID1);

CREATE TABLE WP_SYS11YEAR (
  ID VARCHAR(20) NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  VOLUSE DOUBLE PRECISION,
  CONSTRAINT PK_WP_SYS11YEAR PRIMARY KEY (ID, YEAR_)
);

-- A control point of an installation: its place on the map picture in the picture's pixels.
CREATE TABLE WP_SYS11_KT (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  NUM INTEGER,
  VID VARCHAR(250),
  TYPE_MARKA VARCHAR(250),
  REM VARCHAR(500),
  X INTEGER,
  Y INTEGER,
  CONSTRAINT PK_WP_SYS11_KT PRIMARY KEY (ID)
);

-- The efficiency of a treatment plant by pollutant: TIP -1 designed, 0 actual.
CREATE TABLE WP_SYS31 (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  TIP SMALLINT,
  KZW VARCHAR(20),
  NKZW VARCHAR(250),
  KEI VARCHAR(20),
  NKEI VARCHAR(100),
  POKDO DOUBLE PRECISION,
  POKPOSLE DOUBLE PRECISION,
  EFF DOUBLE PRECISION,
  CONSTRAINT PK_WP_SYS31 PRIMARY KEY (ID)
);

-- The loss indicators of a system kind (IND: 1 and 2 the actual and permitted sums, tens the
-- headings, last digit 1 an actual, 2 a permitted loss) and their values per system.
CREATE TABLE WP_SYS_TABL (
  TIP SMALLINT NOT NULL,
  IND INTEGER NOT NULL,
  NAME VARCHAR(250),
  MEDIT SMALLINT,
  CONSTRAINT PK_WP_SYS_TABL PRIMARY KEY (TIP, IND)
);

CREATE TABLE WP_SYS_VAL (
  ID VARCHAR(20) NOT NULL,
  IND INTEGER NOT NULL,
  VALS DOUBLE PRECISION,
  VALG DOUBLE PRECISION,
  CONSTRAINT PK_WP_SYS_VAL PRIMARY KEY (ID, IND)
);

CREATE TABLE WP_SYS_WASTE (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  KOD VARCHAR(20),
  NAME VARCHAR(250),
  KOL DOUBLE PRECISION,
  CONSTRAINT PK_WP_SYS_WASTE PRIMARY KEY (ID)
);

-- Equipment types (1 measuring, 2 technological).
CREATE TABLE KLOBTYPE (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  CONSTRAINT PK_KLOBTYPE PRIMARY KEY (ID)
);

-- A piece of equipment of a system (ID1 the system) or of a source of a supply system (ID1 the
-- WP_SYS11 row); NPOV and DPOV the calibration period (count and kind).
CREATE TABLE WP_SYS_EQUIP (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  KODP D_KODP,
  TYP INTEGER,
  VID VARCHAR(250),
  MARKA VARCHAR(250),
  POS INTEGER,
  NUM VARCHAR(50),
  NPOV INTEGER,
  DPOV INTEGER,
  STRPOV VARCHAR(100),
  DATEP DATE,
  NEXTPOV DATE,
  KLASST VARCHAR(50),
  CHECKKLASS SMALLINT,
  EFFECT DOUBLE PRECISION,
  CONSTRAINT PK_WP_SYS_EQUIP PRIMARY KEY (ID)
);
CREATE INDEX IDX_WP_SYS_EQUIP1 ON WP_SYS_EQUIP (ID1);

CREATE TABLE WP_SYS_EQUIP_POVDATE (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  TESTDATE DATE,
  POVDATE DATE,
  CONSTRAINT PK_WP_SYS_EQUIP_POVDATE PRIMARY KEY (ID)
);

-- A map picture of the enterprise: MAPTYPE 1 bitmap, 2 JPEG, 0 none; MAP the file's bytes.
CREATE TABLE WATER_MAP (
  ID INTEGER NOT NULL,
  KODP D_KODP,
  NAME VARCHAR(250),
  MAPTYPE SMALLINT,
  MAP BLOB SUB_TYPE 0,
  CONSTRAINT PK_WATER_MAP PRIMARY KEY (ID)
);

SET TERM ^ ;

-- The name shown in the system list: the kind's short name and the number.
CREATE TRIGGER WP_SYS_BIU FOR WP_SYS BEFORE INSERT OR UPDATE AS
BEGIN
  IF (NEW.TIP = 5) THEN NEW.NAME = 'Безвозвратные потери';
  ELSE
    NEW.NAME = CASE NEW.TIP
      WHEN 0 THEN 'Сист' WHEN 1 THEN 'ВС' WHEN 2 THEN 'ПС' WHEN 3 THEN 'ЛОУ' WHEN 4 THEN 'Вып'
      WHEN 6 THEN 'Утил' WHEN 7 THEN 'Прод' WHEN 8 THEN 'НВ' ELSE '' END || ' ' || COALESCE(NEW.NUM, '');
END^

-- The label of a source: its water object's number and, with one, its well.
CREATE TRIGGER WP_SYS11_BIU FOR WP_SYS11 BEFORE INSERT OR UPDATE AS
BEGIN
  NEW.NAMEIZ = COALESCE(NEW.NIZ, '') ||
    CASE WHEN NEW.IDSKV IS NULL OR NEW.IDSKV = '-1' THEN '' ELSE ' скв. ' || NEW.IDSKV END;
END^

-- The efficiency of a pollutant's removal, % of its value before treatment.
CREATE TRIGGER WP_SYS31_BIU FOR WP_SYS31 BEFORE INSERT OR UPDATE AS
BEGIN
  NEW.EFF = CASE WHEN COALESCE(NEW.POKDO, 0) = 0 THEN NULL
    ELSE (NEW.POKDO - COALESCE(NEW.POKPOSLE, 0)) / NEW.POKDO * 100 END;
END^

-- The capacities of a system for a year from the water-use records: mode 0 the water the system
-- passes on to its consumers (rows supplied by it, PID) with their losses, mode 1 the water it
-- receives (rows discharging into it, OID) and passes on as discharge.
CREATE PROCEDURE GETMOSH_WP_SYS (ID VARCHAR(20), YEAR_ SMALLINT, MODE_ SMALLINT)
RETURNS (PFS DOUBLE PRECISION, PFG DOUBLE PRECISION, PNS DOUBLE PRECISION, PNG DOUBLE PRECISION,
         OFS DOUBLE PRECISION, OFG DOUBLE PRECISION, ONS DOUBLE PRECISION, ONG DOUBLE PRECISION,
         SUFS DOUBLE PRECISION, SUFG DOUBLE PRECISION, SUNS DOUBLE PRECISION, SUNG DOUBLE PRECISION,
         UPFS DOUBLE PRECISION, UPFG DOUBLE PRECISION, UPNS DOUBLE PRECISION, UPNG DOUBLE PRECISION)
AS
BEGIN
  IF (MODE_ = 0) THEN
    SELECT COALESCE(SUM(PFACT), 0), COALESCE(SUM(PGFACT), 0), COALESCE(SUM(PNORM), 0), COALESCE(SUM(PGNORM), 0),
           COALESCE(SUM(OFACT), 0), COALESCE(SUM(OGFACT), 0), COALESCE(SUM(ONORM), 0), COALESCE(SUM(OGNORM), 0)
      FROM WP_POTR WHERE PID = :ID AND YEAR_ = :YEAR_
      INTO :PFS, :PFG, :PNS, :PNG, :OFS, :OFG, :ONS, :ONG;
  ELSE
    SELECT COALESCE(SUM(OFACT), 0), COALESCE(SUM(OGFACT), 0), COALESCE(SUM(ONORM), 0), COALESCE(SUM(OGNORM), 0),
           COALESCE(SUM(OFACT), 0), COALESCE(SUM(OGFACT), 0), COALESCE(SUM(ONORM), 0), COALESCE(SUM(OGNORM), 0)
      FROM WP_POTR WHERE OID = :ID AND YEAR_ = :YEAR_
      INTO :PFS, :PFG, :PNS, :PNG, :OFS, :OFG, :ONS, :ONG;
  UPFS = PFS - OFS;
  UPFG = PFG - OFG;
  UPNS = PNS - ONS;
  UPNG = PNG - ONG;
  SELECT COALESCE(SUM(IIF(IND = 1, VALS, 0)), 0), COALESCE(SUM(IIF(IND = 1, VALG, 0)), 0),
         COALESCE(SUM(IIF(IND = 2, VALS, 0)), 0), COALESCE(SUM(IIF(IND = 2, VALG, 0)), 0)
    FROM WP_SYS_VAL WHERE ID = :ID
    INTO :SUFS, :SUFG, :SUNS, :SUNG;
  SUSPEND;
END^

-- Fills a treatment plant's actual efficiency from the monitoring results of its year; the
-- monitoring keeps none here, so it leaves the plant's rows as they are.
CREATE PROCEDURE WP_LOU_FILL_FROM_MONT (ID VARCHAR(20), YEAR_ SMALLINT)
AS
BEGIN
  EXIT;
END^

SET TERM ; ^

INSERT INTO KLOBTYPE (ID, NAME) VALUES (1, 'Измерительное');
INSERT INTO KLOBTYPE (ID, NAME) VALUES (2, 'Технологическое');

-- The loss catalogue of circulating systems.
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 1, 'Суммарные потери фактические', 0);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 2, 'Суммарные потери разрешенные', 0);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 10, 'Потери на испарение', 0);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 11, 'фактические', 1);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 12, 'разрешенные', 1);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 20, 'Потери на капельный унос', 0);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 21, 'фактические', 1);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 22, 'разрешенные', 1);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 30, 'Продувка системы', 0);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 31, 'фактические', 1);
INSERT INTO WP_SYS_TABL (TIP, IND, NAME, MEDIT) VALUES (1, 32, 'разрешенные', 1);
