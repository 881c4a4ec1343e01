-- Tables every module shares: settings, the journal of user actions, enterprises and regions.

-- Settings of modules and reports. An ID may hold several rows told apart by OUT, so the table has
-- no primary key; modules replace a row by deleting and inserting it.
CREATE TABLE CONST (
  ID INTEGER NOT NULL,
  OUT INTEGER,
  TEXT VARCHAR(250),
  VAL VARCHAR(8000)
);
CREATE INDEX IDX_CONST1 ON CONST (ID);

-- Journal of user actions, one row per recorded action.
CREATE TABLE RIZOZUR_UVURE (
  ID D_ID NOT NULL,
  PDATE DATE,
  PTIME TIME,
  PUSER VARCHAR(100),
  PCOMPUTER VARCHAR(100),
  NOTE VARCHAR(2000),
  TASK VARCHAR(20),
  TABLE_NAME VARCHAR(63),
  WID VARCHAR(40),
  APPTYPE SMALLINT,
  ACTION_TYPE SMALLINT,
  KODP D_KODP,
  SNAZ VARCHAR(60),
  CONSTRAINT PK_RIZOZUR_UVURE PRIMARY KEY (ID)
);

-- Stored selects of the expert windows, run by identifier; the identifiers written into the texts of
-- limits as bookmarks begin with "WASTE_".
CREATE TABLE EXPERT_BOOKNARKS (
  ID VARCHAR(50) NOT NULL,
  NAME VARCHAR(250),
  SELECT_TEXT VARCHAR(8000),
  CONSTRAINT PK_EXPERT_BOOKNARKS PRIMARY KEY (ID)
);

SET TERM ^ ;

CREATE TRIGGER RIZOZUR_UVURE_BI FOR RIZOZUR_UVURE
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
END^

SET TERM ; ^

-- Register of enterprises (nature users); a subdivision names its owner in OWNERID.
CREATE TABLE B0002 (
  KOD D_KODP NOT NULL,
  PNAZ VARCHAR(1000),
  SNAZ VARCHAR(60),
  INN D_INN,
  KPP D_KPP,
  OKPO VARCHAR(10),
  OKOH VARCHAR(20),           -- branch of the economy (OKONH)
  OKOH1 VARCHAR(20),
  OK29 VARCHAR(20),
  TERRITORY VARCHAR(250),
  REGR VARCHAR(15),
  OWNERID D_KODP,
  OKCM D_OKATO,               -- territory (OKATO) code of the enterprise
  STATUS SMALLINT,            -- 1 under federal supervision, 0 or null under the subject's
  HIDE SMALLINT,              -- 1 hidden from the lists
  NOTSHOW SMALLINT,           -- 1 not shown in the enterprise lists (added from a register)
  GODRASPDV VARCHAR(4),       -- year the permissible-emission project was made
  ADR VARCHAR(500),           -- address
  ADRI VARCHAR(500),          -- postal address
  KOPF VARCHAR(10),           -- legal form (OKOPF)
  ORGF VARCHAR(250),          -- name of the legal form (OKOPF)
  KFS VARCHAR(10),            -- form of ownership (OKFS)
  DOLJR VARCHAR(250),         -- position of the head
  FIOR VARCHAR(250),          -- name of the head
  OTX D_FLAG,                 -- waste source data: 1 collected from the subdivisions, 0 entered at each level
  DATEREGINN DATE,            -- registration date (OGRN)
  DATEINN DATE,               -- date of the taxpayer registration
  OKVEDRAZ VARCHAR(20),       -- OKVED code as the regulator's service reads it
  COOG VARCHAR(10),           -- authority code (OKOGU)
  TELR VARCHAR(50),           -- telephone of the head
  PDVCITY VARCHAR(250),       -- place where the permissible-emission volume was made
  PNG VARCHAR(500),           -- ministry or parent organisation
  OBD VARCHAR(250),           -- name of the industry (OKOH1)
  OKTMO VARCHAR(11),          -- territory (OKTMO) code as a small business report gives it
  SCERTIF VARCHAR(20),        -- certificate number of a small business report
  FAX VARCHAR(20),
  RSCH VARCHAR(30),
  BIK VARCHAR(20),
  KOR VARCHAR(30),
  NAB VARCHAR(250),
  DOCNAME VARCHAR(100),
  DOCSER VARCHAR(20),
  DOCNUM VARCHAR(30),
  DOCVUD VARCHAR(250),
  SSV VARCHAR(20),
  NNSV VARCHAR(30),
  NUMAIR VARCHAR(30),
  GUIV VARCHAR(30),
  NUMLIM VARCHAR(30),
  CONSTRAINT PK_B0002 PRIMARY KEY (KOD)
);

CREATE INDEX IDX_B00021 ON B0002 (OWNERID);

-- Shops (workshops, subdivisions) of an enterprise: NZ the shop's number as the modules write it
-- ("3", "0.00" for the enterprise as a whole), NAMEK a short and NAME the full name. The shop number
-- leads the key, so that the classifier lists show it as the code.
CREATE TABLE B0100 (
  NZ VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  NAMEK VARCHAR(100),
  NAME VARCHAR(250),
  CONSTRAINT PK_B0100 PRIMARY KEY (NZ, KODP)
);

-- Classifier of regions; a region's code begins with the codes of the regions above it.
CREATE TABLE KLREG (
  KOD D_REG NOT NULL,
  NAME VARCHAR(250),
  LEV SMALLINT,
  TIP SMALLINT,
  OKATO D_OKATO,
  CONSTRAINT PK_KLREG PRIMARY KEY (KOD)
);

-- Classifier of territories (OKATO): RAZDEL 1 territories, 2 settlements; OKTMO is the municipal code
-- that took the territory's place.
CREATE TABLE KLOKATO (
  KOD D_OKATO NOT NULL,
  NAME VARCHAR(250),
  RAZDEL SMALLINT,
  OKTMO VARCHAR(11),
  -- the regions of the state registers: KOD1 0 marks a region, TER its code
  TER VARCHAR(11),
  KOD1 SMALLINT,
  PTK_CODE VARCHAR(20),       -- the code an outside processing complex gives this territory
  CONSTRAINT PK_KLOKATO PRIMARY KEY (KOD)
);

-- Classifier of municipal territories (OKTMO): LEVEL_NMB 1 subjects, 2 municipal districts and
-- urban districts, 3 settlements; TER the OKATO code of the territory.
CREATE TABLE KLOKTMO (
  KOD VARCHAR(11) NOT NULL,
  NAME VARCHAR(250),
  CENTRUM VARCHAR(250),       -- administrative centre
  OKATO D_OKATO,
  LEVEL_NMB SMALLINT,
  RAZDEL SMALLINT,
  TER D_OKATO,
  ORDER_NMB SMALLINT DEFAULT 1 NOT NULL,   -- the load generation of the code (1 the first)
  CONSTRAINT PK_KLOKTMO PRIMARY KEY (KOD, ORDER_NMB)
);

-- Regions in which each enterprise is listed (NGDU: the region code).
CREATE TABLE SPISOKKR (
  KODP D_KODP NOT NULL,
  NGDU D_REG NOT NULL,
  CONSTRAINT PK_SPISOKKR PRIMARY KEY (KODP, NGDU)
);

-- Addresses of enterprises, one row per kind: 0 legal, 1 postal, 2 actual. NUCODE is an
-- enterprise code (B0002.KOD) or, for rows loaded from outside reports, a taxpayer number.
CREATE TABLE ADDRESSES (
  NUCODE D_KODP NOT NULL,
  ID SMALLINT NOT NULL,
  ADDRESS VARCHAR(500),
  CITY VARCHAR(100),
  APARTMENT VARCHAR(20),
  CODE VARCHAR(30),
  CORPUS VARCHAR(20),
  HOUSE VARCHAR(50),
  OKATO D_OKATO,
  OKTMO VARCHAR(11),
  POSTCODE VARCHAR(10),
  RAYON VARCHAR(100),
  REGION VARCHAR(100),
  STREET VARCHAR(150),
  VILLAGE VARCHAR(100),
  CONSTRAINT PK_ADDRESSES PRIMARY KEY (NUCODE, ID)
);

-- Attributes (payer categories) of enterprises, one row per attribute an enterprise has; IDs 14 to
-- 17 are the categories I to IV of an object of negative impact.
CREATE TABLE NU_ATTR (
  CODE D_KODP NOT NULL,
  ID INTEGER NOT NULL,
  CONSTRAINT PK_NU_ATTR PRIMARY KEY (CODE, ID)
);

-- Export definitions of packages: per block of a module's data, in NUM order, the table name, "="
-- and the select of its rows (QUERY), and the update rule of the table in the package (UPD).
CREATE TABLE EXPDATA (
  BLOCK INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  QUERY VARCHAR(8000),
  UPD VARCHAR(250),
  CONSTRAINT PK_EXPDATA PRIMARY KEY (BLOCK, NUM)
);

-- Cache of web map tiles: the image of tile (X, Y) of level ZOOM from provider TYP (0 street map,
-- 1 aerial imagery, 2 the aerial layer of the overlay) as PNG, bitmap or JPEG bytes, and the day it
-- was written. The map creates the table in a database that lacks it.
CREATE TABLE TILES (
  TYP INTEGER NOT NULL,
  ZOOM INTEGER NOT NULL,
  X INTEGER NOT NULL,
  Y INTEGER NOT NULL,
  IMG BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  UPD DATE,
  CONSTRAINT PK_TILES PRIMARY KEY (TYP, ZOOM, X, Y)
);

-- Reports the Java bridge keeps for the host under a path of names separated by '|', with the
-- flag of the call that kept them and the report as a PDF document.
CREATE TABLE JAVA_REPORT (
  REPORT_PATH VARCHAR(250) NOT NULL,
  FLAG SMALLINT,
  SAVED TIMESTAMP,
  CONTENT BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  CONSTRAINT PK_JAVA_REPORT PRIMARY KEY (REPORT_PATH)
);

-- Objects of an enterprise in a tree (ID1 the parent, empty or 0 for a root) with their type, and
-- for a scheme its picture (MAPTYPE 0 BMP, 1 JPEG, 2 WMF) with the reference of two picture
-- points (NX, NY; KX, KY) to distances in millimetres (MX, MY).
CREATE TABLE OBJSTR (
  ID D_ID NOT NULL,
  ID1 D_ID,
  TYP INTEGER,
  NAME VARCHAR(250),
  NUM VARCHAR(50),
  OBOZN VARCHAR(50),
  KODP D_KODP,
  NUMSC INTEGER,
  MAP BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  MAPTYPE SMALLINT,
  NX INTEGER,
  NY INTEGER,
  KX INTEGER,
  KY INTEGER,
  MX INTEGER,
  MY INTEGER,
  IMSCALE DOUBLE PRECISION,
  PPDEG DOUBLE PRECISION,
  PNX INTEGER,
  PNY INTEGER,
  RX1 INTEGER,
  RY1 INTEGER,
  RX2 INTEGER,
  RY2 INTEGER,
  ISOLINES BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  CONSTRAINT PK_OBJSTR PRIMARY KEY (ID)
);
CREATE INDEX IDX_OBJSTR1 ON OBJSTR (ID1);

-- Stored copies of an object structure (STRUCTID the copy, whose root row has that ID; SRCID the
-- object a row copies), as a passport keeps the structure it was formed on.
CREATE TABLE OBJSTR_STORE (
  ID D_ID NOT NULL,
  ID1 D_ID,
  STRUCTID D_ID,
  SRCID D_ID,
  TYP INTEGER,
  NAME VARCHAR(250),
  NUM VARCHAR(50),
  OBOZN VARCHAR(50),
  KODP D_KODP,
  CONSTRAINT PK_OBJSTR_STORE PRIMARY KEY (ID)
);
CREATE INDEX IDX_OBJSTR_STORE1 ON OBJSTR_STORE (STRUCTID, ID1);

-- The points of an object on its scheme, NUM from 0 in order: picture pixels (X, Y) and millimetres
-- from the picture's top-left corner (XM, YM). A polygon ends with a copy of its first point.
CREATE TABLE OBJKOOR (
  ID D_ID NOT NULL,
  NUM INTEGER NOT NULL,
  X INTEGER,
  Y INTEGER,
  XM DOUBLE PRECISION,
  YM DOUBLE PRECISION,
  CONSTRAINT PK_OBJKOOR PRIMARY KEY (ID, NUM)
);

-- Drawing settings of one object that override those of its type TYP: IND 0 the normal state, 1 the
-- selected one. FTYPE is a bit set: 1 bold, 2 italic, 4 underline, 8 strike-out.
CREATE TABLE OBJSTRNASTR (
  ID D_ID NOT NULL,
  TYP INTEGER NOT NULL,
  IND SMALLINT NOT NULL,
  WIDTH INTEGER,
  FNAME VARCHAR(60),
  FSIZE INTEGER,
  FTYPE INTEGER,
  COLOR INTEGER,
  NPOSX INTEGER,
  NPOSY INTEGER,
  CONSTRAINT PK_OBJSTRNASTR PRIMARY KEY (ID, TYP, IND)
);

-- Tasks of the object reference and their groups (MAINTASK null for a group).
CREATE TABLE SPROBJTASK (
  TASK INTEGER NOT NULL,
  NAME VARCHAR(250),
  MAINTASK INTEGER,
  ORD INTEGER,
  TYP INTEGER DEFAULT 0,
  CONSTRAINT PK_SPROBJTASK PRIMARY KEY (TASK)
);

-- Object types of a task with the way the map scheme draws them. TYPEOBJ is the kind of map
-- element (0 a scheme picture, 1 point, 2 line, 3 line with direction, 4 strip, 5 rectangle,
-- 6 polygon, 7 icon, 8 door, 9 window); colours are stored as 0x00BBGGRR; the font types are bit
-- sets as in OBJSTRNASTR; FILLMODE -1 none, 0 to 7 the hatch styles, 8 the BRUSH pattern; PARENTOBJ
-- the type IDs that may be head objects, one per line.
CREATE TABLE SPROBJTYP (
  TASK INTEGER NOT NULL,
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  ACTIV SMALLINT DEFAULT 1,
  CANEDIT SMALLINT DEFAULT 1,
  TYPEOBJ SMALLINT DEFAULT 1,
  MAINCOLOR INTEGER DEFAULT 0,
  MAINLINE INTEGER DEFAULT 1,
  MAINFONTNAME VARCHAR(60) DEFAULT 'Arial',
  MAINFONTSIZE INTEGER DEFAULT 8,
  MAINFONTTYPE INTEGER DEFAULT 0,
  SELCOLOR INTEGER DEFAULT 255,
  SELLINE INTEGER DEFAULT 2,
  SELFONTNAME VARCHAR(60) DEFAULT 'Arial',
  SELFONTSIZE INTEGER DEFAULT 8,
  SELFONTTYPE INTEGER DEFAULT 1,
  NPOSX INTEGER DEFAULT 0,
  NPOSY INTEGER DEFAULT 0,
  FILLMODE SMALLINT DEFAULT -1,
  BRUSH BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  ICON BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  PARENTOBJ VARCHAR(1000),
  LINKPARENT SMALLINT DEFAULT 0,
  LINKEQUAL SMALLINT DEFAULT 0,
  RECTWIDTH INTEGER DEFAULT 2,
  CONSTRAINT PK_SPROBJTYP PRIMARY KEY (TASK, ID)
);

-- Parameter values of objects: up to three values (VAL, VAL1, VAL2) of parameter PARID of an
-- object of type TYP in a calculation variant and block instance (BLKNUM, 0 outside blocks).
-- ISCALC tells how the value was set: 0 typed, 5 from a classifier, 7 calculated.
CREATE TABLE OBJ_PAR (
  UID D_ID NOT NULL,
  ID D_ID NOT NULL,
  PARID INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  VARIANT INTEGER NOT NULL,
  BLKNUM INTEGER NOT NULL,
  VAL VARCHAR(250),
  VAL1 VARCHAR(250),
  VAL2 VARCHAR(250),
  EI VARCHAR(20),
  ISCALC SMALLINT,
  CONSTRAINT PK_OBJ_PAR PRIMARY KEY (UID)
);
CREATE UNIQUE INDEX IDX_OBJ_PAR1 ON OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM);

SET TERM ^ ;

CREATE TRIGGER OBJ_PAR_BI FOR OBJ_PAR
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.UID IS NULL) THEN
    NEW.UID = NEXT VALUE FOR GEN_GENID;
END^

SET TERM ; ^

-- The parameter reference of an object type: kind (PARTYPE), unit, default, the data-source
-- settings of the kind (LISTSTR), the parent parameter whose values it takes over (LINKID, LINKTYP),
-- its designation and calculation (FORMULA, or DEFPROC 1 for OBJ_PAR_CALC).
CREATE TABLE SPROBJPAR (
  TYP INTEGER NOT NULL,
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  PARTYPE SMALLINT,
  KEI INTEGER,
  NKEI VARCHAR(50),
  PREC SMALLINT,
  DEFVAL VARCHAR(250),
  LISTSTR VARCHAR(1000),
  LINKID INTEGER,
  LINKTYP INTEGER,
  CHECKID INTEGER,
  CHECKTYP INTEGER,
  CHECKVAL VARCHAR(1000),
  DES VARCHAR(250),
  DESP BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  FORMULA VARCHAR(4000),
  DEFPROC SMALLINT DEFAULT 0,
  CALCDESC VARCHAR(1000),
  IDENT VARCHAR(100),
  REM VARCHAR(1000),
  HELPFILE VARCHAR(250),
  HELPPATH VARCHAR(250),
  USEPAR VARCHAR(250),
  BLK INTEGER DEFAULT -1,
  BLKIND INTEGER DEFAULT 0,
  CONSTRAINT PK_SPROBJPAR PRIMARY KEY (TYP, ID)
);

-- The rows of the parameter table of a task and object type. ID -1 holds the section names in NAME,
-- one per line; a row with IND 0 holds the value columns ("caption=VAL;caption=VAL1;...").
CREATE TABLE SPROBJPAR_LINK (
  TASK INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  ID INTEGER NOT NULL,
  LID INTEGER,
  NAME VARCHAR(4000),
  PARTYPE SMALLINT,
  GR INTEGER DEFAULT 0,
  BLK INTEGER DEFAULT -1,
  IND INTEGER,
  CHECKID INTEGER,
  CHECKVAL VARCHAR(1000),
  READONLY SMALLINT DEFAULT 0,
  VISIBLE SMALLINT DEFAULT 1,
  SHOWDOC SMALLINT DEFAULT 0,
  PREC SMALLINT,
  CONSTRAINT PK_SPROBJPAR_LINK PRIMARY KEY (TASK, TYP, ID)
);

-- The full text of a text-kind value: ID the UID of the OBJ_PAR row, IND the value index (1 to 3).
CREATE TABLE OBJ_PAR_MEMO (
  ID D_ID NOT NULL,
  IND SMALLINT NOT NULL,
  MEMO BLOB SUB_TYPE 1 SEGMENT SIZE 80,
  CONSTRAINT PK_OBJ_PAR_MEMO PRIMARY KEY (ID, IND)
);

-- Documents attached to a value (OBJID the UID of the OBJ_PAR row).
CREATE TABLE OBJDOC_LINK (
  ID D_ID NOT NULL,
  OBJID D_ID NOT NULL,
  NAME VARCHAR(250),
  DOC BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  CONSTRAINT PK_OBJDOC_LINK PRIMARY KEY (ID)
);
CREATE INDEX IDX_OBJDOC_LINK1 ON OBJDOC_LINK (OBJID);

-- Methods: routines of module libraries that compute or fill parameter IND of object type TYP.
CREATE TABLE SPROBJMET (
  ID INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  IND INTEGER NOT NULL,
  NAME VARCHAR(250),
  DLLNAME VARCHAR(250),
  TASKID INTEGER,
  TASKTYPE SMALLINT,
  RO SMALLINT DEFAULT 0,
  AUTOCALC SMALLINT DEFAULT 0,
  CONSTRAINT PK_SPROBJMET PRIMARY KEY (ID)
);

-- XML identifiers of a parameter table row (PARID an SPROBJPAR_LINK.ID) and the value (0 to 2) each exports.
CREATE TABLE SPROBJPAR_XML (
  ID INTEGER NOT NULL,
  TASK INTEGER,
  TYP INTEGER,
  PARID INTEGER,
  XMLPARAM VARCHAR(250),
  VALIND SMALLINT,
  CONSTRAINT PK_SPROBJPAR_XML PRIMARY KEY (ID)
);

-- Printed documents of a task and object type, their rows and the parameters printed in each row.
CREATE TABLE OBJ_PRINTDOC (
  ID INTEGER NOT NULL,
  TASK INTEGER,
  TYP INTEGER,
  NAME VARCHAR(250),
  SNAME VARCHAR(50),
  PRINTFORM VARCHAR(250),
  CONSTRAINT PK_OBJ_PRINTDOC PRIMARY KEY (ID)
);

CREATE TABLE OBJ_PRINTPAR (
  ID INTEGER NOT NULL,
  DID INTEGER,
  TYP INTEGER,
  IND INTEGER,
  PRGR INTEGER,
  PRIND INTEGER,
  NUMSTR VARCHAR(20),
  NAME VARCHAR(500),
  PSUM SMALLINT DEFAULT 0,
  DELIMITER VARCHAR(10),
  CONSTRAINT PK_OBJ_PRINTPAR PRIMARY KEY (ID)
);

CREATE TABLE OBJ_PRINTPAR_SET (
  ID INTEGER NOT NULL,
  ID1 INTEGER,
  DID INTEGER,
  TYP INTEGER,
  PRIND INTEGER,
  LID INTEGER,
  CONSTRAINT PK_OBJ_PRINTPAR_SET PRIMARY KEY (ID)
);

-- Units of measure that convert into each other when they share BASEKOD (a base unit has KOD = BASEKOD).
CREATE TABLE KLEI (
  KOD INTEGER NOT NULL,
  NAME VARCHAR(100),
  BASEKOD INTEGER,
  CONSTRAINT PK_KLEI PRIMARY KEY (KOD)
);

-- The registry of classifiers: the table behind an alias (rows with null MASTERID).
CREATE TABLE KL (
  ALIAS_ VARCHAR(60) NOT NULL,
  TABLE_ VARCHAR(60),
  NAME VARCHAR(250),
  MASTERID VARCHAR(60)
);
CREATE INDEX IDX_KL1 ON KL (ALIAS_);
