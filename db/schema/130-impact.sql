-- The register of objects of negative environmental impact: the registration of objects under the
-- orders 867 and 863 (EREN), of payers by taxpayer number under order 545 (EREINN), the register
-- numbers of the objects' sources (IMPACTREG), the sources and permits the register keeps itself
-- (DRIST, DRRAZR), and the procedures that list an object's sources (ERIST) and the objects of a
-- taxpayer number (ERENPROC).

-- An object registered in a region: REGN its number under order 867 (the region's prefix goes in
-- front when the number is shown), TYP bit 0 a stationary, bit 1 a mobile object, PIPEC the
-- territorial code of the number, VOZDS/VOZDP/VODA/OTX/VROTX the kinds of impact (1 present),
-- ISKI the object's code under order 863, ISKIINN and ISKIGG the payer's part and the year of it.
CREATE TABLE EREN (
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
  CONSTRAINT PK_EREN PRIMARY KEY (KODP, REG)
);
CREATE INDEX IDX_EREN1 ON EREN (REGN);

-- A payer registered by its taxpayer number in a region under order 545: REGN its number, PIPECS
-- and PIPECP the certificate's number parts of its stationary and mobile objects, FULLPIPEC the
-- payer's part of the objects' codes under order 863.
CREATE TABLE EREINN (
  INN D_INN NOT NULL,
  REG D_REG NOT NULL,
  REGN INTEGER,
  DATER DATE,
  PIPECS VARCHAR(25),
  PIPECP VARCHAR(25),
  FULLPIPEC VARCHAR(10),
  CONSTRAINT PK_EREINN PRIMARY KEY (INN, REG)
);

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

-- The objects of the payer with that taxpayer number (their own or their head enterprise's)
-- registered in the region, with the region's name and the object's code under order 863.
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
    IF (INN = PINN OR (COALESCE(INN, '') = '' AND HEADINN = PINN)) THEN
    BEGIN
      INN = PINN;
      ISKI = NULL;
      SELECT FIRST 1 ISKI FROM EREN WHERE KODP = :KODP AND REG STARTING WITH SUBSTRING(:REG FROM 1 FOR 2)
        INTO :ISKI;
      SUSPEND;
    END
  END
END^

SET TERM ; ^
