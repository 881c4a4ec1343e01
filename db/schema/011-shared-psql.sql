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
-- and REG867P of its objects; REG867FULL and REG545FULL the numbers under orders 867 and 545 as one
-- text each, DATER and DATEI their dates. The impact register (130-impact.sql) gives the body; here
-- the row holds none.
CREATE PROCEDURE GETREGINFO (PKODP D_KODP, PREG D_REG)
RETURNS (REG867S VARCHAR(25), REG867P VARCHAR(25), REG867FULL VARCHAR(60), REG545FULL VARCHAR(130), DATER DATE,
         DATEI DATE)
AS
BEGIN
  SUSPEND;
END^

-- The layers of the scheme an object lies on (P1 0): the nearest of the object and its ancestors that
-- holds a picture is the base (TYPEOBJ 0, first); then every object below the base that has points,
-- with the kind of its type in the task. Without a picture up the tree the object alone is the
-- base. A loop in the parents ends after 100 levels.
-- The object tree of a window (P1 11): the object and, parents before their children, every object
-- below it of a type the task defines; P1 31 the same over the stored copy of a structure (PID its
-- STRUCTID, OBJSTR_STORE). Each row with its parent, name, type, the type's kind in the task and the
-- number of its points.
CREATE PROCEDURE GET_OBJ_LAYERS (PTASK INTEGER, PID D_ID, P1 INTEGER, P2 INTEGER)
RETURNS (ID D_ID, TYPEOBJ SMALLINT, PARENTID D_ID, NAME VARCHAR(250), TYP INTEGER, DOTCOUNT INTEGER)
AS
DECLARE VARIABLE BASE D_ID;
DECLARE VARIABLE CUR D_ID;
DECLARE VARIABLE PARENT D_ID;
DECLARE VARIABLE MAPTYPE SMALLINT;
DECLARE VARIABLE STEPS INTEGER = 0;
BEGIN
  IF (P1 = 11) THEN
  BEGIN
    FOR WITH RECURSIVE TREE (OID, DEPTH) AS (
          SELECT O.ID, 0 FROM OBJSTR O WHERE O.ID = :PID
          UNION ALL
          SELECT O.ID, T.DEPTH + 1 FROM OBJSTR O JOIN TREE T ON O.ID1 = T.OID
          WHERE T.DEPTH < 100 AND EXISTS (SELECT 1 FROM SPROBJTYP S WHERE S.TASK = :PTASK AND S.ID = O.TYP))
        SELECT O.ID, COALESCE(S.TYPEOBJ, 0), O.ID1, O.NAME, O.TYP,
               (SELECT COUNT(*) FROM OBJKOOR K WHERE K.ID = O.ID)
        FROM TREE T JOIN OBJSTR O ON O.ID = T.OID
          LEFT JOIN SPROBJTYP S ON S.TASK = :PTASK AND S.ID = O.TYP
        ORDER BY T.DEPTH, O.ID
        INTO :ID, :TYPEOBJ, :PARENTID, :NAME, :TYP, :DOTCOUNT
    DO
      SUSPEND;
    EXIT;
  END
  IF (P1 = 31) THEN
  BEGIN
    FOR WITH RECURSIVE TREE (OID, DEPTH) AS (
          SELECT O.ID, 0 FROM OBJSTR_STORE O WHERE O.ID = :PID
          UNION ALL
          SELECT O.ID, T.DEPTH + 1 FROM OBJSTR_STORE O JOIN TREE T ON O.ID1 = T.OID
          WHERE T.DEPTH < 100 AND O.STRUCTID = :PID)
        SELECT O.ID, COALESCE(S.TYPEOBJ, 0), O.ID1, O.NAME, O.TYP,
               (SELECT COUNT(*) FROM OBJKOOR K WHERE K.ID = O.ID)
        FROM TREE T JOIN OBJSTR_STORE O ON O.ID = T.OID
          LEFT JOIN SPROBJTYP S ON S.TASK = :PTASK AND S.ID = O.TYP
        ORDER BY T.DEPTH, O.ID
        INTO :ID, :TYPEOBJ, :PARENTID, :NAME, :TYP, :DOTCOUNT
    DO
      SUSPEND;
    EXIT;
  END
  CUR = PID;
  BASE = PID;
  WHILE (CUR IS NOT NULL AND CUR <> 0 AND STEPS < 100) DO
  BEGIN
    MAPTYPE = NULL;
    PARENT = NULL;
    SELECT O.MAPTYPE, O.ID1 FROM OBJSTR O WHERE O.ID = :CUR INTO :MAPTYPE, :PARENT;
    IF (MAPTYPE IS NOT NULL) THEN
    BEGIN
      BASE = CUR;
      LEAVE;
    END
    CUR = PARENT;
    STEPS = STEPS + 1;
  END
  SELECT O.ID1, O.NAME, O.TYP, (SELECT COUNT(*) FROM OBJKOOR K WHERE K.ID = O.ID) FROM OBJSTR O WHERE O.ID = :BASE
    INTO :PARENTID, :NAME, :TYP, :DOTCOUNT;
  ID = BASE;
  TYPEOBJ = 0;
  SUSPEND;
  FOR WITH RECURSIVE TREE (OID, DEPTH) AS (
        SELECT O.ID, 1 FROM OBJSTR O WHERE O.ID1 = :BASE
        UNION ALL
        SELECT O.ID, T.DEPTH + 1 FROM OBJSTR O JOIN TREE T ON O.ID1 = T.OID WHERE T.DEPTH < 100)
      SELECT T.OID, COALESCE(S.TYPEOBJ, -1), O.ID1, O.NAME, O.TYP,
             (SELECT COUNT(*) FROM OBJKOOR K WHERE K.ID = O.ID)
      FROM TREE T
        JOIN OBJSTR O ON O.ID = T.OID
        LEFT JOIN SPROBJTYP S ON S.TASK = :PTASK AND S.ID = O.TYP
      WHERE EXISTS (SELECT 1 FROM OBJKOOR K WHERE K.ID = T.OID)
      ORDER BY T.DEPTH, T.OID
      INTO :ID, :TYPEOBJ, :PARENTID, :NAME, :TYP, :DOTCOUNT
  DO
    SUSPEND;
END^

-- The condition (the text after "where") that selects the objects drawn on the scheme of an object
-- from OBJSTR as "a": its children that carry a number. Made only of the numeric identifier.
CREATE PROCEDURE GET_OBJ_MAPLAYER (PTASK INTEGER, PID D_ID, P1 INTEGER, P2 VARCHAR(250))
RETURNS (STR VARCHAR(1000))
AS
BEGIN
  STR = 'a.ID1 = ' || COALESCE(PID, 0) || ' and a.NUM is not null';
  SUSPEND;
END^

SET TERM ; ^
