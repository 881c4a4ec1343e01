-- The waste module: the enterprises' owner list, user rights, ticked enterprises, stored queries and
-- the heads of the waste reports and projects whose years the module lists.

-- Owner of each enterprise as the waste module keeps it (NGDU: the owner's code; OTX: 1 when the
-- enterprise reports on wastes).
CREATE TABLE SPISOK (
  KODP D_KODP NOT NULL,
  NGDU D_KODP,
  OTX D_FLAG,
  NAIP VARCHAR(1000),
  CONSTRAINT PK_SPISOK PRIMARY KEY (KODP)
);

-- Enterprises each host user (COMPUTER) has ticked in the enterprise tree.
CREATE TABLE WASTE_FACTORYLIST (
  KODP D_KODP NOT NULL,
  FLAG D_FLAG,
  COMPUTER VARCHAR(100) DEFAULT '' NOT NULL,
  CONSTRAINT PK_WASTE_FACTORYLIST PRIMARY KEY (KODP, COMPUTER)
);

-- The waste lines of the 2-TP (waste) reports, keyed by enterprise, region and year. PQ 0 (or null)
-- the annual report, 7 a line of the small and medium business report; PARTNMBR the section from 2019
-- (null or 1 section I, 2 section II of municipal solid waste). Amounts are tonnes; the columns of the
-- form that each amount fills change with the report year.
CREATE TABLE O2TPR1 (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  PQ SMALLINT,
  PARTNMBR SMALLINT,
  ISTKO D_FLAG,                    -- 1 municipal solid waste
  KTV VARCHAR(13),                 -- FKKO code, 11 or 13 digits; the last one is the hazard class
  NKTV VARCHAR(1000),
  KL_OP SMALLINT,
  NAMEKTV VARCHAR(100),            -- the waste's name by the enterprise's source data
  ID_WASTE D_ID,
  KSO DOUBLE PRECISION,            -- group of hazardous properties (KLOSO.KSO)
  NKSO VARCHAR(500),
  KSO_CODE VARCHAR(20),
  FLAGSUMM D_FLAG,                 -- 1 summed by INN
  FLAGEXPORT D_FLAG,               -- 1 kept out of the region summary and the federal export
  NALOTX DOUBLE PRECISION,         -- at the start of the year
  FACTOB DOUBLE PRECISION,         -- generated
  KOLOTX DOUBLE PRECISION,         -- received from others
  KOLOTX_OTHER DOUBLE PRECISION,
  KOLOTXIMP DOUBLE PRECISION,      -- imported
  KOLOTX_SELF DOUBLE PRECISION,
  KOLOTX_SELFOTH DOUBLE PRECISION,
  NEWOTX DOUBLE PRECISION,
  ISPOTX DOUBLE PRECISION,         -- used or processed
  TOTAL_UTIL DOUBLE PRECISION,
  UTIL_1 DOUBLE PRECISION,
  UTIL_2 DOUBLE PRECISION,
  SOTX DOUBLE PRECISION,           -- neutralised
  SOTX_1 DOUBLE PRECISION,
  TKO DOUBLE PRECISION,
  DRPRED DOUBLE PRECISION,         -- handed to others, total
  DRPRED_OTHER DOUBLE PRECISION,
  DRPREDISP DOUBLE PRECISION,
  DRPREDISP_OTHER DOUBLE PRECISION,
  DRPREDOB DOUBLE PRECISION,
  DRPREDOB_OTHER DOUBLE PRECISION,
  DRPREDHR DOUBLE PRECISION,
  DRPREDHR_OTHER DOUBLE PRECISION,
  DRPREDZAH DOUBLE PRECISION,
  DRPREDZAH_OTHER DOUBLE PRECISION,
  PER_SELF DOUBLE PRECISION,
  PER_SELFOTH DOUBLE PRECISION,
  OBRAZM DOUBLE PRECISION,         -- placed on own objects, total
  OBRAZMHR DOUBLE PRECISION,       -- stored at own objects
  OBRAZMZAH DOUBLE PRECISION,      -- buried at own objects
  ENDOTX DOUBLE PRECISION,         -- at the end of the year
  KOLOTX1 DOUBLE PRECISION,
  KOLOTX2 DOUBLE PRECISION,
  KOLOTX3 DOUBLE PRECISION,
  KOLOTX4 DOUBLE PRECISION,
  KOLOTX5 DOUBLE PRECISION,
  KOLOTX6 DOUBLE PRECISION,
  KOLOTX7 DOUBLE PRECISION,
  KOLOTX8 DOUBLE PRECISION,
  CONSTRAINT PK_O2TPR1 PRIMARY KEY (ID)
);

-- Register of issued limits on waste disposal (LIMD1: the date the limit starts).
CREATE TABLE WASTE_PMAIN (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  LIMD1 DATE,
  LIMD2 DATE,                      -- the last day the calculation covers
  IDPOL D_ID,                      -- the disposal object of a per-object calculation, else null or -1
  JOB_CODE SMALLINT,               -- 99 a calculation kept out of the reports
  -- an issued disposal limit: its number, the project it was filled from, texts and signatures
  NOLIMIT D_FLAG,                  -- 0 an issued limit
  LIMN VARCHAR(100),               -- registration number
  LIMD3 DATE,
  ID_LIMIT D_ID,                   -- the draft standards project (LIM_TIT.ID) the limit was filled from
  USL BLOB SUB_TYPE TEXT,          -- placement conditions
  WNOTE BLOB SUB_TYPE TEXT,        -- note
  LY1 VARCHAR(10),                 -- year the project was developed
  LY2 VARCHAR(10),                 -- its last year
  LREGN VARCHAR(50),               -- the project's registration number
  NOTE VARCHAR(500),
  TITLE1 VARCHAR(250),             -- signatures: positions and full names
  TITLE2 VARCHAR(250),
  TITLE3 VARCHAR(250),
  TITLE4 VARCHAR(250),
  TPERSON1 VARCHAR(250),
  TPERSON2 VARCHAR(250),
  TPERSON3 VARCHAR(250),
  TPERSON4 VARCHAR(250),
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
  NKSO VARCHAR(500),               -- hazardous properties
  SRPH DOUBLE PRECISION,
  RAST DOUBLE PRECISION,
  LET VARCHAR(50),
  KAS VARCHAR(20),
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
  GROUPNORM SMALLINT,               -- 1 the group standard of the waste is on
  NORM DOUBLE PRECISION,            -- the group standard
  FACT DOUBLE PRECISION,            -- the amount by the group standard
  KEI1 INTEGER,                     -- the unit of the group standard
  NT DOUBLE PRECISION,              -- the amount by the group standard, t
  NKEI1 COMPUTED BY ((SELECT K.NAME FROM KLEIK K WHERE K.KEI = LIMIT_PHSV.KEI1)),
  -- the quantities of an issued limit's waste (YEAR_ 3, WKIND 1), in its unit and in tonnes: FACT and
  -- NORM generation, P receipt, L and NORML storage at the sites, LS long storage on own objects,
  -- S transfer, I use, O neutralisation; KNMD the document behind the conversion factor
  FACTP DOUBLE PRECISION,
  NORMP DOUBLE PRECISION,
  FACTL DOUBLE PRECISION,
  FACTLS DOUBLE PRECISION,
  NORMLS DOUBLE PRECISION,
  FACTS DOUBLE PRECISION,
  NORMS DOUBLE PRECISION,
  FACTI DOUBLE PRECISION,
  NORMI DOUBLE PRECISION,
  FACTO DOUBLE PRECISION,
  NORMO DOUBLE PRECISION,
  KNMD VARCHAR(20),
  NMD VARCHAR(500),
  NORMB DOUBLE PRECISION,           -- limits of placement, t: burial at municipal and own objects
  NORMM DOUBLE PRECISION,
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
  BNP VARCHAR(250),                -- nearest settlement
  ONVTKO VARCHAR(30),              -- code of the municipal solid waste object
  -- the register's description: location, kind, owner's name, capacity per hazard class (_1 in
  -- thousands of tonnes, _2 in thousands of cubic metres) and conformity to ecological requirements
  NREG VARCHAR(500),
  NKOBR VARCHAR(250),
  NAIP VARCHAR(1000),
  V1_1 DOUBLE PRECISION,
  V1_2 DOUBLE PRECISION,
  V2_1 DOUBLE PRECISION,
  V2_2 DOUBLE PRECISION,
  V3_1 DOUBLE PRECISION,
  V3_2 DOUBLE PRECISION,
  V4_1 DOUBLE PRECISION,
  V4_2 DOUBLE PRECISION,
  V5_1 DOUBLE PRECISION,
  V5_2 DOUBLE PRECISION,
  V6_1 DOUBLE PRECISION,
  V6_2 DOUBLE PRECISION,
  V7_1 DOUBLE PRECISION,
  V7_2 DOUBLE PRECISION,
  SPT SMALLINT,                    -- 1 conforms, 0 does not, empty not stated
  NREGREESTR VARCHAR(30),          -- number in the state register of disposal objects, as the register shows it
  CONSTRAINT PK_POLIGONS PRIMARY KEY (ID)
);
