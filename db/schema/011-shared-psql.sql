-- Procedures over the shared tables that many modules read.

SET TERM ^ ;

-- The enterprise and every subdivision under it, at any depth (B0002.OWNERID). The code itself
-- comes first even when it is not registered, so "KODP in (select KODP from SPISOKALLPRNAME(...))"
-- always finds the enterprise's own rows. A loop in the owners ends after 100 levels.
CREATE PROCEDURE SPISOKALLPRNAME (PKODP D_KODP)
RETURNS (KODP D_KODP)
AS
BEGIN
  IF (PKODP IS NULL) THEN
    EXIT;
  FOR WITH RECURSIVE TREE (KOD, DEPTH) AS (
        SELECT CAST(:PKODP AS VARCHAR(18)), 0 FROM RDB$DATABASE
        UNION ALL
        SELECT B.KOD, T.DEPTH + 1 FROM B0002 B JOIN TREE T ON B.OWNERID = T.KOD
        WHERE T.DEPTH < 100 AND B.KOD <> :PKODP)
      SELECT DISTINCT KOD FROM TREE INTO :KODP
  DO
    SUSPEND;
END^

-- The head of the enterprise's group: its owners are followed up to one without an owner (an
-- owner that is empty, "0", itself or not registered ends the walk).
CREATE PROCEDURE GETMAINPR (PKODP D_KODP)
RETURNS (KODP D_KODP)
AS
DECLARE VARIABLE OWNER D_KODP;
DECLARE VARIABLE STEPS INTEGER = 0;
BEGIN
  KODP = PKODP;
  WHILE (STEPS < 100) DO
  BEGIN
    OWNER = NULL;
    SELECT OWNERID FROM B0002 WHERE KOD = :KODP INTO :OWNER;
    IF (OWNER IS NULL OR TRIM(OWNER) IN ('', '0') OR OWNER = KODP) THEN
      LEAVE;
    IF (NOT EXISTS (SELECT KOD FROM B0002 WHERE KOD = :OWNER)) THEN
      LEAVE;
    KODP = OWNER;
    STEPS = STEPS + 1;
  END
  SUSPEND;
END^

-- The full name of a region: the names of the region and of every region above it (the regions
-- whose codes begin its code), from the top down, joined by ", ". One row, empty for an unknown
-- code.
CREATE PROCEDURE FULLNAMEREG (PKR D_REG)
RETURNS (NAME VARCHAR(1000))
AS
DECLARE VARIABLE PART VARCHAR(250);
BEGIN
  NAME = '';
  FOR SELECT TRIM(NAME) FROM KLREG
      WHERE :PKR STARTING WITH KOD AND KOD <> '' AND KOD <> '0'
      ORDER BY CHAR_LENGTH(KOD)
      INTO :PART
  DO
    IF (PART <> '') THEN
      NAME = IIF(NAME = '', PART, NAME || ', ' || PART);
  SUSPEND;
END^

-- The registration numbers of an enterprise in a region, by order 867: REG867S of the enterprise
-- and REG867P of its objects. No register of them is kept yet, so the row holds none.
CREATE PROCEDURE GETREGINFO (PKODP D_KODP, PREG D_REG)
RETURNS (REG867S VARCHAR(25), REG867P VARCHAR(25))
AS
BEGIN
  REG867S = NULL;
  REG867P = NULL;
  SUSPEND;
END^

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

SET TERM ; ^
