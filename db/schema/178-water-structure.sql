-- The water module's own objects in the enterprise structure (WATER_POTR_POTR: consumer groups 10,
-- consumers 11 and 15, other organisations 13, population needs 14, under a node ID1 of the
-- production structure SPRSTRUC or of this table, by year), and the columns a water-use record of a
-- structure object keeps beside the shop and bath rows of WP_POTR: the object (IDSTRUC), the hourly
-- consumption, the drains a day and a year, and the bath volume.

CREATE TABLE WATER_POTR_POTR (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  ID1 VARCHAR(20),
  TYP SMALLINT,
  KOD VARCHAR(20),
  YEAR_ D_YEAR,
  NAME VARCHAR(250),
  DOGNUM VARCHAR(50),
  DOGDATE DATE,
  DOG2TP SMALLINT,             -- the receiving organisation reports form 2-TP: 0 not stated, 1 no, 2 yes
  CONSTRAINT PK_WATER_POTR_POTR PRIMARY KEY (ID)
);
CREATE INDEX IDX_WATER_POTR_POTR1 ON WATER_POTR_POTR (ID1, TYP);
CREATE INDEX IDX_WATER_POTR_POTR2 ON WATER_POTR_POTR (KODP, YEAR_);

ALTER TABLE WP_POTR
  ADD IDSTRUC VARCHAR(20),
  ADD WPNORMCH DOUBLE PRECISION,
  ADD WPFACTCH DOUBLE PRECISION,
  ADD SLIVNORMS DOUBLE PRECISION,
  ADD SLIVNORMG DOUBLE PRECISION,
  ADD SLIVFACTS DOUBLE PRECISION,
  ADD SLIVFACTG DOUBLE PRECISION,
  ADD VOLVANN DOUBLE PRECISION;
CREATE INDEX IDX_WP_POTR5 ON WP_POTR (IDSTRUC, YEAR_);
