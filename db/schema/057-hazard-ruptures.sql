-- Reference tables of the thrown-objects window, read through the classifier library's picker.

-- Drag coefficients of bodies: CD the coefficient of a body in the flow.
CREATE TABLE KLCD (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CD DOUBLE PRECISION,
  CONSTRAINT PK_KLCD PRIMARY KEY (ID)
);
INSERT INTO KLCD (ID, NAME, CD) VALUES (1, 'Шар', 0.47);
INSERT INTO KLCD (ID, NAME, CD) VALUES (2, 'Полусфера (выпуклостью к потоку)', 0.42);
INSERT INTO KLCD (ID, NAME, CD) VALUES (3, 'Куб (гранью к потоку)', 1.05);
INSERT INTO KLCD (ID, NAME, CD) VALUES (4, 'Куб (ребром к потоку)', 0.8);
INSERT INTO KLCD (ID, NAME, CD) VALUES (5, 'Цилиндр (торцом к потоку)', 0.82);
INSERT INTO KLCD (ID, NAME, CD) VALUES (6, 'Цилиндр (боковой поверхностью к потоку)', 1.2);
INSERT INTO KLCD (ID, NAME, CD) VALUES (7, 'Пластина (плоскостью к потоку)', 1.28);
INSERT INTO KLCD (ID, NAME, CD) VALUES (8, 'Конус (вершиной к потоку)', 0.5);

-- Lift and drag of a fragment's bearing surfaces by the angle of attack ALPHA (degrees, the key):
-- CL1, CD1 of the largest surface, CL2, CD2 of the smallest.
CREATE TABLE KLPSLS (
  ALPHA INTEGER NOT NULL,
  NAME VARCHAR(250),
  CL1 DOUBLE PRECISION,
  CD1 DOUBLE PRECISION,
  CL2 DOUBLE PRECISION,
  CD2 DOUBLE PRECISION,
  CONSTRAINT PK_KLPSLS PRIMARY KEY (ALPHA)
);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (0, 'Угол атаки 0°', 0, 0.05, 0, 1.2);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (10, 'Угол атаки 10°', 0.6, 0.15, 0.1, 1.15);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (20, 'Угол атаки 20°', 1.0, 0.4, 0.2, 1.1);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (30, 'Угол атаки 30°', 0.9, 0.6, 0.25, 1.0);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (45, 'Угол атаки 45°', 0.8, 0.9, 0.3, 0.9);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (60, 'Угол атаки 60°', 0.6, 1.1, 0.25, 0.7);
INSERT INTO KLPSLS (ALPHA, NAME, CL1, CD1, CL2, CD2) VALUES (90, 'Угол атаки 90°', 0, 1.2, 0, 0.05);
