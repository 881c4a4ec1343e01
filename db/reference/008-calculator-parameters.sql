-- Further properties of the common list the hazard calculators ask for, by parameter and unit:
--   460, 465, 470 / 0  Antoine constants A, B, Ca for kPa: lg P[kPa] = A - B / (Ca + t[°C]) (those for
--           mm Hg of the list with A lowered by lg(760 / 101.325))
--   39/31   molar enthalpy of evaporation at the boiling point, kJ/mol;  26/31 heat of vaporisation, kJ/mol
--   104/26  molar mass, kg/mol (the value asked for when 401/26 is missing)
--   106/216 flash point (closed cup), °C
--   312/107 vapour density at 20 °C, kg/m3 (M / (22.413 (1 + 0.00367 * 20)))
--   350/0   correction parameter of the heat of combustion of a gas (the fuel-air table)

INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 460, 0, 6.03055, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 465, 0, 1211.033, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 470, 0, 220.79, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 460, 0, 6.07954, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 465, 0, 1344.8, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 470, 0, 219.482, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 460, 0, 6.24204, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 465, 0, 1210.595, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 470, 0, 229.664, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 460, 0, 7.32907, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 465, 0, 1642.89, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 470, 0, 230.3, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 460, 0, 7.20587, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 465, 0, 1582.271, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 470, 0, 239.726, 'Lange''s Handbook of Chemistry');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 39, 31, 19.04, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 26, 31, 19.04, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 39, 31, 30.72, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 26, 31, 30.72, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 39, 31, 33.18, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 26, 31, 33.18, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 39, 31, 29.1, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 26, 31, 29.1, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 39, 31, 35.21, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 26, 31, 35.21, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 39, 31, 38.56, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 26, 31, 38.56, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 106, 216, -11, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 106, 216, 4, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 106, 216, -20, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 106, 216, 11, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 106, 216, 13, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 104, 26, 0.07811, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 312, 107, 3.247, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 104, 26, 0.09214, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 312, 107, 3.830, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 104, 26, 0.05808, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 312, 107, 2.414, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 104, 26, 0.03204, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 312, 107, 1.332, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 104, 26, 0.04607, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 312, 107, 1.915, 'CRC Handbook of Chemistry and Physics');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 350, 0, 1.14, 'РД 03-409-01');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 350, 0, 1.05, 'РД 03-409-01');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 350, 0, 1.04, 'РД 03-409-01');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 350, 0, 0.42, 'РД 03-409-01');

-- Combustible substances of the fuel-air methods (РД 03-409-01).
INSERT INTO HELDRA_COMBMAT (KOD, ZV_SIGN, NAME, CLASS, BETA, BETA404) VALUES ('1', ' ', 'Метан', 4, 1.14, 1.14);
INSERT INTO HELDRA_COMBMAT (KOD, ZV_SIGN, NAME, CLASS, BETA, BETA404) VALUES ('2', ' ', 'Пропан', 3, 1.05, 1.05);
INSERT INTO HELDRA_COMBMAT (KOD, ZV_SIGN, NAME, CLASS, BETA, BETA404) VALUES ('3', ' ', 'н-Бутан', 3, 1.04, 1.04);
INSERT INTO HELDRA_COMBMAT (KOD, ZV_SIGN, NAME, CLASS, BETA, BETA404) VALUES ('4', ' ', 'Аммиак', 4, 0.42, 0.42);
