-- New row identifiers: every module takes them with "select ID from GENID".

CREATE SEQUENCE GEN_GENID;

SET TERM ^ ;

-- One row with a new identifier at each read.
CREATE PROCEDURE GENID
RETURNS (ID D_ID)
AS
BEGIN
  ID = NEXT VALUE FOR GEN_GENID;
  SUSPEND;
END^

SET TERM ; ^
