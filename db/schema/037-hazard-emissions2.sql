-- Reference values the tank-emission windows pick.

-- Coefficient K3 of the technical means that reduce the losses of a storage tank.
CREATE TABLE AIR_TSSP (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  K3 DOUBLE PRECISION,
  CONSTRAINT PK_AIR_TSSP PRIMARY KEY (ID)
);

-- Coefficient K4 of the saturation of a transport tank's gas space with vapours.
CREATE TABLE AIR_STNAS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  K4 DOUBLE PRECISION,
  CONSTRAINT PK_AIR_STNAS PRIMARY KEY (ID)
);
