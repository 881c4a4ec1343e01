-- Classifiers that modules pick codes from and read reference values of: substances with their
-- properties, pollutants, the waste catalogue and units of measure.

-- Substances of the common list; TEKIP the boiling temperature, °C.
CREATE TABLE KLSV (
  KOD VARCHAR(10) NOT NULL,
  NAME VARCHAR(250),
  FORM VARCHAR(100),
  CAS VARCHAR(20),
  TEKIP DOUBLE PRECISION,
  CONSTRAINT PK_KLSV PRIMARY KEY (KOD)
);

-- Properties of the substances of the common list: the value of parameter PARID in unit EI, under
-- the conditions COND (condition lines joined by '|', empty for a value that holds under any), as a
-- number (VAL) or a text (TXT); SOURCE names the handbook.
CREATE TABLE KLSVPAR (
  KOD VARCHAR(10) NOT NULL,
  PARID INTEGER NOT NULL,
  EI INTEGER NOT NULL,
  COND VARCHAR(100) DEFAULT '' NOT NULL,
  VAL DOUBLE PRECISION,
  TXT VARCHAR(1000),
  SOURCE VARCHAR(250),
  CONSTRAINT PK_KLSVPAR PRIMARY KEY (KOD, PARID, EI, COND)
);

-- An enterprise's own substances and their properties, as the common list.
CREATE TABLE KLSVP (
  KODP D_KODP NOT NULL,
  KOD VARCHAR(10) NOT NULL,
  NAME VARCHAR(250),
  FORM VARCHAR(100),
  CAS VARCHAR(20),
  TEKIP DOUBLE PRECISION,
  CONSTRAINT PK_KLSVP PRIMARY KEY (KODP, KOD)
);

CREATE TABLE KLSVPARP (
  KODP D_KODP NOT NULL,
  KOD VARCHAR(10) NOT NULL,
  PARID INTEGER NOT NULL,
  EI INTEGER NOT NULL,
  COND VARCHAR(100) DEFAULT '' NOT NULL,
  VAL DOUBLE PRECISION,
  TXT VARCHAR(1000),
  SOURCE VARCHAR(250),
  CONSTRAINT PK_KLSVPARP PRIMARY KEY (KODP, KOD, PARID, EI, COND)
);

-- Pollutants of the air by their national codes; AGR 1 for gaseous and liquid ones, else solid.
CREATE TABLE KLZAV (
  KDZV VARCHAR(10) NOT NULL,
  NAMEK VARCHAR(500),
  CAS VARCHAR(20),
  AGR SMALLINT,
  SOST SMALLINT,              -- physical state: 1 gaseous or liquid, 2 solid
  STAT VARCHAR(1),            -- '1': listed apart in the statistics edition of the 2-TP (air)
  PDMP DOUBLE PRECISION,      -- maximum single permissible concentration, mg/m3
  PDCC DOUBLE PRECISION,      -- daily average permissible concentration, mg/m3
  OBUV DOUBLE PRECISION,      -- approximately safe exposure level, mg/m3
  NAME VARCHAR(500),          -- name in the list of pollutants of the atmospheric air
  KOP SMALLINT,               -- hazard class 1 to 4
  CONSTRAINT PK_KLZAV PRIMARY KEY (KDZV)
);

-- The federal waste catalogue: KTV the code (blocks, types and wastes alike), KTV2002 the code of the
-- catalogue of 2002, ISTKO 1 for municipal solid waste, YZAP above 0 when disposal is forbidden.
CREATE TABLE KLO786 (
  KTV VARCHAR(13) NOT NULL,
  KTV2002 VARCHAR(13),
  NAME VARCHAR(1000),
  ISTKO SMALLINT,
  YZAP SMALLINT,
  CONSTRAINT PK_KLO786 PRIMARY KEY (KTV)
);

-- Units of measure by their national codes.
CREATE TABLE KLEIK (
  KEI INTEGER NOT NULL,
  NAME VARCHAR(100),
  SNAME VARCHAR(20),
  CONSTRAINT PK_KLEIK PRIMARY KEY (KEI)
);

-- Economic activities (OKVED) by code.
CREATE TABLE KLOKVED (
  KOD VARCHAR(10) NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_KLOKVED PRIMARY KEY (KOD)
);

SET TERM ^ ;

-- The name of a pollutant of the classifier by its code, written with or without the leading zeros
-- of the four-digit form ('150' finds '0150'); the code as written first when both are listed.
CREATE FUNCTION KLZAV_NAME (CODE VARCHAR(10))
RETURNS VARCHAR(500)
AS
BEGIN
  RETURN (SELECT FIRST 1 NAMEK FROM KLZAV
           WHERE KDZV IN (:CODE, LPAD(:CODE, MAXVALUE(4, CHAR_LENGTH(:CODE)), '0'))
           ORDER BY IIF(KDZV = :CODE, 0, 1));
END^

SET TERM ; ^
