-- The norms of water consumption (TIP 0) and discharge (TIP 1) per unit of an enterprise's products:
-- the indicators of the norm tables (WP_VVPTO: ZG 1 a group header, 2 an emphasised row; CHTO the
-- digits of the value columns that are typed: 0 POK0, 1 POK1, 2 POK2, 3 POK3, 4 VSG) and the values
-- of one indicator for one product (PROD: SPRPPR.ID) and year.

CREATE TABLE WP_VVPTO (
  ID INTEGER NOT NULL,
  TIP SMALLINT NOT NULL,
  NAME VARCHAR(250),
  ZG SMALLINT,
  CHTO VARCHAR(10),
  CONSTRAINT PK_WP_VVPTO PRIMARY KEY (TIP, ID)
);

CREATE TABLE WP_VVPTO_POK (
  ID VARCHAR(20) NOT NULL,
  IDP INTEGER NOT NULL,
  TIP SMALLINT NOT NULL,
  KODP D_KODP,
  YEAR_ D_YEAR NOT NULL,
  PROD VARCHAR(20) NOT NULL,
  POK0 DOUBLE PRECISION,
  POK1 DOUBLE PRECISION,
  POK2 DOUBLE PRECISION,
  POK3 DOUBLE PRECISION,
  VSG DOUBLE PRECISION,
  CONSTRAINT PK_WP_VVPTO_POK PRIMARY KEY (ID),
  CONSTRAINT UQ_WP_VVPTO_POK UNIQUE (PROD, YEAR_, TIP, IDP)
);
