-- The pipelines module: the names the database supplies to the pipeline register's rows and the
-- substance name of a code.

SET TERM ^ ;

-- The pipe type's and the place's names of a row, from KLTT and KLCITY.
CREATE TRIGGER B3009_NAMES FOR B3009
ACTIVE BEFORE INSERT OR UPDATE
AS
BEGIN
  NEW.FPIPETYPE_NAME = (SELECT NAME FROM KLTT WHERE CAST(KTT AS VARCHAR(20)) = TRIM(NEW.FPIPETYPE));
  NEW.NREG = (SELECT NAME FROM KLCITY WHERE KOD = NEW.REG);
END^

-- The name of a substance: ZV_SIGN '*' the enterprise's own list (KLSVP), else the common one (KLSV).
CREATE PROCEDURE DECODE_ZV (PKOD VARCHAR(11), PZV_SIGN CHAR(1), PKODP D_KODP)
RETURNS (NAME VARCHAR(250))
AS
BEGIN
  IF (PZV_SIGN = '*') THEN
    NAME = (SELECT NAME FROM KLSVP WHERE KODP = :PKODP AND KOD = :PKOD);
  ELSE
    NAME = (SELECT NAME FROM KLSV WHERE KOD = :PKOD);
  SUSPEND;
END^

SET TERM ; ^
