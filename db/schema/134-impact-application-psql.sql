-- Procedures of the state-registration application.

SET TERM ^ ;

-- Every descendant (IDVAL) of the node PROOT of a tree table PTABLE whose rows name their parent in
-- PPARENT and themselves in PKEY, at any depth. The three names must be columns of a table of the
-- database; anything else returns nothing. A loop in the tree ends after 100 levels.
CREATE PROCEDURE GETALLCHILDS (PTABLE VARCHAR(63), PPARENT VARCHAR(63), PKEY VARCHAR(63), PROOT INTEGER)
RETURNS (IDVAL INTEGER)
AS
DECLARE VARIABLE T VARCHAR(63);
DECLARE VARIABLE P VARCHAR(63);
DECLARE VARIABLE K VARCHAR(63);
BEGIN
  T = UPPER(TRIM(PTABLE));
  P = UPPER(TRIM(PPARENT));
  K = UPPER(TRIM(PKEY));
  IF ((SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T
       AND TRIM(RDB$FIELD_NAME) IN (:P, :K)) <> 2) THEN
    EXIT;
  FOR EXECUTE STATEMENT (
      'WITH RECURSIVE TREE (IDVAL, DEPTH) AS (SELECT "' || K || '", 1 FROM "' || T || '" WHERE "' || P ||
      '" = ? UNION ALL SELECT A."' || K || '", TREE.DEPTH + 1 FROM "' || T || '" A JOIN TREE ON A."' || P ||
      '" = TREE.IDVAL WHERE TREE.DEPTH < 100) SELECT DISTINCT IDVAL FROM TREE') (PROOT)
    INTO :IDVAL
  DO
    SUSPEND;
END^

SET TERM ; ^
