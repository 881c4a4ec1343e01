-- The 2-TP (waste) report beside its waste lines (O2TPR1): the report row with the disposal objects,
-- section III, territory, registration and signatory; the head organisation of a taxpayer number;
-- the transfers of a line to other organisations; and the classifiers the entry form decodes a
-- waste code with.

-- One row per report (PQ 0 the annual report, 7 the header of the small and medium business
-- report). KOLOB, KOLOBNO, PLOB: lines 600 to 602, from 2020 also section III items 11 and 29;
-- R3_nn: section III item nn.
CREATE TABLE O2TPR2 (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  PQ SMALLINT,
  ID_WASTE D_ID,
  KOLOB INTEGER,
  KOLOBNO INTEGER,
  PLOB DOUBLE PRECISION,
  R3_12 DOUBLE PRECISION,
  R3_13 DOUBLE PRECISION,
  R3_14 DOUBLE PRECISION,
  R3_15 DOUBLE PRECISION,
  R3_16 DOUBLE PRECISION,
  R3_17 DOUBLE PRECISION,
  R3_18 DOUBLE PRECISION,
  R3_19 DOUBLE PRECISION,
  R3_20 DOUBLE PRECISION,
  R3_21 DOUBLE PRECISION,
  R3_22 DOUBLE PRECISION,
  R3_23 DOUBLE PRECISION,
  R3_24 DOUBLE PRECISION,
  R3_25 DOUBLE PRECISION,
  R3_26 DOUBLE PRECISION,
  R3_27 DOUBLE PRECISION,
  R3_28 DOUBLE PRECISION,
  R3_30 DOUBLE PRECISION,
  R3_31 DOUBLE PRECISION,
  OKTMO VARCHAR(11),
  REG_NMB VARCHAR(50),
  INDATE DATE,
  PNAME VARCHAR(100),              -- the signatory's surname
  PSURNAME VARCHAR(100),           -- the signatory's first name
  PATRONYMIC VARCHAR(100),
  WORK_POSITION VARCHAR(250),
  PHONE VARCHAR(50),
  EMAIL VARCHAR(100),
  ATTORNEY_DETAILS VARCHAR(500),
  IS_CEO D_FLAG,
  CONSTRAINT PK_O2TPR2 PRIMARY KEY (ID)
);
CREATE INDEX IDX_O2TPR2_1 ON O2TPR2 (KODP, YEAR_, REG);

-- The head organisation whose report sums the reports of one taxpayer number in a region and year;
-- NAME follows the head organisation's card.
CREATE TABLE O2TPR3 (
  INN D_INN NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  KODP D_KODP,
  NAME VARCHAR(1000),
  CONSTRAINT PK_O2TPR3 PRIMARY KEY (INN, REG, YEAR_)
);

-- Transfers of a waste line (IDM: O2TPR1.ID) to other organisations: TYPE_ 1 for use, 2 for
-- neutralisation, 3 for burial, 4 for storage; GRORO the disposal object's number in the register.
CREATE TABLE O2TPR4 (
  ID D_ID NOT NULL,
  IDM D_ID,
  IDF D_ID,
  TYPE_ SMALLINT,
  YEAR_ D_YEAR,
  KODP D_KODP,
  REG D_REG,
  INN D_INN,
  NAME VARCHAR(1000),
  VOL DOUBLE PRECISION,
  GRORO VARCHAR(50),
  CONSTRAINT PK_O2TPR4 PRIMARY KEY (ID)
);
CREATE INDEX IDX_O2TPR4_1 ON O2TPR4 (IDM);

CREATE INDEX IDX_O2TPR1_1 ON O2TPR1 (KODP, YEAR_, REG);

-- Departments of the regulator: RPN_CODE is the code the report carries, FNAME the department's
-- full name.
CREATE TABLE KLRPN (
  ID INTEGER NOT NULL,
  RPN_CODE VARCHAR(3),
  SNAME VARCHAR(250),
  FNAME VARCHAR(500),
  CONSTRAINT PK_KLRPN PRIMARY KEY (ID)
);

-- Groups of hazardous properties of wastes.
CREATE TABLE KLOSO (
  KSO DOUBLE PRECISION NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_KLOSO PRIMARY KEY (KSO)
);

-- Aggregate states and physical forms: of 13-digit waste codes (KLASO3) and of 11-digit ones (KLASO4).
CREATE TABLE KLASO3 (
  KAS INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLASO3 PRIMARY KEY (KAS)
);
CREATE TABLE KLASO4 (
  KAS INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLASO4 PRIMARY KEY (KAS)
);

-- Hazardous properties coded in digits 11 and 12 of a 13-digit waste code.
CREATE TABLE KLOSO2 (
  KSO INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLOSO2 PRIMARY KEY (KSO)
);

SET TERM ^ ;

-- Lines inserted without an identifier or a name take the next identifier and the catalogue's name.
CREATE TRIGGER O2TPR1_BI FOR O2TPR1
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
  IF (NEW.NKTV IS NULL) THEN
    NEW.NKTV = (SELECT NAME FROM KLO786 WHERE KTV = NEW.KTV);
END^

CREATE TRIGGER O2TPR3_BIU FOR O2TPR3
ACTIVE BEFORE INSERT OR UPDATE
AS
BEGIN
  NEW.NAME = (SELECT PNAZ FROM B0002 WHERE KOD = NEW.KODP);
END^

SET TERM ; ^
