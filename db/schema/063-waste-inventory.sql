-- The waste inventory of a project or of the enterprise's current data: wastes received from other
-- organisations with their suppliers, purposes and handling operations, the industrial sites,
-- productions and production figures, and the classifiers their pickers open.

-- Purposes of receipt or handling of a waste (1 use, 2 neutralisation, 3 burial, 4 storage, ...).
CREATE TABLE KLCPO (
  KCP SMALLINT NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLCPO PRIMARY KEY (KCP)
);

-- Kinds of use of wastes (the name column bears the table's name).
CREATE TABLE KLOIO (
  KIO VARCHAR(20) NOT NULL,
  KLOIO VARCHAR(500),
  CONSTRAINT PK_KLOIO PRIMARY KEY (KIO)
);

-- Ways of neutralisation: the picker's list (codes written with a comma) and the names (codes
-- written with a point).
CREATE TABLE OOSLK (
  KSO VARCHAR(20) NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_OOSLK PRIMARY KEY (KSO)
);
CREATE TABLE KLSOO (
  KSO VARCHAR(20) NOT NULL,
  KLSOO VARCHAR(500),
  CONSTRAINT PK_KLSOO PRIMARY KEY (KSO)
);

-- Kinds of placement of wastes (burial, storage).
CREATE TABLE KLORO (
  KOR SMALLINT NOT NULL,
  KLORO VARCHAR(500),
  CONSTRAINT PK_KLORO PRIMARY KEY (KOR)
);

-- Territorial signs of receipt of a waste.
CREATE TABLE KLTPO (
  KDO SMALLINT NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLTPO PRIMARY KEY (KDO)
);

-- Subjects of the federation and their cities as the supplier's region.
CREATE TABLE KLCITY (
  KOD D_REG NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLCITY PRIMARY KEY (KOD)
);

-- The enterprise's production reference (productions by code KP, unique within the enterprise).
CREATE TABLE PRODREF (
  KP VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  NAME VARCHAR(500),
  CONSTRAINT PK_PRODREF PRIMARY KEY (KODP, KP)
);

-- Contracts of the enterprise with the organisations it receives wastes from or hands them to
-- (VID up to 3: receipt contracts; REGD the organisation's region).
CREATE TABLE INVDOG (
  ID D_ID NOT NULL,
  KODP D_KODP,
  VID SMALLINT,
  REGD D_REG,
  NAIM VARCHAR(500),
  NDOG VARCHAR(50),
  NLIC VARCHAR(50),                -- the organisation's licence number
  -- VID 77: an organisation the enterprise KODPD hands wastes to in its small business report;
  -- KODP then holds the organisation's INN.
  KODPD D_KODP,
  NAIP VARCHAR(1000),
  ADR VARCHAR(1000),
  OKATO VARCHAR(11),               -- the address's territory (its OKTMO code when there is one)
  LICNUM VARCHAR(100),
  DATELIC DATE,
  SROKLIC DATE,
  ORGAN VARCHAR(500),
  PRIM VARCHAR(1000),
  DATEDOG DATE,
  CONSTRAINT PK_INVDOG PRIMARY KEY (ID)
);
CREATE INDEX IDX_INVDOG1 ON INVDOG (KODP);

-- Receipts of the handling journal: the waste ID1 from the organisation IDP (its INVDOG row).
CREATE TABLE INVPOST (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  ID1 D_ID,
  IDP D_ID,
  KDO SMALLINT,
  NKDO VARCHAR(250),
  NAIP VARCHAR(500),
  NAMEPL VARCHAR(500),
  KCP SMALLINT,
  NKCP VARCHAR(250),
  KOLT DOUBLE PRECISION,           -- tonnes
  KOLM DOUBLE PRECISION,           -- the waste's own unit
  DATEOTX DATE,
  GRORO VARCHAR(20),
  ID_PL D_ID,                      -- the storage site the waste went to (WASTE_KLTEMPSTORE.ID)
  CONSTRAINT PK_INVPOST PRIMARY KEY (ID)
);
CREATE INDEX IDX_INVPOST1 ON INVPOST (KODP, DATEOTX);

-- Suppliers of a received waste (IDM: LIMIT_PHSV.ID) and the consumers of a transferred one (IDM:
-- the waste's ID_WASTE); name and contract number come with the contract.
CREATE TABLE WASTE_SUPPLIERS (
  ID D_ID NOT NULL,
  IDM D_ID,
  ID_LIMIT D_ID,
  IDDOG D_ID,
  KDO SMALLINT,
  REG D_REG,
  NAIM COMPUTED BY ((SELECT D.NAIM FROM INVDOG D WHERE D.ID = WASTE_SUPPLIERS.IDDOG)),
  NDOG COMPUTED BY ((SELECT D.NDOG FROM INVDOG D WHERE D.ID = WASTE_SUPPLIERS.IDDOG)),
  NKDO COMPUTED BY ((SELECT T.NAME FROM KLTPO T WHERE T.KDO = WASTE_SUPPLIERS.KDO)),
  -- a recipient of a transfer: its year, enterprise code, the disposal object the waste goes to, the
  -- object's conformity to ecological requirements and its number in the state register (their names
  -- are computed in 070-waste-movement.sql, beside the classifiers); a consumer of the initial data
  -- also keeps its contract code
  YEAR_ D_YEAR,
  KODP_P D_KODP,
  KOBR VARCHAR(20),
  KS VARCHAR(20),
  GRORO VARCHAR(30),
  KOD VARCHAR(30),
  -- the placement of an issued limit's waste on an object of others: the object, its name, the tonnes
  -- and the quantity in the waste's unit, the condition flags ("1" or "0"), the parts of a registered
  -- object number and the owner's name; KS 999 marks a row typed in the capacity dialog
  ID_POLIG D_ID,
  NAME VARCHAR(250),
  FACT DOUBLE PRECISION,
  KOLS DOUBLE PRECISION,
  USL1 VARCHAR(1),
  USL2 VARCHAR(1),
  RGN0 INTEGER,
  RGN1 INTEGER,
  RGN2 INTEGER,
  NOB INTEGER,
  SNAZ COMPUTED BY ((SELECT B.SNAZ FROM B0002 B WHERE B.KOD = WASTE_SUPPLIERS.KODP_P)),
  CONSTRAINT PK_WASTE_SUPPLIERS PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_SUPPLIERS1 ON WASTE_SUPPLIERS (IDM);

-- Purposes of receipt under a supplier, or of handling under a process (IDM: that row's ID), with the
-- quantity in the waste's unit (KOLOTX) and in tonnes (FACT).
CREATE TABLE WASTE_PURPOSES (
  IDM D_ID NOT NULL,
  KCP SMALLINT NOT NULL,
  ID_LIMIT D_ID,
  KOLOTX DOUBLE PRECISION,
  FACT DOUBLE PRECISION,
  NKCP COMPUTED BY ((SELECT C.NAME FROM KLCPO C WHERE C.KCP = WASTE_PURPOSES.KCP)),
  CONSTRAINT PK_WASTE_PURPOSES PRIMARY KEY (IDM, KCP)
);

-- Handling operations of a purpose (IDM and KCP of the purpose).
CREATE TABLE WASTE_PURPOPERATE (
  ID D_ID NOT NULL,
  IDM D_ID,
  KCP SMALLINT,
  ID_LIMIT D_ID,
  CODE VARCHAR(20),
  NAME VARCHAR(500),
  OTYPE SMALLINT,
  CONSTRAINT PK_WASTE_PURPOPERATE PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_PURPOPERATE1 ON WASTE_PURPOPERATE (IDM, KCP);

-- Productions of an enterprise (IDM 99 main, 88 auxiliary) and the production steps that generate a
-- waste (IDM: LIMIT_PHSV.ID): shop, production, process and operation, raw material and product,
-- built from the enterprise's production reference (ID_PR its structure element). SECOND_WID marks
-- the link row of a secondary waste to the technology (WASTE_TECHNLIST.ID) it comes from. The
-- shown names are added with the technology tables.
CREATE TABLE WASTE_TECHNO (
  ID D_ID NOT NULL,
  KODP D_KODP,
  ID_LIMIT D_ID,
  IDM D_ID,
  KP VARCHAR(20),
  NAME VARCHAR(1000),              -- workshops and sections
  NORM DOUBLE PRECISION,           -- the standard of generation of the waste per year, t
  ID_PR D_ID,
  NZ VARCHAR(20),
  KTP VARCHAR(20),
  KTO VARCHAR(20),
  KOBS VARCHAR(20),                -- raw-material code (products classification)
  KOBM VARCHAR(20),                -- product code
  KOBM34 VARCHAR(20),              -- product code by the later classification
  ID_WASTECATPR D_ID,              -- the raw material (SPRPSR.ID)
  ID_SPRPPR D_ID,                  -- the product (SPRPPR.ID)
  KEI INTEGER,                     -- unit of the raw-material quantity
  GOST VARCHAR(250),
  NAMEGOST VARCHAR(1000),
  SECOND_WID D_ID,
  NKP COMPUTED BY ((SELECT FIRST 1 P.NAME FROM PRODREF P WHERE P.KP = WASTE_TECHNO.KP
                      ORDER BY IIF(P.KODP = WASTE_TECHNO.KODP, 0, 1))),
  OBJ VARCHAR(250),
  KCP VARCHAR(20),
  CODE VARCHAR(20),
  FACT DOUBLE PRECISION,
  KOLS DOUBLE PRECISION,
  PNAME COMPUTED BY ((SELECT B.NAME FROM B0100 B WHERE B.NZ = WASTE_TECHNO.NZ AND B.KODP = WASTE_TECHNO.KODP)),
  CONSTRAINT PK_WASTE_TECHNO PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_TECHNO1 ON WASTE_TECHNO (ID_LIMIT, IDM);

-- Production figures: fixed assets (TOTAL), those for environmental protection (OPF) and their shares
-- (percent and thousand roubles) for water, air and wastes, and the output (PRODVOL).
CREATE TABLE WASTE_PRODFACT (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  ID_LIMIT D_ID,
  TOTAL DOUBLE PRECISION,
  OPF DOUBLE PRECISION,
  WATERP DOUBLE PRECISION,
  WATERR DOUBLE PRECISION,
  AIRP DOUBLE PRECISION,
  AIRR DOUBLE PRECISION,
  WASTEP DOUBLE PRECISION,
  WASTER DOUBLE PRECISION,
  PRODVOL DOUBLE PRECISION,
  CONSTRAINT PK_WASTE_PRODFACT PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_PRODFACT1 ON WASTE_PRODFACT (ID_LIMIT);

-- Industrial sites: number, name, address, neighbours on each side, land-use area (ha) and sanitary
-- protection zone (m).
CREATE TABLE LIM_PROM (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  ID_LIMIT D_ID,
  NUMBER INTEGER,
  NAME VARCHAR(500),
  ADR VARCHAR(500),
  NORTH VARCHAR(250),
  SOUTH VARCHAR(250),
  WEST VARCHAR(250),
  EAST VARCHAR(250),
  LANDUSE DOUBLE PRECISION,
  SZZ DOUBLE PRECISION,
  CONSTRAINT PK_LIM_PROM PRIMARY KEY (ID)
);
CREATE INDEX IDX_LIM_PROM1 ON LIM_PROM (ID_LIMIT);

INSERT INTO KLCPO (KCP, NAME) VALUES (1, 'Использование');
INSERT INTO KLCPO (KCP, NAME) VALUES (2, 'Обезвреживание');
INSERT INTO KLCPO (KCP, NAME) VALUES (3, 'Захоронение');
INSERT INTO KLCPO (KCP, NAME) VALUES (4, 'Хранение');
INSERT INTO KLCPO (KCP, NAME) VALUES (5, 'Сбор');
INSERT INTO KLCPO (KCP, NAME) VALUES (6, 'Транспортирование');
INSERT INTO KLCPO (KCP, NAME) VALUES (7, 'Обработка');
INSERT INTO KLCPO (KCP, NAME) VALUES (8, 'Утилизация');
INSERT INTO KLCPO (KCP, NAME) VALUES (9, 'Размещение');
INSERT INTO KLCPO (KCP, NAME) VALUES (10, 'Накопление');
INSERT INTO KLCPO (KCP, NAME) VALUES (11, 'Передача');
INSERT INTO KLCPO (KCP, NAME) VALUES (12, 'Прочие цели');

INSERT INTO KLTPO (KDO, NAME) VALUES (1, 'Из субъекта РФ');
INSERT INTO KLTPO (KDO, NAME) VALUES (2, 'Из других субъектов РФ');
INSERT INTO KLTPO (KDO, NAME) VALUES (3, 'Из-за пределов РФ');

INSERT INTO KLCITY (KOD, NAME) VALUES ('45', 'г. Москва');
INSERT INTO KLCITY (KOD, NAME) VALUES ('46', 'Московская область');
INSERT INTO KLCITY (KOD, NAME) VALUES ('40', 'г. Санкт-Петербург');

INSERT INTO KLORO (KOR, KLORO) VALUES (1, 'Хранение на собственных объектах');
INSERT INTO KLORO (KOR, KLORO) VALUES (2, 'Захоронение на собственных объектах');
INSERT INTO KLORO (KOR, KLORO) VALUES (3, 'Захоронение на сторонних объектах');

INSERT INTO KLOIO (KIO, KLOIO) VALUES ('1', 'Использование в качестве вторичного сырья');
INSERT INTO KLOIO (KIO, KLOIO) VALUES ('2', 'Использование для получения энергии');

INSERT INTO OOSLK (KSO, NAME) VALUES ('1,1', 'Термическое обезвреживание');
INSERT INTO OOSLK (KSO, NAME) VALUES ('1,2', 'Химическое обезвреживание');
INSERT INTO KLSOO (KSO, KLSOO) VALUES ('1.1', 'Термическое обезвреживание');
INSERT INTO KLSOO (KSO, KLSOO) VALUES ('1.2', 'Химическое обезвреживание');

SET TERM ^ ;

-- A new waste record gets its identifier; the waste-describing columns come from the directory card
-- of the waste whenever the record names one.
CREATE TRIGGER LIMIT_PHSV_BIU FOR LIMIT_PHSV BEFORE INSERT OR UPDATE
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
  IF (NEW.ID_WASTE IS NOT NULL AND (INSERTING OR NEW.ID_WASTE IS DISTINCT FROM OLD.ID_WASTE)
      AND EXISTS (SELECT 1 FROM KLOTX WHERE ID = NEW.ID_WASTE)) THEN
    SELECT COALESCE(K.KTV, K.KOD), K.NAME, K.KTV786, C.NAME, K.KL_OP
      FROM KLOTX K LEFT JOIN KLO786 C ON C.KTV = K.KTV786
      WHERE K.ID = NEW.ID_WASTE
      INTO NEW.KTV, NEW.NKTV, NEW.KTV786, NEW.NKTV786, NEW.KL_OP;
END^

-- What hangs below a waste record, a supplier and a purpose goes with it.
CREATE TRIGGER LIMIT_PHSV_AD FOR LIMIT_PHSV AFTER DELETE
AS
BEGIN
  DELETE FROM WASTE_SUPPLIERS WHERE IDM = OLD.ID;
END^

CREATE TRIGGER WASTE_SUPPLIERS_AD FOR WASTE_SUPPLIERS AFTER DELETE
AS
BEGIN
  DELETE FROM WASTE_PURPOSES WHERE IDM = OLD.ID;
END^

CREATE TRIGGER WASTE_PURPOSES_AD FOR WASTE_PURPOSES AFTER DELETE
AS
BEGIN
  DELETE FROM WASTE_PURPOPERATE WHERE IDM = OLD.IDM AND KCP = OLD.KCP;
END^

-- Copies the received wastes of a waste record with their suppliers, purposes and operations into
-- the record pDST (of the project pLIMIT).
CREATE PROCEDURE WASTE_COPYRECEIVED (pSRC D_ID, pDST D_ID, pLIMIT D_ID)
AS
DECLARE VARIABLE vSUPPLIER D_ID;
DECLARE VARIABLE vNEWSUPPLIER D_ID;
BEGIN
  FOR SELECT ID FROM WASTE_SUPPLIERS WHERE IDM = :pSRC INTO :vSUPPLIER DO
  BEGIN
    vNEWSUPPLIER = NEXT VALUE FOR GEN_GENID;
    INSERT INTO WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, REG)
      SELECT :vNEWSUPPLIER, :pDST, :pLIMIT, IDDOG, KDO, REG FROM WASTE_SUPPLIERS WHERE ID = :vSUPPLIER;
    INSERT INTO WASTE_PURPOSES (IDM, KCP, ID_LIMIT, KOLOTX, FACT)
      SELECT :vNEWSUPPLIER, KCP, :pLIMIT, KOLOTX, FACT FROM WASTE_PURPOSES WHERE IDM = :vSUPPLIER;
    INSERT INTO WASTE_PURPOPERATE (ID, IDM, KCP, ID_LIMIT, CODE, NAME, OTYPE)
      SELECT NEXT VALUE FOR GEN_GENID, :vNEWSUPPLIER, KCP, :pLIMIT, CODE, NAME, OTYPE
        FROM WASTE_PURPOPERATE WHERE IDM = :vSUPPLIER;
  END
END^

-- 650: the sites, productions and production figures; 700: the received wastes of kind 1 with what
-- hangs below them. The target's rows of the section are replaced.
ALTER PROCEDURE WASTE_COPYINVENTORY (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE vID D_ID;
DECLARE VARIABLE vNEWID D_ID;
BEGIN
  RESULT = 0;
  IF (pSECTION = 650) THEN
  BEGIN
    DELETE FROM LIM_PROM WHERE ID_LIMIT = :pDST;
    DELETE FROM WASTE_TECHNO WHERE ID_LIMIT = :pDST AND IDM IN (88, 99);
    DELETE FROM WASTE_PRODFACT WHERE ID_LIMIT = :pDST;
    INSERT INTO LIM_PROM (ID, KODP, REG, YEAR_, ID_LIMIT, NUMBER, NAME, ADR, NORTH, SOUTH, WEST, EAST, LANDUSE, SZZ)
      SELECT NEXT VALUE FOR GEN_GENID, KODP, REG, YEAR_, :pDST, NUMBER, NAME, ADR, NORTH, SOUTH, WEST, EAST,
             LANDUSE, SZZ
        FROM LIM_PROM WHERE ID_LIMIT = :pSRC;
    INSERT INTO WASTE_TECHNO (ID, KODP, ID_LIMIT, IDM, KP, NAME)
      SELECT NEXT VALUE FOR GEN_GENID, KODP, :pDST, IDM, KP, NAME
        FROM WASTE_TECHNO WHERE ID_LIMIT = :pSRC AND IDM IN (88, 99);
    INSERT INTO WASTE_PRODFACT (ID, KODP, REG, YEAR_, ID_LIMIT, TOTAL, OPF, WATERP, WATERR, AIRP, AIRR, WASTEP,
                                WASTER, PRODVOL)
      SELECT NEXT VALUE FOR GEN_GENID, KODP, REG, YEAR_, :pDST, TOTAL, OPF, WATERP, WATERR, AIRP, AIRR, WASTEP,
             WASTER, PRODVOL
        FROM WASTE_PRODFACT WHERE ID_LIMIT = :pSRC;
    RESULT = 1;
  END
  IF (pSECTION = 700) THEN
  BEGIN
    DELETE FROM LIMIT_PHSV WHERE ID_LIMIT = :pDST AND WKIND = 1;
    FOR SELECT ID FROM LIMIT_PHSV WHERE ID_LIMIT = :pSRC AND WKIND = 1 INTO :vID DO
    BEGIN
      vNEWID = NEXT VALUE FOR GEN_GENID;
      INSERT INTO LIMIT_PHSV (ID, KODP, NGDU, REG, YEAR_, DATEN, DATEK, ID_LIMIT, ID_WASTE, KTV, NKTV, KTV786,
                              NKTV786, KL_OP, WKIND)
        SELECT :vNEWID, KODP, NGDU, REG, YEAR_, DATEN, DATEK, :pDST, ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP,
               WKIND
          FROM LIMIT_PHSV WHERE ID = :vID;
      EXECUTE PROCEDURE WASTE_COPYRECEIVED (:vID, :vNEWID, :pDST);
    END
    RESULT = 1;
  END
  SUSPEND;
END^

-- Builds the received wastes (kind 1) with their suppliers and purposes from the receipts (INVPOST)
-- of the enterprise pKODP (region pREG) in the period pBD..pED, into the project pID (the
-- enterprise's period records when pID is empty); the target's earlier received wastes are
-- replaced. RESULT the number of wastes built. WASTE_MAKESTLIST runs it for its MODE 5.
CREATE PROCEDURE WASTE_MAKERECEIVEDLIST (pKODP D_KODP, pREG D_REG, pBD DATE, pED DATE, pID VARCHAR(40), pMODE INTEGER)
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE vLIMIT D_ID;
DECLARE VARIABLE vWASTE D_ID;
DECLARE VARIABLE vROW D_ID;
DECLARE VARIABLE vORG D_ID;
DECLARE VARIABLE vKDO SMALLINT;
DECLARE VARIABLE vSUPPLIER D_ID;
BEGIN
  RESULT = 0;
  IF (pMODE = 5) THEN
  BEGIN
    vLIMIT = NULLIF(TRIM(COALESCE(pID, '')), '');
    DELETE FROM LIMIT_PHSV WHERE WKIND = 1 AND KODP = :pKODP AND
      ((:vLIMIT IS NOT NULL AND ID_LIMIT = :vLIMIT) OR
       (:vLIMIT IS NULL AND ID_LIMIT IS NULL AND YEAR_ = 1 AND DATEN <= :pED AND (DATEK >= :pBD OR DATEK IS NULL)));
    FOR SELECT DISTINCT ID1 FROM INVPOST
        WHERE KODP = :pKODP AND DATEOTX BETWEEN :pBD AND :pED AND ID1 IS NOT NULL
        INTO :vWASTE DO
    BEGIN
      vROW = NEXT VALUE FOR GEN_GENID;
      INSERT INTO LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, DATEN, WKIND, ID_WASTE)
        VALUES (:vROW, :pKODP, :pREG, IIF(:vLIMIT IS NULL, 1, EXTRACT(YEAR FROM :pED)), :vLIMIT,
                IIF(:vLIMIT IS NULL, :pBD, NULL), 1, :vWASTE);
      FOR SELECT IDP, MAX(KDO) FROM INVPOST
          WHERE KODP = :pKODP AND ID1 = :vWASTE AND DATEOTX BETWEEN :pBD AND :pED AND IDP IS NOT NULL
          GROUP BY IDP
          INTO :vORG, :vKDO DO
      BEGIN
        vSUPPLIER = NEXT VALUE FOR GEN_GENID;
        INSERT INTO WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, REG)
          VALUES (:vSUPPLIER, :vROW, :vLIMIT, :vORG, :vKDO, (SELECT REGD FROM INVDOG WHERE ID = :vORG));
        INSERT INTO WASTE_PURPOSES (IDM, KCP, ID_LIMIT, KOLOTX, FACT)
          SELECT :vSUPPLIER, KCP, :vLIMIT, SUM(KOLM), SUM(KOLT) FROM INVPOST
            WHERE KODP = :pKODP AND ID1 = :vWASTE AND IDP = :vORG AND DATEOTX BETWEEN :pBD AND :pED
              AND KCP IS NOT NULL
            GROUP BY KCP;
      END
      RESULT = RESULT + 1;
    END
  END
  SUSPEND;
END^

SET TERM ; ^
