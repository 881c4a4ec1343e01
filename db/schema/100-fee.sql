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

-- The coefficients the law puts on a fee rate by the kind of the amount and the year, each row in
-- force from its first year until the next row of the same regime: 1 waste over its placement
-- limit, 2 air emissions within the temporarily permitted ones, 3 air emissions above the permitted
-- (or without a permit), 4 associated gas flared above the permitted level of flaring, 5 associated
-- gas flared without metering. Amounts within the limits and the permissible emissions carry none.
CREATE TABLE FEE_LAW_COEFF (
  REGIME SMALLINT NOT NULL,
  FIRST_YEAR SMALLINT NOT NULL,
  COEFF NUMERIC(9, 4) NOT NULL,
  DOC VARCHAR(250),
  CONSTRAINT PK_FEE_LAW_COEFF PRIMARY KEY (REGIME, FIRST_YEAR)
);

-- Federal law of 10.01.2002 N 7-FZ "Об охране окружающей среды", art. 16.3, from 1 January 2020; the
-- earlier ones by the rules of calculating the fee, Government decree of 03.03.2017 N 255, and the
-- norms of decree of 12.06.2003 N 344.
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (1, 1900, 5, 'Постановление Правительства РФ от 03.03.2017 N 255');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (1, 2020, 25, 'Федеральный закон от 10.01.2002 N 7-ФЗ, ст. 16.3');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (2, 1900, 5, 'Постановление Правительства РФ от 03.03.2017 N 255');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (2, 2020, 25, 'Федеральный закон от 10.01.2002 N 7-ФЗ, ст. 16.3');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (3, 1900, 25, 'Постановление Правительства РФ от 03.03.2017 N 255');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (3, 2020, 100, 'Федеральный закон от 10.01.2002 N 7-ФЗ, ст. 16.3');
-- Government decree of 08.11.2012 N 1148 on the fee for flaring associated gas: above the permitted
-- level of flaring (5 per cent of the gas extracted) 4.5 in 2012, 12 in 2013 and 25 from 2014; as
-- amended by the decrees of 17.12.2016 N 1381 and 28.12.2017 N 1676, Кпр 25 from 2016 to 2019 and
-- from 2020 the law's coefficient above the permitted emissions, 100; for all the gas when there is
-- no metering of it 6 in 2012 and 120 from 2013.
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (4, 2012, 4.5, 'Постановление Правительства РФ от 08.11.2012 N 1148');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (4, 2013, 12, 'Постановление Правительства РФ от 08.11.2012 N 1148');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (4, 2014, 25, 'Постановление Правительства РФ от 08.11.2012 N 1148');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (4, 2016, 25, 'Постановление Правительства РФ от 08.11.2012 N 1148 (ред. от 28.12.2017)');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (4, 2020, 100, 'Постановление Правительства РФ от 08.11.2012 N 1148 (ред. от 28.12.2017)');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (5, 2012, 6, 'Постановление Правительства РФ от 08.11.2012 N 1148');
INSERT INTO FEE_LAW_COEFF (REGIME, FIRST_YEAR, COEFF, DOC) VALUES (5, 2013, 120, 'Постановление Правительства РФ от 08.11.2012 N 1148');

SET TERM ^ ;

-- The law's coefficient of a regime in a year: the row in force then, the earliest row for a year
-- before every row, 1 for a regime without rows.
CREATE PROCEDURE FEE_LAW_COEFFICIENT (PREGIME SMALLINT, PYEAR INTEGER)
RETURNS (COEFF DOUBLE PRECISION)
AS
BEGIN
  COEFF = NULL;
  SELECT FIRST 1 COEFF FROM FEE_LAW_COEFF WHERE REGIME = :PREGIME AND FIRST_YEAR <= :PYEAR
    ORDER BY FIRST_YEAR DESC INTO :COEFF;
  IF (COEFF IS NULL) THEN
    SELECT FIRST 1 COEFF FROM FEE_LAW_COEFF WHERE REGIME = :PREGIME ORDER BY FIRST_YEAR INTO :COEFF;
  COEFF = COALESCE(COEFF, 1);
  SUSPEND;
END^

SET TERM ; ^
