-- The enterprise's register of water objects: the water bodies it takes water from (class 0) and
-- discharges into (class 1), and the metering devices on them and on their wells. WATER_OBJ itself
-- is created by 135-impact-sources.sql, whose application pages use it first.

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
