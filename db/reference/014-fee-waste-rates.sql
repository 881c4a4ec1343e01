-- The rates of waste placement (roubles per tonne within the limit; LIMIT5 keeps five times as much,
-- the over-limit rate before 2020: the fee takes the over-limit coefficient of the year from
-- FEE_LAW_COEFF) by rate code (1 to 4 the classes, 5 to 7 class V of the mining and processing
-- industry and the others, 8 class IV solid municipal waste), and the indexation coefficients of a
-- document's rates by year.
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1031300344, 'Постановление Правительства РФ от 12.06.2003 N 344 (размещение отходов)', '2003-06-12', 0);
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1031300913, 'Постановление Правительства РФ от 13.09.2016 N 913 (размещение отходов)', '2016-01-01', 0);
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1031800758, 'Постановление Правительства РФ от 29.06.2018 N 758 (твердые коммунальные отходы IV класса)', '2018-01-01', 0);
INSERT INTO KINDDOC (IDNMD, DOC, DI, UPD) VALUES (1032502409, 'Распоряжение Правительства РФ от 01.09.2025 N 2409-р (размещение отходов, 2026 - 2030 гг.)', '2026-01-01', 0);

-- Government decree of 12.06.2003 N 344 as amended by decree of 01.07.2005 N 410: the
-- norms to 2015.
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100001, 1, 'Отходы I класса опасности', '2003-06-12', '2015-12-31', 1739.2, 8696.0, 1031300344);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100002, 2, 'Отходы II класса опасности', '2003-06-12', '2015-12-31', 745.4, 3727.0, 1031300344);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100003, 3, 'Отходы III класса опасности', '2003-06-12', '2015-12-31', 497.0, 2485.0, 1031300344);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100004, 4, 'Отходы IV класса опасности', '2003-06-12', '2015-12-31', 248.4, 1242.0, 1031300344);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100005, 5, 'Отходы V класса опасности добывающей промышленности', '2003-06-12', '2015-12-31', 0.4, 2.0, 1031300344);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100006, 6, 'Отходы V класса опасности перерабатывающей промышленности', '2003-06-12', '2015-12-31', 15.0, 75.0, 1031300344);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100015, 7, 'Прочие отходы V класса опасности', '2003-06-12', '2015-12-31', 8.0, 40.0, 1031300344);

-- Government decree of 13.09.2016 N 913, the rates of 2016.
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100021, 1, 'Отходы I класса опасности (чрезвычайно опасные)', '2016-01-01', '2016-12-31', 4452.4, 22262.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100022, 2, 'Отходы II класса опасности (высокоопасные)', '2016-01-01', '2016-12-31', 1908.2, 9541.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100023, 3, 'Отходы III класса опасности (умеренно опасные)', '2016-01-01', '2016-12-31', 1272.3, 6361.5, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100024, 4, 'Отходы IV класса опасности (малоопасные)', '2016-01-01', '2016-12-31', 635.9, 3179.5, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100025, 5, 'Отходы V класса опасности (практически неопасные) добывающей промышленности', '2016-01-01', '2016-12-31', 1.0, 5.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100026, 6, 'Отходы V класса опасности (практически неопасные) перерабатывающей промышленности', '2016-01-01', '2016-12-31', 38.4, 192.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100027, 7, 'Прочие отходы V класса опасности (практически неопасные)', '2016-01-01', '2016-12-31', 16.6, 83.0, 1031300913);

-- Government decree of 13.09.2016 N 913, the rates set for 2018, which serve from 2017 (with the
-- coefficient of 2017 below) to 2025 with the coefficients of the years.
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100007, 1, 'Отходы I класса опасности (чрезвычайно опасные)', '2017-01-01', '2025-12-31', 4643.7, 23218.5, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100008, 2, 'Отходы II класса опасности (высокоопасные)', '2017-01-01', '2025-12-31', 1990.2, 9951.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100009, 3, 'Отходы III класса опасности (умеренно опасные)', '2017-01-01', '2025-12-31', 1327.0, 6635.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100010, 4, 'Отходы IV класса опасности (малоопасные)', '2017-01-01', '2025-12-31', 663.2, 3316.0, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100011, 5, 'Отходы V класса опасности (практически неопасные) добывающей промышленности', '2017-01-01', '2025-12-31', 1.1, 5.5, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100012, 6, 'Отходы V класса опасности (практически неопасные) перерабатывающей промышленности', '2017-01-01', '2025-12-31', 40.1, 200.5, 1031300913);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100013, 7, 'Прочие отходы V класса опасности (практически неопасные)', '2017-01-01', '2025-12-31', 17.3, 86.5, 1031300913);

-- The own rate of solid municipal waste of class IV, 95 roubles a tonne: Government decree of
-- 29.06.2018 N 758 (2018), kept by decree of 16.02.2019 N 156 for 2019 to 2023 and by decree of
-- 23.05.2024 N 638 for 2024; the Government's decree of April 2025 indexes it by 4.2 per cent to 99
-- (its number not found in a published text).
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100014, 8, 'Твердые коммунальные отходы IV класса опасности (малоопасные)', '2018-01-01', '2018-12-31', 95.0, 475.0, 1031800758);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100041, 8, 'Твердые коммунальные отходы IV класса опасности (малоопасные)', '2019-01-01', '2023-12-31', 95.0, 475.0, 1031800758);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100046, 8, 'Твердые коммунальные отходы IV класса опасности (малоопасные)', '2024-01-01', '2024-12-31', 95.0, 475.0, 1031800758);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100047, 8, 'Твердые коммунальные отходы IV класса опасности (малоопасные)', '2025-01-01', '2025-12-31', 99.0, 495.0, 1031800758);

-- Government order of 01.09.2025 N 2409-р: the rates of classes I to V, the same in each year from
-- 2026 to 2030, to be indexed by the coefficient of the year of decree of 27.12.2025 N 2167 (none is
-- held here yet); solid municipal waste of class IV its rate of 2026 (it rises to 823 in 2030).
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100031, 1, 'Отходы I класса опасности (чрезвычайно опасные)', '2026-01-01', NULL, 7620.6, 38103.0, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100032, 2, 'Отходы II класса опасности (высокоопасные)', '2026-01-01', NULL, 3266.0, 16330.0, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100033, 3, 'Отходы III класса опасности (умеренно опасные)', '2026-01-01', NULL, 2177.7, 10888.5, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100034, 4, 'Отходы IV класса опасности (малоопасные)', '2026-01-01', NULL, 1088.3, 5441.5, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100035, 5, 'Отходы V класса опасности (практически неопасные) добывающей промышленности', '2026-01-01', NULL, 1.8, 9.0, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100036, 6, 'Отходы V класса опасности (практически неопасные) перерабатывающей промышленности', '2026-01-01', NULL, 65.8, 329.0, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100037, 7, 'Прочие отходы V класса опасности (практически неопасные)', '2026-01-01', NULL, 28.4, 142.0, 1032502409);
INSERT INTO B1100 (ID, KTV, NAME, BDATE, EDATE, LIMIT, LIMIT5, IDNMD) VALUES (1100048, 8, 'Твердые коммунальные отходы IV класса опасности (малоопасные)', '2026-01-01', NULL, 190.0, 950.0, 1032502409);

-- Government decree of 19.11.2014 N 1219: the coefficient of 2015 to the norms of decree N 344 (2.45;
-- 2.56 and 2.67 for 2016 and 2017, when decree N 913 replaced the norms).
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300344, 2015, 2.45);
-- The 2018 rates of decree N 913 stand for its rates of 2017 with the coefficient 0.96 (as first
-- entered; not checked against the published rates of 2017).
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2017, 0.96);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2018, 1);
-- Government decree of 29.06.2018 N 758, p. 2: the 2018 rates with the coefficient 1.04 in 2019.
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2019, 1.04);
-- Government decree of 24.01.2020 N 39 (2020) and decree of 11.09.2020 N 1393 (2021): the 2018 rates
-- with the coefficient 1.08.
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2020, 1.08);
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2021, 1.08);
-- Government decree of 01.03.2022 N 274: the 2018 rates with the coefficient 1.19 in 2022.
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2022, 1.19);
-- The Government's coefficient of 2023 to the 2018 rates (as first entered; its decree not found in
-- a published text).
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2023, 1.26);
-- Government decree of 17.04.2024 N 492: the 2018 rates with the coefficient 1.32 in 2024.
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2024, 1.32);
-- The coefficient of 2025 as first entered (not found in a published text).
INSERT INTO KIND (DOCID, YEAR_, KIND) VALUES (1031300913, 2025, 1.37);
