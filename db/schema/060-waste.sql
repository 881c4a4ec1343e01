-- The waste module: the enterprises' owner list, user rights, ticked enterprises, stored queries and
-- the heads of the waste reports and projects whose years the module lists.

-- Owner of each enterprise as the waste module keeps it (NGDU: the owner's code; OTX: 1 when the
-- enterprise reports on wastes).
CREATE TABLE SPISOK (
  KODP D_KODP NOT NULL,
  NGDU D_KODP,
  OTX D_FLAG,
  CONSTRAINT PK_SPISOK PRIMARY KEY (KODP)
);

-- Users of the host; CHECKNUACCESS 1 lets the user open every enterprise.
CREATE TABLE USERS (
  NAME VARCHAR(100) NOT NULL,
  CHECKNUACCESS D_FLAG,
  CONSTRAINT PK_USERS PRIMARY KEY (NAME)
);

-- Enterprises each host user (COMPUTER) has ticked in the enterprise tree.
CREATE TABLE WASTE_FACTORYLIST (
  KODP D_KODP NOT NULL,
  FLAG D_FLAG,
  COMPUTER VARCHAR(100) DEFAULT '' NOT NULL,
  CONSTRAINT PK_WASTE_FACTORYLIST PRIMARY KEY (KODP, COMPUTER)
);

-- Stored selects of the expert windows, run by identifier.
CREATE TABLE EXPERT_BOOKNARKS (
  ID D_ID NOT NULL,
  NAME VARCHAR(250),
  SELECT_TEXT VARCHAR(8000),
  CONSTRAINT PK_EXPERT_BOOKNARKS PRIMARY KEY (ID)
);

-- Heads of the 2-TP (waste) reports, one per enterprise, region and year.
CREATE TABLE O2TPR1 (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  PQ SMALLINT,                     -- the quarter; empty for the year's report
  DRPREDZAH DOUBLE PRECISION,      -- buried at municipal and other objects, t
  OBRAZMZAH DOUBLE PRECISION,      -- buried at own objects, t
  DRPREDHR DOUBLE PRECISION,       -- stored at municipal and other objects, t
  OBRAZMHR DOUBLE PRECISION,       -- stored at own objects, t
  CONSTRAINT PK_O2TPR1 PRIMARY KEY (ID)
);

-- Register of issued limits on waste disposal (LIMD1: the date the limit starts).
CREATE TABLE WASTE_PMAIN (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  LIMD1 DATE,
  CONSTRAINT PK_WASTE_PMAIN PRIMARY KEY (ID)
);

-- Projects of waste-generation standards and disposal limits, and the justification materials of a
-- project (ID_LIMIT: the project of a materials row). The I* columns describe the executor.
CREATE TABLE LIM_TIT (
  ID D_ID NOT NULL,
  ID_LIMIT D_ID,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  GOD D_YEAR,
  GOD_END D_YEAR,
  LREGN VARCHAR(50),
  OKPO VARCHAR(10),
  INN D_INN,
  PNAZ VARCHAR(1000),
  REGION VARCHAR(250),
  DOLJR VARCHAR(250),
  FIOR VARCHAR(250),
  NOTE VARCHAR(500),
  IPNAZ VARCHAR(1000),
  IADR VARCHAR(500),
  IINN D_INN,
  ITELR VARCHAR(50),
  IFAX VARCHAR(50),
  EMAILISP VARCHAR(100),
  IRUKO VARCHAR(250),
  ITELRO VARCHAR(50),
  IFIOR VARCHAR(250),
  SOD BLOB SUB_TYPE TEXT,
  VVED BLOB SUB_TYPE TEXT,
  LIT BLOB SUB_TYPE TEXT,
  NUMOBJ INTEGER,                  -- number of the waste disposal objects
  NAMEOBJ VARCHAR(1000),           -- their names
  CONSTRAINT PK_LIM_TIT PRIMARY KEY (ID)
);
CREATE INDEX IDX_LIM_TIT1 ON LIM_TIT (KODP, REG);

-- The enterprise's card of each waste (ID1: the waste's identifier): its unit of measure (KEI) and the
-- factors into tonnes, the density WP (t/m3) for unit 113 and the weight of one piece WW (t) for 796.
CREATE TABLE B1001OT (
  ID1 D_ID NOT NULL,
  ID D_ID,
  KEI INTEGER,
  WP DOUBLE PRECISION,
  WW DOUBLE PRECISION,
  CONSTRAINT PK_B1001OT PRIMARY KEY (ID1)
);

-- Waste records of an enterprise (DATEN: the date the record starts).
CREATE TABLE LIMIT_PHSV (
  ID D_ID NOT NULL,
  KODP D_KODP,
  NGDU D_KODP,                     -- the owner of KODP
  REG D_REG,
  YEAR_ D_YEAR,
  DATEN DATE,
  ID_LIMIT D_ID,                   -- the project (LIM_TIT.ID) the record belongs to
  ID_WASTE D_ID,
  KTV VARCHAR(20),
  NKTV VARCHAR(500),
  KTV786 VARCHAR(20),
  NKTV786 VARCHAR(500),
  KL_OP SMALLINT,
  DATEK DATE,                      -- last day of a period record; null while still valid
  WKIND SMALLINT,                  -- 1 received, 2 source data, 3 secondary, 4 solid domestic wastes
  NORML DOUBLE PRECISION,          -- the amount planned for placement, t
  KEI COMPUTED BY ((SELECT B.KEI FROM B1001OT B WHERE B.ID1 = LIMIT_PHSV.ID_WASTE)),
  NKEI COMPUTED BY ((SELECT K.NAME FROM B1001OT B JOIN KLEIK K ON K.KEI = B.KEI
                     WHERE B.ID1 = LIMIT_PHSV.ID_WASTE)),
  CONSTRAINT PK_LIMIT_PHSV PRIMARY KEY (ID)
);

-- The waste directory of each enterprise (kept by the waste directory library): a waste's card.
CREATE TABLE KLOTX (
  ID D_ID NOT NULL,
  KODP D_KODP,
  KOD VARCHAR(20),
  KTV VARCHAR(20),
  KTV786 VARCHAR(20),
  KL_OP SMALLINT,
  NAME VARCHAR(500),
  PRIM VARCHAR(500),
  DATEN DATE,
  CONSTRAINT PK_KLOTX PRIMARY KEY (ID)
);

-- Waste disposal objects (kept by the disposal objects library): REG the region, KODP the owner.
CREATE TABLE POLIGONS (
  ID D_ID NOT NULL,
  REG D_REG,
  KODP D_KODP,
  NAME VARCHAR(250),
  CAPACITY DOUBLE PRECISION,
  GRORO VARCHAR(30),               -- number in the state register of waste disposal objects
  PNAME VARCHAR(250),
  NOB VARCHAR(20),                 -- inventory number
  KOBR VARCHAR(20),                -- kind of object (KLOBRO)
  PLOSH DOUBLE PRECISION,          -- area, ha
  OKATON VARCHAR(11),              -- territory code
  CONSTRAINT PK_POLIGONS PRIMARY KEY (ID)
);
