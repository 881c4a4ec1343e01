-- The application's pages of emission sources, outlets and waste-disposal objects: the permits'
-- document kinds and issuing bodies, the sources' coordinates and technologies, the outlets with
-- their yearly volumes, pollutants and use in populated areas, the wastes of a disposal object,
-- and the classifiers these pages pick from.

-- Kinds of permitting documents, purposes and kinds of water use (the names of both come from
-- NSI_WASTE_PURPOSE), operation states of a disposal object.
CREATE TABLE NSI_PERMITTING_DOC_TYPES (
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_NSI_PERMITTING_DOC_TYPES PRIMARY KEY (ID)
);
CREATE TABLE NSI_WATER_USE_PURPOSES (
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_NSI_WATER_USE_PURPOSES PRIMARY KEY (ID)
);
CREATE TABLE NSI_WATER_USE_KINDS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_NSI_WATER_USE_KINDS PRIMARY KEY (ID)
);
CREATE TABLE NSI_WASTE_PURPOSE (
  ID INTEGER NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_NSI_WASTE_PURPOSE PRIMARY KEY (ID)
);
CREATE TABLE KLOS (
  KOS INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLOS PRIMARY KEY (KOS)
);

-- Air-emission permits: the document kind and the issuing body (code and name).
ALTER TABLE RAZRVBR
  ADD DOC_TYPE INTEGER,
  ADD NORGAN VARCHAR(20),
  ADD ORGAN VARCHAR(500);
ALTER TABLE RAZRVBR ADD NDOC_TYPE COMPUTED BY ((SELECT FIRST 1 D.NAME FROM NSI_PERMITTING_DOC_TYPES D WHERE D.ID = RAZRVBR.DOC_TYPE));

-- A stationary source: the coordinates of its centre or start (GN1 latitude, GN2 longitude) and
-- of the end of a linear source, in decimal degrees, and the technologies that cause its emissions.
ALTER TABLE B0302
  ADD GN1 DOUBLE PRECISION,
  ADD GN2 DOUBLE PRECISION,
  ADD GK1 DOUBLE PRECISION,
  ADD GK2 DOUBLE PRECISION,
  ADD TECHPROC VARCHAR(4000);

-- Water-use permits: the document kind and the issuing body.
ALTER TABLE WATER_PERMIT_LIST
  ADD DOC_TYPE INTEGER,
  ADD ORGID VARCHAR(20),
  ADD NAMEORG VARCHAR(500);
ALTER TABLE WATER_PERMIT_LIST ADD DOC_TYPE_NAME COMPUTED BY ((SELECT FIRST 1 D.NAME FROM NSI_PERMITTING_DOC_TYPES D WHERE D.ID = WATER_PERMIT_LIST.DOC_TYPE));

-- A water object. ID is its number NUM followed by the class digit (0 intake, 1 discharge).
-- An outlet's place: latitude GK_SH_* and longitude GK_DL_* in degrees, minutes and seconds, NAREG
-- the description of the place; WIND the kind of water body or fishery category (0 drinking,
-- 1 household water supply, 2 first or highest, 3 second fishery category).
CREATE TABLE WATER_OBJ (
  KODP D_KODP NOT NULL,
  ID INTEGER NOT NULL,
  REG D_REG,
  NUM INTEGER,
  KLASS SMALLINT,
  NAIM VARCHAR(500),
  SOB VARCHAR(50),                 -- code of the water body
  KKW INTEGER,                     -- water quality category and its name
  NAKKW VARCHAR(250),
  KIW INTEGER,                     -- kind of outlet or intake and its name
  NAKIW VARCHAR(250),
  TWG D_FLAG,                      -- 1 organised, 0 unorganised
  TERRTYPE INTEGER,
  OKATO D_OKATO,
  PLACE VARCHAR(500),
  STARTUSE DATE,
  ENDUSE DATE,
  WIND SMALLINT,
  GK_SH_G INTEGER,
  GK_SH_M INTEGER,
  GK_SH_S DOUBLE PRECISION,
  GK_DL_G INTEGER,
  GK_DL_M INTEGER,
  GK_DL_S DOUBLE PRECISION,
  NAREG VARCHAR(500),
  CONSTRAINT PK_WATER_OBJ PRIMARY KEY (KODP, ID)
);

-- The volumes of a register's water object (ID as in WATER_OBJ) by year and month (MONTHID 0 the
-- year) and statistic (N_STAT 0 the measured one), FACT in m3; for an outlet of the application
-- (MONTHID 0, N_STAT -1) LIM and SLIM, the discharge within and above the standards, m3/year.
CREATE TABLE WATER_OBJ_VOLUME (
  KODP D_KODP NOT NULL,
  ID INTEGER NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  MONTHID SMALLINT NOT NULL,
  N_STAT SMALLINT NOT NULL,
  FACT DOUBLE PRECISION,
  KKW VARCHAR(10),
  LIM DOUBLE PRECISION,
  SLIM DOUBLE PRECISION,
  CONSTRAINT PK_WATER_OBJ_VOLUME PRIMARY KEY (KODP, ID, YEAR_, MONTHID, N_STAT)
);

-- An outlet's yearly characteristic: WORKTIME not 0 when its water body is used within populated
-- areas.
CREATE TABLE WATER_OBJ_CHAR (
  KODP D_KODP NOT NULL,
  ID INTEGER NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  WORKTIME INTEGER,
  CONSTRAINT PK_WATER_OBJ_CHAR PRIMARY KEY (KODP, ID, YEAR_)
);

-- Hazard classes of a water pollutant by the two standards.
ALTER TABLE KLZW
  ADD RKLOH VARCHAR(10),
  ADD RKLOR VARCHAR(10);

-- A pollutant of an outlet (IDWO the outlet's id, MONID its number as text) in a year: CY the
-- concentration, BP 0 before and 1 after treatment, EDI its unit.
CREATE TABLE WATER_QUAL (
  ID D_ID NOT NULL,
  KODP D_KODP NOT NULL,
  IDWO INTEGER,
  MONID VARCHAR(20),
  YEAR_ D_YEAR,
  KZW VARCHAR(20),
  BP SMALLINT DEFAULT 0,
  CY DOUBLE PRECISION,
  EDI VARCHAR(50),
  CONSTRAINT PK_WATER_QUAL PRIMARY KEY (ID)
);
CREATE INDEX IDX_WATER_QUAL1 ON WATER_QUAL (KODP, IDWO, YEAR_);
ALTER TABLE WATER_QUAL ADD KZW_NAME COMPUTED BY ((SELECT FIRST 1 Z.NAME FROM KLZW Z WHERE Z.KZW = WATER_QUAL.KZW));

-- Documents on waste standards and limits: the issuing body.
ALTER TABLE WASTE_PMAIN
  ADD NORGAN VARCHAR(20),
  ADD ORGAN VARCHAR(500);

-- A disposal object's place (SHIR, DOLG decimal degrees), operation state (KOS of KLOS), years of
-- operation RAS, and 1 when it lies in an industrial zone (INDUS) or falls under special rules (SPEC).
ALTER TABLE POLIGONS
  ADD SHIR DOUBLE PRECISION,
  ADD DOLG DOUBLE PRECISION,
  ADD KOS INTEGER,
  ADD RAS INTEGER,
  ADD INDUS SMALLINT,
  ADD SPEC SMALLINT;
ALTER TABLE POLIGONS ADD SOST COMPUTED BY ((SELECT FIRST 1 K.NAME FROM KLOS K WHERE K.KOS = POLIGONS.KOS));

-- A waste (ID2 a KLOTX row) placed at a disposal object (ID1): KOLT the mass over its years of
-- operation, t.
CREATE TABLE POLIGONSO (
  ID D_ID NOT NULL,
  ID1 D_ID,
  ID2 D_ID,
  KL_OP SMALLINT,
  KOLT DOUBLE PRECISION,
  CONSTRAINT PK_POLIGONSO PRIMARY KEY (ID)
);
CREATE INDEX IDX_POLIGONSO1 ON POLIGONSO (ID1);
ALTER TABLE POLIGONSO
  ADD KTV786 COMPUTED BY ((SELECT FIRST 1 X.KTV786 FROM KLOTX X WHERE X.ID = POLIGONSO.ID2)),
  ADD NAME786 COMPUTED BY ((SELECT FIRST 1 X.NAME786 FROM KLOTX X WHERE X.ID = POLIGONSO.ID2));

-- A source's pollutant keeps the region of its source.
ALTER TABLE B0304 ADD REG D_REG;
