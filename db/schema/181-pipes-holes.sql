-- The pipelines module's accident openings: one row per opening of a calculation's parameter row
-- (ID3002 a HELDRA_INFO row). KIND the shape (0 circle ... 7 oval), A, B, C its dimensions (m), S the
-- area (m2), DEKV the equivalent diameter (m), RE the Reynolds number and MU the discharge
-- coefficient of the opening, QJ the liquid and QO the oil flow through it (m3/h), V the oil volume
-- (m3) and M the oil mass (t) that left through it; ISMAX 'X' on the largest opening of the accident
-- type calculation.
CREATE TABLE B3002HOLE (
  ID VARCHAR(40) NOT NULL,
  ID3002 VARCHAR(40),
  KIND INTEGER,
  A DOUBLE PRECISION,
  B DOUBLE PRECISION,
  C DOUBLE PRECISION,
  S DOUBLE PRECISION,
  DEKV DOUBLE PRECISION,
  RE DOUBLE PRECISION,
  MU DOUBLE PRECISION,
  QJ DOUBLE PRECISION,
  QO DOUBLE PRECISION,
  V DOUBLE PRECISION,
  M DOUBLE PRECISION,
  ISMAX VARCHAR(1),
  CONSTRAINT PK_B3002HOLE PRIMARY KEY (ID)
);
CREATE INDEX IDX_B3002HOLE1 ON B3002HOLE (ID3002);

-- The printed calculations' scratch rows carry up to six HTML texts of an opening.
ALTER TABLE HELDRA_DESCR ALTER COLUMN NAME TYPE VARCHAR(4000);
ALTER TABLE HELDRA_DESCR ALTER COLUMN VAL TYPE VARCHAR(2000);
ALTER TABLE HELDRA_DESCR ADD VAL02 BLOB SUB_TYPE TEXT;
ALTER TABLE HELDRA_DESCR ADD VAL03 BLOB SUB_TYPE TEXT;
ALTER TABLE HELDRA_DESCR ADD VAL04 BLOB SUB_TYPE TEXT;

-- The parameter row's FLAGS holds texts as well: the accident type of the pipelines ("Порыв",
-- "Прокол") beside the risk field's object codes.
ALTER TABLE HELDRA_INFO ALTER COLUMN FLAGS TYPE VARCHAR(40);
