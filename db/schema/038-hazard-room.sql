-- Tables of the excess-pressure calculation in a room.

-- The tabulated coefficient Z of participation of the fuel in combustion, offered beside its
-- calculation: one row for each kind of fuel, NAME says which.
CREATE TABLE HELDRA_KOEFFZ (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  Z DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_KOEFFZ PRIMARY KEY (ID)
);
