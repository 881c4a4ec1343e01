-- The places of an enterprise's object structure: as the waste technology numbers its kinds (the
-- waste and land-use modules read it), and as the production reference's places table lists them
-- (after the equipment's working time, 144).

SET TERM ^ ;

-- The places of an enterprise's object structure in the waste technology's numbering (SPRSTRUC,
-- first defined in 066-waste-technology.sql with the codes alone) one row per node, with what lies
-- above it: workshop NZ/NNZ (TYP 1), section or object KOBJ/NKOBJ (TYP 5), production KPP/NAME
-- (TYP 2), process KTP/NKTP (TYP 3), operation KTO/NKTO (TYP 4), the node's product codes
-- OKPP/NKOBP (OKP) and KOD34/NAME34 (OKPD2), and the piece of equipment (TYP 6) it is or lies
-- below: its inventory number IN_ with the kind NOB and model MAR of SPRINV with its working time
-- VRS (hours a day) and VRG (days a year).
ALTER PROCEDURE GETALLSTRUCDATP (PKODP D_KODP)
RETURNS (ID D_ID, NZ VARCHAR(30), NNZ VARCHAR(500), KOBJ VARCHAR(30), NKOBJ VARCHAR(500), KPP VARCHAR(30),
         NAME VARCHAR(500), KTP VARCHAR(30), NKTP VARCHAR(500), KTO VARCHAR(30), NKTO VARCHAR(500),
         OKPP VARCHAR(20), NKOBP VARCHAR(1000), KOD34 VARCHAR(20), NAME34 VARCHAR(1000), IDP D_ID,
         IN_ VARCHAR(30), NOB VARCHAR(250), MAR VARCHAR(250), VRS INTEGER, VRG INTEGER)
AS
BEGIN
  FOR WITH RECURSIVE TREE (ID, IDP, TYP, DEPTH, NZ, NNZ, KOBJ, NKOBJ, KPP, NPP, KTP, NKTP, KTO, NKTO, OKPP, KOD34, INV) AS (
        SELECT S.ID, S.IDP, S.TYP, 0,
               IIF(S.TYP = 1, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 1, S.NAME, CAST(NULL AS VARCHAR(500))),
               IIF(S.TYP = 5, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 5, S.NAME, CAST(NULL AS VARCHAR(500))),
               IIF(S.TYP = 2, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 2, S.NAME, CAST(NULL AS VARCHAR(500))),
               IIF(S.TYP = 3, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 3, S.NAME, CAST(NULL AS VARCHAR(500))),
               IIF(S.TYP = 4, S.KOD, CAST(NULL AS VARCHAR(30))), IIF(S.TYP = 4, S.NAME, CAST(NULL AS VARCHAR(500))),
               S.OKPP, S.KOD34, IIF(S.TYP = 6, S.KOD, CAST(NULL AS VARCHAR(30)))
          FROM SPRSTRUC S
         WHERE S.KODP = :PKODP
           AND (S.IDP IS NULL OR NOT EXISTS (SELECT 1 FROM SPRSTRUC P WHERE P.ID = S.IDP AND P.KODP = :PKODP))
        UNION ALL
        SELECT S.ID, S.IDP, S.TYP, T.DEPTH + 1,
               IIF(S.TYP = 1, S.KOD, T.NZ), IIF(S.TYP = 1, S.NAME, T.NNZ),
               IIF(S.TYP = 5, S.KOD, T.KOBJ), IIF(S.TYP = 5, S.NAME, T.NKOBJ),
               IIF(S.TYP = 2, S.KOD, T.KPP), IIF(S.TYP = 2, S.NAME, T.NPP),
               IIF(S.TYP = 3, S.KOD, T.KTP), IIF(S.TYP = 3, S.NAME, T.NKTP),
               IIF(S.TYP = 4, S.KOD, T.KTO), IIF(S.TYP = 4, S.NAME, T.NKTO),
               S.OKPP, S.KOD34, IIF(S.TYP = 6, S.KOD, T.INV)
          FROM SPRSTRUC S JOIN TREE T ON S.IDP = T.ID
         WHERE S.KODP = :PKODP AND T.DEPTH < 50)
      SELECT T.ID, T.NZ, T.NNZ, T.KOBJ, T.NKOBJ, T.KPP, T.NPP, T.KTP, T.NKTP, T.KTO, T.NKTO, T.OKPP,
             (SELECT O.NAME FROM OKP O WHERE O.KOD = T.OKPP), T.KOD34,
             (SELECT K.NAME FROM KLOK034 K WHERE K.KOD = T.KOD34), T.IDP,
             T.INV, I.NKOB, I.MAR, I.VRS, I.VRG
        FROM TREE T LEFT JOIN SPRINV I ON I.KODP = :PKODP AND I.IN_ = T.INV
        INTO :ID, :NZ, :NNZ, :KOBJ, :NKOBJ, :KPP, :NAME, :KTP, :NKTP, :KTO, :NKTO, :OKPP, :NKOBP, :KOD34, :NAME34,
             :IDP, :IN_, :NOB, :MAR, :VRS, :VRG
  DO
    SUSPEND;
END^

-- The places of the production reference's table, one row per node of the enterprise's object
-- structure as the production reference numbers its kinds (GETALLSTRUCDAT, 146): workshop NZ/NNZ,
-- object or section KOBJ/NKOBJ (the nearer of the two), production KPP/NAME, process KTP/NKTP and
-- operation KTO/NKTO, the piece of equipment IN_ with its kind NOB, model MAR and working time
-- VRS/VRG, and the place's product IDP (SPRPPR): the first one entered under the node, else the
-- first one its equipment puts out, with its codes OKPP/NKOBP (OKP) and KOD34/NAME34 (OKPD2).
CREATE PROCEDURE GETPRODSTRUCDATP (PKODP D_KODP)
RETURNS (ID D_ID, NZ VARCHAR(30), NNZ VARCHAR(500), KOBJ VARCHAR(30), NKOBJ VARCHAR(500), KPP VARCHAR(30),
         NAME VARCHAR(500), KTP VARCHAR(30), NKTP VARCHAR(500), KTO VARCHAR(30), NKTO VARCHAR(500),
         OKPP VARCHAR(20), NKOBP VARCHAR(1000), KOD34 VARCHAR(20), NAME34 VARCHAR(1000), IDP D_ID,
         IN_ VARCHAR(30), NOB VARCHAR(250), MAR VARCHAR(250), VRS INTEGER, VRG INTEGER)
AS
BEGIN
  FOR SELECT G.ID, G.NZ, G.NNZ, COALESCE(G.KUCH, G.KOBJ), G.KPP, G.NAME, G.KTP, G.NKTP, G.KTO, G.NKTO, G.IN_,
             G.VRS, G.VRG,
             COALESCE((SELECT FIRST 1 R.ID2 FROM SPRPPRS R WHERE R.ID1 = G.ID ORDER BY R.ID),
                      (SELECT FIRST 1 R.ID2 FROM SPRPPRS R WHERE R.KODP = :PKODP AND R.IN_ = G.IN_ ORDER BY R.ID))
        FROM GETALLSTRUCDAT(:PKODP) G
        INTO :ID, :NZ, :NNZ, :KOBJ, :KPP, :NAME, :KTP, :NKTP, :KTO, :NKTO, :IN_, :VRS, :VRG, :IDP
  DO
  BEGIN
    NKOBJ = (SELECT FIRST 1 O.PNAME FROM KLOBJ O WHERE O.KODP = :PKODP AND CAST(O.KOBJ AS VARCHAR(30)) = :KOBJ);
    NOB = NULL; MAR = NULL;
    SELECT FIRST 1 I.NKOB, I.MAR FROM SPRINV I WHERE I.KODP = :PKODP AND I.IN_ = :IN_ INTO :NOB, :MAR;
    OKPP = NULL; NKOBP = NULL; KOD34 = NULL; NAME34 = NULL;
    SELECT FIRST 1 P.OKP, (SELECT FIRST 1 O.NAME FROM OKP O WHERE O.KOD = P.OKP),
           P.KOD34, (SELECT FIRST 1 K.NAME FROM KLOK034 K WHERE K.KOD = P.KOD34)
      FROM SPRPPR P WHERE P.ID = :IDP INTO :OKPP, :NKOBP, :KOD34, :NAME34;
    SUSPEND;
  END
END^

-- The places as the collapsed table lists them: places that differ only in their operation are one
-- row, under the smallest of their ids, without an operation.
CREATE PROCEDURE GETPACKEDSTRUCDATP (PKODP D_KODP)
RETURNS (ID D_ID, NZ VARCHAR(30), NNZ VARCHAR(500), KOBJ VARCHAR(30), NKOBJ VARCHAR(500), KPP VARCHAR(30),
         NAME VARCHAR(500), KTP VARCHAR(30), NKTP VARCHAR(500), KTO VARCHAR(30), NKTO VARCHAR(500),
         OKPP VARCHAR(20), NKOBP VARCHAR(1000), KOD34 VARCHAR(20), NAME34 VARCHAR(1000), IDP D_ID,
         IN_ VARCHAR(30), NOB VARCHAR(250), MAR VARCHAR(250), VRS INTEGER, VRG INTEGER)
AS
BEGIN
  FOR SELECT MIN(ID), NZ, NNZ, KOBJ, NKOBJ, KPP, NAME, KTP, NKTP, OKPP, NKOBP, KOD34, NAME34, IDP, IN_, NOB, MAR,
             VRS, VRG
        FROM GETPRODSTRUCDATP(:PKODP)
       GROUP BY NZ, NNZ, KOBJ, NKOBJ, KPP, NAME, KTP, NKTP, OKPP, NKOBP, KOD34, NAME34, IDP, IN_, NOB, MAR, VRS, VRG
        INTO :ID, :NZ, :NNZ, :KOBJ, :NKOBJ, :KPP, :NAME, :KTP, :NKTP, :OKPP, :NKOBP, :KOD34, :NAME34, :IDP, :IN_,
             :NOB, :MAR, :VRS, :VRG
  DO
  BEGIN
    KTO = NULL;
    NKTO = NULL;
    SUSPEND;
  END
END^

SET TERM ; ^
