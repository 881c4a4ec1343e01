-- The rates of the air pollution fee for stationary sources (B0306: roubles per tonne within the
-- permissible emission, by regulation, pollutant line and pollutant) and the indexation coefficients
-- of a regulation's rates by year (KIND). A calculation takes the regulation of its year
-- (STATIONARY_NORM_DOCUMENT) and the coefficient of that regulation and year.

-- Government decree of 12.06.2003 N 344 and its amendment by decree of 01.07.2005 N 410: the norms
-- to 2015 (its appendix 1: nitrogen dioxide and ammonia 52, sulphur dioxide 40 roubles a tonne within
-- the permissible emissions; 21 is sulphur trioxide's).
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400000,
  'Постановление Правительства РФ от 12.06.2003 N 344', '2003-06-12', 0);
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400100,
  'Постановление Правительства РФ от 01.07.2005 N 410', '2005-07-01', 1);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400000, 1, 303, 'Аммиак', 52);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400000, 2, 301, 'Азота диоксид', 52);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400000, 3, 330, 'Серы диоксид', 40);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400000, 4, 337, 'Углерода оксид', 0.6);
-- Government decree of 19.11.2014 N 1219: the norms of decree N 344 with the coefficient 2.45 in 2015
-- (2.56 in 2016 and 2.67 in 2017, when decree N 913 set rates of its own).
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400000, 2015, 2.45);

-- Government decree of 13.09.2016 N 913: its rates of 2016, of 2017 and of 2018; those of 2018
-- serve to 2024 with the coefficients of the years below.
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400110,
  'Постановление Правительства РФ от 13.09.2016 N 913 (2016 г.)', '2016-01-01', 0);
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400111,
  'Постановление Правительства РФ от 13.09.2016 N 913 (2017 г.)', '2017-01-01', 0);
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400112,
  'Постановление Правительства РФ от 13.09.2016 N 913 (2018 - 2024 гг.)', '2018-01-01', 0);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400112, 1, 303, 'Аммиак', 138.8);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400112, 2, 301, 'Азота диоксид', 138.8);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400112, 3, 330, 'Серы диоксид', 45.4);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400112, 4, 337, 'Углерода оксид', 1.6);

-- The coefficients of the years to the 2018 rates of decree N 913: decree of 29.06.2018 N 758
-- (2019), decree of 24.01.2020 N 39 (2020), decree of 11.09.2020 N 1393 (2021), decree of
-- 01.03.2022 N 274 (2022), the Government's decree on 2023 (its number not found in a published
-- text), decree of 17.04.2024 N 492 (2024).
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400112, 2019, 1.04);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400112, 2020, 1.08);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400112, 2021, 1.08);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400112, 2022, 1.19);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400112, 2023, 1.26);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1020400112, 2024, 1.32);

-- Government order of 10.07.2025 N 1852-р (with decree of 10.07.2025 N 1034): the rates of 2025.
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400125,
  'Распоряжение Правительства РФ от 10.07.2025 N 1852-р (2025 г.)', '2025-01-01', 0);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400125, 2, 301, 'Азота диоксид', 209.59);

-- Government order of 01.09.2025 N 2409-р: the rates of 2026 to 2030, those of 2026 here.
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1020400126,
  'Распоряжение Правительства РФ от 01.09.2025 N 2409-р (2026 г.)', '2026-01-01', 0);
INSERT INTO B0306 (ID, NUM, KDZV, NAMEZV, PDV) VALUES (1020400126, 2, 301, 'Азота диоксид', 219);
