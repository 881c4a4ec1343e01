-- The newer modules' data of the demo enterprise: its water reports of the current year and the
-- year before (the data module's report table).

INSERT INTO WATER_REPORTS (YEAR_, KODP, KR) VALUES (EXTRACT(YEAR FROM CURRENT_DATE), '0000001', '50');
INSERT INTO WATER_REPORTS (YEAR_, KODP, KR) VALUES (EXTRACT(YEAR FROM CURRENT_DATE) - 1, '0000001', '50');
