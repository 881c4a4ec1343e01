-- The register of objects of negative environmental impact: the registration of objects under the
-- orders 867 and 863 (EREN), of payers by taxpayer number under order 545 (EREINN), the register
-- numbers of the objects' sources (IMPACTREG), the sources and permits the register keeps itself
-- (DRIST, DRRAZR), and the procedures that list an object's sources (ERIST) and the objects of a
-- taxpayer number (ERENPROC).

-- An object registered in a federal subject (REG its two-character prefix): REGN its number under
-- order 867, TYP bit 0 a stationary, bit 1 a mobile object, PIPEC the four-character prefix of the
-- number, VOZDS/VOZDP/VODA/OTX/VROTX the kinds of impact (1 present), ISKI the object's code under
-- order 863 with ISKIINN the legal entity's and ISKIGG the object's number in it.
CREATE TABLE EREN (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  REGN INTEGER,
  DATER DATE,
  TYP SMALLINT,
  PIPEC VARCHAR(10),
  VOZDS D_FLAG,
  VOZDP D_FLAG,
  VODA D_FLAG,
  OTX D_FLAG,
  VROTX D_FLAG,
  ISKI VARCHAR(25),
  ISKIINN VARCHAR(10),
  ISKIGG VARCHAR(4),
  CONSTRAINT PK_EREN PRIMARY KEY (ID)
);
CREATE INDEX IDX_EREN1 ON EREN (KODP, REG);
CREATE INDEX IDX_EREN2 ON EREN (REGN);

-- A payer registered by its taxpayer number in a federal subject under order 545: REGN its number,
-- PIPECS and PIPECP the composed numbers of its stationary and mobile objects when they were given,
-- FULLPIPEC the legal entity's number under order 863.
CREATE TABLE EREINN (
  ID VARCHAR(20) NOT NULL,
  INN D_INN NOT NULL,
  REG D_REG NOT NULL,
  REGN INTEGER,
  DATER DATE,
  PIPECS VARCHAR(25),
  PIPECP VARCHAR(25),
  FULLPIPEC VARCHAR(10),
  CONSTRAINT PK_EREINN PRIMARY KEY (ID)
);
CREATE INDEX IDX_EREINN1 ON EREINN (INN, REG);

-- The number under order 867 of one source of an object: TIP the kind of source (ERIST's TIPIST),
-- KOD the source's identifier in its own table.
CREATE TABLE IMPACTREG (
  ID VARCHAR(20) NOT NULL,
  TIP SMALLINT,
  KOD VARCHAR(40),
  KODP D_KODP,
  REG D_REG,
  REGN INTEGER,
  DATER DATE,
  CONSTRAINT PK_IMPACTREG PRIMARY KEY (ID)
);
CREATE INDEX IDX_IMPACTREG1 ON IMPACTREG (KODP, TIP, KOD);

-- The object's sources that no other module keeps.
CREATE TABLE DRIST (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  KOD INTEGER,
  NAME VARCHAR(250),
  TIP VARCHAR(50),
  VID VARCHAR(100),
  MESTO VARCHAR(100),
  XY VARCHAR(100),
  CONSTRAINT PK_DRIST PRIMARY KEY (ID)
);
CREATE INDEX IDX_DRIST1 ON DRIST (KODP);

-- The object's permits other than for air, water and waste.
CREATE TABLE DRRAZR (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  NAMDOK VARCHAR(500),
  NUMREG VARCHAR(20),
  DATEV DATE,
  DATEEND DATE,
  USL VARCHAR(1000),
  PRIM VARCHAR(1000),
  CONSTRAINT PK_DRRAZR PRIMARY KEY (ID)
);
CREATE INDEX IDX_DRRAZR1 ON DRRAZR (KODP);

SET TERM ^ ;

-- One source's number under order 867 (IDR its IMPACTREG row, none while unnumbered), its
-- coordinates (the register's own sources keep them), the full name of its region, and PRIZ: 0 for
-- a numbered source, 1 for one without a number, so that numbered sources come first.
CREATE PROCEDURE ERIST_NUMBER (PKODP D_KODP, PTIPIST SMALLINT, PID VARCHAR(40), PREG D_REG)
RETURNS (IDR VARCHAR(20), REGN INTEGER, DATER DATE, XY VARCHAR(100), REGNAME VARCHAR(1000), PRIZ SMALLINT)
AS
BEGIN
  IF (PTIPIST = 5) THEN
    SELECT XY FROM DRIST WHERE ID = :PID INTO :XY;
  SELECT FIRST 1 R.ID, R.REGN, R.DATER FROM IMPACTREG R
    WHERE R.KODP = :PKODP AND R.TIP = :PTIPIST AND R.KOD = :PID
    INTO :IDR, :REGN, :DATER;
  SELECT NAME FROM FULLNAMEREG(:PREG) INTO :REGNAME;
  PRIZ = IIF(COALESCE(REGN, 0) <> 0, 0, 1);
END^

-- The sources of an object in the region with their numbers (ERIST_NUMBER). TIPIST: 0 stationary
-- air sources, 1 mobile ones, 2 water outlets, 3 disposal objects, 4 temporary waste stores, 5 the
-- register's own sources (DRIST).
CREATE PROCEDURE ERIST (PKODP D_KODP, PREG D_REG)
RETURNS (IDR VARCHAR(20), TIPIST SMALLINT, ID VARCHAR(40), KOD INTEGER, NAME VARCHAR(250), TIP VARCHAR(50),
         VID VARCHAR(100), MESTO VARCHAR(100), XY VARCHAR(100), REGNAME VARCHAR(1000), REGN INTEGER, DATER DATE,
         PRIZ SMALLINT)
AS
DECLARE VARIABLE PREFIX VARCHAR(2);
BEGIN
  PREFIX = SUBSTRING(COALESCE(PREG, '') FROM 1 FOR 2);
  FOR SELECT 0, CAST(S.NIZ AS VARCHAR(40)), S.NIZ, COALESCE(S.NKIZ, S.NAME), 'Стационарный',
             'выбросы вредных веществ в атмосферный воздух', 'атмосферный воздух', S.REG
        FROM B0302 S WHERE S.KODP = :PKODP AND S.YEAR_ = 0 AND COALESCE(S.REG, '') STARTING WITH :PREFIX
      UNION ALL
      SELECT 1, CAST(V.ID AS VARCHAR(40)), V.KOD, V.NASR, 'Передвижной',
             'выбросы вредных веществ в атмосферный воздух', 'атмосферный воздух', V.REG
        FROM B0401 V WHERE V.KODP = :PKODP AND V.YEAR_ = 0 AND COALESCE(V.REG, '') STARTING WITH :PREFIX
      UNION ALL
      SELECT 3, CAST(P.ID AS VARCHAR(40)), NULL, P.NAME, 'Стационарный',
             'размещение отходов производства и потребления', NULL, P.REG
        FROM POLIGONS P WHERE P.KODP = :PKODP AND COALESCE(P.REG, '') STARTING WITH :PREFIX
      UNION ALL
      SELECT 4, CAST(T.ID AS VARCHAR(40)), NULL, SUBSTRING(T.NAME FROM 1 FOR 250), 'Стационарный',
             'временное размещение отходов производства и потребления', NULL, T.REG
        FROM WASTE_KLTEMPSTORE T WHERE T.KODP = :PKODP AND COALESCE(T.REG, '') STARTING WITH :PREFIX
      UNION ALL
      SELECT 5, D.ID, D.KOD, D.NAME, D.TIP, D.VID, D.MESTO, D.REG
        FROM DRIST D WHERE D.KODP = :PKODP AND COALESCE(D.REG, '') STARTING WITH :PREFIX
      INTO :TIPIST, :ID, :KOD, :NAME, :TIP, :VID, :MESTO, :REGNAME
  DO
  BEGIN
    EXECUTE PROCEDURE ERIST_NUMBER (:PKODP, :TIPIST, :ID, :REGNAME)
      RETURNING_VALUES :IDR, :REGN, :DATER, :XY, :REGNAME, :PRIZ;
    SUSPEND;
  END
  -- The water outlets' table comes with the water module's later script, so it is read by name.
  FOR EXECUTE STATEMENT ('SELECT 2, CAST(W.ID AS VARCHAR(40)), W.NUM, SUBSTRING(W.NAIM FROM 1 FOR 250), '
                         || 'SUBSTRING(W.PLACE FROM 1 FOR 100), W.REG FROM WATER_OBJ W '
                         || 'WHERE W.KODP = ? AND W.KLASS = 1') (PKODP)
      INTO :TIPIST, :ID, :KOD, :NAME, :MESTO, :REGNAME
  DO
  BEGIN
    TIP = 'Стационарный';
    VID = 'сброс вредных веществ в окружающую среду';
    EXECUTE PROCEDURE ERIST_NUMBER (:PKODP, :TIPIST, :ID, :REGNAME)
      RETURNING_VALUES :IDR, :REGN, :DATER, :XY, :REGNAME, :PRIZ;
    SUSPEND;
  END
END^

-- The objects of the payer with that taxpayer number registered in the region: those that carry
-- the number themselves and those whose head enterprise carries it, each with its own taxpayer
-- number (the INN list shows where it is missing or differs), the region's name and the object's
-- code under order 863.
CREATE PROCEDURE ERENPROC (PREG D_REG, PINN D_INN)
RETURNS (REG D_REG, KODP D_KODP, INN D_INN, OKCM D_OKATO, SNAZ VARCHAR(60), PNAZ VARCHAR(1000),
         NAMEREG VARCHAR(250), ISKI VARCHAR(25))
AS
DECLARE VARIABLE HEADINN D_INN;
BEGIN
  FOR SELECT D.NGDU, A.KOD, A.INN, A.OKCM, A.SNAZ, A.PNAZ, E.NAME
        FROM B0002 A JOIN SPISOKKR D ON D.KODP = A.KOD JOIN KLREG E ON E.KOD = D.NGDU
        WHERE D.NGDU STARTING WITH :PREG
        INTO :REG, :KODP, :INN, :OKCM, :SNAZ, :PNAZ, :NAMEREG
  DO
  BEGIN
    HEADINN = NULL;
    SELECT B.INN FROM GETMAINPR(:KODP) M JOIN B0002 B ON B.KOD = M.KODP INTO :HEADINN;
    IF (INN = PINN OR HEADINN = PINN) THEN
    BEGIN
      ISKI = NULL;
      SELECT FIRST 1 ISKI FROM EREN WHERE KODP = :KODP AND REG STARTING WITH SUBSTRING(:REG FROM 1 FOR 2)
        INTO :ISKI;
      SUSPEND;
    END
  END
END^

-- The registration numbers of an enterprise's object in the federal subject of the region code
-- (its first two characters), composed as the register module composes them: under order 867 the
-- stationary number S (the prefix, "1" and the six-digit number) and the mobile number M (the
-- prefix, "0" and the number; present for a mobile object or one with mobile sources), SREGN
-- "S(M)" or the one present; under order 545 the payer's number N (the prefix and its six-digit
-- number) before S and M with a flag after their prefix ("1" for S; "1" for M beside S, else "0"),
-- or the numbers given to the payer; the object's code under order 863. The prefix is the object's
-- own, else the subject's first four OKATO digits, else "????". The payer is found by the object's
-- taxpayer number, else its head enterprise's.
CREATE PROCEDURE ERNUMBERS (PKODP D_KODP, PREG D_REG)
RETURNS (REG D_REG, REGN INTEGER, DATER DATE, DATEI DATE, ISKI VARCHAR(25), REG867S VARCHAR(25),
         REG867P VARCHAR(25), SREGN VARCHAR(60), REG545S VARCHAR(60), REG545P VARCHAR(60), SREGINN VARCHAR(130))
AS
DECLARE VARIABLE SUBJ VARCHAR(2);
DECLARE VARIABLE DIGITS VARCHAR(10);
DECLARE VARIABLE PREFIX VARCHAR(10);
DECLARE VARIABLE TYP SMALLINT;
DECLARE VARIABLE PIPEC VARCHAR(10);
DECLARE VARIABLE NUM VARCHAR(6);
DECLARE VARIABLE INN D_INN;
DECLARE VARIABLE REGNINN INTEGER;
DECLARE VARIABLE PIPECS VARCHAR(25);
DECLARE VARIABLE PIPECP VARCHAR(25);
DECLARE VARIABLE PAYER VARCHAR(20);
BEGIN
  SUBJ = SUBSTRING(COALESCE(PREG, '') FROM 1 FOR 2);
  SELECT FIRST 1 SUBSTRING(OKATO FROM 1 FOR 4) FROM KLREG WHERE KOD = :SUBJ INTO :DIGITS;
  IF (COALESCE(DIGITS, '') = '') THEN
    DIGITS = '????';
  SELECT FIRST 1 REG, REGN, DATER, TYP, PIPEC, ISKI FROM EREN
    WHERE KODP = :PKODP AND REG STARTING WITH :SUBJ
    INTO :REG, :REGN, :DATER, :TYP, :PIPEC, :ISKI;
  IF (COALESCE(REGN, 0) <> 0) THEN
  BEGIN
    PREFIX = IIF(COALESCE(PIPEC, '') = '', DIGITS, PIPEC);
    NUM = LPAD(REGN, 6, '0');
    IF (TYP IS NULL OR BIN_AND(TYP, 1) <> 0) THEN
      REG867S = PREFIX || '1' || NUM;
    IF (BIN_AND(COALESCE(TYP, 0), 2) <> 0 OR EXISTS (SELECT 1 FROM B0401 WHERE KODP = :PKODP AND YEAR_ = 0
                                                     AND COALESCE(REG, '') STARTING WITH :SUBJ)) THEN
      REG867P = PREFIX || '0' || NUM;
    SREGN = IIF(REG867P IS NULL, REG867S, IIF(REG867S IS NULL, REG867P, REG867S || '(' || REG867P || ')'));
  END
  SELECT INN FROM B0002 WHERE KOD = :PKODP INTO :INN;
  IF (COALESCE(INN, '') = '') THEN
    SELECT B.INN FROM GETMAINPR(:PKODP) M JOIN B0002 B ON B.KOD = M.KODP INTO :INN;
  SELECT FIRST 1 REGN, DATER, PIPECS, PIPECP FROM EREINN
    WHERE INN = :INN AND REG STARTING WITH :SUBJ ORDER BY REG
    INTO :REGNINN, :DATEI, :PIPECS, :PIPECP;
  IF (COALESCE(REGNINN, 0) <> 0) THEN
  BEGIN
    IF (COALESCE(PIPECS, '') <> '' OR COALESCE(PIPECP, '') <> '') THEN
    BEGIN
      REG545S = NULLIF(PIPECS, '');
      REG545P = NULLIF(PIPECP, '');
      SREGINN = IIF(REG545S IS NOT NULL AND REG545P IS NOT NULL, REG545S || '(' || REG545P || ')',
                    COALESCE(REG545S, REG545P));
    END
    ELSE
    BEGIN
      PAYER = COALESCE(PREFIX, DIGITS) || LPAD(REGNINN, 6, '0') || '/';
      IF (REG867S IS NOT NULL) THEN
        REG545S = PAYER || SUBSTRING(REG867S FROM 1 FOR 4) || '1' || SUBSTRING(REG867S FROM 5);
      IF (REG867P IS NOT NULL) THEN
        REG545P = PAYER || SUBSTRING(REG867P FROM 1 FOR 4) || IIF(REG867S IS NULL, '0', '1')
                  || SUBSTRING(REG867P FROM 5);
      SREGINN = IIF(REG545S IS NULL, COALESCE(REG545P, PAYER),
                    REG545S || IIF(REG545P IS NULL, '', '(' || REG545P || ')'));
    END
  END
  REG = COALESCE(REG, PREG);
  SUSPEND;
END^

-- The object's number under order 867 with its date and subject; no row while it has none.
CREATE PROCEDURE GENREG867 (PKODP D_KODP, PREG D_REG)
RETURNS (KODP D_KODP, SREGN VARCHAR(60), DATER DATE, REG D_REG)
AS
BEGIN
  KODP = PKODP;
  FOR SELECT SREGN, DATER, REG FROM ERNUMBERS(:PKODP, :PREG) WHERE SREGN IS NOT NULL INTO :SREGN, :DATER, :REG DO
    SUSPEND;
END^

-- The payer's number under order 545 with its date and the object's subject; no row while it has none.
CREATE PROCEDURE GENREG545 (PKODP D_KODP, PREG D_REG)
RETURNS (KODP D_KODP, SREGINN VARCHAR(130), DATEI DATE, REG D_REG)
AS
BEGIN
  KODP = PKODP;
  FOR SELECT SREGINN, DATEI, REG FROM ERNUMBERS(:PKODP, :PREG) WHERE SREGINN IS NOT NULL
      INTO :SREGINN, :DATEI, :REG
  DO
    SUSPEND;
END^

-- The registration numbers of an enterprise in a region (one row, empty numbers when it has none):
-- REG867S and REG867P its stationary and mobile numbers under order 867, REG545S and REG545P the
-- payer's numbers of them under order 545, the 867 number, its date, the 545 date and the ISKI;
-- REG867FULL and REG545FULL the numbers as one text each ("S(M)" or the one present).
CREATE OR ALTER PROCEDURE GETREGINFO (PKODP D_KODP, PREG D_REG)
RETURNS (REG867S VARCHAR(25), REG867P VARCHAR(25), REG545S VARCHAR(60), REG545P VARCHAR(60), REGN INTEGER,
         DATER DATE, DATEI DATE, ISKI VARCHAR(25), REG867FULL VARCHAR(60), REG545FULL VARCHAR(130))
AS
BEGIN
  SELECT REG867S, REG867P, REG545S, REG545P, REGN, DATER, DATEI, ISKI, SREGN, SREGINN FROM ERNUMBERS(:PKODP, :PREG)
    INTO :REG867S, :REG867P, :REG545S, :REG545P, :REGN, :DATER, :DATEI, :ISKI, :REG867FULL, :REG545FULL;
  SUSPEND;
END^

SET TERM ; ^
