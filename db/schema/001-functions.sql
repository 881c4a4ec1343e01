-- Functions the modules' statements call. Values that may be missing are read through them, so that
-- a null or empty value counts as 0 or as an empty text.

SET TERM ^ ;

-- The numeric value of a number or of a number text ("12,5" too); 0 for null, empty or any text
-- that is not a number.
CREATE FUNCTION GNV (X VARCHAR(1000))
RETURNS DOUBLE PRECISION
AS
DECLARE VARIABLE T VARCHAR(1000);
BEGIN
  T = TRIM(REPLACE(X, ',', '.'));
  IF (T IS NULL OR T = '') THEN
    RETURN 0;
  RETURN CAST(T AS DOUBLE PRECISION);
  WHEN ANY DO
    RETURN 0;
END^

-- The same as GNV under the other name the statements use.
CREATE FUNCTION GETNUMVALUE (X VARCHAR(1000))
RETURNS DOUBLE PRECISION
AS
BEGIN
  RETURN GNV(X);
END^

-- The text, or an empty text for null.
CREATE FUNCTION GS (X VARCHAR(8000))
RETURNS VARCHAR(8000)
AS
BEGIN
  RETURN COALESCE(X, '');
END^

-- The characters from position M to position N (both counted from 1, both included); empty when N
-- is before M.
CREATE FUNCTION SUBSTR (S VARCHAR(8000), M INTEGER, N INTEGER)
RETURNS VARCHAR(8000)
AS
BEGIN
  IF (S IS NULL OR M IS NULL OR N IS NULL) THEN
    RETURN NULL;
  IF (M < 1) THEN
    M = 1;
  IF (N < M) THEN
    RETURN '';
  RETURN SUBSTRING(S FROM M FOR N - M + 1);
END^

-- The number of characters, trailing blanks included.
CREATE FUNCTION STRLEN (S VARCHAR(8000))
RETURNS INTEGER
AS
BEGIN
  RETURN CHAR_LENGTH(S);
END^

CREATE FUNCTION LTRIM (S VARCHAR(8000))
RETURNS VARCHAR(8000)
AS
BEGIN
  RETURN TRIM(LEADING FROM S);
END^

CREATE FUNCTION RTRIM (S VARCHAR(8000))
RETURNS VARCHAR(8000)
AS
BEGIN
  RETURN TRIM(TRAILING FROM S);
END^

-- Upper and lower case of Cyrillic letters as well as Latin ones: the case is changed in Unicode.
CREATE FUNCTION ANSIUPPER (S VARCHAR(8000))
RETURNS VARCHAR(8000)
AS
BEGIN
  RETURN UPPER(CAST(S AS VARCHAR(8000) CHARACTER SET UTF8));
END^

CREATE FUNCTION ANSILOWER (S VARCHAR(8000))
RETURNS VARCHAR(8000)
AS
BEGIN
  RETURN LOWER(CAST(S AS VARCHAR(8000) CHARACTER SET UTF8));
END^

SET TERM ; ^
