-- Substances of the common list with their properties from public handbooks (the source of each
-- value is kept with it). Parameters by code and unit:
--   908/107 density of the liquid, kg/m3 (at 20 °C; a gas liquefied: at its boiling point or under
--           its own pressure)
--   401/26  molar mass, kg/mol
--   915/27  boiling point at 101.3 kPa, K;   915/216 the same, °C
--   541/18  lower heat of combustion, kJ/kg; 541/16 J/kg; 541/17 MJ/kg
--   951, 952, 953 / 0  Antoine constants A, B, C: lg P[mm Hg] = A - B / (C + t[°C])
--   43/216  critical temperature, °C;  42/511 critical pressure, kPa
--   904/26  formula (text)
-- Chlorine does not burn: it has no heat of combustion.

INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('1', 'Метан', 'CH4', '74-82-8');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('2', 'Пропан', 'C3H8', '74-98-6');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('3', 'н-Бутан', 'C4H10', '106-97-8');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('4', 'Аммиак', 'NH3', '7664-41-7');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('5', 'Хлор', 'Cl2', '7782-50-5');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('6', 'Бензол', 'C6H6', '71-43-2');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('7', 'Толуол', 'C7H8', '108-88-3');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('8', 'Ацетон', 'C3H6O', '67-64-1');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('9', 'Метанол', 'CH4O', '67-56-1');
INSERT INTO KLSV (KOD, NAME, FORM, CAS) VALUES ('10', 'Этанол', 'C2H6O', '64-17-5');

-- Метан
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 908, 107, 422.6, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 401, 26, 0.016043, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 915, 27, 111.65, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 915, 216, -161.5, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 541, 18, 50030, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 541, 16, 50030000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 541, 17, 50.03, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 951, 0, 6.61184, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 952, 0, 389.93, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 953, 0, 266, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 43, 216, -82.6, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 42, 511, 4599, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('1', 904, 26, 'CH4');

-- Пропан
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 908, 107, 500.5, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 401, 26, 0.044097, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 915, 27, 231.05, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 915, 216, -42.1, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 541, 18, 46330, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 541, 16, 46330000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 541, 17, 46.33, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 951, 0, 6.80398, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 952, 0, 803.81, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 953, 0, 246.99, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 43, 216, 96.7, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 42, 511, 4248, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('2', 904, 26, 'C3H8');

-- н-Бутан
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 908, 107, 578.8, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 401, 26, 0.058123, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 915, 27, 272.65, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 915, 216, -0.5, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 541, 18, 45720, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 541, 16, 45720000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 541, 17, 45.72, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 951, 0, 6.80896, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 952, 0, 935.86, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 953, 0, 238.73, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 43, 216, 152, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 42, 511, 3796, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('3', 904, 26, 'C4H10');

-- Аммиак
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 908, 107, 681.9, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 401, 26, 0.017031, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 915, 27, 239.85, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 915, 216, -33.3, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 541, 18, 18600, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 541, 16, 18600000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 541, 17, 18.6, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 951, 0, 7.3605, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 952, 0, 926.132, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 953, 0, 240.17, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 43, 216, 132.4, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 42, 511, 11333, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('4', 904, 26, 'NH3');

-- Хлор
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 908, 107, 1562.5, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 401, 26, 0.070906, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 915, 27, 239.15, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 915, 216, -34, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 951, 0, 6.9379, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 952, 0, 861.34, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 953, 0, 246.33, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 43, 216, 143.9, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('5', 42, 511, 7991, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('5', 904, 26, 'Cl2');

-- Бензол
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 908, 107, 876.5, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 401, 26, 0.078114, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 915, 27, 353.25, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 915, 216, 80.1, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 541, 18, 40576, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 541, 16, 40576000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 541, 17, 40.576, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 951, 0, 6.90565, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 952, 0, 1211.033, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 953, 0, 220.79, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 43, 216, 289, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 42, 511, 4894, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('6', 904, 26, 'C6H6');

-- Толуол
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 908, 107, 866.9, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 401, 26, 0.092141, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 915, 27, 383.75, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 915, 216, 110.6, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 541, 18, 40940, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 541, 16, 40940000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 541, 17, 40.94, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 951, 0, 6.95464, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 952, 0, 1344.8, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 953, 0, 219.482, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 43, 216, 318.6, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 42, 511, 4126, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('7', 904, 26, 'C7H8');

-- Ацетон
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 908, 107, 789.9, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 401, 26, 0.05808, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 915, 27, 329.25, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 915, 216, 56.1, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 541, 18, 28580, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 541, 16, 28580000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 541, 17, 28.58, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 951, 0, 7.11714, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 952, 0, 1210.595, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 953, 0, 229.664, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 43, 216, 235, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 42, 511, 4700, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('8', 904, 26, 'C3H6O');

-- Метанол
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 908, 107, 791.8, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 401, 26, 0.032042, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 915, 27, 337.85, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 915, 216, 64.7, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 541, 18, 19930, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 541, 16, 19930000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 541, 17, 19.93, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 951, 0, 8.08097, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 952, 0, 1582.271, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 953, 0, 239.726, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 43, 216, 239.4, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 42, 511, 8084, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('9', 904, 26, 'CH4O');

-- Этанол
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 908, 107, 789.3, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 401, 26, 0.046069, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 915, 27, 351.45, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 915, 216, 78.3, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 541, 18, 26800, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 541, 16, 26800000, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 541, 17, 26.8, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 951, 0, 8.20417, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 952, 0, 1642.89, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 953, 0, 230.3, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 43, 216, 241.6, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 42, 511, 6137, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, TXT) VALUES ('10', 904, 26, 'C2H6O');
