-- Filling the passport's equipment tables from table 4.2.
SET TERM ^ ;

-- Replaces the rows of the enterprise, region and year in TABLE43 (mode 1) or TABLE44 with the
-- compositions of its baths (mode 2) by one row for each shop number and inventory number of the
-- equipment that table 4.2 records for that year, under its processes or, for shops that keep it
-- so, under its operations. Mode 3 fills table 6.4.2 once that table exists.
CREATE PROCEDURE COPY42_43 (PKODP D_KODP, PREG D_REG, PYEAR INTEGER, PMODE INTEGER)
AS
DECLARE NZ VARCHAR(20);
DECLARE IN_ VARCHAR(30);
DECLARE NEWID INTEGER;
BEGIN
  IF (PMODE = 1) THEN
    DELETE FROM TABLE43 WHERE KODP = :PKODP AND REG STARTING WITH :PREG AND YEAR_ = :PYEAR;
  ELSE IF (PMODE = 2) THEN
  BEGIN
    DELETE FROM TABLE44L1 WHERE ID44 IN
      (SELECT B.ID FROM TABLE44 B WHERE B.KODP = :PKODP AND B.REG STARTING WITH :PREG AND B.YEAR_ = :PYEAR);
    DELETE FROM TABLE44 WHERE KODP = :PKODP AND REG STARTING WITH :PREG AND YEAR_ = :PYEAR;
  END
  ELSE
    EXIT;
  FOR SELECT DISTINCT S.NZ, E.IN_
      FROM TABLE42 S
      JOIN TABLE42L1 P ON P.ID42 = S.ID
      JOIN TABLE42L2 T ON T.ID42 = P.ID
      LEFT JOIN TABLE42L3 O ON O.ID42 = T.ID AND S.INCL_TO = 1
      JOIN TABLE42L4 E ON E.ID42 = IIF(S.INCL_TO = 1, O.ID, T.ID)
      WHERE S.KODP = :PKODP AND S.REG STARTING WITH :PREG AND S.YEAR_ = :PYEAR
      ORDER BY S.NZ, E.IN_
      INTO :NZ, :IN_ DO
  BEGIN
    SELECT ID FROM GENID INTO :NEWID;
    IF (PMODE = 1) THEN
      INSERT INTO TABLE43 (ID, KODP, REG, YEAR_, NZ, IN_) VALUES (:NEWID, :PKODP, :PREG, :PYEAR, :NZ, :IN_);
    ELSE
      INSERT INTO TABLE44 (ID, KODP, REG, YEAR_, NZ, IN_) VALUES (:NEWID, :PKODP, :PREG, :PYEAR, :NZ, :IN_);
  END
END^

SET TERM ; ^
