-- The oil-spill response methods' reference: the machines of an emergency rescue unit with the norm
-- time of loading or unloading one (TIMEN, man-hours) and the riggers it takes (KTAK).
CREATE TABLE KLTIMELOADING (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  TIMEN DOUBLE PRECISION,
  KTAK INTEGER,
  CONSTRAINT PK_KLTIMELOADING PRIMARY KEY (ID)
);
