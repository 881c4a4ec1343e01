-- The mudflow calculation's object types: the total pressure of the flow (in 10^5 Pa) from which an
-- object of the type suffers weak (P1), medium (P2), strong (P3) damage and destruction (P4).
CREATE TABLE KLSELICRASH (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  P1 DOUBLE PRECISION,
  P2 DOUBLE PRECISION,
  P3 DOUBLE PRECISION,
  P4 DOUBLE PRECISION,
  CONSTRAINT PK_KLSELICRASH PRIMARY KEY (ID)
);
