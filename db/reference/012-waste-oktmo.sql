-- A sample region of the municipal territories classifier (OKTMO) with its eleven-digit codes:
-- the subject, its municipal districts and urban districts, settlements below them.

INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01000000000', 'Алтайский край', 'г Барнаул', '01000000000', 1, 1, '1');
INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01601000000', 'Алейский муниципальный район', 'г Алейск', '01201000000', 2, 1, '1');
INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01601402000', 'Безголосовский сельсовет', 'с Безголосово', '01201802000', 3, 1, '1');
INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01601402101', 'с Безголосово', NULL, '01201802001', 4, 2, '1');
INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01601402106', 'п Мамонтовский', NULL, '01201802003', 4, 2, '1');
INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01701000000', 'город Барнаул', 'г Барнаул', '01401000000', 2, 1, '1');
INSERT INTO KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) VALUES ('01701000001', 'г Барнаул', NULL, '01401000000', 2, 2, '1');
