-- Tables of the mass and evaporation calculators.

-- Detail rows of a calculation row (IDM = HELDRA_INFO.ID): tables and chart points, VAR1 the
-- argument (a distance), the others the method's values. The room-mass calculator keeps its
-- emptying pipeline sections here (VAR1 length, VAR8 inner radius, m), the vapour-mass calculator its
-- evaporation sources, told apart by VAR8 = 777777 (NAME, VAR1 area, VAR2 time, VAR4 intensity,
-- VAR3 mass). The fuel-air explosion's distance table: VAR8 overpressure (kPa), VAR9 impulse (Pa s),
-- VAR3, VAR4, VAR5, VAR10, VAR11 probabilities of damage (%), VAR2 the row's colour. The spreading
-- of a liquid keeps its distance table here (VAR1 distance, VAR10 arrival time, VAR4 depth, VAR5
-- velocity), the outflow of a liquid its time table (VAR1 time, VAR4 flow, VAR5 level), the spilled
-- oil its pipeline sections (VAR1 length).
-- The fire methods' distance tables: VAR4 transmittance, VAR5 heat flux, VAR8 probit, VAR3
-- probability; the pool fire adds the flux, probit and probability without wind (VAR10, VAR9,
-- VAR12) and the fire methods the equipment's probit and probability (VAR13, VAR14).
CREATE TABLE HELDRA_ADDONS (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  NAME VARCHAR(250),
  VAR1 DOUBLE PRECISION,
  VAR2 DOUBLE PRECISION,
  VAR3 DOUBLE PRECISION,
  VAR4 DOUBLE PRECISION,
  VAR5 DOUBLE PRECISION,
  VAR6 DOUBLE PRECISION,
  VAR7 DOUBLE PRECISION,
  VAR8 DOUBLE PRECISION,
  VAR9 DOUBLE PRECISION,
  VAR10 DOUBLE PRECISION,
  VAR11 DOUBLE PRECISION,
  VAR12 DOUBLE PRECISION,
  VAR13 DOUBLE PRECISION,
  VAR14 DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_ADDONS PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_ADDONS1 ON HELDRA_ADDONS (IDM);

-- Surface materials a liquid spills onto: density RHO (kg/m3), heat capacity C0 (kJ/(kg K)) and
-- heat conductivity LAMBDA (W/(m K)).
CREATE TABLE KLSMMAT (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  RHO DOUBLE PRECISION,
  C0 DOUBLE PRECISION,
  LAMBDA DOUBLE PRECISION,
  CONSTRAINT PK_KLSMMAT PRIMARY KEY (ID)
);

-- The coefficient η of an unheated liquid's evaporation by the air speed over the surface and the
-- air temperature (NAME says which).
CREATE TABLE HELDRA_WCOEFF (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  VAL DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_WCOEFF PRIMARY KEY (ID)
);
