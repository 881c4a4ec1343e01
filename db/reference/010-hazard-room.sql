-- The coefficient Z of participation of the fuel in combustion as the method's table gives it.
INSERT INTO HELDRA_KOEFFZ (ID, NAME, Z) VALUES (1, 'Водород', 1.0);
INSERT INTO HELDRA_KOEFFZ (ID, NAME, Z) VALUES (2, 'Горючие газы (кроме водорода)', 0.5);
INSERT INTO HELDRA_KOEFFZ (ID, NAME, Z) VALUES (3, 'Легковоспламеняющиеся и горючие жидкости, нагретые до температуры вспышки и выше', 0.3);
INSERT INTO HELDRA_KOEFFZ (ID, NAME, Z) VALUES (4, 'Легковоспламеняющиеся и горючие жидкости, нагретые ниже температуры вспышки, при наличии возможности образования аэрозоля', 0.3);
INSERT INTO HELDRA_KOEFFZ (ID, NAME, Z) VALUES (5, 'Легковоспламеняющиеся и горючие жидкости, нагретые ниже температуры вспышки, при отсутствии возможности образования аэрозоля', 0);
