-- Procedures and triggers of the production reference's object structure.

SET TERM ^ ;

-- The paths of an enterprise's object structure, one row per node: for each kind of node on the
-- path from the top down to the row's node the code of the nearest such node (TYP 0 site IDPP,
-- 1 production KPP, 2 object KOBJ, 3 workshop NZ, 4 section KUCH, 5 process KTP, 6 equipment IN_,
-- 7 operation KTO; KTP and KTO the KTP of the SPRTPRIO row the node names), null for kinds not on
-- the path. With them the node ID, the names of the workshop NNZ, production NAME, process NKTP and
-- operation NKTO, and the working time of the equipment, VRS hours a day and VRG days a year.
CREATE OR ALTER PROCEDURE GETALLSTRUCDAT (K D_KODP)
RETURNS (KODP D_KODP, IDPP VARCHAR(30), KPP VARCHAR(30), KOBJ VARCHAR(30), NZ VARCHAR(30), KUCH VARCHAR(30),
         KTP VARCHAR(30), IN_ VARCHAR(30), KTO VARCHAR(30), ID D_ID, NNZ VARCHAR(250), NAME VARCHAR(500),
         NKTP VARCHAR(500), NKTO VARCHAR(500), VRS INTEGER, VRG INTEGER)
AS
BEGIN
  FOR WITH RECURSIVE TREE (ID, DEPTH, IDPP, KPP, KOBJ, NZ, KUCH, KTP, IN_, KTO) AS (
        SELECT S.ID, 0,
               IIF(S.TYP = 0, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 1, S.KOD, CAST(NULL AS VARCHAR(30))),
               IIF(S.TYP = 2, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 3, S.KOD, CAST(NULL AS VARCHAR(30))),
               IIF(S.TYP = 4, S.KOD, CAST(NULL AS VARCHAR(30))),
               IIF(S.TYP = 5, (SELECT FIRST 1 P.KTP FROM SPRTPRIO P WHERE CAST(P.ID AS VARCHAR(30)) = S.KOD), CAST(NULL AS VARCHAR(30))),
               IIF(S.TYP = 6, S.KOD, CAST(NULL AS VARCHAR(30))),
               IIF(S.TYP = 7, (SELECT FIRST 1 P.KTP FROM SPRTPRIO P WHERE CAST(P.ID AS VARCHAR(30)) = S.KOD), CAST(NULL AS VARCHAR(30)))
          FROM SPRSTRUC S
         WHERE S.KODP = :K AND S.IDP IS NULL
        UNION ALL
        SELECT S.ID, T.DEPTH + 1,
               IIF(S.TYP = 0, S.KOD, T.IDPP), IIF(S.TYP = 1, S.KOD, T.KPP), IIF(S.TYP = 2, S.KOD, T.KOBJ),
               IIF(S.TYP = 3, S.KOD, T.NZ), IIF(S.TYP = 4, S.KOD, T.KUCH),
               IIF(S.TYP = 5, (SELECT FIRST 1 P.KTP FROM SPRTPRIO P WHERE CAST(P.ID AS VARCHAR(30)) = S.KOD), T.KTP),
               IIF(S.TYP = 6, S.KOD, T.IN_),
               IIF(S.TYP = 7, (SELECT FIRST 1 P.KTP FROM SPRTPRIO P WHERE CAST(P.ID AS VARCHAR(30)) = S.KOD), T.KTO)
          FROM SPRSTRUC S JOIN TREE T ON S.IDP = T.ID
         WHERE T.DEPTH < 50)
      SELECT T.IDPP, T.KPP, T.KOBJ, T.NZ, T.KUCH, T.KTP, T.IN_, T.KTO, T.ID,
             (SELECT FIRST 1 B.NAME FROM B0100 B WHERE B.KODP = :K AND B.NZ = T.NZ),
             (SELECT FIRST 1 P.NAME FROM PRODREF P WHERE P.KODP = :K AND P.KP = T.KPP),
             (SELECT FIRST 1 O.NAME FROM KLTO O WHERE O.KTP = T.KTP),
             (SELECT FIRST 1 O.NAME FROM KLTO O WHERE O.KTP = T.KTO),
             I.VRS, I.VRG
        FROM TREE T LEFT JOIN SPRINV I ON I.KODP = :K AND I.IN_ = T.IN_
        INTO :IDPP, :KPP, :KOBJ, :NZ, :KUCH, :KTP, :IN_, :KTO, :ID, :NNZ, :NAME, :NKTP, :NKTO, :VRS, :VRG
  DO
  BEGIN
    KODP = :K;
    SUSPEND;
  END
END^

-- A product row entered under a structure node belongs to the node's enterprise.
CREATE TRIGGER SPRPPRS_KODP FOR SPRPPRS BEFORE INSERT
AS
BEGIN
  IF (NEW.KODP IS NULL) THEN
    SELECT FIRST 1 S.KODP FROM SPRSTRUC S WHERE S.ID = NEW.ID1 INTO NEW.KODP;
END^

SET TERM ; ^
