-- Hazardous gases of a fire with their critical concentrations for people, kg/m³ (the integral
-- fire model's handbook values), and their yield column in SPRGORMAT.
INSERT INTO SPRPOJGAS (ID, NAME, FNAME, KRIT) VALUES (0, 'Кислород (О2)', 'L_O2', 0.226);
INSERT INTO SPRPOJGAS (ID, NAME, FNAME, KRIT) VALUES (1, 'Оксид углерода (СО)', 'L_CO', 0.00116);
INSERT INTO SPRPOJGAS (ID, NAME, FNAME, KRIT) VALUES (2, 'Диоксид углерода (СО2)', 'L_CO2', 0.11);
INSERT INTO SPRPOJGAS (ID, NAME, FNAME, KRIT) VALUES (3, 'Хлороводород (HCl)', 'L_HCL', 0.000023);

-- Fire data of the combustible materials from the handbook tables of typical fire loads: specific
-- mass burning rate, kg/(m²·s); linear flame-spread speed, m/s; smoke-forming capacity, Нп·м²/кг;
-- gas yields and oxygen consumption, kg/kg.
UPDATE SPRGORMAT SET FIUD = '0.014', VLG = 0.0108, DM = 57, ETA = 0.97, DENSITY = 500,
  L_O2 = 1.15, L_CO = 0.024, L_CO2 = 1.57, L_HCL = 0 WHERE KOD = '1';
UPDATE SPRGORMAT SET FIUD = '0.008', VLG = 0.0055, DM = 49.5, ETA = 0.95, DENSITY = 700,
  L_O2 = 1.08, L_CO = 0.022, L_CO2 = 1.10, L_HCL = 0 WHERE KOD = '2';
UPDATE SPRGORMAT SET FIUD = '0.0129', VLG = 0.0045, DM = 53, ETA = 0.95, DENSITY = 700,
  L_O2 = 1.1, L_CO = 0.023, L_CO2 = 1.18, L_HCL = 0 WHERE KOD = '3';
UPDATE SPRGORMAT SET FIUD = '0.0125', VLG = 0.0042, DM = 0.6, ETA = 0.95, DENSITY = 500,
  L_O2 = 1.15, L_CO = 0.0052, L_CO2 = 0.578, L_HCL = 0 WHERE KOD = '4';
UPDATE SPRGORMAT SET FIUD = '0.0112', VLG = 0.0045, DM = 850, ETA = 0.95, DENSITY = 1200,
  L_O2 = 2.62, L_CO = 0.15, L_CO2 = 1.50, L_HCL = 0 WHERE KOD = '5';
UPDATE SPRGORMAT SET FIUD = '0.0103', VLG = 0.0125, DM = 1930, ETA = 0.95, DENSITY = 950,
  L_O2 = 2.0, L_CO = 0.024, L_CO2 = 1.93, L_HCL = 0 WHERE KOD = '6';
UPDATE SPRGORMAT SET FIUD = '0.0145', VLG = 0.0125, DM = 1300, ETA = 0.95, DENSITY = 1050,
  L_O2 = 2.6, L_CO = 0.1, L_CO2 = 1.2, L_HCL = 0 WHERE KOD = '7';
UPDATE SPRGORMAT SET FIUD = '0.0068', VLG = 0.0071, DM = 400, ETA = 0.95, DENSITY = 1400,
  L_O2 = 1.0, L_CO = 0.063, L_CO2 = 0.53, L_HCL = 0.58 WHERE KOD = '8';
UPDATE SPRGORMAT SET FIUD = '0.042', VLG = 0, DM = 620, ETA = 0.95, DENSITY = 860,
  L_O2 = 3.37, L_CO = 0.122, L_CO2 = 3.16, L_HCL = 0 WHERE KOD = '9';
UPDATE SPRGORMAT SET FIUD = '0.030', VLG = 0, DM = 640, ETA = 0.95, DENSITY = 880,
  L_O2 = 0.282, L_CO = 0.122, L_CO2 = 0.700, L_HCL = 0 WHERE KOD = '10';
