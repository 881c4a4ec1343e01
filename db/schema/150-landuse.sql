-- The land-use module: the map pictures of an enterprise with their binding to terrain
-- coordinates, and the enterprises each user ticked in the module's navigator.

-- A map picture: kind TYP (0, 1, 3, 4 the main window's maps, 2 farm land, 6 a forest plan), the
-- picture file NFILE of the enterprise's picture folder, ID1 the owning land-management project
-- (null for the enterprise's current data). The binding: the lower-left (L...) and upper-right
-- (H...) corners as rectangular X, Y and as latitude (SHIR) and longitude (DOLG) in degrees (G),
-- minutes (M) and seconds (S); the survey's organisation ORGSYEM and date DASYEM, the scale
-- denominator MASHT, the sheet nomenclature NOMENKL and the command line VKART of the outside map
-- program.
CREATE TABLE ZEMKART (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG VARCHAR(18),
  YEAR_ INTEGER,
  TYP SMALLINT,
  ID1 D_ID,
  NFILE VARCHAR(255),
  LX DOUBLE PRECISION,
  LY DOUBLE PRECISION,
  LSHIRG INTEGER,
  LSHIRM INTEGER,
  LSHIRS DOUBLE PRECISION,
  LDOLGG INTEGER,
  LDOLGM INTEGER,
  LDOLGS DOUBLE PRECISION,
  HX DOUBLE PRECISION,
  HY DOUBLE PRECISION,
  HSHIRG INTEGER,
  HSHIRM INTEGER,
  HSHIRS DOUBLE PRECISION,
  HDOLGG INTEGER,
  HDOLGM INTEGER,
  HDOLGS DOUBLE PRECISION,
  ORGSYEM VARCHAR(250),
  DASYEM DATE,
  MASHT INTEGER,
  NOMENKL VARCHAR(100),
  VKART VARCHAR(1000),
  CONSTRAINT PK_ZEMKART PRIMARY KEY (ID)
);
CREATE INDEX IDX_ZEMKART1 ON ZEMKART (KODP, TYP);

-- The enterprises a user ticked in the land-use navigator (its mark table).
CREATE TABLE ZEM_FACTORYLIST (
  KODP D_KODP NOT NULL,
  FLAG SMALLINT,
  USERNAME VARCHAR(100) DEFAULT '' NOT NULL,
  CONSTRAINT PK_ZEM_FACTORYLIST PRIMARY KEY (KODP, USERNAME)
);
