-- Flames of liquid hydrocarbon fuels: the mean surface emissive power EF (kW/m2) and the specific
-- mass burning rate M (kg/(m2*s)) as the published table gives them for a fire of 10 m in diameter
-- (rows 1 to 5) and of 50 m (rows 21 to 25, left out where only the burning rate is picked).
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (1, 'СПГ (метан)', 220, 0.08);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (2, 'СУГ (пропан-бутан)', 80, 0.1);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (3, 'Бензин', 60, 0.06);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (4, 'Дизельное топливо', 40, 0.04);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (5, 'Нефть', 25, 0.04);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (21, 'СПГ (метан), очаг 50 м', 120, 0.08);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (22, 'СУГ (пропан-бутан), очаг 50 м', 40, 0.1);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (23, 'Бензин, очаг 50 м', 25, 0.06);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (24, 'Дизельное топливо, очаг 50 м', 18, 0.04);
INSERT INTO HELDRA_DENSITYHR (ID, NAME, EF, M) VALUES (25, 'Нефть, очаг 50 м', 10, 0.04);
