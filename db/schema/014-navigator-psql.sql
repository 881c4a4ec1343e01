-- Procedures of the enterprise navigator: region and territory parents, the enterprises of a region
-- and the levels of an enterprise's group.

SET TERM ^ ;

-- The parent of a region: the longest other KLREG code that begins the code; empty at the top.
CREATE PROCEDURE GETREGOWNER (KOD D_REG)
RETURNS (OWNER D_REG)
AS
BEGIN
  OWNER = '';
  SELECT FIRST 1 R.KOD FROM KLREG R
    WHERE :KOD STARTING WITH R.KOD AND R.KOD <> :KOD AND R.KOD <> ''
    ORDER BY CHAR_LENGTH(R.KOD) DESC
    INTO :OWNER;
  SUSPEND;
END^

-- The code without its trailing zeros.
CREATE PROCEDURE CUTRIGHT (PKOD VARCHAR(20))
RETURNS (KOD VARCHAR(20))
AS
BEGIN
  KOD = TRIM(TRAILING '0' FROM COALESCE(PKOD, ''));
  SUSPEND;
END^

-- The parent of a territory code (levels of 2, 5 and 8 significant digits), padded with zeros
-- to 11 characters; empty for a subject.
CREATE PROCEDURE GETOWNEROKATO (PKOD D_OKATO, PRAZDEL SMALLINT)
RETURNS (KOD D_OKATO)
AS
DECLARE VARIABLE L INTEGER;
BEGIN
  L = CHAR_LENGTH(TRIM(TRAILING '0' FROM COALESCE(PKOD, '')));
  KOD = '';
  IF (L > 8) THEN
    KOD = RPAD(LEFT(PKOD, 8), 11, '0');
  ELSE IF (L > 5) THEN
    KOD = RPAD(LEFT(PKOD, 5), 11, '0');
  ELSE IF (L > 2) THEN
    KOD = RPAD(LEFT(PKOD, 2), 11, '0');
  SUSPEND;
END^

-- Enterprises listed in a region or below it (every region for an empty code), with their owners.
CREATE PROCEDURE SPISOKPRREG_LEV (PREG D_REG)
RETURNS (KODP D_KODP, NAIP VARCHAR(60), NGDU D_KODP)
AS
BEGIN
  FOR SELECT B.KOD, B.SNAZ, B.OWNERID FROM B0002 B
      WHERE EXISTS (SELECT 1 FROM SPISOKKR S WHERE S.KODP = B.KOD AND S.NGDU STARTING WITH COALESCE(:PREG, ''))
      INTO :KODP, :NAIP, :NGDU
  DO
    SUSPEND;
END^

-- Enterprises whose territory code begins with the given code, with their owners.
CREATE PROCEDURE SPISOKPROKATO_LEV (POKATO D_OKATO)
RETURNS (KODP D_KODP, NAIP VARCHAR(60), NGDU D_KODP)
AS
BEGIN
  FOR SELECT B.KOD, B.SNAZ, B.OWNERID FROM B0002 B
      WHERE B.OKCM STARTING WITH COALESCE(:POKATO, '')
      INTO :KODP, :NAIP, :NGDU
  DO
    SUSPEND;
END^

-- The hierarchy below an enterprise (the enterprise itself at CURLEVEL 0), or of every top-level
-- enterprise of the region when no enterprise is given. Read in LINE_NUMBER descending order, every
-- enterprise follows its parent, siblings by code. Only enterprises listed in the region (any
-- region for an empty code) are walked; a loop in the owners ends after 50 levels.
CREATE PROCEDURE SPISOKLEVREG_NEW (PKODP D_KODP, PREG D_REG)
RETURNS (KODP D_KODP, NAIP VARCHAR(60), OWNER D_KODP, CURLEVEL INTEGER, LINE_NUMBER INTEGER)
AS
DECLARE VARIABLE N INTEGER = 0;
BEGIN
  FOR WITH RECURSIVE LISTED AS (
        SELECT B.KOD, B.SNAZ, B.OWNERID FROM B0002 B
        WHERE COALESCE(:PREG, '') = ''
           OR EXISTS (SELECT 1 FROM SPISOKKR S WHERE S.KODP = B.KOD AND S.NGDU STARTING WITH :PREG)),
      TREE (KOD, SNAZ, OWNERID, LEV, PATH) AS (
        SELECT L.KOD, L.SNAZ, L.OWNERID, 0, CAST(RPAD(L.KOD, 18) AS VARCHAR(1000)) FROM LISTED L
        WHERE (COALESCE(:PKODP, '') = '' AND (L.OWNERID IS NULL OR L.OWNERID = '')) OR L.KOD = :PKODP
        UNION ALL
        SELECT L.KOD, L.SNAZ, L.OWNERID, T.LEV + 1, T.PATH || '/' || RPAD(L.KOD, 18) FROM LISTED L
        JOIN TREE T ON L.OWNERID = T.KOD
        WHERE T.LEV < 50)
      SELECT KOD, SNAZ, OWNERID, LEV FROM TREE ORDER BY PATH DESC
      INTO :KODP, :NAIP, :OWNER, :CURLEVEL
  DO
  BEGIN
    N = N + 1;
    LINE_NUMBER = N;
    SUSPEND;
  END
END^

-- The group of an enterprise as SPISOKLEVREG_NEW lists it, under the names the enterprise tree
-- reads, one level deeper for a whole region (below the region's own node); FIND marks the
-- enterprises that may carry a mark (all of them).
CREATE PROCEDURE SPISOKALLPRNAME_LEV1 (PKODP D_KODP, PFLAG INTEGER, PLEVEL INTEGER, PREG D_REG)
RETURNS (NAME VARCHAR(60), CURLEVEL INTEGER, KODP D_KODP, FIND INTEGER, LINENUMBER INTEGER)
AS
BEGIN
  FOR SELECT NAIP, CURLEVEL, KODP, LINE_NUMBER FROM SPISOKLEVREG_NEW(:PKODP, :PREG)
      INTO :NAME, :CURLEVEL, :KODP, :LINENUMBER
  DO
  BEGIN
    IF (COALESCE(PKODP, '') = '') THEN
      CURLEVEL = CURLEVEL + 1;
    FIND = 1;
    SUSPEND;
  END
END^

-- The regions an enterprise is listed in, with their names.
CREATE PROCEDURE GETREGIONS (PKODP D_KODP)
RETURNS (REG D_REG, NAME VARCHAR(250))
AS
BEGIN
  FOR SELECT S.NGDU, COALESCE(K.NAME, S.NGDU) FROM SPISOKKR S LEFT JOIN KLREG K ON K.KOD = S.NGDU
      WHERE S.KODP = :PKODP ORDER BY S.NGDU
      INTO :REG, :NAME
  DO
    SUSPEND;
END^

-- 1 when the enterprise is listed in the region or below it, else 0.
CREATE PROCEDURE INREGION (PKODP D_KODP, PREG D_REG)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = IIF(EXISTS (SELECT 1 FROM SPISOKKR S WHERE S.KODP = :PKODP AND S.NGDU STARTING WITH :PREG), 1, 0);
  SUSPEND;
END^

SET TERM ; ^
