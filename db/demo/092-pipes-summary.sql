-- The risk element of the demo oil pipeline: its three sections with their characteristic, length
-- and conditional leak probability, as the average loss mass window lists them; and the pipeline
-- marked with its sections for the calculation by sections.
INSERT INTO RISK_ELEM (ID, ID1, ID2, NAIM, XAR, KOL, UVER)
  VALUES ('9023001', '3009001', '3009011', 'участок 1', 'Пересечение с оврагом', 1200, 0.00012);
INSERT INTO RISK_ELEM (ID, ID1, ID2, NAIM, XAR, KOL, UVER)
  VALUES ('9023002', '3009001', '3009012', 'участок 2', 'Пойма ручья', 800, 0.00009);
INSERT INTO RISK_ELEM (ID, ID1, ID2, NAIM, XAR, KOL, UVER)
  VALUES ('9023003', '3009001', '3009013', 'участок 3', 'Пашня', 600, 0.00005);

INSERT INTO B3002POINTS (ID, ID3002, MODE) VALUES ('9023101', '3009001', 999);
INSERT INTO B3002POINTS (ID, ID3002, MODE) VALUES ('9023102', '3009011', 999);
INSERT INTO B3002POINTS (ID, ID3002, MODE) VALUES ('9023103', '3009012', 999);
INSERT INTO B3002POINTS (ID, ID3002, MODE) VALUES ('9023104', '3009013', 999);
