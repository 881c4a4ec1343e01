-- Measures of a project's or an enterprise's wastes: those that reduce the wastes' impact on the
-- environment and the anti-accident measures, with the mark that decides whether they are printed;
-- the enterprise's technical report they can be filled from; and the copy and list procedures of the
-- measures section.

-- One row per waste (ID: LIMIT_PHSV.ID_WASTE, or TO_OTX.ID in the technical report's list), kind of
-- measure (MODE 3 impact reduction, 1 anti-accident) and source-data slot: a project (ID_LIMIT, YEAR_
-- 0) or the enterprise's year (ID_LIMIT null). EFFECT 1 less waste, 2 lower hazard, 3 less impact.
CREATE TABLE WASTE_SV (
  IDM D_ID NOT NULL,
  ID D_ID,
  MODE SMALLINT,
  ID_LIMIT D_ID,
  YEAR_ D_YEAR,
  CHECKED SMALLINT,
  MEROPR VARCHAR(1000),
  NKEFFECT VARCHAR(250),
  EFFECT SMALLINT,
  DBEGIN DATE,
  SRVNEDR DATE,
  COSTP DOUBLE PRECISION,           -- by estimate, thousand roubles
  COSTF DOUBLE PRECISION,           -- actually spent, thousand roubles
  DOWNB DOUBLE PRECISION,           -- expected reduction of the waste, t/year
  DOWNA DOUBLE PRECISION,           -- actual reduction, t/year
  KL_OPB SMALLINT,                  -- hazard class before the measure
  KL_OPA SMALLINT,                  -- and after it
  SV1 BLOB SUB_TYPE TEXT,           -- possible accident situations
  SV BLOB SUB_TYPE TEXT,            -- anti-accident measures
  SV2 BLOB SUB_TYPE TEXT,           -- measures to liquidate accidents
  CONSTRAINT PK_WASTE_SV PRIMARY KEY (IDM)
);
CREATE INDEX IDX_WASTE_SV1 ON WASTE_SV (ID, MODE);
CREATE INDEX IDX_WASTE_SV2 ON WASTE_SV (ID_LIMIT);

-- The enterprise's technical report: its wastes of a year with the measure planned for each
-- (MERY) and its expected effect.
CREATE TABLE TO_OTX (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  KTV VARCHAR(20),
  KTV786 VARCHAR(20),
  NKTV VARCHAR(500),
  NKTV786 VARCHAR(500),
  KL_OP SMALLINT,
  MERY VARCHAR(1000),
  EFFECT VARCHAR(250),
  CONSTRAINT PK_TO_OTX PRIMARY KEY (ID)
);
CREATE INDEX IDX_TO_OTX1 ON TO_OTX (KODP, YEAR_);

SET TERM ^ ;

-- A measure row without its identifier gets one.
CREATE TRIGGER WASTE_SV_BI FOR WASTE_SV BEFORE INSERT
AS
BEGIN
  IF (NEW.IDM IS NULL) THEN
    NEW.IDM = NEXT VALUE FOR GEN_GENID;
END^

-- Section 2600: the impact-reduction measures of the project pSRC replace those of pDST, for the
-- wastes pDST lists. RESULT 1 when the section was copied.
ALTER PROCEDURE WASTE_COPYMEASURES (pSRC VARCHAR(40), pDST VARCHAR(40), pSECTION INTEGER)
RETURNS (RESULT INTEGER)
AS
BEGIN
  RESULT = 0;
  IF (pSECTION = 2600) THEN
  BEGIN
    DELETE FROM WASTE_SV WHERE ID_LIMIT = :pDST AND MODE = 3;
    INSERT INTO WASTE_SV (IDM, ID, MODE, ID_LIMIT, YEAR_, CHECKED, MEROPR, NKEFFECT, EFFECT, DBEGIN, SRVNEDR,
                          COSTP, COSTF, DOWNB, DOWNA, KL_OPB, KL_OPA, SV1, SV, SV2)
      SELECT NEXT VALUE FOR GEN_GENID, S.ID, 3, :pDST, 0, S.CHECKED, S.MEROPR, S.NKEFFECT, S.EFFECT, S.DBEGIN,
             S.SRVNEDR, S.COSTP, S.COSTF, S.DOWNB, S.DOWNA, S.KL_OPB, S.KL_OPA, S.SV1, S.SV, S.SV2
        FROM WASTE_SV S
        WHERE S.ID_LIMIT = :pSRC AND S.MODE = 3
          AND EXISTS (SELECT 1 FROM LIMIT_PHSV L WHERE L.ID_LIMIT = :pDST AND L.ID_WASTE = S.ID);
    RESULT = 1;
  END
  SUSPEND;
END^

-- MODE 3 (impact reduction) and 4 (anti-accident): the measures of the project pID become those of
-- the enterprise's technical-report wastes of the year of pED (matched by the waste's code); the
-- year's earlier rows of that kind for those wastes are replaced. RESULT the number of rows built.
ALTER PROCEDURE WASTE_MAKEMEASURELIST (pKODP D_KODP, pREG D_REG, pBD DATE, pED DATE, pID VARCHAR(40), pMODE INTEGER)
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE vKIND SMALLINT;
DECLARE VARIABLE vYEAR SMALLINT;
BEGIN
  RESULT = 0;
  vKIND = IIF(pMODE = 4, 1, 3);
  vYEAR = EXTRACT(YEAR FROM pED);
  DELETE FROM WASTE_SV
    WHERE ID_LIMIT IS NULL AND YEAR_ = :vYEAR AND MODE = :vKIND
      AND ID IN (SELECT T.ID FROM TO_OTX T WHERE T.KODP = :pKODP AND T.REG STARTING WITH :pREG AND T.YEAR_ = :vYEAR);
  INSERT INTO WASTE_SV (IDM, ID, MODE, ID_LIMIT, YEAR_, CHECKED, MEROPR, NKEFFECT, EFFECT, DBEGIN, SRVNEDR,
                        COSTP, COSTF, DOWNB, DOWNA, KL_OPB, KL_OPA, SV1, SV, SV2)
    SELECT NEXT VALUE FOR GEN_GENID, T.ID, :vKIND, NULL, :vYEAR, S.CHECKED, S.MEROPR, S.NKEFFECT, S.EFFECT,
           S.DBEGIN, S.SRVNEDR, S.COSTP, S.COSTF, S.DOWNB, S.DOWNA, S.KL_OPB, S.KL_OPA, S.SV1, S.SV, S.SV2
      FROM TO_OTX T
      JOIN WASTE_SV S ON S.ID_LIMIT = :pID AND S.MODE = :vKIND
      WHERE T.KODP = :pKODP AND T.REG STARTING WITH :pREG AND T.YEAR_ = :vYEAR
        AND S.IDM = (SELECT FIRST 1 M.IDM FROM WASTE_SV M JOIN LIMIT_PHSV L ON L.ID_WASTE = M.ID
                     WHERE M.ID_LIMIT = :pID AND M.MODE = :vKIND AND L.ID_LIMIT = :pID AND L.KTV = T.KTV
                     ORDER BY M.IDM);
  RESULT = ROW_COUNT;
  SUSPEND;
END^

SET TERM ; ^
