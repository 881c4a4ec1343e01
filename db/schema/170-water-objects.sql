-- The enterprise's register of water objects: the water bodies it takes water from (class 0) and
-- discharges into (class 1), and the metering devices on them and on their wells.

-- A water object. ID is its number NUM followed by the class digit (0 intake, 1 discharge).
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
  CONSTRAINT PK_WATER_OBJ PRIMARY KEY (KODP, ID)
);

-- A metering device of a water object (KLASS 2) or of one of its wells (KLASS 4, the well in IDSKV).
CREATE TABLE WATER_OBJ_EQUIP (
  KODP D_KODP NOT NULL,
  ID INTEGER NOT NULL,
  KLASS SMALLINT NOT NULL,
  IDSKV INTEGER DEFAULT -1 NOT NULL,
  NUM VARCHAR(20) NOT NULL,
  EQUIPVIEW VARCHAR(250),
  EQUIPTYPE VARCHAR(250),
  NUMBEROF VARCHAR(50),
  CONSTRAINT PK_WATER_OBJ_EQUIP PRIMARY KEY (KODP, ID, KLASS, IDSKV, NUM)
);
