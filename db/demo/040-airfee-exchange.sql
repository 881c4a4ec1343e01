-- The demo enterprise's address parts and its director, as its air-fee exchange package carries them.
UPDATE B0002 SET POSTCODE = '141980', KREG = '50', STREET = 'ул. Химиков', DOM = '1' WHERE KOD = '0000001';
INSERT INTO SPRDOLJ (ID, KODP, KODD, NDOLJ, FIO, PHONE)
  VALUES (40001, '0000001', 1, 'Генеральный директор', 'Петров Пётр Петрович', '8 (496) 210-00-00');
