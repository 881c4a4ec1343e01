-- Reference table of the compression-wave window of a ruptured gas pipeline, read through the
-- classifier library's picker: the rupture length L (m) of a pipeline of the nominal diameter D (mm).
-- The rows come with the gas company's standard; the window reads the row of the chosen diameter.
CREATE TABLE STO_LD (
  D INTEGER NOT NULL,
  L DOUBLE PRECISION,
  CONSTRAINT PK_STO_LD PRIMARY KEY (D)
);
