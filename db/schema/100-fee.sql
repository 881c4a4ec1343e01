-- The fee module's shell: the water fee rows that decide whether the fee report shows its sheet by
-- norms, the list of the classifier library's classifiers with their project flag, and the parent of
-- a municipal territory code.

-- The water fee of an enterprise's quarter; ICALCNORM 1 marks a row calculated by norms.
CREATE TABLE PLATA_WATER_DATA (
  ID D_ID NOT NULL,
  KODP D_KODP NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  QUART SMALLINT NOT NULL,
  ICALCNORM D_FLAG DEFAULT 0,
  CONSTRAINT PK_PLATA_WATER_DATA PRIMARY KEY (ID)
);
CREATE INDEX IDX_PLATA_WATER_DATA1 ON PLATA_WATER_DATA (KODP, YEAR_, QUART);

-- The classifiers the classifier library offers; ISPROJECT 1 a project classifier, 2 one only while
-- the installation works in project mode.
CREATE TABLE CATLIB (
  KOD INTEGER NOT NULL,
  NAME VARCHAR(250),
  ISPROJECT D_FLAG DEFAULT 0,
  CONSTRAINT PK_CATLIB PRIMARY KEY (KOD)
);

SET TERM ^ ;

-- The parent of an OKTMO code: its levels are those of the territory codes (2, 5 and 8 significant
-- digits), padded with zeros to 11 characters; empty for a subject.
CREATE PROCEDURE GETOWNEROKTMO (PKOD VARCHAR(11), PRAZDEL SMALLINT)
RETURNS (KOD VARCHAR(11))
AS
BEGIN
  SELECT KOD FROM GETOWNEROKATO(:PKOD, :PRAZDEL) INTO :KOD;
  SUSPEND;
END^

SET TERM ; ^
