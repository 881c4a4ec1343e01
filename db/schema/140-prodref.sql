-- The production reference module: the productions of an enterprise (PRODREF, in
-- 063-waste-inventory.sql), its finished products (SPRPPR, in 066-waste-technology.sql) with their
-- output by year, the enterprises each user ticked in the module's navigator, and the emissions of a
-- piece of equipment.

-- A production: year of commissioning GOD, kind PRIZ (0 main, 1 auxiliary), conformity to the best
-- available technology SOOT (0 no, 1 yes), the description of its products PROD.
ALTER TABLE PRODREF
  ADD GOD INTEGER,
  ADD PRIZ SMALLINT,
  ADD SOOT SMALLINT,
  ADD PROD BLOB SUB_TYPE TEXT SEGMENT SIZE 80,
  ADD SNAZ COMPUTED BY ((SELECT B.SNAZ FROM B0002 B WHERE B.KOD = PRODREF.KODP));

-- Goods by the foreign trade nomenclature TN VED (classifier "kltnved").
CREATE TABLE KLTNVED (
  KOD VARCHAR(20) NOT NULL,
  NAME VARCHAR(1000),
  CONSTRAINT PK_KLTNVED PRIMARY KEY (KOD)
);

-- A product: codes by OKP, OKPD2 and TN VED and the unit KEI, whose names the classifiers give;
-- capacity PRMOSH, weight of one unit VES (t), PROSN "1" for a main product.
ALTER TABLE SPRPPR
  ADD OKP VARCHAR(20),
  ADD NKOB COMPUTED BY ((SELECT O.NAME FROM OKP O WHERE O.KOD = SPRPPR.OKP)),
  ADD KODTNVED VARCHAR(20),
  ADD NAMETNVED COMPUTED BY ((SELECT T.NAME FROM KLTNVED T WHERE T.KOD = SPRPPR.KODTNVED)),
  ADD VES DOUBLE PRECISION,
  ADD PROSN VARCHAR(1);

-- The enterprises a user ticked in the module's navigator (FLAG 1: ticked).
CREATE TABLE PR_FACTORYLIST (
  KODP D_KODP NOT NULL,
  FLAG SMALLINT,
  USERNAME VARCHAR(100) DEFAULT '' NOT NULL,
  CONSTRAINT PK_PR_FACTORYLIST PRIMARY KEY (KODP, USERNAME)
);

-- An emission of a piece of equipment (IN_ its inventory number): pollutant KDZV, mass KOLT t/year;
-- ISIN 1 for a row entered as an input, IN_TO the unit that receives it.
CREATE TABLE SPRVIBIN (
  ID D_ID NOT NULL,
  KODP D_KODP,
  IN_ VARCHAR(30),
  KDZV INTEGER,
  KOLT DOUBLE PRECISION,
  ISIN SMALLINT,
  IN_TO VARCHAR(30),
  CONSTRAINT PK_SPRVIBIN PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRVIBIN1 ON SPRVIBIN (KODP, IN_);

-- The number of like release sources a row of B0101 stands for (the equipment's emissions count
-- each source that many times).
ALTER TABLE B0101 ADD CNT INTEGER;
