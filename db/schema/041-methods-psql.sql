-- Procedures of the emission method library.

SET TERM ^ ;

-- Copies a calculation's input rows from OLD_ID to NEW_ID through the procedure its method registered
-- in METHOD_COPY; a method without one has nothing to copy. Procedure names come from that table
-- only, never from the caller.
CREATE PROCEDURE COPYMETODICS (KOD INTEGER, OLD_ID BIGINT, NEW_ID BIGINT)
AS
DECLARE COPY_PROC VARCHAR(63);
BEGIN
  SELECT PROC_NAME FROM METHOD_COPY WHERE KOD = :KOD INTO :COPY_PROC;
  IF (COPY_PROC IS NOT NULL) THEN
    EXECUTE STATEMENT ('EXECUTE PROCEDURE ' || COPY_PROC || '(?, ?)') (:OLD_ID, :NEW_ID);
END^

SET TERM ; ^
