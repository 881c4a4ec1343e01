-- Tables of the enterprise navigator: who may open which enterprise, the marks of the enterprise
-- tree, and the region map scheme (pictures, child-region outlines, enterprise pins, legends).

-- Enterprises a user may open; a user without rows may open every enterprise.
CREATE TABLE USER_FACTORY_ACCESS (
  NAME VARCHAR(100) NOT NULL,
  KODP D_KODP NOT NULL,
  CONSTRAINT PK_USER_FACTORY_ACCESS PRIMARY KEY (NAME, KODP)
);

-- Users of the host; CHECKNUACCESS 1 lets the user open every enterprise.
CREATE TABLE USERS (
  NAME VARCHAR(100) NOT NULL,
  CHECKNUACCESS D_FLAG,
  CONSTRAINT PK_USERS PRIMARY KEY (NAME)
);

-- Marked enterprises of the enterprise tree, per workstation (COMPUTER, empty for all).
CREATE TABLE WATER_FACTORYLIST (
  KODP D_KODP NOT NULL,
  FLAG D_FLAG,
  COMPUTER VARCHAR(100) DEFAULT '' NOT NULL,
  CONSTRAINT PK_WATER_FACTORYLIST PRIMARY KEY (KODP, COMPUTER)
);

-- The picture of a region's map (MAPTYPE "BMP" or "JPG").
CREATE TABLE MAPORG (
  REG D_REG NOT NULL,
  MAP BLOB SUB_TYPE 0 SEGMENT SIZE 80,
  MAPTYPE VARCHAR(3),
  CONSTRAINT PK_MAPORG PRIMARY KEY (REG)
);

-- Outline of a region in the picture coordinates of its parent region's map, vertices in NUM order.
CREATE TABLE MAPREG (
  REG D_REG NOT NULL,
  NUM INTEGER NOT NULL,
  X INTEGER,
  Y INTEGER,
  CONSTRAINT PK_MAPREG PRIMARY KEY (REG, NUM)
);

-- The pin of an enterprise on the map of a region in a context: legend type and picture position.
CREATE TABLE MAPPREDPR (
  REG D_REG NOT NULL,
  KODP D_KODP NOT NULL,
  CONTEXT INTEGER NOT NULL,
  TYP INTEGER,
  X INTEGER,
  Y INTEGER,
  CONSTRAINT PK_MAPPREDPR PRIMARY KEY (REG, KODP, CONTEXT)
);

-- Pin legend of a context: a 16 by 16 one-colour glyph of 32 bytes per type.
CREATE TABLE MAPLEG (
  CONTEXT INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  NAME VARCHAR(100),
  PICT CHAR(32) CHARACTER SET OCTETS,
  CONSTRAINT PK_MAPLEG PRIMARY KEY (CONTEXT, TYP)
);

-- Colour legend of a context and task (TYP), in NUM order; COLOR as 0x00BBGGRR.
CREATE TABLE MAPCOLORLEG (
  CONTEXT INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  COLOR INTEGER,
  NAME VARCHAR(100),
  CONSTRAINT PK_MAPCOLORLEG PRIMARY KEY (CONTEXT, TYP, NUM)
);
