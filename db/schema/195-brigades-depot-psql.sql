-- Procedures of the fire-depot placement.

SET TERM ^ ;

-- The value of parameter PARID of an object of kind TYP in a variant (block 0): mode 0 the text, 1
-- the text read as an integer, 2 as a real (either decimal separator); null without a value, and for
-- modes 1 and 2 when the text is no number.
CREATE PROCEDURE GET_OBJ_PAR (OBJID D_ID, PARID INTEGER, TYP INTEGER, PMODE INTEGER, PVARIANT INTEGER)
RETURNS (VAL VARCHAR(250))
AS
DECLARE VARIABLE T VARCHAR(250);
BEGIN
  SELECT VAL FROM OBJ_PAR_VALUE(:OBJID, :PARID, :TYP, 1, :PVARIANT, 0) INTO :T;
  VAL = T;
  IF (PMODE IN (1, 2) AND T IS NOT NULL) THEN
  BEGIN
    T = TRIM(REPLACE(T, ',', '.'));
    BEGIN
      IF (PMODE = 1) THEN
        VAL = CAST(CAST(T AS DOUBLE PRECISION) AS BIGINT);
      ELSE
        VAL = CAST(T AS DOUBLE PRECISION);
      WHEN ANY DO
        VAL = NULL;
    END
  END
  SUSPEND;
END^

-- Sets the calculation state PSTATE of stored rows. PLEVEL 1 to 4 (a run that does not recalculate):
-- the rows of protected object OBJID at that level and below it, 1 its FIRE_DEPO_BUILD rows, 2 their
-- rooms, 3 the rooms' fire sources, 4 their work places (a row kept keeps the rows beneath it). Any
-- other PLEVEL is the kind of an edited object: its depot rows, and every protected-object row whose
-- tree names the object (the object itself, its depot, a room, fire source or work place of it)
-- with all rows below it. PTASK is not read.
CREATE PROCEDURE FIRE_DEPO_SETOBJSTATE (OBJID D_ID, PSTATE INTEGER, PLEVEL INTEGER, PTASK D_ID)
AS
DECLARE VARIABLE BID D_ID;
BEGIN
  IF (PLEVEL BETWEEN 1 AND 4) THEN
  BEGIN
    FOR SELECT ID FROM FIRE_DEPO_BUILD WHERE IDO = :OBJID INTO :BID DO
    BEGIN
      IF (PLEVEL <= 1) THEN
        UPDATE FIRE_DEPO_BUILD SET CALC = :PSTATE WHERE ID = :BID;
      IF (PLEVEL <= 2) THEN
        UPDATE FIRE_DEPO_ROOM SET CALC = :PSTATE WHERE ID1 = :BID;
      IF (PLEVEL <= 3) THEN
        UPDATE FIRE_DEPO_FIRE SET CALC = :PSTATE WHERE ID1 IN (SELECT ID FROM FIRE_DEPO_ROOM WHERE ID1 = :BID);
      UPDATE FIRE_DEPO_WORK SET CALC = :PSTATE WHERE ID1 IN (SELECT F.ID FROM FIRE_DEPO_FIRE F
        JOIN FIRE_DEPO_ROOM R ON R.ID = F.ID1 WHERE R.ID1 = :BID);
    END
    EXIT;
  END
  UPDATE FIRE_DEPO_DEPO SET CALC = :PSTATE WHERE IDO = :OBJID;
  FOR SELECT B.ID FROM FIRE_DEPO_BUILD B
    WHERE B.IDO = :OBJID OR B.ID1 IN (SELECT D.ID FROM FIRE_DEPO_DEPO D WHERE D.IDO = :OBJID)
      OR B.ID IN (SELECT R.ID1 FROM FIRE_DEPO_ROOM R WHERE R.IDO = :OBJID
        OR R.ID IN (SELECT F.ID1 FROM FIRE_DEPO_FIRE F WHERE F.IDO = :OBJID
          OR F.ID IN (SELECT W.ID1 FROM FIRE_DEPO_WORK W WHERE W.IDO = :OBJID)))
    INTO :BID DO
  BEGIN
    UPDATE FIRE_DEPO_BUILD SET CALC = :PSTATE WHERE ID = :BID;
    UPDATE FIRE_DEPO_ROOM SET CALC = :PSTATE WHERE ID1 = :BID;
    UPDATE FIRE_DEPO_FIRE SET CALC = :PSTATE WHERE ID1 IN (SELECT ID FROM FIRE_DEPO_ROOM WHERE ID1 = :BID);
    UPDATE FIRE_DEPO_WORK SET CALC = :PSTATE WHERE ID1 IN (SELECT F.ID FROM FIRE_DEPO_FIRE F
      JOIN FIRE_DEPO_ROOM R ON R.ID = F.ID1 WHERE R.ID1 = :BID);
  END
END^

SET TERM ; ^
